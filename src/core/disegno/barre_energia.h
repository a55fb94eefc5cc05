#pragma once

#include "platform/canvas_reale.h"

namespace tarvelo {

struct TOsservazione;

// Where a run's energy is, mass units × px²/s²: each body's kinetic energy,
// the spring's (0 with the spring off), their sum, and how far the sum is
// from what the run started with (negative when energy was lost). Whoever
// draws them chooses the frame they are seen in.
struct TEnergie {
    double Cinetica1 = 0;
    double Cinetica2 = 0;
    double Molla = 0;
    double Totale = 0;
    double Variazione = 0;
};

// The energies a display tick shows, against the run's mechanical energy at Avvia.
TEnergie EnergieOsservate(const TOsservazione& osservazione, double totaleIniziale);

// What the bars show, on a scale fixed at Avvia: the run's mechanical energy
// then, which no bar of a run that gains no energy exceeds, so that they can
// be compared as they change.
struct TBarreEnergia {
    TEnergie Valori;
    double Scala = 0; // mass units × px²/s² that a full bar stands for
    bool SistemaCm = false; // the energies relative to the centre of mass; the title says so
};

// The part of the full height below the zero line, for the change of the total
// when energy is lost: the half of it that a perfectly inelastic collision of
// two equal masses, one at rest, loses.
inline constexpr double ParteNegativa = 0.5;

// The bars in a panel larghezza × altezza (device px, rapporto device px to
// the logical px), side by side from a zero line, each with its value above
// and its name below. A bar beyond the panel's scale stops at the edge with a
// mark; the spring's bar reads 0 when there is no spring, so that the five
// keep their places from one lesson to the next.
void DisegnaBarreEnergia(TCanvasReale& canvas, double larghezza, double altezza, double rapporto,
                         const TBarreEnergia& barre);

} // namespace tarvelo
