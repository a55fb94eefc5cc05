#include "form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace tarvelo {

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setFont(CarattereFinestre());
}

TForm::~TForm()
{
    // A window still shown when the program ends is remembered as it was.
    if (isVisible())
        SalvaGeometria();
    // Components may hold timers whose handlers reach the widgets: they go first.
    DestroyComponents();
}

void TForm::SetMemoriaGeometria(const QString& chiave)
{
    chiaveGeometria_ = chiave;
}

void TForm::SalvaGeometria()
{
    if (chiaveGeometria_.isEmpty() || !centrata_)
        return;
    QSettings().setValue(QStringLiteral("finestre/") + chiaveGeometria_, saveGeometry());
}

bool TForm::RipristinaGeometria()
{
    if (chiaveGeometria_.isEmpty())
        return false;
    const QByteArray ricordata = QSettings().value(QStringLiteral("finestre/") + chiaveGeometria_).toByteArray();
    return !ricordata.isEmpty() && restoreGeometry(ricordata);
}

void TForm::hideEvent(QHideEvent* event)
{
    if (isWindow())
        SalvaGeometria();
    QWidget::hideEvent(event);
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
    // The first time it is shown a window goes where it was last time, or
    // where its owner wants it, or else centred on the screen.
    if (!centrata_ && isWindow()) {
        centrata_ = true;
        if (!RipristinaGeometria()) {
            const std::optional<QPoint> posizione =
                PosizioneIniziale ? PosizioneIniziale(frameGeometry().size()) : std::nullopt;
            if (posizione) {
                move(*posizione);
            } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                QRect r = rect();
                r.moveCenter(screen->availableGeometry().center());
                move(r.topLeft());
            }
        }
    }
    QWidget::showEvent(event);
}

} // namespace tarvelo
