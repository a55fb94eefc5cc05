#pragma once

#include "campi.h"
#include "core/fisica/vettore.h"

#include <QLocale>

#include <cstdint>
#include <string>
#include <utility>

namespace tarvelo {

// What a hand can take in the picture of the start: a disc, or the tip of one
// of its arrows. The order is the one Tab goes through.
enum class TPresa : std::uint8_t { Nessuna, Corpo1, Velocita1, Accelerazione1, Corpo2, Velocita2, Accelerazione2 };

// 1 or 2; 0 for Nessuna.
int CorpoPresa(TPresa presa);
// The tip of an arrow rather than a disc.
bool PuntaPresa(TPresa presa);
// The next in Tab order, or the one before it; Nessuna past either end, and
// from Nessuna the first (or the last, going back).
TPresa PresaSeguente(TPresa presa, bool indietro);
// The intensity and the angle fields that it sets: the position's for a disc.
std::pair<TCampo, TCampo> CampiPresa(TPresa presa);

// A point of the world: px from the centre of the box, y downward.
struct TPuntoMondo {
    double X = 0;
    double Y = 0;
};

// The disc's centre, exactly as the body's own position vector will hold it.
TPuntoMondo CentroCorpo(const TValoriImpostazioni& valori, int corpo);
// Where it stands: a disc's centre, or an arrow's tip, one px of arrow per
// px/s of velocity and per px/s² of acceleration.
TPuntoMondo PuntoPresa(const TValoriImpostazioni& valori, TPresa presa);

// The round handle an arrow is taken by, world px.
inline constexpr double RaggioManiglia = 4.0;

// Whether the arrow's tip stays hidden by its own disc (an arrow of zero
// length among them): a hand could not take it there without taking the
// disc, so the arrow is pulled out from a handle beside the rim instead.
bool PuntaNascosta(const TValoriImpostazioni& valori, TPresa presa);

// Where the hand takes presa: a disc's centre, a visible arrow's tip, or a
// hidden one's handle just outside the rim, at the arrow's angle when the box
// has room there (else the opposite way, else across it). The acceleration's
// handle keeps clear of the velocity's, further out along the same way where
// the two would touch; neither lies over the other disc when it can help it.
TPuntoMondo ManigliaPresa(const TValoriImpostazioni& valori, TPresa presa);

// What lies under punto: a tip or a handle within tolleranza (world px) of
// it, the nearest one, else a disc that holds it (the nearest centre);
// Nessuna otherwise. A visible tip is taken over the disc under it, a handle
// never inside a disc: a disc is moved wherever inside it the hand lands.
TPresa PresaIn(const TValoriImpostazioni& valori, TPuntoMondo punto, double tolleranza);

// The rounding of what a hand sets: lengths (px, px/s, px/s²) and angles
// (degrees).
struct TPassi {
    double Lunghezza = 1;
    double Angolo = 1;
};
inline constexpr TPassi PassiFini{1, 1};
inline constexpr TPassi PassiGrossi{10, 15}; // with Shift

// The vector (dx, dy) as an intensity, never negative, and an angle from 0
// to 360 (excluded), each rounded to its step.
TPolare PolareArrotondata(double dx, double dy, TPassi passi);

// The set-up with presa put at punto: a disc's centre or an arrow's tip, its
// two fields rounded to passi. A disc stays whole in the box (touching a wall
// is allowed, as a run allows it) and off the other disc (touching it too):
// taken there it is set against the wall or against the other disc, at the
// nearest place its rounded fields can hold. When there is none, the set-up
// is returned unchanged.
TValoriImpostazioni Trascina(const TValoriImpostazioni& valori, TPresa presa, TPuntoMondo punto, TPassi passi);

// One key's move: presa taken (dx, dy) world px further, at fine steps; when
// the rounding would leave it where it is, further along the same way (up to
// 50 px), so that every key press moves it. Unchanged when it cannot go.
TValoriImpostazioni Sposta(const TValoriImpostazioni& valori, TPresa presa, double dx, double dy);

// What presa is and its value, for a screen reader: "Oggetto 1, posizione:
// 100 px, 180°", its numbers as the locale writes them; in the language in force.
std::string DescrizionePresa(const TValoriImpostazioni& valori, TPresa presa, const QLocale& locale);
// What the pointer can do with it, for its tooltip; in the language in force.
// A hidden arrow's handle says that the arrow is pulled out from there.
std::string SuggerimentoPresa(TPresa presa, bool maniglia = false);

// Whether the two discs of a set-up lie apart (touching allowed).
bool DischiSeparati(const TValoriImpostazioni& valori);

} // namespace tarvelo
