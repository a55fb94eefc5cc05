#pragma once

#include "platform/canvas_reale.h"

#include <optional>

namespace tarvelo {

struct TEventoUrto;
struct TOsservazione;

// The two bodies' momenta, mass units × px/s, x to the right and y downward.
// Whoever draws them chooses the frame they are seen in.
struct TQuantitaCoppia {
    double P1x = 0;
    double P1y = 0;
    double P2x = 0;
    double P2y = 0;

    double Px() const { return P1x + P2x; }
    double Py() const { return P1y + P2y; }
};

// The momenta a display tick shows.
TQuantitaCoppia QuantitaMotoOsservata(const TOsservazione& osservazione);
// The momenta just before a contact: its "prima" velocities times the masses.
TQuantitaCoppia QuantitaMotoPrima(const TEventoUrto& urto, double massa1, double massa2);

// The diagram's scale for a run, u.m.·px/s: the longest head-to-tail pair
// |p₁| + |p₂| the run can reach without gaining energy. A body's momentum is
// √(2 m Ec), and the two kinetic energies together never exceed the run's
// mechanical energy, so √(2 (m₁ + m₂) Em) bounds the pair for the whole run,
// springs and collisions included; the pair as it starts counts too. Chosen
// once, at Avvia, it lets a class compare the arrows from one moment to the
// next.
double ScalaQuantitaMoto(const TOsservazione& iniziale, double massa1, double massa2);

// A fixed scale that a value exceeds grows in doublings until the value fits:
// only a run that gains energy (a body's own acceleration) changes it, and
// then seldom. A scale that is not above zero becomes the value itself.
double ScalaCresciuta(double scala, double valore);

// What the diagram shows: the momenta now and, after a contact of the discs,
// those just before the last one, on one scale.
struct TDiagrammaQuantita {
    TQuantitaCoppia Ora;
    std::optional<TQuantitaCoppia> Prima;
    double Scala = 0; // u.m.·px/s that the radius of each diagram's circle stands for
    bool SistemaCm = false; // the momenta relative to the centre of mass; the title says so
};

// The faintness of the "prima" diagram beside the current one.
inline constexpr double OpacitaPrima = 0.35;

// The diagram in a panel larghezza × altezza (device px, rapporto device px
// to the logical px): p₁ from the origin, p₂ from p₁'s tip, p = p₁ + p₂ from
// the origin, with the magnitudes below and a scale bar. With a "prima", the
// two diagrams stand side by side, the earlier one faint, labelled "prima"
// and "dopo".
void DisegnaDiagrammaQuantita(TCanvasReale& canvas, double larghezza, double altezza, double rapporto,
                              const TDiagrammaQuantita& diagramma);

// A round length for a scale bar: 1, 2 or 5 times a power of ten, at most
// massimo (above zero).
double ValoreTondo(double massimo);

} // namespace tarvelo
