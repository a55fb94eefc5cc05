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

void TTimer::SetRisveglioMinimo(unsigned milliseconds)
{
    risveglioMinimo_ = milliseconds;
}

void TTimer::Tick()
{
    EseguiGestore([this] { onTimer_(this); });
}

bool TTimer::IsRunning() const
{
    return attivo_;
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
    attivo_ = enabled_ && !sospeso_ && interval_ > 0 && onTimer_.Assigned()
              && QCoreApplication::instance() != nullptr;
    if (!attivo_) {
        if (qtimer_)
            qtimer_->stop();
        return;
    }
    if (!qtimer_) {
        qtimer_ = std::make_unique<QTimer>();
        // The physics counts each tick as exactly one interval, so the ticks
        // must come as close to the nominal period as the platform allows.
        qtimer_->setTimerType(Qt::PreciseTimer);
        qtimer_->setSingleShot(true);
        QObject::connect(qtimer_.get(), &QTimer::timeout, qtimer_.get(), [this] { TickAScadenza(); });
    }
    // Each tick arms the next against the steady clock: the period need not
    // be a whole number of milliseconds (a speed of 4 makes 2.5 ms), and a
    // tick that came late does not push the later ones back.
    prossima_ = std::chrono::steady_clock::now()
                + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double, std::milli>(PeriodoReale()));
    ArmaScadenza();
}

void TTimer::ArmaScadenza()
{
    // The next wake-up is at the next deadline, but not sooner than the
    // shortest wait after the last one.
    auto sveglia = prossima_;
    if (risveglioMinimo_ > 0)
        sveglia = std::max(sveglia, ultimoRisveglio_ + std::chrono::milliseconds(risveglioMinimo_));
    // Rounded down, so a tick may come a fraction of a millisecond early but
    // the deadlines, and so the mean period, never drift.
    const auto resta = std::chrono::duration<double, std::milli>(sveglia - std::chrono::steady_clock::now());
    qtimer_->start(static_cast<int>(std::max(0.0, std::floor(resta.count()))));
}

void TTimer::TickAScadenza()
{
    const auto periodo = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double, std::milli>(PeriodoReale()));
    // A tick is due when its deadline is at most a millisecond away: the
    // wake-up was armed rounded down.
    constexpr auto Anticipo = std::chrono::milliseconds(1);
    ultimoRisveglio_ = std::chrono::steady_clock::now();
    do {
        Tick();
        // The handler may have stopped, suspended or re-armed this timer.
        if (!attivo_ || qtimer_->isActive())
            return;
        prossima_ += periodo;
        // A short hold-up (the process waited for the processor) is caught
        // up at once, tick after tick, so no tick is lost; a long one (a
        // modal dialog) is skipped, as Qt's own periodic timers skip, rather
        // than delivered in a burst.
        constexpr auto Recupero = std::chrono::milliseconds(100);
        const auto adesso = std::chrono::steady_clock::now();
        if (prossima_ + Recupero < adesso)
            prossima_ = adesso + periodo;
    } while (risveglioMinimo_ > 0 && prossima_ <= std::chrono::steady_clock::now() + Anticipo);
    ArmaScadenza();
}

} // namespace tarvelo
