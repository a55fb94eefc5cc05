// One body tick, with and without a contact, against the same arithmetic on
// plain values. Run with --benchmark_repetitions=10 --benchmark_report_aggregates_only.

#include "nucleo_nudo.h"

#include "core/fisica/progetto.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace tarvelo;
using namespace tarvelo::banco;

namespace {

// Two partner bodies as the graphical window sets them up, without the
// interaction handlers, both started.
struct CoppiaAvviata {
    TVettAniCtrls corpo;
    TVettAniCtrls partner;

    CoppiaAvviata()
    {
        ImpostaCorpoDiProgetto(corpo, &partner);
        ImpostaCorpoDiProgetto(partner, &corpo);
        corpo.SetStart(true);
        partner.SetStart(true);
    }
};

void Scrivi(TVettore& v, double intensita, double angolo)
{
    v.SetIntensita(intensita);
    v.SetAngolo(angolo);
}

// The state of the no-contact tick. Velocity, acceleration and friction are
// all at work, at general angles, yet the body creeps (about 5e-7 units per
// tick: the velocity settles where half the acceleration balances the
// friction), so millions of ticks meet neither a wall nor the partner.
constexpr double kPosizione = 100, kAngoloPosizione = 180;
constexpr double kVelocita = 5e-5, kAccelerazione = 1e-3, kAngoloMoto = 200;
constexpr double kAttrito = 1;

void BM_TickSenzaContatto(benchmark::State& state)
{
    CoppiaAvviata coppia;
    TVettAniCtrls& corpo = coppia.corpo;
    TVettAniCtrls& partner = coppia.partner;
    Scrivi(*corpo.Posizione(), kPosizione, kAngoloPosizione);
    Scrivi(*corpo.Velocita(), kVelocita, kAngoloMoto);
    Scrivi(*corpo.Accelerazione(), kAccelerazione, kAngoloMoto);
    corpo.SetCoeffAttritoViscoso(kAttrito);
    Scrivi(*partner.Posizione(), kPosizione, 0);

    for (auto _ : state) {
        corpo.TimerOnTimer(nullptr);
        benchmark::ClobberMemory();
    }

    const double x = corpo.Posizione()->Vertice()->X();
    if (!corpo.Start() || std::fabs(x + kPosizione) > 10 || partner.Velocita()->Intensita() != 0)
        state.SkipWithError("the body stopped, drifted or met its partner");
}
BENCHMARK(BM_TickSenzaContatto);

// Equal masses touching (centres 60 apart, overlap 0), body 1 moving at 100
// toward body 2. Each tick of body 1 finds the contact and exchanges the
// velocities: body 1 stops and body 2 leaves, then body 1 (at rest) finds
// body 2 still touching and moving away, and the exchange gives its velocity
// back. The state repeats every two ticks and no tick escapes the collision
// response, so no reset is needed.
void BM_TickConContatto(benchmark::State& state)
{
    CoppiaAvviata coppia;
    TVettAniCtrls& corpo = coppia.corpo;
    TVettAniCtrls& partner = coppia.partner;
    Scrivi(*corpo.Posizione(), 30, 180);
    Scrivi(*corpo.Velocita(), 100, 0);
    Scrivi(*partner.Posizione(), 30, 0);

    for (auto _ : state) {
        corpo.TimerOnTimer(nullptr);
        benchmark::ClobberMemory();
    }

    // A tick without the response would have moved body 1 into body 2.
    const bool pari = state.iterations() % 2 == 0;
    const double attesa = pari ? 100 : 0;
    if (std::fabs(corpo.Posizione()->Vertice()->X() + 30) > 1e-9
        || std::fabs(partner.Posizione()->Vertice()->X() - 30) > 1e-9
        || std::fabs(corpo.Velocita()->Intensita() - attesa) > 1e-6)
        state.SkipWithError("not every tick ran the collision response");
}
BENCHMARK(BM_TickConContatto);

void BM_NucleoNudo(benchmark::State& state)
{
    CorpoNudo partner;
    CorpoNudo corpo;
    for (CorpoNudo* c : {&corpo, &partner}) {
        c->raggio = 30;
        c->areaLeft = 0;
        c->areaTop = 0;
        c->areaRight = 500;
        c->areaBottom = 400;
        c->interval = 10;
        c->start = true;
    }
    corpo.partner = &partner;
    partner.partner = &corpo;
    ImpostaNudo(corpo.posizione, kPosizione, kAngoloPosizione);
    ImpostaNudo(corpo.velocita, kVelocita, kAngoloMoto);
    ImpostaNudo(corpo.accelerazione, kAccelerazione, kAngoloMoto);
    corpo.attrito = kAttrito;
    ImpostaNudo(partner.posizione, kPosizione, 0);

    bool liberi = true;
    for (auto _ : state) {
        liberi &= PassoNudo(corpo);
        benchmark::ClobberMemory();
    }

    if (!liberi || !corpo.start || std::fabs(corpo.posizione.verticeX + kPosizione) > 10)
        state.SkipWithError("the kernel stopped, drifted or met its partner");
}
BENCHMARK(BM_NucleoNudo);

} // namespace
