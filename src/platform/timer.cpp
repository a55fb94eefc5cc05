#include "timer.h"

#include "errori.h"

#include <QCoreApplication>
#include <QTimer>

namespace tarvelo {

TTimer::TTimer(TComponent* owner) : TComponent(owner)
{
    Aggiorna();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(unsigned milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    Aggiorna();
}

void TTimer::SetEnabled(bool value)
{
    if (value == enabled_)
        return;
    enabled_ = value;
    Aggiorna();
}

void TTimer::SetOnTimer(TNotifyEvent handler)
{
    onTimer_ = std::move(handler);
    Aggiorna();
}

void TTimer::Tick()
{
    EseguiGestore([this] { onTimer_(this); });
}

bool TTimer::IsRunning() const
{
    return qtimer_ && qtimer_->isActive();
}

void TTimer::Aggiorna()
{
    // A Qt timer with interval 0 fires at every pass of the event loop, so an
    // interval of 0 keeps the timer still, as does a missing event loop.
    const bool run = enabled_ && interval_ > 0 && onTimer_.Assigned()
                     && QCoreApplication::instance() != nullptr;
    if (!run) {
        if (qtimer_)
            qtimer_->stop();
        return;
    }
    if (!qtimer_) {
        qtimer_ = std::make_unique<QTimer>();
        // The physics counts each tick as exactly one interval, so the ticks
        // must come as close to the nominal period as the platform allows.
        qtimer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(qtimer_.get(), &QTimer::timeout, qtimer_.get(), [this] { Tick(); });
    }
    qtimer_->start(static_cast<int>(interval_));
}

} // namespace tarvelo
