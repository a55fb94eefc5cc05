#pragma once

#include "core/lezione/campi.h"
#include "core/lezione/disposizione.h"
#include "core/lezione/scelta_guide.h"
#include "platform/canvas_reale.h"

namespace tarvelo {

class TVista;
struct TScenaVista;

// The start of a run as the picture shows it before Avvia.
struct TDisposizioneVista {
    TValoriImpostazioni Valori;
    bool Guide = false;
    TSceltaGuide Quali; // which guides, while they are shown
    bool ConValori = false; // with the guides: each arrow's value beside it
    double AltezzaMinimaValori = 0; // device px the values are never written smaller than
    TPresa Scelta = TPresa::Nessuna;      // chosen from the keyboard: ringed
    TPresa Evidenziata = TPresa::Nessuna; // under the pointer or in hand: filled
};

// The scene a run would start from: the bodies at their start, with their
// velocity and their own acceleration (the interaction acts only once a run
// steps), the centre of mass and the spring.
TScenaVista ScenaDellaDisposizione(const TValoriImpostazioni& valori);

// The start over the still part of the view: what the first frame of the
// run would show, with each body's velocity and acceleration arrows always
// drawn and a handle at their tips (beside the rim for a tip the disc
// hides: ManigliaPresa), the chosen part ringed, and the caption
// "Disposizione iniziale" in the box's top-right corner.
void DisegnaDisposizioneVista(TCanvasReale& canvas, const TVista& vista, const TDisposizioneVista& disposizione);

} // namespace tarvelo
