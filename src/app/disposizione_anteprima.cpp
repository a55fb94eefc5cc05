/*
 * Lets the user arrange the starting values on the view itself, by mouse or keys, while no run is
 * active. An event filter on the view passes input to Premi, Muovi, Rilascia and Tasto, which work
 * out new values and write them to the lesson as field texts. The lesson's change signal leads to
 * Aggiorna, which marks the copy in valori_ as stale and asks for a repaint. Three parts are
 * tracked apart: sotto_ is under the pointer, inMano_ is being dragged and scelta_ is the one the
 * arrow keys move.
 */
#include "disposizione_anteprima.h"

#include "app/corsa.h"
#include "app/lezione/lezione.h"
#include "core/disegno/vista.h"
#include "core/lezione/caricamento.h"
#include "core/lezione/testo_campo.h"
#include "platform/gui/vista_widget.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tarvelo {

namespace {

// The pointer's reach around a tip, logical px.
constexpr double Portata = 8.0;

// Consecutive key moves of one part are one step.
int UnioneTasti(TPresa presa)
{
    return 100 + static_cast<int>(presa);
}

} // namespace

// The view's accessible name is saved before anything changes it, so that AggiornaNome can restore
// it. The view and the lesson are held by reference, not owned.
TDisposizioneAnteprima::TDisposizioneAnteprima(TVistaWidget& vista, TLezione& lezione, QObject* parent)
    : QObject(parent), vista_(vista), lezione_(lezione), nomeVista_(vista.accessibleName())
{
    setObjectName(QStringLiteral("DisposizioneAnteprima"));
    connect(&lezione_, &TLezione::CampiCambiati, this, &TDisposizioneAnteprima::Aggiorna);
    connect(&lezione_.Corsa(), &TCorsa::StatoCambiato, this, &TDisposizioneAnteprima::CambiaStato);
    vista_.setFocusPolicy(Qt::StrongFocus);
    // Without tracking, the view would get move events only with a button down, and Sotto could
    // not follow the bare pointer.
    vista_.setMouseTracking(true);
    vista_.installEventFilter(this);
    Aggiorna();
}

TDisposizioneAnteprima::~TDisposizioneAnteprima() = default;

bool TDisposizioneAnteprima::Attiva() const
{
    return !lezione_.Corsa().Attiva();
}

TDisposizioneVista TDisposizioneAnteprima::Disposizione() const
{
    TDisposizioneVista d;
    d.Valori = Valori();
    d.Scelta = vista_.hasFocus() ? scelta_ : TPresa::Nessuna;
    // A dragged part goes before the one under the pointer, since sotto_ is not updated during a
    // drag.
    d.Evidenziata = inMano_ != TPresa::Nessuna ? inMano_ : sotto_;
    return d;
}

void TDisposizioneAnteprima::Aggiorna()
{
    // Typing changes the settings at every key: they are read once, when
    // the picture or a hand next needs them.
    daLeggere_ = true;
    if (vista_.hasFocus())
        AggiornaNome();
    vista_.update();
}

const TValoriImpostazioni& TDisposizioneAnteprima::Valori() const
{
    if (daLeggere_) {
        // Cleared before the attempt, so texts that do not convert are tried once and not again at
        // each repaint; the next Aggiorna allows a new attempt. When the call throws, the
        // assignment does not happen and valori_ keeps its old content.
        daLeggere_ = false;
        try {
            valori_ = lezione_.Valori();
        } catch (const EImpostazioneNonValida&) {
            // The last start that converted stays on show.
        }
    }
    return valori_;
}

void TDisposizioneAnteprima::CambiaStato()
{
    // Avvia during a drag starts from where the hand is: that is a step.
    if (!Attiva() && inMano_ != TPresa::Nessuna)
        Lascia();
    // During a run the filter passes everything on, so no later move would clear the highlight,
    // cursor and tooltip.
    if (!Attiva()) {
        sotto_ = TPresa::Nessuna;
        vista_.unsetCursor();
        vista_.setToolTip(QString());
    }
    AggiornaNome();
    vista_.update();
}

TPuntoMondo TDisposizioneAnteprima::Mondo(QPointF punto) const
{
    const TVista v(vista_.width(), vista_.height(), 1.0);
    // Written as a negation so that a NaN scale is caught too, before the division.
    if (!(v.Scala() > 0))
        return {};
    // The inverse of the view's mapping: with a scale of 2 and the origin drawn at x = 200, a
    // pointer at 260 is at 30 in the world.
    return {(punto.x() - v.X(0)) / v.Scala(), (punto.y() - v.Y(0)) / v.Scala()};
}

double TDisposizioneAnteprima::Tolleranza() const
{
    const TVista v(vista_.width(), vista_.height(), 1.0);
    // The reach is fixed on screen, so in the world it shrinks as the scale grows: 8 px at a scale
    // of 2 are 4 units.
    return v.Scala() > 0 ? Portata / v.Scala() : 0;
}

TStatoCampi TDisposizioneAnteprima::Con(const TValoriImpostazioni& valori, TPresa presa) const
{
    // Starts from the current texts and rewrites only the part's two fields, so the others stay
    // exactly as typed, even when half finished.
    TStatoCampi stato = lezione_.Campi();
    const auto [intensita, angolo] = CampiPresa(presa);
    for (TCampo campo : {intensita, angolo})
        stato.Testo(campo) = TestoCampo(valori[campo], QLocale());
    return stato;
}

void TDisposizioneAnteprima::Sotto(QPointF punto)
{
    const TPresa presa = PresaIn(Valori(), Mondo(punto), Tolleranza());
    const bool maniglia = PuntaNascosta(Valori(), presa);
    if (presa == TPresa::Nessuna)
        vista_.unsetCursor();
    else if (maniglia)
        vista_.setCursor(Qt::PointingHandCursor);
    else
        vista_.setCursor(PuntaPresa(presa) ? Qt::CrossCursor : Qt::OpenHandCursor);
    vista_.setToolTip(QString::fromStdString(SuggerimentoPresa(presa, maniglia)));
    // Moves within the same part ask for no repaint.
    if (presa != sotto_) {
        sotto_ = presa;
        vista_.update();
    }
}

void TDisposizioneAnteprima::AggiornaNome()
{
    // What the keys would move, while they would move it.
    const QString nome = Attiva() && scelta_ != TPresa::Nessuna && vista_.hasFocus()
                             ? QString::fromStdString(DescrizionePresa(Valori(), scelta_, QLocale()))
                             : nomeVista_;
    // Set only when it differs, because setting it notifies assistive technology.
    if (vista_.accessibleName() != nome)
        vista_.setAccessibleName(nome);
}

// True means the event is consumed; on false the view handles it as usual. A second press during a
// drag is not taken as a new grab.
bool TDisposizioneAnteprima::Premi(const QMouseEvent& evento)
{
    if (evento.button() != Qt::LeftButton || inMano_ != TPresa::Nessuna)
        return false;
    const TPuntoMondo punto = Mondo(evento.position());
    const TPresa presa = PresaIn(Valori(), punto, Tolleranza());
    if (presa == TPresa::Nessuna)
        return false;
    // Typing not yet committed is a step of its own, before the drag's.
    lezione_.Registra();
    // Taken after Registra, so that Esc returns to the texts as they were at the press, typing
    // included.
    primaDiPrendere_ = lezione_.Campi();
    // A visible part keeps where the hand took it; a hidden tip comes out to
    // the hand from its handle.
    const TPuntoMondo dove = PuntaNascosta(Valori(), presa) ? punto : PuntoPresa(Valori(), presa);
    // The offset from the pointer to the part. A part at (100, 50) taken at (103, 48) gives (-3,
    // 2), which Muovi adds at each move so that the part does not jump to the pointer.
    scarto_ = {dove.X - punto.X, dove.Y - punto.Y};
    inMano_ = presa;
    // Set before the focus, because setFocus can deliver FocusIn at once, and its handler reads
    // scelta_ for the accessible name.
    scelta_ = presa;
    vista_.setFocus(Qt::MouseFocusReason);
    vista_.setCursor(PuntaPresa(presa) ? Qt::CrossCursor : Qt::ClosedHandCursor);
    AggiornaNome();
    vista_.update();
    return true;
}

bool TDisposizioneAnteprima::Muovi(const QMouseEvent& evento)
{
    if (inMano_ == TPresa::Nessuna) {
        Sotto(evento.position());
        // Hovering is not consumed: the view still gets the move.
        return false;
    }
    const TPuntoMondo punto = Mondo(evento.position());
    const TPassi passi = evento.modifiers().testFlag(Qt::ShiftModifier) ? PassiGrossi : PassiFini;
    const TValoriImpostazioni nuovi = Trascina(Valori(), inMano_, {punto.X + scarto_.X, punto.Y + scarto_.Y}, passi);
    // The hand's way is no step: only where it lets go.
    if (!(nuovi == Valori())) {
        // Both texts are worked out before the first is written, as writing one may already change
        // what Valori returns.
        const TStatoCampi stato = Con(nuovi, inMano_);
        for (TCampo campo : {CampiPresa(inMano_).first, CampiPresa(inMano_).second})
            lezione_.SetTesto(campo, stato.Testo(campo));
    }
    return true;
}

bool TDisposizioneAnteprima::Rilascia(const QMouseEvent& evento)
{
    if (evento.button() != Qt::LeftButton || inMano_ == TPresa::Nessuna)
        return false;
    // After the drag ends, the cursor and tooltip are worked out again for what lies under the
    // pointer.
    Lascia();
    Sotto(evento.position());
    return true;
}

void TDisposizioneAnteprima::Lascia()
{
    inMano_ = TPresa::Nessuna;
    // Muovi has already written the texts to the lesson; this call turns the whole drag into one
    // step.
    lezione_.Registra();
    vista_.update();
}

void TDisposizioneAnteprima::RimettiADisposto()
{
    // With nothing in hand any more, the button release that follows is ignored by Rilascia. No
    // step is registered, since the texts go back to those at the press.
    inMano_ = TPresa::Nessuna;
    for (const TDescrizioneCampo& d : CampiImpostazione())
        if (!d.Casella)
            lezione_.SetTesto(d.Campo, primaDiPrendere_.Testo(d.Campo));
    vista_.unsetCursor();
    vista_.update();
}

bool TDisposizioneAnteprima::Tasto(QKeyEvent& evento)
{
    const bool maiuscolo = evento.modifiers().testFlag(Qt::ShiftModifier);
    switch (evento.key()) {
    case Qt::Key_Escape:
        // Outside a drag Esc is left to the view.
        if (inMano_ == TPresa::Nessuna)
            return false;
        RimettiADisposto();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // During a drag Tab is swallowed, so the focus cannot leave with a part in hand. Otherwise
        // Ctrl+Tab passes through untouched.
        if (inMano_ != TPresa::Nessuna || evento.modifiers().testFlag(Qt::ControlModifier))
            return inMano_ != TPresa::Nessuna;
        scelta_ = PresaSeguente(scelta_, evento.key() == Qt::Key_Backtab);
        AggiornaNome();
        vista_.update();
        // Past the last part the focus goes on, as Tab always does.
        return scelta_ != TPresa::Nessuna;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (inMano_ != TPresa::Nessuna || scelta_ == TPresa::Nessuna)
            return false;
        const double passo = maiuscolo ? 10 : 1;
        const double dx = evento.key() == Qt::Key_Left ? -passo : evento.key() == Qt::Key_Right ? passo : 0;
        // Up is negative because y grows downwards.
        const double dy = evento.key() == Qt::Key_Up ? -passo : evento.key() == Qt::Key_Down ? passo : 0;
        const TValoriImpostazioni nuovi = Sposta(Valori(), scelta_, dx, dy);
        // A move that changes nothing, for instance one stopped at a limit, applies nothing, but
        // the key is still consumed. The number passed differs from part to part, so moves of
        // different parts are not merged.
        if (!(nuovi == Valori()))
            lezione_.Applica(Con(nuovi, scelta_), UnioneTasti(scelta_));
        return true;
    }
    default:
        return false;
    }
}

bool TDisposizioneAnteprima::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &vista_ || !Attiva())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so without this case a quick second
    // grab would be lost.
    case QEvent::MouseButtonDblClick:
        return Premi(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseMove:
        return Muovi(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        return Rilascia(static_cast<QMouseEvent&>(*event));
    case QEvent::KeyPress:
        return Tasto(static_cast<QKeyEvent&>(*event));
    case QEvent::FocusIn: {
        const auto ragione = static_cast<QFocusEvent*>(event)->reason();
        // Entering by Tab or Shift+Tab starts at the matching end of the parts. Any other way in,
        // such as a click, keeps the part already chosen.
        if (ragione == Qt::TabFocusReason)
            scelta_ = PresaSeguente(TPresa::Nessuna, false);
        else if (ragione == Qt::BacktabFocusReason)
            scelta_ = PresaSeguente(TPresa::Nessuna, true);
        AggiornaNome();
        vista_.update();
        break;
    }
    case QEvent::FocusOut:
        // The view has already lost the focus here, so its own name comes back; scelta_ stays for
        // the next time.
        AggiornaNome();
        vista_.update();
        break;
    case QEvent::Leave:
        // A drag goes on outside the view, so leaving it clears the highlight only when nothing is
        // in hand.
        if (inMano_ == TPresa::Nessuna && sotto_ != TPresa::Nessuna) {
            sotto_ = TPresa::Nessuna;
            vista_.update();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarvelo
