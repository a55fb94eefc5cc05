#pragma once

#include "evento_urto.h"
#include "interazione.h"
#include "osservabili.h"
#include "osservazione.h"
#include "progetto.h"
#include "vettore.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace tarvelo {

struct TDefinizioneSistema;
class TVettAniCtrls;

// A run stopped by the system because a step would have taken a value past
// what a double holds (an infinity or NaN). The bodies keep the last finite
// state; the message says so in Italian.
class ECorsaInterrotta : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The system's whole state at one moment: both bodies, the interaction, the
// elapsed time and the counts of the run's steps and display ticks, and what
// the last display tick showed. Restoring it and running on gives, to the
// last bit, what the run gave from that moment.
struct TIstantanea {
    struct TCorpo {
        TStatoVettore Posizione;
        TStatoVettore Velocita;
        TStatoVettore Accelerazione;
        bool Start = false;
        double Raggio = 0;
        double Massa = 0;
        double CoeffAttritoViscoso = 0;
        double CoeffElastico = 0;
        double CoeffElasticoPareti = 1;
        double Termine[2] = {0, 0}; // its last interaction term: intensity, angle
    };
    TCorpo Corpi[2];
    TImpostazioniInterazione Interazione;
    double TempoTrascorso = 0;
    double EnergiaCinetica = 0;
    unsigned long long Passi = 0;
    unsigned long long Tick = 0;
    bool ConCentro = false;
    TStatoVettore CentroVelocita;
    TStatoVettore CentroPosizione;
    TOsservazione Osservazione; // the last display tick's
};

// Listens to a system: every display tick hands it the observation, and every
// start of a run tells it first, so that what it keeps of the last run can go.
class TOsservatoreSistema {
public:
    virtual ~TOsservatoreSistema() = default;
    virtual void AvvioCorsa() {}
    virtual void Osservazione(const TOsservazione& osservazione) = 0;
    // A listener that answers true when it joins also hears every wall met
    // and every contact of the discs, in the order they happen, once the
    // step they happened in is kept (a step undone tells nothing). While no
    // listener wants them, the steps work nothing out for them.
    virtual bool AscoltaUrti() const { return false; }
    virtual void Urto(const TEventoUrto& /*evento*/) {}
};

// The two-body system whoever hosts it: the interaction settings, the step
// that advances both bodies, the elapsed time and the kinetic energy, the
// accelerations last shown, and the display tick's figures. The bodies and the
// clock belong to the host (the program's run, or the batch runner's virtual
// clock), which calls Passo; the system sets the bodies up as the design
// gives them and only advances and observes them, handing each body the
// step's length. Their own timers never tick while they belong to a system.
class TSistema {
public:
    // Milliseconds of the display tick and of one body step.
    static constexpr unsigned IntervalloVisualizzazione = 100;
    static constexpr unsigned IntervalloCorpi = IntervalloPasso;
    static constexpr unsigned PassiPerVisualizzazione = IntervalloVisualizzazione / IntervalloCorpi;

    // Names the bodies "VettAniCtrls1" and "VettAniCtrls2" (the design's
    // names; the system tells them apart as body 1 and body 2), makes each
    // the other's partner, gives them the design settings and holds their own
    // timers (TTimer::SetSospeso), which loading a run enables. Both must
    // outlive the system.
    TSistema(TVettAniCtrls& corpo1, TVettAniCtrls& corpo2);
    TSistema(const TSistema&) = delete;
    TSistema& operator=(const TSistema&) = delete;

    // A run starts: the listeners hear of it, then both bodies and the
    // interaction take what the definition gives (ScriviDefinizione), and
    // the accelerations shown become those the first step will use. The
    // settings reach it through CaricaImpostazioni.
    void Carica(const TDefinizioneSistema& definizione);

    // One step of the run, IntervalloCorpi long: both interaction terms from
    // one set of positions, then body 1 steps, then body 2 (each while its
    // Start is on), each with its own term. Every PassiPerVisualizzazione-th
    // step of a run ends with the display tick, and then Passo returns true.
    // A step that would leave any figure of the system not finite is undone,
    // both bodies stop, and ECorsaInterrotta is thrown.
    bool Passo();

    // Steps up to and including the next display tick, and its observation.
    TOsservazione Periodo();

    // The whole state, and the same put back (listeners hear nothing).
    TIstantanea Istantanea() const;
    void Ripristina(const TIstantanea& istantanea);

    // Steps and display ticks since the run was loaded.
    unsigned long long Passi() const { return passi_; }
    unsigned long long Tick() const { return tick_; }
    // What the last display tick showed (all zero before the first).
    const TOsservazione& UltimaOsservazione() const { return ultima_; }
    // What a display tick would show of the state as it is now, without
    // advancing the time or telling anyone: the same figures the last
    // display tick showed, while no step has come since. Right after the
    // loading, the accelerations are those the first step will use.
    TOsservazione Osserva() const;

    // Listeners are not owned; one must leave before it is destroyed.
    void Iscrivi(TOsservatoreSistema* osservatore);
    void Disiscrivi(TOsservatoreSistema* osservatore);

    const TVettAniCtrls& Corpo1() const { return corpo1_; }
    const TVettAniCtrls& Corpo2() const { return corpo2_; }
    TVettAniCtrls& Corpo1() { return corpo1_; }
    TVettAniCtrls& Corpo2() { return corpo2_; }

    const TImpostazioniInterazione& Interazione() const { return interazione_; }
    double TempoTrascorso() const { return tempoTrascorso_; }     // seconds
    double EnergiaCinetica() const { return energiaCinetica_; }   // at the last display tick
    // The centre of mass of the last display tick (empty before the first).
    const TCentroDiMassa& CentroDiMassa() const { return centro_; }

    // What the data window's acceleration labels show for a body: its
    // acceleration with the interaction, as of its last tick. Worked out when
    // asked (a display tick, a frame), not at every step.
    struct TAccelerazioneMostrata {
        double Intensita = 0; // px/s²
        double Angolo = 0;    // degrees
    };
    TAccelerazioneMostrata AccelerazioneMostrata(const TVettAniCtrls& corpo) const;

private:
    // Hears the bodies' walls and contacts while a listener wants them.
    class TAscoltoCorpi : public TAscoltoUrti {
    public:
        explicit TAscoltoCorpi(TSistema& sistema) : sistema_(sistema) {}
        void Urto(const TVettoreAnimato& corpo, const TUrtoCorpo& urto) override;

    private:
        TSistema& sistema_;
    };

    TVettAniCtrls& corpo1_;
    TVettAniCtrls& corpo2_;
    TImpostazioniInterazione interazione_;
    double tempoTrascorso_ = 0;
    double energiaCinetica_ = 0;
    // Each body's interaction term of its last step, px/s² and degrees; zero
    // when none acted.
    TPolare termine1_;
    TPolare termine2_;
    TCentroDiMassa centro_;
    unsigned long long passi_ = 0;
    unsigned long long tick_ = 0;
    TOsservazione ultima_;
    std::vector<TOsservatoreSistema*> osservatori_;
    TAscoltoCorpi ascoltoCorpi_{*this};
    // The events of the step under way, told once it is kept.
    std::vector<TEventoUrto> urtiDelPasso_;
    // Gives the bodies the listener while someone wants the events.
    void AggiornaAscoltoUrti();

    int Indice(const TVettAniCtrls& corpo) const { return &corpo == &corpo1_ ? 0 : 1; }
    TVettAniCtrls& Corpo(int indice) { return indice == 0 ? corpo1_ : corpo2_; }
    bool StatoFinito() const;
    // Runs one body's step with its term under the guard: undone, with both
    // bodies stopped and ECorsaInterrotta thrown, if it leaves a figure not
    // finite.
    void PassoSorvegliato(int indice, const TPolare* termine);
    // The display tick, at the end of every PassiPerVisualizzazione-th step:
    // the centre of mass, the elapsed time advanced by
    // IntervalloVisualizzazione, the kinetic energy, then every listener
    // hears the observation.
    void TickVisualizzazione();
    // Osserva with the centre of mass already worked out for this state.
    TOsservazione OsservaConCentro(const TCentroDiMassa& centro) const;
};

} // namespace tarvelo
