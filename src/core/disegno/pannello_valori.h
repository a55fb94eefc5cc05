#pragma once

#include "etichette.h"
#include "platform/canvas_reale.h"

#include <string>
#include <vector>

namespace tarvelo {

class TVista;
struct TOsservazione;
struct TScenaVista;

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
// kinetic and the mechanical energy. sistemaCm: the observation is in the
// centre of mass's frame (OsservazioneNelCentroDiMassa), which a line under
// the time says.
std::vector<TRigaValori> RigheValori(const TOsservazione& osservazione, bool sistemaCm = false);

// Where the readout stands: beside the box on the right, top to top, or
// inside one of the box's corners, next to the scale bar, the legend or the
// note of a pause that live there.
enum class TPostoPannello : unsigned char { Accanto, BassoDestra, AltoDestra, BassoSinistra, AltoSinistra };

// The readout's place as the picture keeps it from one display tick to the
// next, for a view of one size (logical px): it moves only when the scene
// comes into it, not whenever another corner holds less.
struct TStatoPannello {
    TPostoPannello Posto = TPostoPannello::Accanto;
    // No corner was free: the box's picture shrinks to leave the readout
    // room beside it, Riserva text heights wide, and stays so for this size.
    bool Riduce = false;
    double Riserva = 0;
    double Larghezza = 0; // the view it was chosen for
    double Altezza = 0;

    bool operator==(const TStatoPannello&) const = default;
};

// The readout beside the box needs its text at least RiduzioneMassimaPannello
// of the box's scale (a projector's full screen); inside the box it writes at
// the box's scale.
inline constexpr double RiduzioneMassimaPannello = 0.7;
// That smallest text height, device px.
double RiduzionePannelloMinima(const TVista& vista);

// Chooses the readout's place for a view larghezza × altezza (logical px)
// showing scena: beside the box where the view leaves room for it; else the
// corner where it was, while it covers no disc, arrow, legend, scale bar or
// note there; else the free corner whose quarter of the box holds least of
// the scene; else the box shrinks (Riduce). prima: the place chosen at the
// last display tick, or null; it counts only for a view of the same size.
TStatoPannello ScegliPostoPannello(double larghezza, double altezza, const std::vector<TRigaValori>& righe,
                                   const TScenaVista& scena, const TStatoPannello* prima);

// The view the picture is drawn in while the readout is shown with stato:
// the whole area, or the area less the readout's room when the box shrinks.
TVista VistaPannello(double larghezza, double altezza, double rapporto, const TStatoPannello& stato);

// The readout's rectangle, device px, and the height of its text, in a view
// made by VistaPannello.
struct TRiquadroPannello {
    TRiquadro Riquadro;
    double AltezzaTesto = 0;
};
// Without a place chosen: beside the box where there is room, else in its
// bottom-right corner.
TRiquadroPannello RiquadroPannello(const TVista& vista, const std::vector<TRigaValori>& righe,
                                   const TStatoPannello& stato = {});
inline TRiquadro RiquadroPannelloValori(const TVista& vista, const std::vector<TRigaValori>& righe,
                                        const TStatoPannello& stato = {})
{
    return RiquadroPannello(vista, righe, stato).Riquadro;
}

// What of the scene the readout must not cover, device px: the discs where
// they are and where they will be at the next display tick, the centre of
// mass's marker and the arrows drawn (each line with room for its head), the
// legend, the scale bar and the note of a pause or of a speed.
struct TIngombroScena {
    std::vector<TCerchio> Dischi;
    std::vector<TSegmento> Linee;
    double Punta = 0; // an arrow's head, around each line
    std::vector<TRiquadro> Riquadri;

    bool Copre(const TRiquadro& r) const;
    // How many of the parts lie in r, even in part.
    int Conta(const TRiquadro& r) const;
};
TIngombroScena IngombroScena(const TVista& vista, const TScenaVista& scena);

// Draws the readout on a light ground.
void DisegnaPannelloValori(TCanvasReale& canvas, const TVista& vista, const TOsservazione& osservazione,
                           const TStatoPannello& stato = {}, bool sistemaCm = false);

} // namespace tarvelo
