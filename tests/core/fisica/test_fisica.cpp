// Whole-system scenarios stepped headless, as a class would try them: each
// checks the end state and what must be kept (momentum, energy, the box).

#include "banco_sistema.h"

#include "core/lezione/caricamento.h"
#include "core/lezione/controlli.h"
#include "core/fisica/sistema.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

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
TEST(Fisica, LightOnHeavyHeadOnSeparates)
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
TEST(Fisica, EqualMassesExchangeVelocitiesAtAnySpeed)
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
TEST(Fisica, PerfectlyInelasticPairMovesOnTogether)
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
TEST(Fisica, AThousandPixelStepStaysInTheBox)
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
TEST(Fisica, SpringAloneKeepsEnergyAndMomentum)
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
TEST(Fisica, ElasticCollisionsKeepTheKineticEnergy)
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
TEST(Fisica, ARunThatWouldOverflowStopsAtItsLastFiniteState)
{
    Banco b([](TValoriImpostazioni& v) {
        v[TCampo::Massa1] = 1e20;
        v[TCampo::AccVerso2] = 1e300;
    });
    EXPECT_THROW(b.sistema.Passo(), ECorsaInterrotta);
    EXPECT_FALSE(b.corpo1.Start());
    EXPECT_FALSE(b.corpo2.Start());
    const TOsservazione o = b.sistema.Osserva();
    for (const double v : {o.Corpo1.X, o.Corpo1.Velocita, o.Corpo1.Accelerazione, o.EnergiaCinetica,
                           o.EnergiaMeccanica, o.QuantitaMoto, o.CmX, o.VelocitaCm})
        EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_EQ(o.Corpo1.X, -100);
    EXPECT_EQ(o.Corpo1.Velocita, 0);
}

// Past the speeds and masses where every figure is surely finite, the
// figures themselves decide: the same pull of 1e300 px/s² with a mass so
// small that the energy (about 5e301) and the momentum still fit goes on.
TEST(Physics, AFastRunWhoseFiguresStillFitGoesOn)
{
    Banco b([](TValoriImpostazioni& v) {
        v[TCampo::Massa1] = 1e-290;
        v[TCampo::AccVerso2] = 1e300;
    });
    EXPECT_NO_THROW(b.sistema.Passo());
    EXPECT_TRUE(b.corpo1.Start());
    const TOsservazione o = b.sistema.Osserva();
    EXPECT_GT(o.Corpo1.Velocita, 1e290);
    for (const double v : {o.Corpo1.X, o.Corpo1.Velocita, o.EnergiaCinetica, o.EnergiaMeccanica, o.QuantitaMoto,
                           o.CmX, o.VelocitaCm})
        EXPECT_TRUE(std::isfinite(v)) << v;
}

// Two balls fall on the floor side by side under a steady pull: a wall keeps
// the energy, so the bounces never climb. The 10 ms step meets the floor at
// one of two phases, so the tops alternate between two heights (the release
// point and 3.2 px above it, here); each of the two stays where it was, to a
// hundredth of a pixel, for a minute.
TEST(Fisica, BouncingBallsKeepTheHeightOfTheirBounces)
{
    Banco b([](TValoriImpostazioni& v) {
        v[TCampo::Massa1] = 10;
        v[TCampo::Raggio1] = 20;
        v[TCampo::IntPos1] = 180;
        v[TCampo::AngPos1] = 240;
        v[TCampo::IntAcc1] = 300;
        v[TCampo::AngAcc1] = 90;
        v[TCampo::Massa2] = 40;
        v[TCampo::Raggio2] = 20;
        v[TCampo::IntPos2] = 180;
        v[TCampo::AngPos2] = 300;
        v[TCampo::IntAcc2] = 300;
        v[TCampo::AngAcc2] = 90;
    });
    // The top of each bounce, read step by step (y grows downward).
    std::vector<double> cime;
    const double partenza = b.corpo1.Posizione()->Vertice()->Y();
    double precedente = partenza;
    bool sale = false;
    for (int passo = 0; passo < 6000; ++passo) {
        b.sistema.Passo();
        const double y = b.corpo1.Posizione()->Vertice()->Y();
        if (sale && y >= precedente)
            cime.push_back(precedente);
        sale = y < precedente;
        precedente = y;
        ASSERT_NEAR(b.corpo2.Posizione()->Vertice()->Y(), y, 1e-9) << passo;
    }
    ASSERT_GE(cime.size(), 10u);
    for (std::size_t i = 2; i < cime.size(); ++i)
        EXPECT_NEAR(cime[i], cime[i % 2], 0.01) << "bounce " << i;
    EXPECT_NEAR(cime[0], partenza, 3.5);
    EXPECT_NEAR(cime[1], partenza, 3.5);
}

// Settings that pass every check, drawn at random: after every step of every
// run both discs lie inside the box, walls, contacts and pulls included.
TEST(Fisica, RandomSettingsThatPassTheChecksKeepBothBodiesInTheBox)
{
    std::mt19937_64 caso(20261216);
    const auto tra = [&caso](double a, double b) { return std::uniform_real_distribution<double>(a, b)(caso); };
    int corse = 0;
    while (corse < 200) {
        TValoriImpostazioni v;
        v[TCampo::Massa1] = tra(1, 100);
        v[TCampo::Massa2] = tra(1, 100);
        v[TCampo::Raggio1] = tra(5, 150);
        v[TCampo::Raggio2] = tra(5, 150);
        for (const TCampo c : {TCampo::IntPos1, TCampo::IntPos2})
            v[c] = tra(0, 250);
        for (const TCampo c : {TCampo::IntVel1, TCampo::IntVel2})
            v[c] = tra(0, 3000);
        for (const TCampo c : {TCampo::IntAcc1, TCampo::IntAcc2, TCampo::AccVerso1, TCampo::AccVerso2})
            v[c] = tra(-500, 500);
        for (const TCampo c : {TCampo::AngPos1, TCampo::AngPos2, TCampo::AngVel1, TCampo::AngVel2,
                               TCampo::AngAcc1, TCampo::AngAcc2})
            v[c] = tra(0, 360);
        v[TCampo::CoeffElast1] = tra(0, 1);
        v[TCampo::CoeffElast2] = tra(0, 1);
        v[TCampo::AttVisc1] = tra(0, 0.5);
        v[TCampo::AttVisc2] = tra(0, 0.5);
        v.SetMolla(tra(0, 1) < 0.3);
        v[TCampo::LungMolla] = tra(0, 300);
        v[TCampo::ConstMolla] = tra(0, 2000);
        if (ControllaValori(v))
            continue;
        ++corse;
        Banco b([&v](TValoriImpostazioni& valori) { valori = v; });
        for (int passo = 0; passo < 500; ++passo) {
            b.sistema.Passo();
            for (const TVettAniCtrls* corpo : {&b.corpo1, &b.corpo2}) {
                const TRealPoint& p = *corpo->Posizione()->Vertice();
                ASSERT_LE(std::fabs(p.X()) + corpo->Raggio(), 250 + 1e-9) << "run " << corse << ", step " << passo;
                ASSERT_LE(std::fabs(p.Y()) + corpo->Raggio(), 200 + 1e-9) << "run " << corse << ", step " << passo;
            }
        }
    }
}
