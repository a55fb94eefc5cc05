#pragma once

// Two bodies and the system that drives them, on a clock the test turns by
// hand: what both front ends host, with nothing else around it.

#include "core/lezione/caricamento.h"
#include "core/fisica/sistema.h"
#include "core/fisica/vett_ani_ctrls.h"

namespace tarvelo::prova {

struct TBancoSistema {
    TBancoSistema() : sistema(corpo1, corpo2) {}

    // A run starts from these values, as "Avvia" starts one from the fields.
    void Avvia(const TValoriImpostazioni& valori)
    {
        TSorgenteValori sorgente(valori);
        sistema.Carica(sorgente);
    }

    // One display period: the body steps, then the display tick.
    TOsservazione Periodo()
    {
        return sistema.Periodo();
    }

    TVettAniCtrls corpo1;
    TVettAniCtrls corpo2;
    TSistema sistema;
};

} // namespace tarvelo::prova
