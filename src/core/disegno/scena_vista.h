#pragma once

#include "core/lezione/scelta_guide.h"
#include "etichette.h"
#include "pannello_valori.h"
#include "platform/canvas_reale.h"

#include <optional>
#include <cstdint>

namespace tarvelo {

class TScia;
class TScie;
class TSistema;
class TVista;
struct TOsservazione;

// One body as the lesson view draws it, in world units.
struct TCorpoVista {
    double X = 0;  // centre, px from the centre of the box
    double Y = 0;
    double Raggio = 0;
    double Vx = 0; // velocity, px/s
    double Vy = 0;
    double Ax = 0; // acceleration with the interaction, px/s²
    double Ay = 0;
    double Massa = 0; // mass units
};

// What one frame of the lesson view shows.
struct TScenaVista {
    TCorpoVista Corpo1;
    TCorpoVista Corpo2;
    double CmX = 0;  // centre of mass, px
    double CmY = 0;
    double CmVx = 0; // its velocity, px/s
    double CmVy = 0;
    double CmAx = 0; // its acceleration, px/s²: that of the external forces alone
    double CmAy = 0;
    // Seen from the centre of mass (ScenaNelCentroDiMassa): the box's centre
    // is drawn at (ScatolaX, ScatolaY), world px, the box's edge moving with
    // it and cut at the picture's; the position arrows start from the centre
    // of mass; the note says which frame the picture is in.
    bool SistemaCm = false;
    double ScatolaX = 0;
    double ScatolaY = 0;
    bool Molla = false;
    bool Guide = false;
    TSceltaGuide Quali;          // which guides, while they are shown
    const TScie* Scie = nullptr; // null: no trails
    bool InPausa = false;
    double Velocita = 1.0;       // the speed of the real clock, shown when not 1
    bool Rallentato = false;     // slowed for a moment after a contact of the discs
    bool Valori = false;         // with the guides: each arrow's value beside it
    double AltezzaMinimaValori = 0; // device px the values are never written smaller than
    double AccVerso1 = 0;        // the pulls between the bodies, px/s² (negative: a push)
    double AccVerso2 = 0;
    // The readout shown on the picture, whose place the values keep clear
    // of; null when it is not shown. Its place, as the picture keeps it.
    const TOsservazione* Pannello = nullptr;
    TStatoPannello PostoPannello;
};

// Where the position arrows start, world px: the box's centre, or the
// centre of mass in its own frame, where positions are relative to it.
struct TPuntoVista {
    double X = 0;
    double Y = 0;
};
inline TPuntoVista OriginePosizioni(const TScenaVista& scena)
{
    return scena.SistemaCm ? TPuntoVista{scena.CmX, scena.CmY} : TPuntoVista{};
}

// The frame of the system as it is now: the bodies' current state, the
// acceleration each last felt, the centre of mass and the spring.
TScenaVista ScenaDelSistema(const TSistema& sistema);

// Differs whenever two frames would differ in what they draw of the scene's
// own figures and switches (not in what the trails or the readout they point
// to hold): a frame equal to the last one painted need not be painted.
std::uint64_t ImprontaScena(const TScenaVista& scena);

// Line widths and sizes, in world px (they scale with the box). A body is a
// ring SpessoreCorpo wide centred on its radius, hollow: what lies under it
// is hidden.
inline constexpr double SpessoreCorpo = 2.0;
inline constexpr double SpessoreFreccia = 2.0;
inline constexpr double SpessoreBordo = 2.0;
inline constexpr double SpessoreScia = 2.0;
inline constexpr double BarbaFreccia = 10.0;
inline constexpr double DistanzaDoppiaPunta = 6.0; // between the two heads of an arrow cut at the edge
inline constexpr double RaggioMarcatoreCm = 3.0;
inline constexpr double AltezzaTesto = 11.0;
inline constexpr double LunghezzaBarraScala = 100.0;

// The colours the view adds to the picture's own.
inline constexpr TColor ColoreBordo = ColoreRGB(96, 96, 96);
inline constexpr TColor ColoreMolla = ColoreRGB(90, 90, 90);
inline constexpr TColor ColoreNote = ColoreRGB(40, 40, 40);   // scale bar, legend, notes
inline constexpr TColor ColoreFondoNote = ColoreRGB(255, 255, 255);

// Draws the frame in the view: DisegnaFondoVista, then DisegnaPrimoPianoVista.
void DisegnaScenaVista(TCanvasReale& canvas, const TVista& vista, const TScenaVista& scena);

// What changes only at the display ticks: DisegnaStaticoVista, then
// DisegnaScieVista.
void DisegnaFondoVista(TCanvasReale& canvas, const TVista& vista, bool guide, const TScie* scie,
                       const TSceltaGuide& quali = {}, bool scatola = true);

// What changes only with the size and the guides: the background, the box's
// edge (unless the box moves, seen from the centre of mass), the 100 px scale
// bar with the directions of 0° and 90°, and with the guides on their legend.
// A view may keep it and draw it again only then. With the momenta among the
// guides, the legend says how they are drawn.
void DisegnaStaticoVista(TCanvasReale& canvas, const TVista& vista, bool guide, const TSceltaGuide& quali = {},
                         bool scatola = true);

// The trails up to their last tick, fading, oldest faintest (nothing when
// scie is null): they change at every display tick, and cover only the part of
// the view their paths cross.
void DisegnaScieVista(TCanvasReale& canvas, const TVista& vista, const TScie* scie);

// What moves between ticks, over the background: the box's edge where it
// has moved to, seen from the centre of mass; the trails' last stretch to
// where each body is now, the spring, the bodies, with the guides on the
// arrows (velocity solid, acceleration dashed, position dotted, momentum a
// wide faint band, see FattoreQuantitaMoto; each body's in
// its colour, the pair's in maroon, the centre of mass's in red; those of
// the scene's choice), and a note
// of a pause, of the run slowed after a contact, or of a speed other than
// real time.
void DisegnaPrimoPianoVista(TCanvasReale& canvas, const TVista& vista, const TScenaVista& scena);

// Where the guides' legend and the scale bar lie, device px: the arrows'
// values keep clear of them.
TRiquadro RiquadroLegenda(const TVista& vista);
TRiquadro RiquadroScala(const TVista& vista);
// The note of a pause or of a speed other than real time, when there is one.
std::optional<TRiquadro> RiquadroNote(const TVista& vista, const TScenaVista& scena);

// An arrow from (x1, y1) to (x2, y2), world units: the shaft in the given
// line style, then two solid barbs of BarbaFreccia at 30 degrees either side.
// An arrow shorter than half a world pixel has no direction to show and is
// left out. One whose tip lies beyond the box is drawn to the edge, where a
// second head DistanzaDoppiaPunta behind the first marks that it goes on.
// A width and opacity other than the guides' own draw a band.
void DisegnaFrecciaVista(TCanvasReale& canvas, const TVista& vista, double x1, double y1, double x2, double y2,
                         TColor colore, TTratto tratto, double spessore = SpessoreFreccia, double opacita = 1.0);

// A body's momentum arrow is its velocity arrow times its mass over the mean
// of the two masses: in px, p ÷ m̄. The two bodies' arrows compare as their
// momenta do; with equal masses each is the velocity's, and the two added
// head to tail make 2·vcm. Zero when the masses are not known.
double FattoreQuantitaMoto(const TScenaVista& scena, const TCorpoVista& corpo);
// The band's width and opacity.
inline constexpr double SpessoreQuantitaMoto = 3 * SpessoreFreccia;
inline constexpr double OpacitaQuantitaMoto = 0.4;

// A trail up to its last tick, fading from transparent (oldest) to
// opacitaMassima (newest). Uses colore and SpessoreScia.
void DisegnaSciaVista(TCanvasReale& canvas, const TVista& vista, const TScia& scia, TColor colore,
                      double opacitaMassima);
// Its last stretch, from its last tick to (xOra, yOra), where its owner is now.
void DisegnaCodaScia(TCanvasReale& canvas, const TVista& vista, const TScia& scia, double xOra, double yOra,
                     TColor colore, double opacitaMassima);

} // namespace tarvelo
