#include "scena.h"

#include "core/fisica/function_vett.h"
#include "core/fisica/numeri.h"
#include "pixel.h"
#include "core/fisica/vettore.h"
#include "core/fisica/vettore_animato.h"

namespace tarvelo {

namespace {

// The body's box: its centre mapped to canvas reals first, then widened by the
// radius, then truncated.
void DisegnaCorpo(TImage& immagine, const TVettoreAnimato& corpo, TColor colore)
{
    TCanvas& canvas = immagine.Canvas();
    canvas.SetPenColor(colore);
    const Esteso cx = corpo.Posizione()->Vertice()->X() + Meta(immagine.Width());
    const Esteso cy = corpo.Posizione()->Vertice()->Y() + Meta(immagine.Height());
    const Esteso r = corpo.Raggio();
    DisegnaEllisse(canvas, cx - r, cy - r, cx + r, cy + r);
}

void DisegnaGuideCorpo(TImage& immagine, const TVettoreAnimato& corpo, TColor colore)
{
    const TVettore& posizione = *corpo.Posizione();
    TFunctionVett::DisegnaVettore(posizione, immagine, colore);
    TFunctionVett::DisegnaVettoreApplicato(posizione, *corpo.Velocita(), immagine, colore);
    TFunctionVett::DisegnaVettoreApplicato(posizione, *corpo.Accelerazione(), immagine, colore);
}

} // namespace

void Riempi(TImage& immagine, TColor colore)
{
    immagine.Canvas().SetBrushColor(colore);
    immagine.Canvas().FillRect(0, 0, immagine.Width(), immagine.Height());
}

void DisegnaScena(TImage& immagine, const TVettoreAnimato& corpo1, const TVettoreAnimato& corpo2,
                  const TVettore& posizioneCm, const TVettore& velocitaCm, bool guideVisibili)
{
    TCanvas& canvas = immagine.Canvas();

    // The brush stays the background from here on, so every circle is hollow.
    Riempi(immagine, ColoreSfondo);

    DisegnaCorpo(immagine, corpo1, ColoreOggetto1);
    DisegnaCorpo(immagine, corpo2, ColoreOggetto2);

    if (!guideVisibili)
        return;

    DisegnaGuideCorpo(immagine, corpo1, ColoreOggetto1);
    DisegnaGuideCorpo(immagine, corpo2, ColoreOggetto2);

    // Each difference lives only for the call that draws it.
    const TVettore& p1 = *corpo1.Posizione();
    const TVettore& p2 = *corpo2.Posizione();
    TFunctionVett::DisegnaVettoreApplicato(p1, *TFunctionVett::Differenza(p2, p1), immagine, ColoreTraOggetti);
    TFunctionVett::DisegnaVettoreApplicato(p2, *TFunctionVett::Differenza(p1, p2), immagine, ColoreTraOggetti);

    // The marker's box runs from 2 pixels before the centre of mass to 4 after,
    // so it is 6 wide and its middle sits one pixel right of and below it.
    canvas.SetPenColor(ColoreCentroMassa);
    const Esteso xc = posizioneCm.Vertice()->X() + Meta(immagine.Width());
    const Esteso yc = posizioneCm.Vertice()->Y() + Meta(immagine.Height());
    DisegnaEllisse(canvas, xc - 2.0L, yc - 2.0L, xc + 4.0L, yc + 4.0L);
    TFunctionVett::DisegnaVettoreApplicato(posizioneCm, velocitaCm, immagine, ColoreCentroMassa);
}

} // namespace tarvelo
