// Whole-system scenarios stepped headless, as a class would try them: each
// checks the end state and what must be kept (momentum, energy, the box).

#include "banco_sistema.h"

#include "core/caricamento.h"
#include "core/sistema.h"
#include "core/vett_ani_ctrls.h"
#include "core/vettore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace tarvelo;

namespace {

struct Banco : prova::TBancoSistema {
    explicit Banco(const std::function<void(TValoriImpostazioni&)>& imposta)
    {
        TValoriImpostazioni valori;
        imposta(valori);
        Avvia(valori);
    }

    // Simulated seconds, a display tick every 0.1 s.
    TOsservazione Avanza(double secondi)
    {
        TOsservazione o;
        const int periodi = static_cast<int>(std::lround(secondi * 10));
        for (int p = 0; p < periodi; ++p)
            o = Periodo();
        return o;
    }
};

bool DentroLaScatola(const TOsservazioneCorpo& c, double raggio)
{
    return std::fabs(c.X) + raggio <= 250 + 1e-9 && std::fabs(c.Y) + raggio <= 200 + 1e-9;
}

} // namespace

// A light disc on a heavy one at rest, head-on: they part with the velocities
// of an elastic collision, 10 → -81.82 and 100 → +18.18, and never lock.
TEST(Physics, LightOnHeavyHeadOnSeparates)
{
    Banco b([](TValoriImpostazioni& v) {
        v[TCampo::Massa1] = 10;
        v[TCampo::Massa2] = 100;
        v[TCampo::IntVel1] = 100;
    });
    const TOsservazione o = b.Avanza(1.5);
    EXPECT_NEAR(o.Corpo1.Velocita, 100 * 90.0 / 110, 1e-6);
    EXPECT_NEAR(o.Corpo1.AngoloVelocita, 180, 1e-6);
    EXPECT_NEAR(o.Corpo2.Velocita, 100 * 20.0 / 110, 1e-6);
    const double distanza = o.Corpo2.X - o.Corpo1.X;
    EXPECT_GT(distanza, 60 + 10);
    const TOsservazione dopo = b.Avanza(0.5);
    EXPECT_GT(dopo.Corpo2.X - dopo.Corpo1.X, distanza);
}

// Equal masses at several speeds used to lock together at contact: the first
// body stops, the second carries the whole velocity away.
TEST(Physics, EqualMassesExchangeVelocitiesAtAnySpeed)
{
    for (const double velocita : {50.0, 100.0, 200.0}) {
        SCOPED_TRACE(velocita);
        Banco b([velocita](TValoriImpostazioni& v) { v[TCampo::IntVel1] = velocita; });
        const TOsservazione o = b.Avanza(140 / velocita + 0.5);
        EXPECT_NEAR(o.Corpo1.Velocita, 0, 1e-6);
        EXPECT_NEAR(o.Corpo2.Velocita, velocita, 1e-6);
        EXPECT_GT(o.Corpo2.X - o.Corpo1.X, 60);
    }
}

// Coefficients 0: the pair leaves the collision with one common velocity, the
// centre of mass's, and moves on together.
TEST(Physics, PerfectlyInelasticPairMovesOnTogether)
{
    Banco b([](TValoriImpostazioni& v) {
        v[TCampo::Massa1] = 30;
        v[TCampo::Massa2] = 70;
        v[TCampo::IntVel1] = 120;
        v[TCampo::CoeffElast1] = 0;
        v[TCampo::CoeffElast2] = 0;
    });
    const TOsservazione o = b.Avanza(1.5);
    const double comune = 120 * 30.0 / 100;
    EXPECT_NEAR(o.Corpo1.Velocita, comune, 1e-6);
    EXPECT_NEAR(o.Corpo2.Velocita, comune, 1e-6);
    EXPECT_NEAR(o.QuantitaMoto, 30 * 120, 1e-6);
    EXPECT_NEAR(o.EnergiaCinetica, 0.5 * 100 * comune * comune, 1e-6);
}

// A 1000 px step (100000 px/s) would leave the box: the body is put back
// against the wall and stays inside for good.
TEST(Physics, AThousandPixelStepStaysInTheBox)
{
    Banco b([](TValoriImpostazioni& v) {
        v[TCampo::IntVel1] = 100000;
        v[TCampo::AngVel1] = 30;
        v[TCampo::IntPos2] = 150;
        v[TCampo::AngPos2] = 90;
    });
    for (int p = 0; p < 50; ++p) {
        const TOsservazione o = b.Avanza(0.1);
        ASSERT_TRUE(DentroLaScatola(o.Corpo1, 30)) << o.Corpo1.X << ", " << o.Corpo1.Y << " at " << o.Tempo;
        ASSERT_TRUE(DentroLaScatola(o.Corpo2, 30)) << o.Corpo2.X << ", " << o.Corpo2.Y << " at " << o.Tempo;
    }
}

// A frictionless spring alone for a minute: no wall and no collision is met,
// so the mechanical energy stays within 2 % of its first value and the total
// momentum stays zero.
TEST(Physics, SpringAloneKeepsEnergyAndMomentum)
{
    Banco b([](TValoriImpostazioni& v) { v.SetMolla(true); });
    const TOsservazione primo = b.Avanza(0.1);
    double massimo = 0;
    double qMassima = 0;
    for (int p = 1; p < 600; ++p) {
        const TOsservazione o = b.Avanza(0.1);
        massimo = std::max(massimo, std::fabs(o.EnergiaMeccanica - primo.EnergiaMeccanica));
        qMassima = std::max(qMassima, o.QuantitaMoto);
    }
    EXPECT_GT(primo.EnergiaMeccanica, 0);
    EXPECT_LE(massimo, 0.02 * primo.EnergiaMeccanica) << massimo / primo.EnergiaMeccanica;
    EXPECT_LE(qMassima, 1e-9);
}

// With an elastic pair and no friction, bouncing around the box for a while
// keeps the kinetic energy; the momentum changes only at the walls.
TEST(Physics, ElasticCollisionsKeepTheKineticEnergy)
{
    Banco b([](TValoriImpostazioni& v) {
        v[TCampo::Massa1] = 30;
        v[TCampo::Massa2] = 70;
        v[TCampo::Raggio1] = 25;
        v[TCampo::Raggio2] = 40;
        v[TCampo::IntVel1] = 310;
        v[TCampo::AngVel1] = 17;
        v[TCampo::IntVel2] = 230;
        v[TCampo::AngVel2] = 203;
    });
    const double iniziale = 0.5 * 30 * 310 * 310 + 0.5 * 70 * 230 * 230;
    for (int p = 0; p < 300; ++p) {
        const TOsservazione o = b.Avanza(0.1);
        ASSERT_NEAR(o.EnergiaCinetica, iniziale, 1e-6 * iniziale) << o.Tempo;
        ASSERT_TRUE(DentroLaScatola(o.Corpo1, 25) && DentroLaScatola(o.Corpo2, 40)) << o.Tempo;
    }
}

// Values that pass every check but whose steps overflow: the run stops at the
// last finite state with a message, and nothing not finite is ever observed.
// A pull of 1e300 px/s² gives 1e296 px/s after a step, whose energy with a
// mass of 1e20 passes what a double holds.
TEST(Physics, ARunThatWouldOverflowStopsAtItsLastFiniteState)
{
    Banco b([](TValoriImpostazioni& v) {
        v[TCampo::Massa1] = 1e20;
        v[TCampo::AccVerso2] = 1e300;
    });
    EXPECT_THROW(b.sistema.PassoCorpi(), ECorsaInterrotta);
    EXPECT_FALSE(b.corpo1.Start());
    EXPECT_FALSE(b.corpo2.Start());
    const TOsservazione o = b.sistema.TickVisualizzazione();
    for (const double v : {o.Corpo1.X, o.Corpo1.Velocita, o.Corpo1.Accelerazione, o.EnergiaCinetica,
                           o.EnergiaMeccanica, o.QuantitaMoto, o.CmX, o.VelocitaCm})
        EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_EQ(o.Corpo1.X, -100);
    EXPECT_EQ(o.Corpo1.Velocita, 0);
}
