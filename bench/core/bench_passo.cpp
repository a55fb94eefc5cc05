// One body tick, with and without a contact, against the same arithmetic on
// plain values, and a whole run of the system; the rows with /memo:0 work out
// every sine, cosine and operation afresh (memo.h). Run with
// --benchmark_repetitions=10 --benchmark_report_aggregates_only.

#include "nucleo_nudo.h"

#include "core/fisica/function_vett.h"
#include "core/fisica/memo.h"
#include "core/fisica/progetto.h"
#include "core/fisica/seno_coseno.h"
#include "core/fisica/sistema.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"
#include "core/lezione/caricamento.h"
#include "core/lezione/campi.h"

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

// The memos as the row's argument asks, and back on when the row ends.
class MemoDellaRiga {
public:
    explicit MemoDellaRiga(const benchmark::State& state) { memo::Attiva(state.range(0) != 0); }
    ~MemoDellaRiga() { memo::Attiva(true); }
    MemoDellaRiga(const MemoDellaRiga&) = delete;
    MemoDellaRiga& operator=(const MemoDellaRiga&) = delete;
};

// The state of the no-contact tick. Velocity, acceleration and friction are
// all at work, at general angles, yet the body creeps (about 5e-7 units per
// tick: the velocity settles where half the acceleration balances the
// friction), so millions of ticks meet neither a wall nor the partner.
constexpr double kPosizione = 100, kAngoloPosizione = 180;
constexpr double kVelocita = 5e-5, kAccelerazione = 1e-3, kAngoloMoto = 200;
constexpr double kAttrito = 1;

void BM_TickSenzaContatto(benchmark::State& state)
{
    const MemoDellaRiga memo(state);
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
BENCHMARK(BM_TickSenzaContatto)->ArgName("memo")->Arg(1)->Arg(0);

// Equal masses overlapping by 1 (centres 59 apart, radii 30), body 1 moving
// at 100 toward body 2 at rest, elastic: the tick finds the contact,
// exchanges the velocities and pushes both apart. The pair is put back before every tick,
// six writes that the row's time includes.
void BM_TickConContatto(benchmark::State& state)
{
    const MemoDellaRiga memo(state);
    CoppiaAvviata coppia;
    TVettAniCtrls& corpo = coppia.corpo;
    TVettAniCtrls& partner = coppia.partner;
    corpo.SetCoeffElastico(1);
    partner.SetCoeffElastico(1);

    bool risposte = true;
    for (auto _ : state) {
        Scrivi(*corpo.Posizione(), 29.5, 180);
        Scrivi(*corpo.Velocita(), 100, 0);
        Scrivi(*partner.Posizione(), 29.5, 0);
        Scrivi(*partner.Velocita(), 0, 0);
        corpo.TimerOnTimer(nullptr);
        benchmark::ClobberMemory();
        // Without the response body 1 would have moved on at 100.
        risposte &= std::fabs(corpo.Velocita()->Intensita()) < 1e-9
                    && std::fabs(partner.Velocita()->Intensita() - 100) < 1e-9;
    }
    if (!risposte)
        state.SkipWithError("not every tick ran the collision response");
}
BENCHMARK(BM_TickConContatto)->ArgName("memo")->Arg(1)->Arg(0);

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

// The system as the batch runner drives it, without the CSV: a display period
// (ten steps of each body) and the display tick, per iteration. The pair
// bounces off the walls and off each other for as long as the row lasts.
void BM_Corsa(benchmark::State& state)
{
    const MemoDellaRiga memo(state);
    TVettAniCtrls corpo1;
    TVettAniCtrls corpo2;
    TSistema sistema(corpo1, corpo2);
    TValoriImpostazioni valori;
    valori[TCampo::Massa1] = 30;
    valori[TCampo::Massa2] = 70;
    valori[TCampo::Raggio1] = 25;
    valori[TCampo::Raggio2] = 40;
    valori[TCampo::IntVel1] = 310;
    valori[TCampo::AngVel1] = 17;
    valori[TCampo::IntVel2] = 230;
    valori[TCampo::AngVel2] = 203;
    TSorgenteValori sorgente(valori);
    CaricaImpostazioni(sorgente, sistema);

    for (auto _ : state)
        benchmark::DoNotOptimize(sistema.Periodo());
    state.SetItemsProcessed(state.iterations() * 2 * TSistema::PassiPerVisualizzazione);
    state.SetLabel("items: body ticks");
}
BENCHMARK(BM_Corsa)->ArgName("memo")->Arg(1)->Arg(0);

// What a moving body's tick asks of the operations, on operands that change
// every tick as a moving position does: the tentative position (a sum), the
// distance to the partner (the intensity of a difference) and the pair of
// the new position. /stretta:0
// asks the full operations through the memo, as the tick once did; /stretta:1
// the narrower ones it asks now (SommaSenzaMemo, IntensitaDifferenza).
void BM_OperazioniDelPasso(benchmark::State& state)
{
    const bool stretta = state.range(0) != 0;
    TPolare posizione{120.0, 33.0};
    const TPolare spostamento{3.1, 17.0};
    const TPolare partner{80.0, 250.0};
    for (auto _ : state) {
        const TPolare tentativa = stretta ? TFunctionVett::SommaSenzaMemo(posizione, spostamento)
                                          : TFunctionVett::Somma(posizione, spostamento);
        const double distanza = stretta ? TFunctionVett::IntensitaDifferenza(partner, posizione)
                                        : TFunctionVett::Differenza(partner, posizione).intensita;
        benchmark::DoNotOptimize(distanza);
        // The tip of the new position, which the tick works out in any case
        // and whose pair the next tick's sum and distance find in the memo.
        benchmark::DoNotOptimize(CosenoSenoGradi(tentativa.angolo));
        // A new position every tick, kept within the box.
        posizione = tentativa.intensita < 200.0 ? tentativa : TPolare{120.0, tentativa.angolo};
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items: ticks");
}
BENCHMARK(BM_OperazioniDelPasso)->ArgName("stretta")->Arg(0)->Arg(1);

} // namespace
