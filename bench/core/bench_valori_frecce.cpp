// Placing the arrows' values of one frame: the picture places them again at
// every frame it paints while "Valori" is on. Goal: well under 1 ms a frame,
// also where the values of a head-on lesson must be stacked in rows.

#include "core/disegno/scena_vista.h"
#include "core/disegno/valori_frecce.h"
#include "core/disegno/vista.h"

#include <benchmark/benchmark.h>

using namespace tarvelo;

namespace {

TScenaVista Frontale(bool lungoIlMuro)
{
    TScenaVista s;
    const double y = lungoIlMuro ? 175 : 0;
    s.Corpo1 = {-180, y, 25, 60, 0, 0, 0};
    s.Corpo2 = {150, y, 25, -90, 0, 0, 0};
    s.CmX = (s.Corpo1.X + s.Corpo2.X) / 2;
    s.CmY = y;
    s.CmVx = (s.Corpo1.Vx + s.Corpo2.Vx) / 2;
    s.Molla = true;
    s.Guide = true;
    s.Valori = true;
    // The status bar's text of a usual desktop.
    s.AltezzaMinimaValori = 13;
    return s;
}

// Arguments: the view's width and height (logical px, ratio 1), and 1 for
// the bodies along the bottom wall, where the values need the rows.
void BM_EtichetteFrecceFrontale(benchmark::State& state)
{
    const TVista vista(static_cast<double>(state.range(0)), static_cast<double>(state.range(1)), 1.0);
    const TScenaVista scena = Frontale(state.range(2) != 0);
    for (auto _ : state) {
        auto etichette = EtichetteFrecce(vista, scena);
        benchmark::DoNotOptimize(etichette);
    }
}
BENCHMARK(BM_EtichetteFrecceFrontale)
    ->Args({500, 400, 0})   // the window's first size
    ->Args({290, 340, 1})   // the same beside what to observe, along a wall
    ->Args({1900, 960, 1})  // a projector's full screen, along a wall
    ->Unit(benchmark::kMicrosecond);

} // namespace
