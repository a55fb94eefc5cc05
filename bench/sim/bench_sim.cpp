// Where a run's time goes: the system's step (both bodies, each handed its
// share of the interaction), the bodies' own steps without the interaction,
// the interaction alone, a display period and the writing of one CSV row.
#include "sim/opzioni_sim.h"
#include "sim/simulazione.h"

#include "core/lezione/caricamento.h"
#include "core/lezione/csv.h"
#include "core/fisica/interazione.h"
#include "core/fisica/osservazione.h"
#include "core/fisica/progetto.h"
#include "core/fisica/testo_fisso.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string_view>
#include <vector>

using namespace tarvelo;
using namespace tarvelo::sim;

namespace {

// Two bodies that bounce around for good: moving, friction-free, spring on.
const std::vector<std::string_view> argomentiCorsa = {"--velocita1", "120,30", "--velocita2", "90,200",
                                                      "--molla", "--acc-verso2", "5"};

// Times one full system step. The set-up runs once before the loop, and the system is not reset
// between iterations, so a step starts where the previous one left the bodies.
void BM_Passo(benchmark::State& state)
{
    TSimulazione simulazione;
    TSistema& s = simulazione.Sistema();
    const TOpzioniSim o = LeggiOpzioni(argomentiCorsa);
    TSorgenteValori sorgente(o.Valori);
    CaricaImpostazioni(sorgente, s);
    for (auto _ : state)
        s.Passo();
    // One step moves two bodies, hence the factor: 1000 iterations are reported as 2000 body
    // ticks, the same unit BM_PassiDeiCorpiSoli counts in, so the two rates can be compared.
    state.SetItemsProcessed(state.iterations() * 2);
    state.SetLabel("items: body ticks");
}
BENCHMARK(BM_Passo);

// Ticks two bodies directly, with no TSistema around them; set beside BM_Passo, the difference is
// what the system adds to a step.
void BM_PassiDeiCorpiSoli(benchmark::State& state)
{
    TVettAniCtrls a;
    TVettAniCtrls b;
    ImpostaCorpoDiProgetto(a, &b);
    ImpostaCorpoDiProgetto(b, &a);
    // The bodies start on opposite sides, at 180 and 0 degrees, and their velocities point 30
    // degrees further on: 210 for a, 30 for b.
    for (auto [c, i, ang] : {std::tuple{&a, 100.0, 180.0}, std::tuple{&b, 100.0, 0.0}}) {
        c->Posizione()->SetIntensita(i);
        c->Posizione()->SetAngolo(ang);
        c->Velocita()->SetIntensita(100);
        c->Velocita()->SetAngolo(ang + 30);
        c->SetStart(true);
    }
    for (auto _ : state) {
        a.TimerOnTimer(nullptr);
        b.TimerOnTimer(nullptr);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_PassiDeiCorpiSoli);

// Nothing moves the bodies inside the loop, so an iteration works on the same two positions and
// the timing does not depend on the course of a run.
void BM_Interazione(benchmark::State& state)
{
    // Both bodies' terms, from one set of positions, as the system works them
    // out once a step.
    TVettAniCtrls a;
    TVettAniCtrls b;
    a.SetControlledVettAni(&b);
    b.SetControlledVettAni(&a);
    a.SetMassa(50);
    b.SetMassa(50);
    a.Posizione()->SetIntensita(100);
    a.Posizione()->SetAngolo(180);
    b.Posizione()->SetIntensita(100);
    b.Posizione()->SetAngolo(30);
    const TImpostazioniInterazione impostazioni{3, 5, true, 150, 100};
    for (auto _ : state) {
        benchmark::DoNotOptimize(TermineInterazione(a, 0, impostazioni));
        benchmark::DoNotOptimize(TermineInterazione(b, 1, impostazioni));
    }
    // An item here is the pair of terms, one step's worth, not one body as in the benchmarks
    // above.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Interazione);

void BM_Periodo(benchmark::State& state)
{
    TSimulazione simulazione;
    TSistema& s = simulazione.Sistema();
    const TOpzioniSim o = LeggiOpzioni(argomentiCorsa);
    TSorgenteValori sorgente(o.Valori);
    CaricaImpostazioni(sorgente, s);
    // Taken outside the timed loop, so the first measured period starts from a system that has
    // already stepped once.
    s.Passo();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.Periodo());
}
BENCHMARK(BM_Periodo);

void BM_RigaCsv(benchmark::State& state)
{
    std::ostringstream uscita;
    TScrittoreCsv csv(uscita);
    const TOsservazione riga{0.1,
                             {-99.868154889376342, 0.0009880668945740881, 2.3950322977480245,
                              0.64407591182044344, 47.735807905148064, 1.2899170860032123},
                             {99.868197093998603, 4.9990123723807152, 50.030394108106677, 92.742503548518044,
                              47.69748982313763, 181.28999449807006},
                             2.1102311129967631e-05, 2.5000002196376445, 25.000007325171325,
                             89.998791468550905, 62719.412857993288};
    for (auto _ : state) {
        csv.ScriviRiga(riga);
        // The stream would otherwise grow for as long as the benchmark runs. Once it holds more
        // than 1 MiB (1048576 bytes) it is emptied, and writing starts again from position 0.
        if (uscita.tellp() > (1 << 20))
            uscita.str({});
    }
}
BENCHMARK(BM_RigaCsv);

void BM_TestoFisso(benchmark::State& state)
{
    double v = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TestoFisso(v, 7, 2));
        // A new value for the next round, so the same number is not formatted over and over:
        // 1234.5678, then 1234.5778. A million rounds add 10000.
        v += 0.01;
    }
}
BENCHMARK(BM_TestoFisso);

} // namespace

BENCHMARK_MAIN();
