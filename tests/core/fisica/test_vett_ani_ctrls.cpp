#include "aiuti.h"

#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <ostream>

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

    EXPECT_EQ(corpo1.urti + corpo2.urti, 5);
    EXPECT_EQ(corpo1.Posizione()->Vertice()->X(), 0x1.1c7be04d4ceefp+7);
    EXPECT_EQ(corpo1.Posizione()->Vertice()->Y(), 0x1.4ba759ff4cbcfp+5);
    EXPECT_EQ(corpo1.Velocita()->Intensita(), 0x1.270dd9d7e5c17p+6);
    EXPECT_EQ(corpo1.Velocita()->Angolo(), 0x1.59445548bc1ecp+8);
    EXPECT_EQ(corpo2.Posizione()->Vertice()->X(), 0x1.8d683c223b87ep+6);
    EXPECT_EQ(corpo2.Posizione()->Vertice()->Y(), 0x1.2b9f7a5fb77bep+7);
    EXPECT_EQ(corpo2.Velocita()->Intensita(), 0x1.690704b9d39a4p+6);
    EXPECT_EQ(corpo2.Velocita()->Angolo(), 0x1.8f2c5fe09b304p+6);
}

} // namespace
