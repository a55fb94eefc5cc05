#pragma once

#include <memory>

namespace tarvelo {

class TVettore;
class TVettoreAnimato;

// The centre of mass of two bodies, as polar vectors with their tail at the
// world origin: the Vertice of Posizione is the centre in world units, and
// Velocita is in world units per second.
struct TCentroDiMassa {
    std::unique_ptr<TVettore> Velocita;
    std::unique_ptr<TVettore> Posizione;
};

// Weights each body's Velocita and Posizione by its share m / (m1 + m2) of the
// total mass (velocity first, then position). Masses that add up to zero give
// no shares: each body then counts one half, the midpoint of the two centres.
TCentroDiMassa CentroDiMassa(const TVettoreAnimato& corpo1, const TVettoreAnimato& corpo2);

// Total kinetic energy, s1^2 * (m1 * 0.5) + s2^2 * (m2 * 0.5), with the speeds
// the Intensita of the bodies' Velocita.
double EnergiaCineticaTotale(const TVettoreAnimato& corpo1, const TVettoreAnimato& corpo2);

// One body's kinetic energy, s^2 * (m * 0.5), as each term of the total.
double EnergiaCineticaCorpo(const TVettoreAnimato& corpo);

// A body's momentum m v as components (mass units × px/s).
struct TQuantitaMoto {
    double X = 0;
    double Y = 0;
    double Intensita = 0; // never negative
    double Angolo = 0;    // degrees, 0 to 360; 0 for a zero vector
};
TQuantitaMoto QuantitaMotoCorpo(const TVettoreAnimato& corpo);
// The sum of two momenta, at extended precision.
TQuantitaMoto SommaQuantitaMoto(const TQuantitaMoto& a, const TQuantitaMoto& b);

// The spring's potential energy, ½ k (d − L)², with d the distance between
// the centres.
double EnergiaMolla(const TVettoreAnimato& corpo1, const TVettoreAnimato& corpo2, double costante,
                    double lunghezzaRiposo);

// The elapsed time after one display tick: the display timer's interval (in
// milliseconds) / 1000 + the elapsed time so far, in seconds.
double TempoDopoTick(unsigned intervalloMs, double tempoTrascorso);

} // namespace tarvelo
