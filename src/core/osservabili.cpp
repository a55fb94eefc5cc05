/*
 * Works out the centre of mass and kinetic energy of two bodies from their current state, leaving
 * them unchanged, and the elapsed time after a tick. The centre's position and velocity are
 * weighted vector sums with the same two weights.
 */
#include "osservabili.h"

#include "function_vett.h"
#include "numeri.h"
#include "vettore.h"
#include "vettore_animato.h"

namespace tarvelo {

namespace {

std::unique_ptr<TVettore> MediaPesata(const TVettore& a, double pesoA, const TVettore& b, double pesoB)
{
    const auto parteA = TFunctionVett::MoltiplicaScalare(a, pesoA);
    const auto parteB = TFunctionVett::MoltiplicaScalare(b, pesoB);
    return TFunctionVett::Somma(*parteA, *parteB);
}

} // namespace

TCentroDiMassa CentroDiMassa(const TVettoreAnimato& corpo1, const TVettoreAnimato& corpo2)
{
    const double m1 = corpo1.Massa();
    const double m2 = corpo2.Massa();
    const double totale = m2 + m1;
    // 0/0 would put NaN into every figure of the display; with no total mass
    // the two bodies count alike.
    const double peso1 = totale == 0.0 ? 0.5 : static_cast<double>(Esteso(m1) / totale);
    const double peso2 = totale == 0.0 ? 0.5 : static_cast<double>(Esteso(m2) / totale);

    TCentroDiMassa centro;
    centro.Velocita = MediaPesata(*corpo1.Velocita(), peso1, *corpo2.Velocita(), peso2);
    centro.Posizione = MediaPesata(*corpo1.Posizione(), peso1, *corpo2.Posizione(), peso2);
    return centro;
}

double EnergiaCineticaTotale(const TVettoreAnimato& corpo1, const TVettoreAnimato& corpo2)
{
    const Esteso s1 = corpo1.Velocita()->Intensita();
    const Esteso s2 = corpo2.Velocita()->Intensita();
    // Masses 2 and 4 at speeds 3 and 1 give 9 × 1 + 1 × 2 = 11.
    return static_cast<double>(s1 * s1 * (Esteso(corpo1.Massa()) * 0.5L) + s2 * s2 * (Esteso(corpo2.Massa()) * 0.5L));
}

double TempoDopoTick(unsigned intervalloMs, double tempoTrascorso)
{
    // 100 ms after 2.5 s gives 2.6; the caller passes the result back in at the next tick.
    return static_cast<double>(Esteso(intervalloMs) / 1000.0L + tempoTrascorso);
}

} // namespace tarvelo
