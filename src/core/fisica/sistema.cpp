#include "sistema.h"

#include "definizione.h"
#include "function_vett.h"
#include "numeri.h"
#include "progetto.h"
#include "vett_ani_ctrls.h"
#include "vettore.h"

#include "platform/timer.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace tarvelo {

TSistema::TSistema(TVettAniCtrls& corpo1, TVettAniCtrls& corpo2) : corpo1_(corpo1), corpo2_(corpo2)
{
    corpo1_.SetName("VettAniCtrls1");
    corpo2_.SetName("VettAniCtrls2");
    ImpostaCorpoDiProgetto(corpo1_, &corpo2_);
    ImpostaCorpoDiProgetto(corpo2_, &corpo1_);
    // The host steps the system; a body's own timer, which loading a run
    // enables, must never tick on top of that.
    corpo1_.Timer()->SetSospeso(true);
    corpo2_.Timer()->SetSospeso(true);
}

void TSistema::Carica(const TDefinizioneSistema& definizione)
{
    // A copy: a listener may leave while it hears.
    for (TOsservatoreSistema* o : std::vector(osservatori_))
        o->AvvioCorsa();
    passi_ = 0;
    tick_ = 0;
    ScriviDefinizione(definizione, corpo1_, corpo2_, interazione_);
    // Until the first step, the accelerations shown are the ones it will use.
    for (int i = 0; i < 2; ++i) {
        const auto termine = TermineInterazione(Corpo(i), i, interazione_);
        (i == 0 ? termine1_ : termine2_) = termine.value_or(TPolare{});
    }
}

bool TSistema::Passo()
{
    // Both terms from the positions before either body moves: the pair's
    // interaction is one, whoever steps first.
    std::optional<TPolare> termini[2];
    for (int i = 0; i < 2; ++i)
        if (Corpo(i).Start())
            termini[i] = TermineInterazione(Corpo(i), i, interazione_);
    for (int i = 0; i < 2; ++i) {
        TVettAniCtrls& corpo = Corpo(i);
        if (!corpo.Start())
            continue;
        const TPolare* termine = termini[i] ? &*termini[i] : nullptr;
        (i == 0 ? termine1_ : termine2_) = termine != nullptr ? *termine : TPolare{};
        PassoSorvegliato(i, termine);
    }
    ++passi_;
    if (passi_ % PassiPerVisualizzazione != 0)
        return false;
    TickVisualizzazione();
    return true;
}

TOsservazione TSistema::Periodo()
{
    while (!Passo()) {
    }
    return ultima_;
}

namespace {

TIstantanea::TCorpo StatoDi(const TVettAniCtrls& c, const TPolare& termine)
{
    TIstantanea::TCorpo s;
    s.Posizione = c.Posizione()->Stato();
    s.Velocita = c.Velocita()->Stato();
    s.Accelerazione = c.Accelerazione()->Stato();
    s.Start = c.Start();
    s.Raggio = c.Raggio();
    s.Massa = c.Massa();
    s.CoeffAttritoViscoso = c.CoeffAttritoViscoso();
    s.CoeffElastico = c.CoeffElastico();
    s.CoeffElasticoPareti = c.CoeffElasticoPareti();
    s.Termine[0] = termine.intensita;
    s.Termine[1] = termine.angolo;
    return s;
}

void Rimetti(TVettAniCtrls& c, const TIstantanea::TCorpo& s, TPolare& termine)
{
    c.Posizione()->Ripristina(s.Posizione);
    c.Velocita()->Ripristina(s.Velocita);
    c.Accelerazione()->Ripristina(s.Accelerazione);
    // A stopped body's timer is off, as its next tick would have left it.
    c.SetStart(s.Start);
    if (!s.Start)
        c.Timer()->SetEnabled(false);
    c.SetRaggio(s.Raggio);
    c.SetMassa(s.Massa);
    c.SetCoeffAttritoViscoso(s.CoeffAttritoViscoso);
    c.SetCoeffElastico(s.CoeffElastico);
    c.SetCoeffElasticoPareti(s.CoeffElasticoPareti);
    termine = {s.Termine[0], s.Termine[1]};
}

} // namespace

TIstantanea TSistema::Istantanea() const
{
    TIstantanea s;
    s.Corpi[0] = StatoDi(corpo1_, termine1_);
    s.Corpi[1] = StatoDi(corpo2_, termine2_);
    s.Interazione = interazione_;
    s.TempoTrascorso = tempoTrascorso_;
    s.EnergiaCinetica = energiaCinetica_;
    s.Passi = passi_;
    s.Tick = tick_;
    s.ConCentro = centro_.Posizione != nullptr && centro_.Velocita != nullptr;
    if (s.ConCentro) {
        s.CentroVelocita = centro_.Velocita->Stato();
        s.CentroPosizione = centro_.Posizione->Stato();
    }
    s.Osservazione = ultima_;
    return s;
}

void TSistema::Ripristina(const TIstantanea& s)
{
    Rimetti(corpo1_, s.Corpi[0], termine1_);
    Rimetti(corpo2_, s.Corpi[1], termine2_);
    interazione_ = s.Interazione;
    tempoTrascorso_ = s.TempoTrascorso;
    energiaCinetica_ = s.EnergiaCinetica;
    passi_ = s.Passi;
    tick_ = s.Tick;
    if (s.ConCentro) {
        if (!centro_.Velocita)
            centro_.Velocita = std::make_unique<TVettore>();
        if (!centro_.Posizione)
            centro_.Posizione = std::make_unique<TVettore>();
        centro_.Velocita->Ripristina(s.CentroVelocita);
        centro_.Posizione->Ripristina(s.CentroPosizione);
    } else {
        centro_ = {};
    }
    ultima_ = s.Osservazione;
}

namespace {

// What a step may change of a body: the collision writes the partner too.
struct TStatoCorpo {
    double pos[2], vel[2], acc[2];
    bool start;

    explicit TStatoCorpo(const TVettAniCtrls& c)
        : pos{c.Posizione()->Intensita(), c.Posizione()->Angolo()},
          vel{c.Velocita()->Intensita(), c.Velocita()->Angolo()},
          acc{c.Accelerazione()->Intensita(), c.Accelerazione()->Angolo()}, start(c.Start())
    {
    }

    void Ripristina(TVettAniCtrls& c) const
    {
        c.Posizione()->SetIntensita(pos[0]);
        c.Posizione()->SetAngolo(pos[1]);
        c.Velocita()->SetIntensita(vel[0]);
        c.Velocita()->SetAngolo(vel[1]);
        c.Accelerazione()->SetIntensita(acc[0]);
        c.Accelerazione()->SetAngolo(acc[1]);
    }
};

// The bodies' vectors start at the origin, so a finite intensity and angle
// give a finite tip (|x|, |y| <= intensity): the tip need not be computed
// here, where most steps would not need it otherwise.
bool Finito(const TVettore& v)
{
    return std::isfinite(v.Intensita()) && std::isfinite(v.Angolo());
}

// A finite mass and speed of at most 1e100 each give a kinetic energy below
// 1e300 and momenta below 1e201 (their sum and its intensity too): figures
// that are surely finite without being worked out, as they are at almost
// every step. Beyond that, or on a NaN, the figures themselves decide.
constexpr double LimiteModerato = 1e100;

bool Moderato(const TVettAniCtrls& c)
{
    return std::fabs(c.Massa()) <= LimiteModerato && std::fabs(c.Velocita()->Intensita()) <= LimiteModerato;
}

// Every figure that the display tick and the CSV derive from one body.
bool CorpoFinito(const TVettAniCtrls& c)
{
    if (!Finito(*c.Posizione()) || !Finito(*c.Velocita()) || !Finito(*c.Accelerazione()))
        return false;
    if (Moderato(c))
        return true;
    const TQuantitaMoto q = QuantitaMotoCorpo(c);
    return std::isfinite(EnergiaCineticaCorpo(c)) && std::isfinite(q.Intensita);
}

} // namespace

bool TSistema::StatoFinito() const
{
    if (!CorpoFinito(corpo1_) || !CorpoFinito(corpo2_))
        return false;
    const bool moderato = Moderato(corpo1_) && Moderato(corpo2_);
    // Two moderate bodies leave the spring's energy as the one figure that
    // may overflow (its constant and rest length are the lesson's).
    if (moderato && !interazione_.MollaAttiva)
        return true;
    const Esteso cinetica = Esteso(EnergiaCineticaTotale(corpo1_, corpo2_));
    const Esteso molla = interazione_.MollaAttiva
                             ? Esteso(EnergiaMolla(corpo1_, corpo2_, interazione_.ConstMolla, interazione_.LungMolla))
                             : 0.0L;
    if (!std::isfinite(static_cast<double>(cinetica)) || !std::isfinite(static_cast<double>(molla))
        || !std::isfinite(static_cast<double>(cinetica + molla)))
        return false;
    return moderato || std::isfinite(SommaQuantitaMoto(QuantitaMotoCorpo(corpo1_), QuantitaMotoCorpo(corpo2_)).Intensita);
}

void TSistema::PassoSorvegliato(int indice, const TPolare* termine)
{
    const TStatoCorpo prima1(corpo1_);
    const TStatoCorpo prima2(corpo2_);
    urtiDelPasso_.clear();
    Corpo(indice).Passo(IntervalloCorpi, termine);
    if (StatoFinito()) {
        if (!urtiDelPasso_.empty()) {
            // Copies: a listener may leave while it hears.
            const std::vector<TEventoUrto> urti = std::move(urtiDelPasso_);
            urtiDelPasso_.clear();
            for (TOsservatoreSistema* o : std::vector(osservatori_))
                if (o->AscoltaUrti())
                    for (const TEventoUrto& u : urti)
                        o->Urto(u);
        }
        return;
    }

    // The step is undone: the bodies keep the last state that every figure
    // can show, and the run stops there.
    prima1.Ripristina(corpo1_);
    prima2.Ripristina(corpo2_);
    corpo1_.SetStart(false);
    corpo2_.SetStart(false);
    throw ECorsaInterrotta(QCoreApplication::translate("Sistema", "La simulazione si è fermata dopo %1 s: un passo dell'"
                                                   "oggetto %2 avrebbe portato i valori oltre ciò che si può calcolare. Gli "
                                                   "oggetti restano nell'ultimo stato valido; riduci i valori più estremi e "
                                                   "riavvia.")
                               .arg(QLocale().toString(tempoTrascorso_, 'f', 2), QString::number(indice + 1))
                               .toStdString());
}

void TSistema::TickVisualizzazione()
{
    centro_ = tarvelo::CentroDiMassa(corpo1_, corpo2_);
    tempoTrascorso_ = TempoDopoTick(IntervalloVisualizzazione, tempoTrascorso_);
    energiaCinetica_ = EnergiaCineticaTotale(corpo1_, corpo2_);
    ++tick_;
    ultima_ = OsservaConCentro(centro_);
    // Copies: a listener may leave while it hears.
    const TOsservazione o = ultima_;
    for (TOsservatoreSistema* osservatore : std::vector(osservatori_))
        osservatore->Osservazione(o);
}

TOsservazione TSistema::Osserva() const
{
    return OsservaConCentro(tarvelo::CentroDiMassa(corpo1_, corpo2_));
}

TOsservazione TSistema::OsservaConCentro(const TCentroDiMassa& centro) const
{
    const auto corpo = [](const TVettAniCtrls& c, const TAccelerazioneMostrata& a) {
        const TRealPoint& p = *c.Posizione()->Vertice();
        const TQuantitaMoto q = QuantitaMotoCorpo(c);
        return TOsservazioneCorpo{p.X(), p.Y(), c.Velocita()->Intensita(), c.Velocita()->Angolo(),
                                  a.Intensita, a.Angolo, EnergiaCineticaCorpo(c),
                                  q.Intensita, q.Angolo, q.X, q.Y};
    };
    TOsservazione o;
    o.Tempo = tempoTrascorso_;
    o.Tick = tick_;
    o.Corpo1 = corpo(corpo1_, AccelerazioneMostrata(corpo1_));
    o.Corpo2 = corpo(corpo2_, AccelerazioneMostrata(corpo2_));
    o.CmX = centro.Posizione->Vertice()->X();
    o.CmY = centro.Posizione->Vertice()->Y();
    o.VelocitaCm = centro.Velocita->Intensita();
    o.AngoloVelocitaCm = centro.Velocita->Angolo();
    o.EnergiaCinetica = EnergiaCineticaTotale(corpo1_, corpo2_);
    o.EnergiaMolla = interazione_.MollaAttiva
                         ? EnergiaMolla(corpo1_, corpo2_, interazione_.ConstMolla, interazione_.LungMolla)
                         : 0.0;
    o.EnergiaMeccanica = static_cast<double>(Esteso(o.EnergiaCinetica) + o.EnergiaMolla);
    const TQuantitaMoto q = SommaQuantitaMoto({o.Corpo1.QuantitaMotoX, o.Corpo1.QuantitaMotoY},
                                              {o.Corpo2.QuantitaMotoX, o.Corpo2.QuantitaMotoY});
    o.QuantitaMoto = q.Intensita;
    o.AngoloQuantitaMoto = q.Angolo;
    o.QuantitaMotoX = q.X;
    o.QuantitaMotoY = q.Y;
    return o;
}

void TSistema::Iscrivi(TOsservatoreSistema* osservatore)
{
    if (osservatore != nullptr && std::find(osservatori_.begin(), osservatori_.end(), osservatore) == osservatori_.end())
        osservatori_.push_back(osservatore);
    AggiornaAscoltoUrti();
}

void TSistema::Disiscrivi(TOsservatoreSistema* osservatore)
{
    std::erase(osservatori_, osservatore);
    AggiornaAscoltoUrti();
}

void TSistema::AggiornaAscoltoUrti()
{
    const bool serve = std::any_of(osservatori_.begin(), osservatori_.end(),
                                   [](const TOsservatoreSistema* o) { return o->AscoltaUrti(); });
    corpo1_.SetAscoltoUrti(serve ? &ascoltoCorpi_ : nullptr);
    corpo2_.SetAscoltoUrti(serve ? &ascoltoCorpi_ : nullptr);
}

void TSistema::TAscoltoCorpi::Urto(const TVettoreAnimato& corpo, const TUrtoCorpo& urto)
{
    TEventoUrto e;
    e.Tipo = urto.Parete ? TEventoUrto::TTipo::Parete : TEventoUrto::TTipo::Urto;
    const int proprio = &corpo == &sistema_.corpo1_ ? 0 : 1;
    e.Oggetto = proprio + 1;
    // The step is counted once both bodies have made it.
    e.Passo = sistema_.passi_ + 1;
    for (int fase = 0; fase < 2; ++fase) {
        double(&v)[2][2] = fase == 0 ? e.Prima : e.Dopo;
        for (int asse = 0; asse < 2; ++asse) {
            v[proprio][asse] = urto.Proprio[fase][asse];
            v[1 - proprio][asse] = urto.Partner[fase][asse];
        }
    }
    sistema_.urtiDelPasso_.push_back(e);
}

TSistema::TAccelerazioneMostrata TSistema::AccelerazioneMostrata(const TVettAniCtrls& corpo) const
{
    // Always as a sum, so that it reads the same whether or not a term acted:
    // a negative intensity comes back in its rebuilt, positive form.
    const TPolare a = TFunctionVett::Somma(corpo.Accelerazione()->Polare(), Indice(corpo) == 0 ? termine1_ : termine2_);
    return {a.intensita, a.angolo};
}

} // namespace tarvelo
