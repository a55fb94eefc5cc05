/*
 * Checks the values derived from a pair of bodies, namely their centre of mass and total kinetic
 * energy, and the running clock. A fixture places the bodies symmetrically about the origin, and
 * each test then sets the masses and velocities it needs. Vector components are compared within a
 * tolerance, while displayed quantities are compared as fixed-width text, padding included.
 */
#include "core/fisica/osservabili.h"
#include "core/fisica/testo_fisso.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tarvelo;

namespace {

void Imposta(TVettore& v, double intensita, double angolo)
{
    v.SetIntensita(intensita);
    v.SetAngolo(angolo);
}

class Osservabili : public ::testing::Test {
protected:
    // Polar positions, angles in degrees: body 1 lands at (-100, 0) and body 2 at (100, 0).
    Osservabili()
    {
        Imposta(*corpo1.Posizione(), 100, 180);
        Imposta(*corpo2.Posizione(), 100, 0);
    }

    TVettAniCtrls corpo1;
    TVettAniCtrls corpo2;
};

} // namespace

TEST_F(Osservabili, CentreOfMassWeightsEachBodyByItsShareOfTheMass)
{
    corpo1.SetMassa(20);
    corpo2.SetMassa(60);
    Imposta(*corpo1.Velocita(), 10, 0);

    // x = (20·(-100) + 60·100) / 80 = 50; body 2 is still at rest, so the speed is 20·10 / 80 =
    // 2.5.
    const TCentroDiMassa centro = CentroDiMassa(corpo1, corpo2);
    EXPECT_NEAR(centro.Posizione->Vertice()->X(), 50, 1e-9);
    EXPECT_NEAR(centro.Posizione->Vertice()->Y(), 0, 1e-9);
    EXPECT_EQ(TestoFisso(centro.Velocita->Intensita(), 7, 2), "   2.50");
    EXPECT_EQ(TestoFisso(centro.Velocita->Angolo(), 7, 2), "   0.00");
}

TEST_F(Osservabili, MassesAddingUpToZeroGiveTheMidpoint)
{
    struct Caso {
        const char* nome;
        double m1;
        double m2;
    };
    // Dividing by the total mass is impossible in both cases, so position and velocity become
    // plain averages: (-100, 0) and (0, 100) give (-50, 50).
    const Caso casi[] = {{"both-zero", 0, 0}, {"opposite", 5, -5}};
    Imposta(*corpo2.Posizione(), 100, 90); // (0, 100)
    Imposta(*corpo1.Velocita(), 10, 0);
    Imposta(*corpo2.Velocita(), 30, 90);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        corpo1.SetMassa(c.m1);
        corpo2.SetMassa(c.m2);
        const TCentroDiMassa centro = CentroDiMassa(corpo1, corpo2);
        EXPECT_NEAR(centro.Posizione->Vertice()->X(), -50, 1e-9);
        EXPECT_NEAR(centro.Posizione->Vertice()->Y(), 50, 1e-9);
        EXPECT_NEAR(centro.Velocita->Vertice()->X(), 5, 1e-9);
        EXPECT_NEAR(centro.Velocita->Vertice()->Y(), 15, 1e-9);
    }
}

TEST_F(Osservabili, KineticEnergyIsHalfMassTimesSpeedSquaredSummed)
{
    corpo1.SetMassa(50);
    corpo2.SetMassa(50);
    Imposta(*corpo1.Velocita(), 10, 0);
    EXPECT_EQ(TestoFisso(EnergiaCineticaTotale(corpo1, corpo2), 10, 2), "   2500.00");

    corpo2.SetMassa(30);
    Imposta(*corpo2.Velocita(), -4, 77); // a negative intensity still counts squared
    // Body 1 keeps its 2500 and body 2 adds 30·16 / 2 = 240.
    EXPECT_DOUBLE_EQ(EnergiaCineticaTotale(corpo1, corpo2), 2500 + 240);
}

TEST(TempoTrascorso, EachDisplayTickAddsItsInterval)
{
    double t = 0;
    t = TempoDopoTick(100, t);
    EXPECT_EQ(TestoFisso(t, 7, 2), "   0.10");
    // Starts at 1 because one tick is already counted: 100 ticks of 100 ms make 10 s.
    for (int i = 1; i < 100; ++i)
        t = TempoDopoTick(100, t);
    EXPECT_EQ(TestoFisso(t, 7, 2), "  10.00");
    // A run stopped at 12.30 s goes on from there.
    EXPECT_EQ(TestoFisso(TempoDopoTick(100, 12.3), 7, 2), "  12.40");
}
