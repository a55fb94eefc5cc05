#pragma once

#include "component.h"
#include "notify_event.h"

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

private:
    void Aggiorna();

    unsigned interval_ = 1000;
    bool enabled_ = true;
    TNotifyEvent onTimer_;
    std::unique_ptr<QTimer> qtimer_;
};

} // namespace tarvelo
