#include "core/fisica/function_vett.h"

#include "core/fisica/numeri.h"
#include "pixel.h"
#include "core/fisica/vettore.h"

#include <cmath>

namespace tarvelo {

namespace {

// Shaft from the tail to the tip, then the two 10-pixel barbs back from the tip
// at 30 degrees either side of the reversed angle. All in real canvas
// coordinates; every end is truncated from its own reals.
void DisegnaFreccia(TPenna& penna, Esteso sx, Esteso sy, Esteso tx, Esteso ty, double angolo)
{
    constexpr Esteso barba = 10.0L; // pixels
    penna.MoveTo(sx, sy);
    penna.LineTo(tx, ty);

    const Esteso primo = GradiInRad(Esteso(angolo) + 30.0L);
    penna.MoveTo(tx, ty);
    penna.LineTo(tx - barba * std::cos(primo), ty - barba * std::sin(primo));

    const Esteso secondo = GradiInRad(Esteso(angolo) + 180.0L - 30.0L);
    penna.MoveTo(tx, ty);
    penna.LineTo(tx + barba * std::cos(secondo), ty + barba * std::sin(secondo));
}

} // namespace

void TFunctionVett::DisegnaVettore(const TVettore& v, TImage& immagine, TColor colore)
{
    TCanvas& canvas = immagine.Canvas();
    canvas.SetPenColor(colore);
    const Esteso ox = Meta(immagine.Width());
    const Esteso oy = Meta(immagine.Height());
    TPenna penna(canvas);
    DisegnaFreccia(penna, ox, oy, v.Vertice()->X() + ox, v.Vertice()->Y() + oy, v.Angolo());
}

void TFunctionVett::DisegnaVettoreApplicato(const TVettore& a, const TVettore& b, TImage& immagine, TColor colore)
{
    TCanvas& canvas = immagine.Canvas();
    canvas.SetPenColor(colore);
    const Esteso sx = a.Vertice()->X() + Meta(immagine.Width());
    const Esteso sy = a.Vertice()->Y() + Meta(immagine.Height());
    TPenna penna(canvas);
    DisegnaFreccia(penna, sx, sy, sx + b.Vertice()->X(), sy + b.Vertice()->Y(), b.Angolo());
}

} // namespace tarvelo
