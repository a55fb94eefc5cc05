/*
 * Pausing, resuming and changing speed each store the new value and then push both values to the
 * three timers. A single step goes round the timers' clock and calls the physics and the display
 * directly.
 */
#include "regia.h"

#include "core/fisica/sistema.h"
#include "core/fisica/vett_ani_ctrls.h"

#include "platform/timer.h"

#include <cmath>

namespace tarvelo {

TRegia::TRegia(TSistema& sistema, TTimer& display) : sistema_(sistema), display_(display)
{
}

void TRegia::Pausa()
{
    inPausa_ = true;
    ApplicaAiTimer();
}

void TRegia::Riprendi()
{
    inPausa_ = false;
    ApplicaAiTimer();
}

void TRegia::PassoAvanti()
{
    if (!inPausa_)
        return;
    // The physics goes first, so the tick shows the state after the step.
    sistema_.PassiDiUnPeriodo();
    display_.Tick();
}

void TRegia::SetVelocita(double velocita)
{
    // Infinity would pass the second test alone.
    if (!(std::isfinite(velocita) && velocita > 0))
        return;
    velocita_ = velocita;
    ApplicaAiTimer();
}

void TRegia::ApplicaAiTimer()
{
    for (TTimer* timer : {sistema_.Corpo1().Timer(), sistema_.Corpo2().Timer(), &display_}) {
        timer->SetFattoreVelocita(velocita_);
        timer->SetSospeso(inPausa_);
    }
}

} // namespace tarvelo
