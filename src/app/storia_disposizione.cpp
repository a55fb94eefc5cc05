#include "storia_disposizione.h"

#include "app/form_imposta.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QUndoCommand>

#include <utility>

namespace tarvelo {

class TStoriaDisposizione::TPasso : public QUndoCommand {
public:
    TPasso(TStoriaDisposizione& storia, TStatoCampi prima, TStatoCampi dopo, int unione)
        : storia_(storia), prima_(std::move(prima)), dopo_(std::move(dopo)), unione_(unione)
    {
    }

    // The fields hold the step already when it is pushed.
    void redo() override
    {
        if (nuovo_)
            nuovo_ = false;
        else
            storia_.Scrivi(dopo_);
    }
    void undo() override { storia_.Scrivi(prima_); }
    int id() const override { return unione_; }
    bool mergeWith(const QUndoCommand* altro) override
    {
        dopo_ = static_cast<const TPasso*>(altro)->dopo_;
        return true;
    }

private:
    TStoriaDisposizione& storia_;
    TStatoCampi prima_;
    TStatoCampi dopo_;
    int unione_;
    bool nuovo_ = true;
};

TStoriaDisposizione::TStoriaDisposizione(TFormImposta& form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("StoriaDisposizione"));
    registrato_ = StatoCampi(form_);

    Annulla = new QAction(this);
    Annulla->setObjectName(QStringLiteral("AzioneAnnulla"));
    Annulla->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Annulla->setShortcutVisibleInContextMenu(true);
    connect(Annulla, &QAction::triggered, this, &TStoriaDisposizione::AnnullaPasso);
    Ripeti = new QAction(this);
    Ripeti->setObjectName(QStringLiteral("AzioneRipeti"));
    Ripeti->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    Ripeti->setShortcutVisibleInContextMenu(true);
    connect(Ripeti, &QAction::triggered, this, &TStoriaDisposizione::RipetiPasso);
    connect(&pila_, &QUndoStack::indexChanged, this, &TStoriaDisposizione::AggiornaAzioni);

    for (QLineEdit* campo : form_.findChildren<QLineEdit*>()) {
        campo->installEventFilter(this);
        connect(campo, &QLineEdit::editingFinished, this, [this] { Registra(); });
    }
    // A click only: the box set from code is part of someone else's step.
    for (QCheckBox* casella : {form_.CheckMolla1, form_.CheckMolla2})
        connect(casella, &QCheckBox::clicked, this, [this] { Registra(); });
    Traduci();
    AggiornaAzioni();
}

TStoriaDisposizione::~TStoriaDisposizione() = default;

void TStoriaDisposizione::Traduci()
{
    Annulla->setText(tr("&Annulla"));
    Ripeti->setText(tr("&Ripeti"));
    for (const QPointer<QMenu>& menu : menu_)
        if (menu)
            menu->setTitle(tr("&Modifica"));
}

bool TStoriaDisposizione::event(QEvent* event)
{
    // The settings window, the parent, passes the change of language on.
    if (event->type() == QEvent::LanguageChange)
        Traduci();
    return QObject::event(event);
}

QMenu* TStoriaDisposizione::CreaMenu(QWidget* parent)
{
    auto* menu = new QMenu(tr("&Modifica"), parent);
    menu->setObjectName(QStringLiteral("MenuModifica"));
    menu_.emplace_back(menu);
    menu->addAction(Annulla);
    menu->addAction(Ripeti);
    return menu;
}

void TStoriaDisposizione::Registra(int unione)
{
    TStatoCampi ora = StatoCampi(form_);
    if (ora == registrato_)
        return;
    TStatoCampi prima = std::exchange(registrato_, ora);
    pila_.push(new TPasso(*this, std::move(prima), std::move(ora), unione));
    AggiornaAzioni();
}

void TStoriaDisposizione::AnnullaPasso()
{
    Registra();
    pila_.undo();
}

void TStoriaDisposizione::RipetiPasso()
{
    // Typing not yet committed is a step of its own, after which there is
    // nothing to go forward to.
    Registra();
    pila_.redo();
}

void TStoriaDisposizione::Scrivi(const TStatoCampi& stato)
{
    registrato_ = stato;
    ScriviCampi(form_, stato);
}

void TStoriaDisposizione::AggiornaAzioni()
{
    Annulla->setEnabled(pila_.canUndo());
    Ripeti->setEnabled(pila_.canRedo());
}

bool TStoriaDisposizione::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto* campo = qobject_cast<QLineEdit*>(watched);
    const QKeySequence tasti(static_cast<QKeyEvent*>(event)->keyCombination());
    if (campo == nullptr || (tasti != Annulla->shortcut() && tasti != Ripeti->shortcut()))
        return QObject::eventFilter(watched, event);
    // The field keeps its own keys while it holds typing of its own; the
    // text it had at the last step is the set-up's.
    const auto indice = [&]() -> std::ptrdiff_t {
        for (const TDescrizioneCampo& d : CampiImpostazione())
            if (QString::fromUtf8(d.Nome.data(), static_cast<qsizetype>(d.Nome.size())) == campo->objectName())
                return static_cast<std::ptrdiff_t>(d.Campo);
        return -1;
    }();
    const bool proprio = indice >= 0 && campo->text() != registrato_.Testi[static_cast<std::size_t>(indice)];
    const bool delCampo =
        tasti == Annulla->shortcut() ? proprio && campo->isUndoAvailable() : campo->isRedoAvailable();
    if (delCampo)
        return QObject::eventFilter(watched, event);
    // Left to the window's shortcut.
    event->ignore();
    return true;
}

} // namespace tarvelo
