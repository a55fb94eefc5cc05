#include "timer.h"

#include "errori.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>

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

void TTimer::SetSospeso(bool value)
{
    if (value == sospeso_)
        return;
    sospeso_ = value;
    Aggiorna();
}

void TTimer::SetFattoreVelocita(double value)
{
    if (!(std::isfinite(value) && value > 0) || value == fattoreVelocita_)
        return;
    fattoreVelocita_ = value;
    Aggiorna();
}

void TTimer::Aggiorna()
{
    // A Qt timer with interval 0 fires at every pass of the event loop, so an
    // interval of 0 keeps the timer still, as does a missing event loop.
    const bool run = enabled_ && !sospeso_ && interval_ > 0 && onTimer_.Assigned()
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
        QObject::connect(qtimer_.get(), &QTimer::timeout, qtimer_.get(), [this] {
            if (aScadenze_)
                TickAScadenza();
            else
                Tick();
        });
    }
    // Qt counts whole milliseconds: a whole period keeps Qt's own periodic
    // timer (no drift), any other one is paced here against the steady clock.
    const double periodo = PeriodoReale();
    aScadenze_ = periodo != std::floor(periodo);
    if (!aScadenze_) {
        qtimer_->setSingleShot(false);
        qtimer_->start(static_cast<int>(periodo));
        return;
    }
    qtimer_->setSingleShot(true);
    prossima_ = std::chrono::steady_clock::now()
                + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double, std::milli>(periodo));
    ArmaScadenza();
}

void TTimer::ArmaScadenza()
{
    // Rounded down, so a tick may come a fraction of a millisecond early but
    // the deadlines, and so the mean period, never drift.
    const auto resta = std::chrono::duration<double, std::milli>(prossima_ - std::chrono::steady_clock::now());
    qtimer_->start(static_cast<int>(std::max(0.0, std::floor(resta.count()))));
}

void TTimer::TickAScadenza()
{
    Tick();
    // The handler may have stopped, suspended or re-armed this timer.
    if (!aScadenze_ || !enabled_ || sospeso_ || qtimer_->isActive())
        return;
    const auto periodo = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double, std::milli>(PeriodoReale()));
    prossima_ += periodo;
    // A loop held up for longer than a period skips the ticks it missed, as
    // Qt's own periodic timers do, instead of delivering them in a burst.
    const auto adesso = std::chrono::steady_clock::now();
    if (prossima_ + periodo < adesso)
        prossima_ = adesso + periodo;
    ArmaScadenza();
}

} // namespace tarvelo
