#pragma once

namespace tarvelo {

class TSistema;
class TTimer;

// The lesson's hand on a running system: pause, single step and slow or fast
// motion. It acts on the real clock only (the two bodies' timers and the
// display timer); the physics and the elapsed time never see it.
class TRegia {
public:
    // The speeds a lesson offers, slowest first.
    static constexpr double Velocita[] = {0.25, 0.5, 1.0, 2.0, 4.0};

    // display: the host's display timer, whose tick draws and writes the
    // figures. Both must outlive the director.
    TRegia(TSistema& sistema, TTimer& display);
    TRegia(const TRegia&) = delete;
    TRegia& operator=(const TRegia&) = delete;

    // Holds the three timers where they are: the state, the elapsed time and
    // each timer's Enabled stay as they are.
    void Pausa();
    // Lifts the hold: the timers that were counting count again from here.
    void Riprendi();
    bool InPausa() const { return inPausa_; }

    // While paused, one display period exactly as the batch runner does it:
    // ten steps of body 1 then body 2 (each only while its own timer is on),
    // then one display tick. Does nothing while the clock runs.
    void PassoAvanti();

    // Scales the real periods of the three timers (1 is real time). A speed
    // that is not finite and above zero is refused.
    void SetVelocita(double velocita);
    double VelocitaAttuale() const { return velocita_; }

private:
    void ApplicaAiTimer();

    TSistema& sistema_;
    TTimer& display_;
    bool inPausa_ = false;
    double velocita_ = 1.0;
};

} // namespace tarvelo
