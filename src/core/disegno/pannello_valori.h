#pragma once

#include "etichette.h"
#include "platform/canvas_reale.h"

#include <string>
#include <vector>

namespace tarvelo {

class TVista;
struct TOsservazione;

// Height of the readout's text, world px: it scales with the box, so that
// the back of a room reads it on a projector as well as the front does.
inline constexpr double AltezzaTestoPannello = 12.0;

// One line of the readout, in the colour of what it is about.
struct TRigaValori {
    std::string Testo;
    TColor Colore = 0;
};

// The readout of a display tick, as the language in force writes numbers:
// the run's time since its Avvia; for each body its speed, then its signed
// velocity components; the total momentum, then its components; the
// kinetic and the mechanical energy.
std::vector<TRigaValori> RigheValori(const TOsservazione& osservazione);

// Where the readout goes and how large it writes, device px: beside the box
// on the right, top to top, where the view leaves room for it with its text
// at least RiduzioneMassimaPannello of the box's scale (a projector's full
// screen); otherwise inside the box's bottom-right corner at the box's scale
// (the scale bar holds the bottom-left one, the legend the top).
struct TPostoPannello {
    TRiquadro Riquadro;
    double AltezzaTesto = 0;
};
inline constexpr double RiduzioneMassimaPannello = 0.7;
TPostoPannello PostoPannelloValori(const TVista& vista, const std::vector<TRigaValori>& righe);
inline TRiquadro RiquadroPannelloValori(const TVista& vista, const std::vector<TRigaValori>& righe)
{
    return PostoPannelloValori(vista, righe).Riquadro;
}

// Draws the readout on a light ground.
void DisegnaPannelloValori(TCanvasReale& canvas, const TVista& vista, const TOsservazione& osservazione);

} // namespace tarvelo
