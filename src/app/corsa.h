#pragma once

#include "core/fisica/osservazione.h"

#include <QObject>

#include <memory>

namespace tarvelo {

class TSistema;
class TSorgenteImpostazioni;
class TTimer;

// The run as the program holds it: stopped, running or paused, and how fast
// it goes. It owns the one clock of the run, whose every tick is one step of
// the system (TSistema::Passo, 10 ms of physics), so no one ever sees the
// system between the two bodies' steps; at every tenth step the system's
// display tick comes, and then the windows are told what to show. The windows,
// the menus and the status bars only show this state: none of them keeps its
// own.
class TCorsa : public QObject {
    Q_OBJECT
public:
    enum class TStato { Ferma, InCorsa, InPausa };

    // The speeds a lesson offers, slowest first.
    static constexpr double Velocita[] = {0.25, 0.5, 1.0, 2.0, 4.0};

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

    // A new run, never paused: the system loaded from sorgente (an error the
    // source throws leaves the state as it was, but for what the loading
    // wrote), then the clock goes and the loaded state is shown.
    void Avvia(TSorgenteImpostazioni& sorgente);
    // The run ends where it is: the clock stops and both bodies with it.
    void Arresta();

    // Time stops at the next display tick, so that what is shown while
    // paused, the picture and the figures, is one moment; it goes on from
    // there. Nothing while no run is on.
    void Pausa();
    void Riprendi();
    // While paused, exactly one display period, as the batch runner steps
    // it: ten steps, the last ending with the display tick.
    void PassoAvanti();

    // Scales the clock's real period (the step stays 10 ms of physics); a
    // speed that is not finite and above zero is refused.
    void SetVelocita(double velocita);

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
    // What a display tick shows, or the loaded state at Avvia: the windows'
    // figures, status bars and picture.
    void Osservata(const TOsservazione& osservazione);

private:
    // One step; at a display tick, which it returns, the windows are told.
    bool Avanza();
    void Imposta(TStato stato);

    TSistema& sistema_;
    std::unique_ptr<TTimer> orologio_;
    TStato stato_ = TStato::Ferma;
    double velocita_ = 1.0;
};

} // namespace tarvelo
