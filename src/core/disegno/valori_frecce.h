#pragma once

#include "etichette.h"
#include "platform/canvas_reale.h"

#include <string>
#include <vector>

namespace tarvelo {

struct TScenaVista;
class TVista;

// A number as the language in force writes it ("150,5" in Italian, "150.5"
// in English), with its thousands grouped and decimali digits after the
// separator; a value that rounds to zero has no sign. What is no number is
// "Nan", "+Inf" or "-Inf", as the data window writes it.
std::string TestoValore(double valore, int decimali);

// Height of an arrow's value, world px (it scales with the box).
inline constexpr double AltezzaValori = 12.0;

// The values' height in the view, device px: AltezzaValori at the view's
// scale, but never below the scene's AltezzaMinimaValori, so that a small
// window still writes them as legibly as its status bar.
double AltezzaValoriVista(const TVista& vista, const TScenaVista& scena);

// One arrow's value as the picture writes it: its text, in the arrow's
// colour, on a light ground over the box Riquadro (device px).
struct TEtichettaFreccia {
    std::string Testo;
    TColor Colore = 0;
    TRiquadro Riquadro;
};

// The values of the guides' arrows that the picture shows, each placed
// beside its arrow (further from it only where there is no room close by)
// where it covers neither a body, the centre of mass, an arrow, the legend,
// the scale bar, the readout nor another value; most wanted first: the
// velocities ("v₁ = 150 px/s"), the accelerations ("a₂ = 20 px/s²"), the
// line between the bodies named by what acts along it ("molla, d = 200 px",
// "attrazione, …", "repulsione, …", or "distanza d = …" with nothing), the
// centre of mass's velocity, the positions. A value with no free place, or
// whose arrow is not drawn, is left out.
std::vector<TEtichettaFreccia> EtichetteFrecce(const TVista& vista, const TScenaVista& scena);

// Draws them.
void DisegnaValoriFrecce(TCanvasReale& canvas, const TVista& vista, const TScenaVista& scena);

} // namespace tarvelo
