/*
 * Floods a whole image with one colour.
 */
#include "scena.h"

namespace tarvelo {

void Riempi(TImage& immagine, TColor colore)
{
    // Must precede FillRect, which takes no colour.
    immagine.Canvas().SetBrushColor(colore);
    immagine.Canvas().FillRect(0, 0, immagine.Width(), immagine.Height());
}

} // namespace tarvelo
