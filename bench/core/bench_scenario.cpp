// Opening a lesson and recording a run: the file work behind "Apri…" and
// "Registra dati…". Goals: opening a scenario and making the fields' texts
// under 5 ms; one recorded row under 0.1 ms.

#include "core/lezione/esempi.h"
#include "core/fisica/osservazione.h"
#include "core/lezione/registratore.h"
#include "core/lezione/scenario.h"
#include "core/lezione/testo_campo.h"

#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tarvelo;

namespace {

// A lesson as a teacher keeps it: an example with every field set, on disk.
struct FileLezione {
    QTemporaryDir cartella;
    QString percorso = cartella.filePath(QStringLiteral("lezione.tarvelo"));

    FileLezione() { SalvaScenario(LeggiEsempio("urto-obliquo"), percorso); }
};

void BM_ApriScenarioETestiCampi(benchmark::State& state)
{
    const FileLezione file;
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    for (auto _ : state) {
        const TScenario scenario = LeggiScenario(file.percorso);
        auto testi = TestiCampi(scenario.Valori, italiano);
        benchmark::DoNotOptimize(testi);
    }
}
BENCHMARK(BM_ApriScenarioETestiCampi)->Unit(benchmark::kMicrosecond);

// The parts of the one above.
void BM_LeggiScenario(benchmark::State& state)
{
    const FileLezione file;
    for (auto _ : state) {
        TScenario scenario = LeggiScenario(file.percorso);
        benchmark::DoNotOptimize(scenario);
    }
}
BENCHMARK(BM_LeggiScenario)->Unit(benchmark::kMicrosecond);

void BM_TestiCampi(benchmark::State& state)
{
    const TScenario scenario = LeggiEsempio("urto-obliquo");
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    for (auto _ : state) {
        auto testi = TestiCampi(scenario.Valori, italiano);
        benchmark::DoNotOptimize(testi);
    }
}
BENCHMARK(BM_TestiCampi)->Unit(benchmark::kMicrosecond);

void BM_SalvaScenario(benchmark::State& state)
{
    const FileLezione file;
    const TScenario scenario = LeggiEsempio("urto-obliquo");
    for (auto _ : state)
        SalvaScenario(scenario, file.percorso);
}
BENCHMARK(BM_SalvaScenario)->Unit(benchmark::kMicrosecond);

// One display tick's row, written through to a real file. The file starts
// again every 10,000 rows (outside the timing), so it stays the size of a
// long lesson rather than of the benchmark.
void BM_RegistraRiga(benchmark::State& state)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("corsa.csv"));
    TRegistratoreCsv registratore;
    registratore.Avvia(percorso);
    TOsservazione o;
    o.Corpo1.X = -123.456789012345;
    o.Corpo1.Y = 98.7654321098765;
    o.Corpo1.Velocita = 140.25;
    o.Corpo1.AngoloVelocita = 33.125;
    o.Corpo1.Accelerazione = 12.5;
    o.Corpo1.AngoloAccelerazione = 270;
    o.Corpo2.X = 201.123456789;
    o.Corpo2.Y = -45.0000001;
    o.Corpo2.Velocita = 60.5;
    o.Corpo2.AngoloVelocita = 213.75;
    o.CmX = 38.83;
    o.CmY = 26.9;
    o.VelocitaCm = 50.1;
    o.AngoloVelocitaCm = 12.3;
    o.EnergiaCinetica = 582031.25;
    for (auto _ : state) {
        o.Tempo += 0.1;
        registratore.Osservazione(o);
        if (registratore.Righe() == 10000) {
            state.PauseTiming();
            registratore.Avvia(percorso);
            state.ResumeTiming();
        }
    }
    if (!registratore.Attivo())
        state.SkipWithError(registratore.Motivo().c_str());
}
BENCHMARK(BM_RegistraRiga)->Unit(benchmark::kMicrosecond);

} // namespace
