#pragma once

#include "platform/colore.h"

namespace tarvelo {

// The fixed colours of the picture; the settings and data windows show the
// same ones in their swatches.
constexpr TColor ColoreOggetto1 = ColoreRGB(0, 128, 0);      // green: body 1 and its arrows
constexpr TColor ColoreOggetto2 = ColoreRGB(0, 0, 255);      // blue: body 2 and its arrows
constexpr TColor ColoreTraOggetti = ColoreRGB(128, 0, 0);    // maroon: the arrows between the bodies
constexpr TColor ColoreCentroMassa = ColoreRGB(255, 0, 0);   // red: centre-of-mass marker and velocity
constexpr TColor ColoreSfondo = clBtnFace;                   // background and inside of every circle

} // namespace tarvelo
