/*
 * Derives centre of mass, energies, momentum and elapsed time from the state of one or two bodies,
 * changing neither. Formulas run in Esteso and are rounded to double for the result. Momenta go
 * through the memo, which calls the local calculation back when it holds no result for the same
 * operands.
 */
#include "osservabili.h"

#include "function_vett.h"
#include "memo.h"
#include "numeri.h"
#include "seno_coseno.h"
#include "vettore.h"
#include "vettore_animato.h"

#include <cmath>

namespace tarvelo {

namespace {

std::unique_ptr<TVettore> MediaPesata(const TVettore& a, double pesoA, const TVettore& b, double pesoB)
{
    const auto parteA = TFunctionVett::MoltiplicaScalare(a, pesoA);
    const auto parteB = TFunctionVett::MoltiplicaScalare(b, pesoB);
    return TFunctionVett::Somma(*parteA, *parteB);
}

} // namespace

// Masses 20 and 60 give shares 0.25 and 0.75, so centres at x = 0 and x = 100 on the axis give 75.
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
    // Squaring drops the sign of a stored intensity, so a negative one counts like a positive.
    return static_cast<double>(s1 * s1 * (Esteso(corpo1.Massa()) * 0.5L) + s2 * s2 * (Esteso(corpo2.Massa()) * 0.5L));
}

double EnergiaCineticaCorpo(const TVettoreAnimato& corpo)
{
    const Esteso s = corpo.Velocita()->Intensita();
    return static_cast<double>(s * s * (Esteso(corpo.Massa()) * 0.5L));
}

namespace {

TQuantitaMoto DaComponenti(Esteso x, Esteso y)
{
    TQuantitaMoto q;
    q.X = static_cast<double>(x);
    q.Y = static_cast<double>(y);
    q.Intensita = static_cast<double>(std::sqrt(x * x + y * y));
    double angolo = static_cast<double>(std::atan2(y, x) * RadInGradi);
    // atan2 gives -180 to 180 degrees; the negative half is moved up, so (0, -5) gives -90 and
    // then 270.
    if (angolo < 0)
        angolo += 360.0;
    q.Angolo = angolo;
    return q;
}

// A negative intensity reverses both components: mass 20 with intensity -2 at angle 0 gives X =
// -40, hence Intensita 40 at 180 degrees.
TQuantitaMoto CalcolaQuantitaMoto(double massa, TPolare velocita)
{
    const Esteso m = massa;
    const TCosenoSeno cs = CosenoSenoGradi(velocita.angolo);
    return DaComponenti(m * velocita.intensita * cs.coseno, m * velocita.intensita * cs.seno);
}

// Must read X and Y alone: the memo's key holds only these, so a result that used Intensita or
// Angolo could come back for other operands.
TQuantitaMoto CalcolaSomma(const TQuantitaMoto& a, const TQuantitaMoto& b)
{
    return DaComponenti(Esteso(a.X) + b.X, Esteso(a.Y) + b.Y);
}

} // namespace

TQuantitaMoto QuantitaMotoCorpo(const TVettoreAnimato& corpo)
{
    return memo::QuantitaMoto(corpo.Massa(), corpo.Velocita()->Polare(), &CalcolaQuantitaMoto);
}

TQuantitaMoto SommaQuantitaMoto(const TQuantitaMoto& a, const TQuantitaMoto& b)
{
    return memo::SommaQuantitaMoto(a, b, &CalcolaSomma);
}

double EnergiaMolla(const TVettoreAnimato& corpo1, const TVettoreAnimato& corpo2, double costante,
                    double lunghezzaRiposo)
{
    const Esteso dx = Esteso(corpo2.Posizione()->Vertice()->X()) - corpo1.Posizione()->Vertice()->X();
    const Esteso dy = Esteso(corpo2.Posizione()->Vertice()->Y()) - corpo1.Posizione()->Vertice()->Y();
    const Esteso allungamento = std::sqrt(dx * dx + dy * dy) - lunghezzaRiposo;
    // Stretching and compression count alike: constant 2, rest length 100 and distance 90 give 0.5
    // * 2 * 100 = 100.
    return static_cast<double>(0.5L * costante * allungamento * allungamento);
}

double TempoDopoTick(unsigned intervalloMs, double tempoTrascorso)
{
    return static_cast<double>(Esteso(intervalloMs) / 1000.0L + tempoTrascorso);
}

} // namespace tarvelo
