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
    corpo.SetAreaRight(500);
    corpo.SetAreaBottom(400);
    corpo.Timer()->SetInterval(10);
    corpo.Timer()->SetEnabled(false);
    corpo.SetControlledVettAni(partner);
}

} // namespace tarvelo
