/*
 * Writes one body's starting settings through its setters, with box and step length taken from the
 * shared constants and both Start and the timer left off.
 */
#include "progetto.h"

#include "vett_ani_ctrls.h"

#include "platform/timer.h"

namespace tarvelo {

void ImpostaCorpoDiProgetto(TVettAniCtrls& corpo, TVettAniCtrls* partner)
{
    corpo.SetRaggio(30);
    corpo.SetMassa(20);
    corpo.SetStart(false);
    corpo.SetColore(0);
    corpo.SetAreaLeft(0);
    corpo.SetAreaTop(0);
    corpo.SetAreaRight(LarghezzaScatola);
    corpo.SetAreaBottom(AltezzaScatola);
    corpo.Timer()->SetInterval(IntervalloPasso);
    corpo.Timer()->SetEnabled(false);
    corpo.SetControlledVettAni(partner);
}

} // namespace tarvelo
