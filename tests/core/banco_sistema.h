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
        CaricaImpostazioni(sorgente, sistema);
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

// A run that meets everything a step can do: the spring, pulls, friction,
// walls and collisions.
inline TValoriImpostazioni CorsaMovimentata()
{
    TValoriImpostazioni v;
    v[TCampo::Massa1] = 30;
    v[TCampo::Massa2] = 70;
    v[TCampo::Raggio1] = 25;
    v[TCampo::Raggio2] = 40;
    v[TCampo::IntVel1] = 310;
    v[TCampo::AngVel1] = 17;
    v[TCampo::IntVel2] = 230;
    v[TCampo::AngVel2] = 203;
    v[TCampo::IntAcc1] = 50;
    v[TCampo::AngAcc1] = 90;
    v[TCampo::AttVisc2] = 0.02;
    v[TCampo::CoeffElast1] = 0.9;
    v[TCampo::AccVerso1] = 20;
    v.SetMolla(true);
    v[TCampo::ConstMolla] = 30;
    v[TCampo::LungMolla] = 120;
    return v;
}

} // namespace tarvelo::prova
