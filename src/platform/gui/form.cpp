#include "form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace tarvelo {

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setFont(CarattereFinestre());
}

TForm::~TForm()
{
    // Components may hold timers whose handlers reach the widgets: they go first.
    DestroyComponents();
}

QFont TForm::CarattereFinestre()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

void TForm::closeEvent(QCloseEvent* event)
{
    TCloseAction action = TCloseAction::caHide;
    if (OnClose)
        EseguiGestore([&] { OnClose(this, action); });
    if (action == TCloseAction::caNone) {
        event->ignore();
        return;
    }
    event->accept();
    emit Chiusa();
}

void TForm::showEvent(QShowEvent* event)
{
    // Every window opens centred on the screen, the first time it is shown.
    if (!centrata_ && isWindow()) {
        centrata_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect r = rect();
            r.moveCenter(screen->availableGeometry().center());
            move(r.topLeft());
        }
    }
    QWidget::showEvent(event);
}

} // namespace tarvelo
