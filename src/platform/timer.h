#pragma once

#include "component.h"
#include "notify_event.h"

#include <chrono>
#include <memory>

class QTimer;

namespace tarvelo {

// Periodic tick source. Ticks run on the event-loop thread; none are delivered
// while the timer is disabled or its interval is 0. Without an application
// event loop the timer only keeps its settings, and its owner may call Tick()
// itself (a virtual clock).
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner = nullptr);
    ~TTimer() override;

    // Milliseconds between ticks.
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned milliseconds);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);

    const TNotifyEvent& OnTimer() const { return onTimer_; }
    void SetOnTimer(TNotifyEvent handler);

    // Delivers one tick now, with this timer as the sender. An error raised by
    // the handler is reported and does not leave the tick.
    void Tick();

    // True while a platform timer is really counting for this component.
    bool IsRunning() const;

    // The host's hold on the clock, beside Enabled: while suspended no ticks
    // come, but Enabled stays as the owner left it, so that lifting the hold
    // brings back exactly the timers that were counting. Tick() still works.
    bool Sospeso() const { return sospeso_; }
    void SetSospeso(bool value);

    // How much faster than nominal the ticks come: the real period is
    // Interval / FattoreVelocita milliseconds, while Interval, the length the
    // physics gives each tick, stays. Values that are not finite and above
    // zero are refused (the factor stays).
    double FattoreVelocita() const { return fattoreVelocita_; }
    void SetFattoreVelocita(double value);
    // Milliseconds of wall time between two ticks.
    double PeriodoReale() const { return interval_ / fattoreVelocita_; }

    // Wall-time milliseconds the timer waits at least between two wake-ups
    // (0, the default: one wake-up a tick). Ticks that fall due in between
    // are delivered together at the next wake-up, one after the other: none
    // is lost and the mean period stays exact, but the process is woken, and
    // a picture that follows the ticks repainted, fewer times a second.
    unsigned RisveglioMinimo() const { return risveglioMinimo_; }
    void SetRisveglioMinimo(unsigned milliseconds);

private:
    void Aggiorna();
    // Each tick arms a single shot for the next deadline, so that the mean
    // period is exact whatever its length.
    void ArmaScadenza();
    void TickAScadenza();

    unsigned interval_ = 1000;
    unsigned risveglioMinimo_ = 0;
    std::chrono::steady_clock::time_point ultimoRisveglio_;
    bool enabled_ = true;
    bool sospeso_ = false;
    double fattoreVelocita_ = 1.0;
    bool attivo_ = false;
    std::chrono::steady_clock::time_point prossima_;
    TNotifyEvent onTimer_;
    std::unique_ptr<QTimer> qtimer_;
};

} // namespace tarvelo
