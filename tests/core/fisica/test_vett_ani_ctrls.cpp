#include "aiuti.h"

#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace tarvelo;
using namespace tarvelo::prova;

namespace {

// Two interacting bodies as the graphical window holds them: radius 30,
// mass 20, each the other's partner, both running.
class DueCorpi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An elastic pair: the restitution is the mean of the two coefficients.
        for (TVettAniCtrls* c : {&corpo1, &corpo2}) {
            PreparaCorpo(*c);
            c->SetCoeffElastico(1);
        }
        corpo1.SetControlledVettAni(&corpo2);
        corpo2.SetControlledVettAni(&corpo1);
    }

    TVettAniCtrls corpo1;
    TVettAniCtrls corpo2;
};

TEST_F(DueCorpi, WallAndContactInTheSameStepWithoutEvolutionEvents)
{
    // Body 1 meets the right wall while it overlaps body 2 at 160 by 1: it
    // stays where it was, and the reflected velocity (toward -x) is the one
    // the collision uses.
    Scrivi(*corpo1.Posizione(), 219, 0);
    Scrivi(*corpo1.Velocita(), 200, 0);
    Scrivi(*corpo2.Posizione(), 160, 0);
    Registro registro;
    registro.Collega(corpo1);

    corpo1.TimerOnTimer(nullptr);

    const std::vector<std::string> attesi = {"PrimaIncrementoVelocita", "PrimaIncrementoAccelerazione",
                                             "DopoIncrementoAccelerazione", "PrimaIncrementoViscoso"};
    EXPECT_EQ(registro.eventi, attesi);
    // Equal masses exchange the velocities along the line of centres; the
    // overlap of 1 pushes each body by 1, body 1 against the wall.
    EXPECT_TRUE(PuntaVicina(*corpo1.Velocita(), 0, 0));
    EXPECT_TRUE(PuntaVicina(*corpo2.Velocita(), -200, 0));
    EXPECT_TRUE(PuntaVicina(*corpo1.Posizione(), 220, 0));
    EXPECT_TRUE(PuntaVicina(*corpo2.Posizione(), 159, 0));
}

TEST(VettAniCtrls, WithoutAPartnerOnlyTheWallsAct)
{
    TVettAniCtrls corpo;
    PreparaCorpo(corpo);
    ASSERT_EQ(corpo.ControlledVettAni(), nullptr);
    EXPECT_EQ(corpo.functionVett, nullptr);

    // Inside the box: neither moved nor given a new velocity, tick after tick.
    Scrivi(*corpo.Posizione(), 10, 30);
    Scrivi(*corpo.Velocita(), 100, 45);
    const double x = corpo.Posizione()->Vertice()->X();
    const double y = corpo.Posizione()->Vertice()->Y();
    for (int i = 0; i < 5; ++i)
        corpo.TimerOnTimer(nullptr);
    EXPECT_EQ(corpo.Posizione()->Vertice()->X(), x);
    EXPECT_EQ(corpo.Posizione()->Vertice()->Y(), y);
    EXPECT_EQ(corpo.Velocita()->Intensita(), 100.0);
    EXPECT_EQ(corpo.Velocita()->Angolo(), 45.0);

    // At a wall: the velocity is reflected, and the body stays where it was.
    Scrivi(*corpo.Posizione(), 219, 0);
    Scrivi(*corpo.Velocita(), 200, 0);
    corpo.TimerOnTimer(nullptr);
    EXPECT_TRUE(PuntaVicina(*corpo.Posizione(), 219, 0));
    EXPECT_EQ(corpo.Velocita()->Intensita(), 200.0);
    EXPECT_EQ(corpo.Velocita()->Angolo(), 540.0);
}

struct CasoDistanza {
    const char* nome;
    double distanza;
    bool contatto;
};

void PrintTo(const CasoDistanza& c, std::ostream* os) { *os << c.nome; }

class DistanzaDiContatto : public DueCorpi, public ::testing::WithParamInterface<CasoDistanza> {};

TEST_P(DistanzaDiContatto, ContactOrMotion)
{
    // Body 1 at the centre moving away from body 2 at 100 per second.
    const CasoDistanza& c = GetParam();
    Scrivi(*corpo1.Velocita(), 100, 180);
    Scrivi(*corpo2.Posizione(), c.distanza, 0);

    corpo1.TimerOnTimer(nullptr);

    if (c.contatto) {
        // The collision runs (even though the bodies move apart) and this
        // tick's displacement is not applied.
        EXPECT_TRUE(PuntaVicina(*corpo1.Posizione(), 0, 0));
        EXPECT_TRUE(PuntaVicina(*corpo1.Velocita(), 0, 0));
        EXPECT_TRUE(PuntaVicina(*corpo2.Velocita(), -100, 0));
    } else {
        EXPECT_TRUE(PuntaVicina(*corpo1.Posizione(), -1, 0));
        EXPECT_NEAR(corpo1.Velocita()->Intensita(), 100, 1e-9);
        EXPECT_NEAR(corpo1.Velocita()->Angolo(), 180, 1e-9);
        EXPECT_EQ(corpo2.Velocita()->Intensita(), 0.0);
    }
    EXPECT_TRUE(PuntaVicina(*corpo2.Posizione(), c.distanza, 0));
}

// Centres exactly at the sum of the radii: no contact, the body moves on.
INSTANTIATE_TEST_SUITE_P(VettAniCtrls, DistanzaDiContatto,
                         ::testing::Values(CasoDistanza{"at-exactly-60", 60, false},
                                           CasoDistanza{"at-60-and-a-half", 60.5, false}),
                         [](const auto& info) { return NomeCaso(info.param.nome); });

class Avvicinamento : public DueCorpi, public ::testing::WithParamInterface<int> {};

TEST_P(Avvicinamento, AStepWithoutContactThenTheCollision)
{
    Scrivi(*corpo1.Posizione(), 61, 180);
    Scrivi(*corpo1.Velocita(), 200, 0);

    // 61 apart: no contact, body 1 moves by 2.
    corpo1.TimerOnTimer(nullptr);
    EXPECT_TRUE(PuntaVicina(*corpo1.Posizione(), -59, 0));
    EXPECT_TRUE(PuntaVicina(*corpo1.Velocita(), 200, 0));
    EXPECT_TRUE(PuntaVicina(*corpo2.Posizione(), 0, 0));

    // 59 apart: whichever body ticks next runs the collision for both.
    (GetParam() == 1 ? corpo1 : corpo2).TimerOnTimer(nullptr);
    EXPECT_TRUE(PuntaVicina(*corpo1.Velocita(), 0, 0));
    EXPECT_TRUE(PuntaVicina(*corpo2.Velocita(), 200, 0));
    EXPECT_TRUE(PuntaVicina(*corpo1.Posizione(), -60, 0));
    EXPECT_TRUE(PuntaVicina(*corpo2.Posizione(), 1, 0));
}

INSTANTIATE_TEST_SUITE_P(VettAniCtrls, Avvicinamento, ::testing::Values(1, 2),
                         [](const auto& info) { return "then_body_" + std::to_string(info.param) + "_ticks"; });

// --- A contact step hands the collision the velocity that the step gives.

struct CasoVelocitaDelPasso {
    const char* nome;
    double accelerazione[2]; // intensity, angle
    double attrito;
    bool conTermine; // the acceleration given as the system's interaction term
    // Body 1's velocity after the step, had it not touched anything.
    double vx, vy;
};

void PrintTo(const CasoVelocitaDelPasso& c, std::ostream* os) { *os << c.nome; }

class VelocitaDelPassoDiContatto : public DueCorpi, public ::testing::WithParamInterface<CasoVelocitaDelPasso> {};

TEST_P(VelocitaDelPassoDiContatto, TheCollisionTakesWhatTheStepGives)
{
    // Body 1 overlaps body 2 (at rest at the centre) by 1 and moves into it
    // at 200 along +x: equal masses exchange the components along x.
    const CasoVelocitaDelPasso& c = GetParam();
    Scrivi(*corpo1.Posizione(), 59, 180);
    Scrivi(*corpo1.Velocita(), 200, 0);
    corpo1.SetCoeffAttritoViscoso(c.attrito);
    const TPolare termine{c.accelerazione[0], c.accelerazione[1]};
    if (c.conTermine)
        corpo1.Passo(10, &termine);
    else {
        Scrivi(*corpo1.Accelerazione(), c.accelerazione[0], c.accelerazione[1]);
        corpo1.TimerOnTimer(nullptr);
    }

    EXPECT_TRUE(PuntaVicina(*corpo2.Velocita(), c.vx, 0));
    EXPECT_TRUE(PuntaVicina(*corpo1.Velocita(), 0, c.vy));
    // The momentum of the pair is what body 1's step gave it; neither body
    // moved by the step, only by the push apart.
    const double px = 20 * (corpo1.Velocita()->Vertice()->X() + corpo2.Velocita()->Vertice()->X());
    const double py = 20 * (corpo1.Velocita()->Vertice()->Y() + corpo2.Velocita()->Vertice()->Y());
    EXPECT_NEAR(px, 20 * c.vx, 1e-9);
    EXPECT_NEAR(py, 20 * c.vy, 1e-9);
    EXPECT_TRUE(PuntaVicina(*corpo1.Posizione(), -60, 0));
    EXPECT_TRUE(PuntaVicina(*corpo2.Posizione(), 1, 0));
}

INSTANTIATE_TEST_SUITE_P(
    VettAniCtrls, VelocitaDelPassoDiContatto,
    ::testing::Values(CasoVelocitaDelPasso{"no-acceleration", {0, 0}, 0, false, 200, 0},
                      // a × dt joins the velocity: 1000 px/s² for 0.01 s.
                      CasoVelocitaDelPasso{"own-acceleration", {1000, 0}, 0, false, 210, 0},
                      CasoVelocitaDelPasso{"acceleration-across", {1000, 90}, 0, false, 200, 10},
                      // A coefficient of 1 takes a tenth of the velocity.
                      CasoVelocitaDelPasso{"friction", {0, 0}, 1, false, 180, 0},
                      CasoVelocitaDelPasso{"interaction-term", {1000, 0}, 0, true, 210, 0},
                      CasoVelocitaDelPasso{"pull-against-the-motion", {1000, 180}, 0, true, 190, 0}),
    [](const auto& info) { return NomeCaso(info.param.nome); });

// --- A step that would carry the disc past or through its partner.

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

struct CasoVia {
    const char* nome;
    double x, y;   // body 1's start
    double vx, vy; // its velocity, px/s (a step is a hundredth of it)
    double px, py; // body 2's place, at rest
    bool contatto;
    // Without contact: where body 1 ends. With contact: the sum of the two
    // velocities afterwards (the masses are equal), which is the velocity the
    // step gave body 1, and the velocities themselves when worked out by hand
    // (nan when not).
    double x1, y1;
    double v1x = kNan, v1y = kNan, v2x = kNan, v2y = kNan;
};

void PrintTo(const CasoVia& c, std::ostream* os) { *os << c.nome; }

class ViaOltreIlCompagno : public DueCorpi, public ::testing::WithParamInterface<CasoVia> {};

TEST_P(ViaOltreIlCompagno, ContactOnTheWayOrTheMove)
{
    const CasoVia& c = GetParam();
    const TRealPoint inizio(c.x, c.y);
    const TRealPoint partner(c.px, c.py);
    const TRealPoint velocita(c.vx, c.vy);
    corpo1.Posizione()->SetVertice(&inizio);
    corpo1.Velocita()->SetVertice(&velocita);
    corpo2.Posizione()->SetVertice(&partner);

    corpo1.TimerOnTimer(nullptr);

    if (!c.contatto) {
        EXPECT_TRUE(PuntaVicina(*corpo1.Posizione(), c.x1, c.y1));
        EXPECT_EQ(corpo2.Velocita()->Intensita(), 0.0);
        return;
    }
    // Discs still apart stay where they are; the step's velocity (after any
    // wall) is shared out by the collision, and the pair keeps its momentum.
    EXPECT_TRUE(PuntaVicina(*corpo1.Posizione(), c.x, c.y));
    EXPECT_TRUE(PuntaVicina(*corpo2.Posizione(), c.px, c.py));
    const TRealPoint& v1 = *corpo1.Velocita()->Vertice();
    const TRealPoint& v2 = *corpo2.Velocita()->Vertice();
    EXPECT_NE(corpo2.Velocita()->Intensita(), 0.0);
    EXPECT_NEAR(v1.X() + v2.X(), c.x1, 1e-8);
    EXPECT_NEAR(v1.Y() + v2.Y(), c.y1, 1e-8);
    if (!std::isnan(c.v1x)) {
        EXPECT_TRUE(PuntaVicina(*corpo1.Velocita(), c.v1x, c.v1y, 1e-8));
        EXPECT_TRUE(PuntaVicina(*corpo2.Velocita(), c.v2x, c.v2y, 1e-8));
    }
}

INSTANTIATE_TEST_SUITE_P(
    VettAniCtrls, ViaOltreIlCompagno,
    ::testing::Values(
        // 150 px in a step, straight through the partner's centre: the
        // velocities are exchanged where the discs are.
        CasoVia{"through-the-centre", -100, 0, 15000, 0, 0, 0, true, 15000, 0, 0, 0, 15000, 0},
        // Past the partner, 50 px beside its centre: along the line of
        // centres (100, -50) the exchange gives (4000, 8000) and (16000, -8000).
        CasoVia{"beside-within-the-radii", -100, 50, 20000, 0, 0, 0, true, 20000, 0, 4000, 8000, 16000, -8000},
        // The closest point just before the end of the way.
        CasoVia{"closest-near-the-end", -99, 50, 10000, 0, 0, 0, true, 10000, 0},
        CasoVia{"beside-beyond-the-radii", -100, 61, 20000, 0, 0, 0, false, 100, 61},
        // Still approaching at the end of the step: the next step decides.
        CasoVia{"ends-still-approaching", -200, 0, 10000, 0, 0, 0, false, -100, 0},
        CasoVia{"moving-away", -70, 0, -10000, 0, 0, 0, false, -170, 0},
        // Off the right wall (the line x = 220), the step ends at 150 and its
        // way back from 190 passes 55 px from the partner: the collision takes
        // the reflected velocity, along -x.
        CasoVia{"after-a-wall-mirror", 190, 0, 10000, 0, 160, 55, true, -10000, 0}),
    [](const auto& info) { return NomeCaso(info.param.nome); });

TEST_F(DueCorpi, AStoppedBodyCanBeHitButDoesNotMoveByItself)
{
    Scrivi(*corpo1.Posizione(), 59, 180);
    Scrivi(*corpo1.Velocita(), 200, 0);
    corpo2.SetStart(false);

    corpo1.TimerOnTimer(nullptr);
    EXPECT_TRUE(PuntaVicina(*corpo2.Velocita(), 200, 0));
    EXPECT_TRUE(PuntaVicina(*corpo2.Posizione(), 1, 0));
    EXPECT_FALSE(corpo2.Start());

    corpo2.TimerOnTimer(nullptr);
    EXPECT_FALSE(corpo2.Timer()->Enabled());
    EXPECT_TRUE(PuntaVicina(*corpo2.Posizione(), 1, 0));
}

TEST_F(DueCorpi, EvolutionWithStartFalseOnlyStopsTheTimer)
{
    Scrivi(*corpo2.Posizione(), 50, 0); // in contact, were the body running
    corpo1.SetStart(false);
    TVettore spostamento;
    Scrivi(spostamento, 2, 0);

    corpo1.Evolution(spostamento);

    EXPECT_FALSE(corpo1.Timer()->Enabled());
    EXPECT_TRUE(PuntaVicina(*corpo1.Posizione(), 0, 0));
    EXPECT_TRUE(PuntaVicina(*corpo2.Posizione(), 50, 0));
}

// A body that counts the collisions it resolves.
class CorpoCheContaGliUrti : public TVettAniCtrls {
public:
    int urti = 0;

    void UrtoElastico(TVettore& vA, TVettore& vB, double mA, double mB) override
    {
        ++urti;
        TVettAniCtrls::UrtoElastico(vA, vB, mA, mB);
    }
};

// Thirty seconds of two bodies that meet each other and the walls, one with
// an acceleration and the other with friction, must end to the last bit where
// they always have. Any change in how the arithmetic is carried out (the
// order of the operations, their precision, what is remembered from one
// operation to the next) shows here, however small.
TEST(VettAniCtrls, ThirtySecondsAlwaysToTheSameBits)
{
    CorpoCheContaGliUrti corpo1;
    CorpoCheContaGliUrti corpo2;
    PreparaCorpo(corpo1, 25, 30);
    PreparaCorpo(corpo2, 40, 70);
    corpo1.SetControlledVettAni(&corpo2);
    corpo2.SetControlledVettAni(&corpo1);
    Scrivi(*corpo1.Posizione(), 100, 180);
    Scrivi(*corpo1.Velocita(), 310, 17);
    Scrivi(*corpo1.Accelerazione(), 50, 90);
    Scrivi(*corpo2.Posizione(), 100, 0);
    Scrivi(*corpo2.Velocita(), 230, 203);
    corpo2.SetCoeffAttritoViscoso(0.02);
    corpo1.SetCoeffElastico(0.9);
    corpo2.SetCoeffElastico(0.7);

    for (int passo = 0; passo < 3000; ++passo) {
        corpo1.TimerOnTimer(nullptr);
        corpo2.TimerOnTimer(nullptr);
    }

    EXPECT_EQ(corpo1.urti + corpo2.urti, 4);
    EXPECT_EQ(corpo1.Posizione()->Vertice()->X(), 0x1.ac5d6f6958d6bp+4);
    EXPECT_EQ(corpo1.Posizione()->Vertice()->Y(), 0x1.59d8e3b8b344dp+6);
    EXPECT_EQ(corpo1.Velocita()->Intensita(), 0x1.7ce5f3f8132e7p+6);
    EXPECT_EQ(corpo1.Velocita()->Angolo(), 0x1.5545552055fdfp+7);
    EXPECT_EQ(corpo2.Posizione()->Vertice()->X(), 0x1.b0e27e28ad9dfp+6);
    EXPECT_EQ(corpo2.Posizione()->Vertice()->Y(), 0x1.2f0bf4a313367p+7);
    EXPECT_EQ(corpo2.Velocita()->Intensita(), 0x1.73304391f5aa7p+6);
    EXPECT_EQ(corpo2.Velocita()->Angolo(), 0x1.2d25370c5e303p+8);
}

} // namespace
