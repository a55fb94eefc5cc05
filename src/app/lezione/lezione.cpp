/*
 * Keeps a lesson's settings as three states: campi_ as typed now, registrato_ as the last undo
 * step left them, riferimento_ as the file has them. Typing changes only campi_; Registra and
 * Applica turn the difference from registrato_ into a TPasso on the stack, and undo and redo come
 * back through Scrivi. Opening a scenario or starting a new lesson goes through Carica, which
 * stops the run, applies the settings as a step and then resets the saved marks that Modificata
 * compares with. The simulation side is wired in the constructor, where the trails and the
 * collision log subscribe to the system.
 */
#include "lezione.h"

#include "app/opzioni_vista.h"
#include "core/lezione/controlli.h"
#include "core/lezione/caricamento.h"
#include "core/lezione/scenario.h"

#include <QSettings>
#include <QUndoCommand>

#include <optional>
#include <utility>

namespace tarvelo {

namespace {
const QString ChiaveScelta = QStringLiteral("grafici/serie");

// Body 2's spring fields are copies of body 1's, and the other way round.
std::optional<TCampo> Gemello(TCampo campo)
{
    switch (campo) {
    case TCampo::ConstMolla: return TCampo::ConstMolla2;
    case TCampo::ConstMolla2: return TCampo::ConstMolla;
    case TCampo::LungMolla: return TCampo::LungMolla2;
    case TCampo::LungMolla2: return TCampo::LungMolla;
    default: return std::nullopt;
    }
}
} // namespace

// One undo step, holding the complete settings before and after it, so either can be written back
// without replaying other steps. Words, graph series and guides are not part of it, so undoing an
// opening brings back the settings alone.
class TLezione::TPasso : public QUndoCommand {
public:
    TPasso(TLezione& lezione, TStatoCampi prima, TStatoCampi dopo, int unione)
        : lezione_(lezione), prima_(std::move(prima)), dopo_(std::move(dopo)), unione_(unione)
    {
    }

    // The settings hold the step already when it is pushed.
    void redo() override
    {
        // QUndoStack::push calls redo at once, so the first call is swallowed; later calls write
        // the state.
        if (nuovo_)
            nuovo_ = false;
        else
            lezione_.Scrivi(dopo_);
    }
    void undo() override { lezione_.Scrivi(prima_); }
    // Qt tries mergeWith only on equal ids other than -1, so the default unione keeps steps apart.
    int id() const override { return unione_; }
    void RiscriviNumeri(const QLocale& da, const QLocale& a)
    {
        prima_ = StatoInAltroLocale(prima_, da, a);
        dopo_ = StatoInAltroLocale(dopo_, da, a);
    }
    bool mergeWith(const QUndoCommand* altro) override
    {
        // prima_ stays as it is: steps A to B and B to C become one from A to C, and a single undo
        // returns to A.
        dopo_ = static_cast<const TPasso*>(altro)->dopo_;
        return true;
    }

private:
    TLezione& lezione_;
    TStatoCampi prima_;
    TStatoCampi dopo_;
    int unione_;
    bool nuovo_ = true;
};

TLezione::TLezione(QObject* parent) : QObject(parent), sistema_(corpo1_, corpo2_), corsa_(sistema_)
{
    setObjectName(QStringLiteral("Lezione"));
    sistema_.Iscrivi(&scie_);
    sistema_.Iscrivi(&registroUrti_);
    corsa_.SetRegistroUrti(&registroUrti_);
    connect(&corsa_, &TCorsa::Ripristinata, this, &TLezione::RicostruisciScie);
    // The run counts display ticks and the log simulation steps, hence the multiplication.
    connect(&corsa_, &TCorsa::Tagliata, this, [this](unsigned long long tick) {
        registroUrti_.TagliaDopo(tick * TSistema::PassiPerVisualizzazione);
    });
    // All three start equal, so a new lesson has nothing to record and does not count as modified.
    campi_ = registrato_ = riferimento_ = StatoIniziale();
    scelta_ = SceltaDaTesto(QSettings().value(ChiaveScelta).toString().toStdString()).value_or(SceltaGraficiIniziale());
    sceltaSalvata_ = scelta_;
}

TLezione::~TLezione()
{
    // Members are destroyed in reverse order, the log and the trails before sistema_, so both must
    // leave its listeners first.
    sistema_.Disiscrivi(&registroUrti_);
    sistema_.Disiscrivi(&scie_);
}

void TLezione::SetTesto(TCampo campo, const QString& testo)
{
    if (campi_.Testo(campo) == testo)
        return;
    campi_.Testo(campo) = testo;
    // Both columns are written before the signal, so a listener never sees them differ.
    if (const auto gemello = Gemello(campo))
        campi_.Testo(*gemello) = testo;
    emit CampiCambiati();
    emit ModificataCambiata();
}

void TLezione::SetMolla(bool molla)
{
    if (campi_.Molla == molla)
        return;
    campi_.Molla = molla;
    emit CampiCambiati();
    emit ModificataCambiata();
}

void TLezione::Applica(const TStatoCampi& campi, int unione)
{
    // Typing gets a step of its own, so undoing this change does not take it along. With "5"
    // recorded, "6" typed and "9" applied, the stack gains 5 to 6, then 6 to 9.
    Registra();
    if (campi == campi_)
        return;
    TStatoCampi prima = registrato_;
    Scrivi(campi);
    pila_.push(new TPasso(*this, std::move(prima), campi_, unione));
}

void TLezione::Registra(int unione)
{
    if (campi_ == registrato_)
        return;
    // registrato_ moves on before the push, because the stack emits its signals from there and a
    // listener that reads Registrato must find the new state.
    TStatoCampi prima = std::exchange(registrato_, campi_);
    pila_.push(new TPasso(*this, std::move(prima), campi_, unione));
}

void TLezione::Annulla()
{
    Registra();
    pila_.undo();
}

void TLezione::Ripeti()
{
    // Typing not yet a step is one of its own, after which there is nothing
    // to go forward to.
    Registra();
    pila_.redo();
}

void TLezione::Scrivi(const TStatoCampi& campi)
{
    // Set before the comparison and the signals: a Registra called by a listener during an undo
    // then finds no difference and pushes nothing onto the stack at work.
    registrato_ = campi;
    if (campi == campi_)
        return;
    campi_ = campi;
    emit CampiCambiati();
    emit ModificataCambiata();
}

// Rewrites the steps, the recorded state, the file's reference and the current texts together. If
// one kept the old notation, an undo could bring back "0,5" where "0.5" is now read, or the lesson
// would seem modified by the change of language alone.
void TLezione::RiscriviNumeri(const QLocale& da, const QLocale& a)
{
    // The stack hands its steps out read-only; they are the lesson's own.
    for (int i = 0; i < pila_.count(); ++i)
        if (const auto* passo = dynamic_cast<const TPasso*>(pila_.command(i)))
            const_cast<TPasso*>(passo)->RiscriviNumeri(da, a);
    registrato_ = StatoInAltroLocale(registrato_, da, a);
    riferimento_ = StatoInAltroLocale(riferimento_, da, a);
    const TStatoCampi campi = StatoInAltroLocale(campi_, da, a);
    if (campi == campi_)
        return;
    campi_ = campi;
    emit CampiCambiati();
    emit ModificataCambiata();
}

TValoriControllati TLezione::Controllati() const
{
    return ControllaCampi(campi_, LimitiDi(sistema_));
}

void TLezione::Avvia()
{
    // Every field is converted and checked before anything changes: a refused
    // field leaves the clock, the bodies, the elapsed time and what the
    // listeners keep of the last run exactly as they were.
    corsa_.Avvia(Controllati());
}

void TLezione::Arresta()
{
    corsa_.Arresta();
}

void TLezione::SetTitoloEDescrizione(std::string titolo, std::string descrizione)
{
    titolo_ = std::move(titolo);
    descrizione_ = std::move(descrizione);
    emit DescrizioneCambiata();
    emit ModificataCambiata();
}

void TLezione::RinnovaTesti(std::string titolo, std::string descrizione)
{
    titolo_ = titoloSalvato_ = std::move(titolo);
    descrizione_ = descrizioneSalvata_ = std::move(descrizione);
    emit DescrizioneCambiata();
}

void TLezione::SetRegistrazione(const QString& testo, const QString& descrizione)
{
    if (testo == testoRegistrazione_ && descrizione == descrizioneRegistrazione_)
        return;
    testoRegistrazione_ = testo;
    descrizioneRegistrazione_ = descrizione;
    emit RegistrazioneCambiata(testo, descrizione);
}

void TLezione::SetSceltaGrafici(const TSceltaGrafici& scelta)
{
    if (scelta == scelta_)
        return;
    scelta_ = scelta;
    // Stored at once, not at exit. Apri comes through here too, so a scenario's series also become
    // the next session's starting choice.
    QSettings().setValue(ChiaveScelta, QString::fromStdString(TestoScelta(scelta_)));
    emit SceltaGraficiCambiata();
    emit ModificataCambiata();
}

void TLezione::SetSceltaVista(TSceltaVista& vista)
{
    vista_ = &vista;
    // The guides the view already has become the saved ones, so handing it over does not make the
    // lesson modified.
    guideSalvate_ = QualiGuide();
    connect(&vista, &TSceltaVista::Cambiate, this, [this](const TOpzioniVista& prima) {
        if (prima.Quali != QualiGuide())
            emit ModificataCambiata();
    });
}

TSceltaGuide TLezione::QualiGuide() const
{
    return vista_ != nullptr ? vista_->Opzioni().Quali : TSceltaGuide{};
}

void TLezione::Apri(const TScenario& scenario)
{
    // Series and guides go in before Carica, which takes whatever is current as the saved state;
    // set afterwards, they would leave a freshly opened lesson modified.
    if (scenario.Grafici)
        SetSceltaGrafici(*scenario.Grafici);
    if (vista_ != nullptr) {
        TOpzioniVista opzioni = vista_->Opzioni();
        opzioni.Quali = scenario.Guide.value_or(TSceltaGuide{});
        vista_->SetOpzioni(opzioni);
    }
    Carica(StatoDaValori(scenario.Valori, QLocale()), scenario.Titolo, scenario.Descrizione);
}

void TLezione::Nuova()
{
    Carica(StatoIniziale(), {}, {});
}

void TLezione::Carica(const TStatoCampi& campi, std::string titolo, std::string descrizione)
{
    // What the old lesson's run showed has no place beside the new settings.
    corsa_.Arresta();
    Applica(campi);
    titolo_ = titoloSalvato_ = std::move(titolo);
    descrizione_ = descrizioneSalvata_ = std::move(descrizione);
    // Taken after Applica, when campi_ holds the new settings. Signals sent by Applica still see
    // the old marks, so ModificataCambiata is emitted again once all of them are set.
    riferimento_ = campi_;
    sceltaSalvata_ = scelta_;
    guideSalvate_ = QualiGuide();
    emit LezioneAperta();
    emit ModificataCambiata();
}

TScenario TLezione::Scenario() const
{
    TScenario scenario;
    scenario.Valori = Valori();
    scenario.Titolo = titolo_;
    scenario.Descrizione = descrizione_;
    scenario.Grafici = scelta_;
    if (vista_ != nullptr)
        scenario.Guide = vista_->Opzioni().Quali;
    return scenario;
}

bool TLezione::Modificata() const
{
    // Settings are compared as texts, not numbers: "1" retyped as "1,0" counts as a change, and
    // typing the old text back cancels it.
    return campi_ != riferimento_ || !TestiComeNelFile() || scelta_ != sceltaSalvata_
           || QualiGuide() != guideSalvate_;
}

void TLezione::Salvata()
{
    riferimento_ = campi_;
    titoloSalvato_ = titolo_;
    descrizioneSalvata_ = descrizione_;
    sceltaSalvata_ = scelta_;
    guideSalvate_ = QualiGuide();
    emit ModificataCambiata();
}

void TLezione::RicostruisciScie(unsigned long long tick)
{
    const unsigned long long durata = static_cast<unsigned long long>(TScie::DurataPredefinita * 10.0);
    scie_.AvvioCorsa();
    // The loaded state is no display tick: the trails start at the first.
    corsa_.Storia().PerOgni(tick > durata ? tick - durata : 1, tick,
                            [this](const TIstantanea& s) { scie_.Osservazione(s.Osservazione); });
}

} // namespace tarvelo
