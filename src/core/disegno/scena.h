#pragma once

#include "platform/canvas.h"

namespace tarvelo {

// The fixed colours of the picture; the settings and data windows fill their
// swatches with the same ones.
constexpr TColor ColoreOggetto1 = ColoreRGB(0, 128, 0);      // green: body 1 and its arrows
constexpr TColor ColoreOggetto2 = ColoreRGB(0, 0, 255);      // blue: body 2 and its arrows
constexpr TColor ColoreTraOggetti = ColoreRGB(128, 0, 0);    // maroon: the arrows between the bodies
constexpr TColor ColoreCentroMassa = ColoreRGB(255, 0, 0);   // red: centre-of-mass marker and velocity
constexpr TColor ColoreSfondo = clBtnFace;                   // background and inside of every circle

// Fills the whole image with colore, leaving it as the brush: a colour swatch
// of the settings and data windows.
void Riempi(TImage& immagine, TColor colore);

} // namespace tarvelo
