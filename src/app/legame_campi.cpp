/*
 * Ties the settings window's edits and check box to a TLezione, in both directions. Widgets are
 * found by the names in the table and stored at the index of their TCampo. User input runs through
 * a Qt signal into SetTesto or SetMolla; the lesson answers with CampiCambiati, which calls Mostra
 * to bring the widgets in line, while scrivendo_ keeps that answer from being taken as new input.
 * An event filter on the edits settles whether undo and redo keys go to the edit or to the window.
 */
#include "legame_campi.h"

#include "app/lezione/lezione.h"
#include "app/unita.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <stdexcept>
#include <string>

namespace tarvelo {

namespace {

QString Nome(const TDescrizioneCampo& d)
{
    return QString::fromUtf8(d.Nome.data(), static_cast<qsizetype>(d.Nome.size()));
}

bool CampoDellaMolla(TCampo campo)
{
    return campo == TCampo::ConstMolla || campo == TCampo::LungMolla || campo == TCampo::ConstMolla2
           || campo == TCampo::LungMolla2;
}

const QKeySequence TastiAnnulla(Qt::CTRL | Qt::Key_Z);
const QKeySequence TastiRipeti(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);

} // namespace

TLegameCampi::TLegameCampi(QWidget& finestra, TLezione& lezione) : QObject(&finestra), lezione_(lezione)
{
    setObjectName(QStringLiteral("LegameCampi"));
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        const auto i = static_cast<std::size_t>(d.Campo);
        const TCampo campo = d.Campo;
        if (d.Casella) {
            auto* casella = finestra.findChild<QCheckBox*>(Nome(d));
            if (casella == nullptr)
                throw std::logic_error("controllo mancante: " + std::string(d.Nome));
            caselle_[i] = casella;
            // Set from code or clicked, the box is the lesson's; a click only
            // is a step of its own.
            connect(casella, &QCheckBox::toggled, this, [this](bool on) {
                if (!scrivendo_)
                    lezione_.SetMolla(on);
            });
            // Qt emits toggled before clicked, so the new value is in the lesson by the time
            // Registra compares it with the last step.
            connect(casella, &QCheckBox::clicked, this, [this] { lezione_.Registra(); });
            continue;
        }
        auto* edit = finestra.findChild<QLineEdit*>(Nome(d));
        if (edit == nullptr)
            throw std::logic_error("controllo mancante: " + std::string(d.Nome));
        campi_[i] = edit;
        connect(edit, &QLineEdit::textChanged, this, [this, campo](const QString& testo) {
            if (!scrivendo_)
                lezione_.SetTesto(campo, testo);
        });
        connect(edit, &QLineEdit::editingFinished, this, [this] { lezione_.Registra(); });
        edit->installEventFilter(this);
    }
    connect(&lezione_, &TLezione::CampiCambiati, this, &TLegameCampi::Mostra);
    Mostra();
    Descrivi();
}

TLegameCampi::~TLegameCampi() = default;

void TLegameCampi::Mostra()
{
    const TStatoCampi& stato = lezione_.Campi();
    // setText and setChecked emit their signals before they return, and the flag keeps these
    // echoes out of the lesson. Typing "12" in ConstMolla makes SetTesto copy it to ConstMolla2;
    // this pass then writes only the second edit.
    scrivendo_ = true;
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        const auto i = static_cast<std::size_t>(d.Campo);
        if (QLineEdit* edit = campi_[i]) {
            // A field that shows its text already keeps its cursor and its
            // own undo.
            if (edit->text() != stato.Testi[i])
                edit->setText(stato.Testi[i]);
            if (CampoDellaMolla(d.Campo))
                edit->setEnabled(stato.Molla);
        } else if (QCheckBox* casella = caselle_[i]) {
            casella->setChecked(stato.Molla);
        }
    }
    scrivendo_ = false;
}

void TLegameCampi::Descrivi()
{
    // Each field says what it is and its unit, to the eye and to assistive
    // technology alike.
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        const auto i = static_cast<std::size_t>(d.Campo);
        QWidget* campo = campi_[i] != nullptr ? static_cast<QWidget*>(campi_[i]) : caselle_[i];
        campo->setToolTip(SuggerimentoCampo(d.Campo));
        campo->setAccessibleDescription(SuggerimentoCampo(d.Campo));
    }
}

void TLegameCampi::Evidenzia(TCampo campo)
{
    // A check box has a null entry in campi_, so naming one here does nothing.
    if (QLineEdit* edit = campi_[static_cast<std::size_t>(campo)]) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

bool TLegameCampi::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends this event before it tries the shortcuts: accepted, the key goes to the edit;
    // ignored, the window's shortcut runs.
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const QKeySequence tasti(static_cast<QKeyEvent*>(event)->keyCombination());
    if (tasti != TastiAnnulla && tasti != TastiRipeti)
        return QObject::eventFilter(watched, event);
    auto* campo = static_cast<QLineEdit*>(watched);
    std::size_t indice = 0;
    while (indice < NumeroCampi && campi_[indice] != campo)
        ++indice;
    // The field keeps its own keys while it holds typing of its own; the
    // text it had at the last step is the lesson's.
    const bool proprio = indice < NumeroCampi && campo->text() != lezione_.Registrato().Testi[indice];
    // With "5" at the last step and "57" typed, undo is the edit's; once "57" is committed the
    // texts agree and undo is the lesson's. Redo asks only the edit's own history, which setText
    // empties.
    const bool delCampo = tasti == TastiAnnulla ? proprio && campo->isUndoAvailable() : campo->isRedoAvailable();
    if (delCampo)
        return QObject::eventFilter(watched, event);
    // Left to the window's shortcut.
    event->ignore();
    return true;
}

} // namespace tarvelo
