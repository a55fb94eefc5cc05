#pragma once

#include "core/fisica/osservazione.h"
#include "core/lezione/storia_corsa.h"

#include <QObject>

#include <memory>

namespace tarvelo {

class TRegistroUrti;
class TSistema;
class TValoriControllati;
class TTimer;

// The run as the program holds it: stopped, running or paused, how fast it
// goes, and its history. It owns the one clock of the run, whose every tick is
// one step of the system (TSistema::Passo, 10 ms of physics), so no one ever
// sees the system between the two bodies' steps; at every tenth step the
// system's display tick comes, its snapshot joins the history, and the windows
// are told what to show. While paused, the run can go back to any moment the
// history keeps and go on from there. The windows, the menus and the status
// bars only show this state: none of them keeps its own.
class TCorsa : public QObject {
    Q_OBJECT
public:
    enum class TStato { Ferma, InCorsa, InPausa };

    // The speeds a lesson offers, slowest first.
    static constexpr double Velocita[] = {0.25, 0.5, 1.0, 2.0, 4.0};
    // The clock wakes the process at most this often (ms of wall time); the
    // steps due in between come together.
    static constexpr unsigned RisveglioOrologioMs = 20;

    // The system must outlive the run.
    explicit TCorsa(TSistema& sistema, QObject* parent = nullptr);
    ~TCorsa() override;

    TStato Stato() const { return stato_; }
    // A run is on: running or paused.
    bool Attiva() const { return stato_ != TStato::Ferma; }
    bool InPausa() const { return stato_ == TStato::InPausa; }
    // How much faster than real time the clock goes (1 is real time).
    double VelocitaAttuale() const { return velocita_; }

    TSistema& Sistema() { return sistema_; }
    const TSistema& Sistema() const { return sistema_; }

    // A new run, never paused: the system loaded from settings checked
    // already, a new history that starts with the loaded state, then the
    // clock goes and the loaded state is shown.
    void Avvia(const TValoriControllati& valori);
    // The run ends where it is: the clock stops and both bodies with it; the
    // history goes.
    void Arresta();

    // Time stops at the next display tick, so that what is shown while
    // paused, the picture and the figures, is one moment; it goes on from
    // there. Nothing while no run is on.
    void Pausa();
    // Goes on from the moment shown: when that is an earlier one, the
    // history after it is dropped first (Tagliata).
    void Riprendi();
    // While paused, exactly one display period from the moment shown, as the
    // batch runner steps it: ten steps, the last ending with the display
    // tick. The history after the moment shown is dropped first.
    void PassoAvanti();
    // While paused, back to the snapshot kept before the one shown: 0.1 s
    // within the last hour of run. Nothing at the run's start.
    void PassoIndietro();
    // While paused, the state of the newest snapshot kept at or before the
    // display tick (Ripristinata, then Osservata); nothing if it is the one
    // shown.
    void VaiA(unsigned long long tick);

    // One snapshot per display tick since Avvia, and the loaded state.
    const TStoriaCorsa& Storia() const { return storia_; }
    // The display tick shown: the newest while running, an earlier one after
    // going back.
    unsigned long long TickMostrato() const { return mostrato_; }
    // What is shown is the state as loaded at Avvia, which no display tick
    // has shown yet: the status bars, which only a display tick writes, keep
    // what they showed (at program start, "Tempo trascorso (sec): 0").
    bool SoloCaricata() const { return soloCaricata_; }
    // The newest display tick of the run so far.
    unsigned long long UltimoTick() const { return storia_.Vuota() ? 0 : storia_.Ultima().Tick; }

    // Scales the clock's real period (the step stays 10 ms of physics); a
    // speed that is not finite and above zero is refused.
    void SetVelocita(double velocita);

    // "Rallenta agli urti": after each contact of the discs, the next
    // PassiRallentati steps (half a second of run) go at VelocitaRallentata,
    // or slower if that is the chosen speed, then the chosen speed comes
    // back. The contacts are read from the log, which must outlive the run;
    // without one the option does nothing. While it is off, the steps do no
    // work for it.
    static constexpr double VelocitaRallentata = 0.25;
    static constexpr unsigned long long PassiRallentati = 50;
    void SetRegistroUrti(const TRegistroUrti* registro);
    bool RallentaAgliUrti() const { return rallenta_; }
    void SetRallentaAgliUrti(bool rallenta);
    // The run is within the slowed half second after a contact.
    bool Rallentato() const { return rallentato_; }
    // The speed the clock goes at now: the chosen one, or the slowed one.
    double VelocitaEffettiva() const;

    // One tick of the clock: one step of the system while the run goes on,
    // nothing otherwise. The clock calls it; so do the tests.
    void Tick();
    // The clock: TSistema::IntervalloCorpi ms, on while the run goes. Its
    // hold (TTimer::SetSospeso) is left to whoever hosts the run.
    TTimer& Orologio() { return *orologio_; }
    const TTimer& Orologio() const { return *orologio_; }

signals:
    // The state or the speed changed.
    void StatoCambiato();
    // What a display tick shows, the loaded state at Avvia, or the state the
    // run went back to: the windows' figures, status bars and picture.
    void Osservata(const TOsservazione& osservazione);
    // The system went back to the snapshot of this display tick: what shows
    // the run up to a moment (the trails, the graphs) shows it up to this one.
    void Ripristinata(unsigned long long tick);
    // The run goes on from this display tick, earlier than the newest: what
    // came after it (the history, the graphs' points, recorded rows) goes.
    void Tagliata(unsigned long long tick);
    // The clock made a step of the running system: what follows the bodies
    // between display ticks (the picture) may show it.
    void Avanzata();

private:
    // One step; at a display tick, which it returns, the snapshot is kept
    // and the windows are told.
    bool Avanza();
    // Before going on from an earlier moment, the later ones go.
    void ProseguiDaQui();
    // Slowed or not, from the last contact before the step the system is at.
    void AggiornaRallentamento();
    void Imposta(TStato stato);

    TSistema& sistema_;
    std::unique_ptr<TTimer> orologio_;
    TStato stato_ = TStato::Ferma;
    double velocita_ = 1.0;
    TStoriaCorsa storia_;
    unsigned long long mostrato_ = 0;
    bool soloCaricata_ = false;
    const TRegistroUrti* registroUrti_ = nullptr;
    bool rallenta_ = false;
    bool rallentato_ = false;
};

} // namespace tarvelo
