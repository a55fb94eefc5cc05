#pragma once

#include "platform/canvas.h"

namespace tarvelo {

class TVettore;
class TVettoreAnimato;

// The fixed colours of the picture; the settings and data windows fill their
// swatches with the same ones.
constexpr TColor ColoreOggetto1 = ColoreRGB(0, 128, 0);      // green: body 1 and its arrows
constexpr TColor ColoreOggetto2 = ColoreRGB(0, 0, 255);      // blue: body 2 and its arrows
constexpr TColor ColoreTraOggetti = ColoreRGB(128, 0, 0);    // maroon: the arrows between the bodies
constexpr TColor ColoreCentroMassa = ColoreRGB(255, 0, 0);   // red: centre-of-mass marker and velocity
constexpr TColor ColoreSfondo = clBtnFace;                   // background and inside of every circle

// Fills the whole image with colore, leaving it as the brush: a colour swatch,
// or the cleared picture.
void Riempi(TImage& immagine, TColor colore);

// The picture of one display tick: clears the whole image, draws body 1 then
// body 2 as circles of their radius (world units, one per pixel) and, with the
// guides on, each body's position, velocity and acceleration arrows, the two
// arrows between the bodies, the centre-of-mass marker and the centre of mass's
// velocity arrow. posizioneCm and velocitaCm are the centre of mass's position
// (world units, tail at the origin) and velocity (world units per second).
// The world origin is the centre of the image, y downward. An item with a
// coordinate that has no pixel (not finite, or beyond the int range) is left out.
void DisegnaScena(TImage& immagine, const TVettoreAnimato& corpo1, const TVettoreAnimato& corpo2,
                  const TVettore& posizioneCm, const TVettore& velocitaCm, bool guideVisibili);

} // namespace tarvelo
