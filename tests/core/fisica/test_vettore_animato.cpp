#include "aiuti.h"
#include "../../sonda_componente.h"

#include "core/fisica/vettore.h"
#include "core/fisica/vettore_animato.h"
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>
#include <vector>

using namespace tarvelo;
using tarvelo::prove::Sonda;
using namespace tarvelo::prova;

namespace {

TEST(VettoreAnimato, StateAfterConstruction)
{
    TVettoreAnimato corpo;
    EXPECT_EQ(corpo.Raggio(), 0.0);
    EXPECT_EQ(corpo.Massa(), 0.0);
    EXPECT_FALSE(corpo.Start());
    EXPECT_EQ(corpo.AreaLeft(), 0);
    EXPECT_EQ(corpo.AreaTop(), 0);
    EXPECT_EQ(corpo.AreaRight(), 100);
    EXPECT_EQ(corpo.AreaBottom(), 100);
    for (const TVettore* v : {corpo.Velocita(), corpo.Posizione(), corpo.Accelerazione()}) {
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Owner(), &corpo);
        EXPECT_EQ(v->Intensita(), 0.0);
        EXPECT_EQ(v->Angolo(), 0.0);
    }
    ASSERT_NE(corpo.Timer(), nullptr);
    EXPECT_EQ(corpo.Timer()->Owner(), &corpo);
    EXPECT_EQ(corpo.Timer()->Name(), "TimerVettore");
    EXPECT_EQ(corpo.FindComponent("TimerVettore"), corpo.Timer());
    EXPECT_TRUE(corpo.Timer()->IsSubComponent());
    EXPECT_EQ(corpo.Timer()->Interval(), 100u);
    EXPECT_FALSE(corpo.Timer()->Enabled());
    EXPECT_FALSE(corpo.PrimaIncrementoVelocita.Assigned());
    EXPECT_FALSE(corpo.PrimaEvoluzioneFinaleVelocita.Assigned());
}

// A body hands out its parts for writing only when it may be written itself.
template <typename Corpo>
concept PartiScrivibili = requires(Corpo& c) {
    c.Velocita()->SetIntensita(1.0);
    c.Posizione()->SetIntensita(1.0);
    c.Accelerazione()->SetIntensita(1.0);
    c.Timer()->SetEnabled(true);
};
static_assert(PartiScrivibili<TVettoreAnimato>);
static_assert(!PartiScrivibili<const TVettoreAnimato>);

TEST(VettoreAnimato, ThePartsComeInTheSetOrder)
{
    std::vector<std::string> distrutti;
    {
        TComponent finestra;
        auto* corpo = new TVettoreAnimato(&finestra);
        // The list keeps the order the parts were made in.
        ASSERT_EQ(corpo->ComponentCount(), 5);
        EXPECT_EQ(corpo->Components(0), corpo->Velocita());
        EXPECT_EQ(corpo->Components(1), corpo->Posizione());
        EXPECT_EQ(corpo->Components(2), corpo->Accelerazione());
        EXPECT_EQ(corpo->Components(3), corpo->Timer());
        // Each part takes its probe with it when it goes.
        const char* nomi[] = {"velocita", "posizione", "accelerazione", "timer", "aritmetica"};
        for (int i = 0; i < 5; ++i)
            new Sonda(corpo->Components(i), nomi[i], distrutti);
        corpo->Timer()->SetInterval(10);
        corpo->SetStart(true);
        // Freed by its owner, like a body on a form.
    }
    const std::vector<std::string> attesi = {"aritmetica", "timer", "posizione", "velocita", "accelerazione"};
    EXPECT_EQ(distrutti, attesi);
}

// --- One tick of the base body: terms, stop rule and walls.

struct Polare {
    double intensita;
    double angolo;
};

struct CasoPasso {
    const char* nome;
    Polare posizione;
    Polare velocita;
    Polare accelerazione;
    double attrito;
    int area[4]; // left, top, right, bottom
    // Expected after one tick.
    double x, y;
    Polare velocitaFinale;
    bool start;
    int collisioniMuro;      // PrimaCollisioneMuro
    int procedureEvoluzione; // PrimaProceduraEvoluzione
};

void PrintTo(const CasoPasso& c, std::ostream* os) { *os << c.nome; }

class PassoCorpo : public ::testing::TestWithParam<CasoPasso> {};

TEST_P(PassoCorpo, PositionVelocityAndEvents)
{
    const CasoPasso& c = GetParam();
    TVettoreAnimato corpo;
    PreparaCorpo(corpo);
    corpo.SetAreaLeft(c.area[0]);
    corpo.SetAreaTop(c.area[1]);
    corpo.SetAreaRight(c.area[2]);
    corpo.SetAreaBottom(c.area[3]);
    Scrivi(*corpo.Posizione(), c.posizione.intensita, c.posizione.angolo);
    Scrivi(*corpo.Velocita(), c.velocita.intensita, c.velocita.angolo);
    Scrivi(*corpo.Accelerazione(), c.accelerazione.intensita, c.accelerazione.angolo);
    corpo.SetCoeffAttritoViscoso(c.attrito);
    Registro registro;
    registro.Collega(corpo);

    corpo.TimerOnTimer(nullptr);

    EXPECT_TRUE(PuntaVicina(*corpo.Posizione(), c.x, c.y));
    EXPECT_NEAR(corpo.Velocita()->Intensita(), c.velocitaFinale.intensita, 1e-9);
    EXPECT_NEAR(corpo.Velocita()->Angolo(), c.velocitaFinale.angolo, 1e-9);
    EXPECT_EQ(corpo.Start(), c.start);
    // Stopping leaves the timer on: the next tick switches it off.
    EXPECT_TRUE(corpo.Timer()->Enabled());
    EXPECT_EQ(registro.Conta("PrimaCollisioneMuro"), c.collisioniMuro);
    EXPECT_EQ(registro.Conta("PrimaProceduraEvoluzione"), c.procedureEvoluzione);
    const int finali = c.start ? 1 : 0;
    EXPECT_EQ(registro.Conta("PrimaEvoluzioneFinalePosizione"), finali);
    EXPECT_EQ(registro.Conta("PrimaEvoluzioneFinaleVelocita"), finali);
    EXPECT_EQ(registro.Conta("PrimaIncrementoVelocita"), 1);
    EXPECT_EQ(registro.Conta("PrimaIncrementoViscoso"), 1);
    // The acceleration is read, never written, by the tick.
    EXPECT_EQ(corpo.Accelerazione()->Intensita(), c.accelerazione.intensita);
}

constexpr double kRadice2 = 1.41421356237309504880;

INSTANTIATE_TEST_SUITE_P(
    VettoreAnimato, PassoCorpo,
    ::testing::Values(
        CasoPasso{"uniform-motion", {0, 0}, {100, 0}, {0, 0}, 0, {0, 0, 500, 400}, 1, 0, {100, 0}, true, 1, 0},
        // Friction equal to the motion: nothing moves, the velocity becomes 0, the run goes on.
        CasoPasso{"friction-10", {0, 0}, {100, 0}, {0, 0}, 10, {0, 0, 500, 400}, 0, 0, {0, 0}, true, 1, 0},
        // Friction beyond the motion: stop where it is, velocity kept, no Evolution.
        CasoPasso{"friction-20", {0, 0}, {100, 0}, {0, 0}, 20, {0, 0, 500, 400}, 0, 0, {100, 0}, false, 0, 0},
        // The whole of a × dt gets into the velocity: 10 at 90 degrees, and the
        // body moves by a × dt² = 0.1.
        CasoPasso{"full-acceleration", {0, 0}, {0, 0}, {1000, 90}, 0, {0, 0, 500, 400}, 0, 0.1, {10, 90}, true, 1, 0},
        CasoPasso{"zero-displacement", {50, 30}, {0, 0}, {0, 0}, 0, {0, 0, 500, 400}, 50 * std::cos(M_PI / 6),
                  25, {0, 0}, true, 1, 0},
        // The tentative 221 passes the line x = 220 that the centre may not
        // pass by 1, and is mirrored across it to 219.
        CasoPasso{"right-wall", {219, 0}, {200, 0}, {0, 0}, 0, {0, 0, 500, 400}, 219, 0, {200, 540}, true, 2, 0},
        CasoPasso{"left-wall", {219, 180}, {200, 180}, {0, 0}, 0, {0, 0, 500, 400}, -219, 0, {200, 360}, true, 2,
                  0},
        CasoPasso{"bottom-wall", {169, 90}, {200, 90}, {0, 0}, 0, {0, 0, 500, 400}, 0, 169, {200, 270}, true, 1, 1},
        CasoPasso{"top-wall", {169, 270}, {200, 270}, {0, 0}, 0, {0, 0, 500, 400}, 0, -169, {200, 90}, true, 1,
                  1},
        // |x| + radius equal to the half-width exactly is a hit, mirrored onto itself.
        CasoPasso{"grazed-wall", {218, 0}, {200, 0}, {0, 0}, 0, {0, 0, 500, 400}, 220, 0, {200, 540}, true, 2, 0},
        // Only the differences of the box's sides count.
        CasoPasso{"shifted-box", {219, 0}, {200, 0}, {0, 0}, 0, {100, 100, 600, 500}, 219, 0, {200, 540}, true, 2,
                  0},
        // An odd height is halved as a real: the wall stands at 200.5.
        CasoPasso{"odd-height", {169, 90}, {200, 90}, {0, 0}, 0, {0, 0, 500, 401}, 0, 170, {200, 270}, true, 1,
                  1},
        // Both walls: bottom first (315), then right (540 - 315 = 225).
        CasoPasso{"bottom-right-corner",
                  {std::hypot(219.0, 169.0), std::atan2(169.0, 219.0) * 180.0 / M_PI},
                  {200, 45},
                  {0, 0},
                  0,
                  {0, 0, 500, 400},
                  // Mirrored on both axes: past each line by sqrt(2) - 1, so as far inside it.
                  221 - kRadice2,
                  171 - kRadice2,
                  {200, 225},
                  true,
                  2,
                  1},
        // A step longer than the box: 700 px from the centre passes x = 220
        // and its mirror, -260, passes x = -220 too: mirrored again to -180,
        // and the velocity, turned twice, goes on along +x. The wall's event
        // comes once, however many mirrors.
        CasoPasso{"across-the-box-and-back", {0, 0}, {70000, 0}, {0, 0}, 0, {0, 0, 500, 400}, -180, 0,
                  {70000, 0}, true, 2, 0},
        // 900 px down: 900, -560, 220, then 120, after three mirrors; the
        // velocity ends up along -y.
        CasoPasso{"three-mirrors-down", {0, 0}, {90000, 90}, {0, 0}, 0, {0, 0, 500, 400}, 0, 120, {90000, 270},
                  true, 1, 1},
        // 1 000 000 px/s: 10 000 px in a step, 23 mirrors; the body keeps its
        // speed, turned back, inside the box and off the walls.
        CasoPasso{"a-million-px-per-second", {0, 0}, {1e6, 0}, {0, 0}, 0, {0, 0, 500, 400}, 120, 0, {1e6, 540},
                  true, 2, 0}),
    [](const auto& info) { return NomeCaso(info.param.nome); });

// However fast, a body keeps bouncing with its speed: never left against a
// wall, never outside the box, whatever the number of mirrors in a step.
TEST(VettoreAnimato, AVeryFastBodyKeepsBouncingInsideTheBox)
{
    for (const double velocita : {1e5, 1e6, 3.3e7, 1e12, 1e300}) {
        SCOPED_TRACE(velocita);
        TVettoreAnimato corpo;
        PreparaCorpo(corpo);
        Scrivi(*corpo.Posizione(), 50, 200);
        Scrivi(*corpo.Velocita(), velocita, 23);
        int controPareti = 0;
        for (int passo = 0; passo < 200; ++passo) {
            corpo.TimerOnTimer(nullptr);
            const double x = corpo.Posizione()->Vertice()->X();
            const double y = corpo.Posizione()->Vertice()->Y();
            ASSERT_LE(std::fabs(x), 220.0) << passo;
            ASSERT_LE(std::fabs(y), 170.0) << passo;
            controPareti += std::fabs(x) == 220.0 || std::fabs(y) == 170.0 ? 1 : 0;
            ASSERT_NEAR(corpo.Velocita()->Intensita(), velocita, velocita * 1e-12) << passo;
        }
        EXPECT_LT(controPareti, 3);
    }
}

TEST(VettoreAnimato, OrderOfTheEventsOfAStep)
{
    struct Caso {
        Polare posizione;
        Polare velocita;
        std::vector<std::string> attesi;
    };
    const Caso casi[] = {
        {{219, 0},
         {200, 0},
         {"PrimaIncrementoVelocita", "PrimaIncrementoAccelerazione", "DopoIncrementoAccelerazione",
          "PrimaIncrementoViscoso", "PrimaCollisioneMuro", "PrimaCollisioneMuro", "PrimaEvoluzioneFinalePosizione",
          "PrimaEvoluzioneFinaleVelocita"}},
        {{169, 90},
         {200, 90},
         {"PrimaIncrementoVelocita", "PrimaIncrementoAccelerazione", "DopoIncrementoAccelerazione",
          "PrimaIncrementoViscoso", "PrimaCollisioneMuro", "PrimaProceduraEvoluzione",
          "PrimaEvoluzioneFinalePosizione", "PrimaEvoluzioneFinaleVelocita"}},
    };
    for (const Caso& c : casi) {
        TVettoreAnimato corpo;
        PreparaCorpo(corpo);
        Scrivi(*corpo.Posizione(), c.posizione.intensita, c.posizione.angolo);
        Scrivi(*corpo.Velocita(), c.velocita.intensita, c.velocita.angolo);
        Registro registro;
        registro.Collega(corpo);
        corpo.TimerOnTimer(nullptr);
        EXPECT_EQ(registro.eventi, c.attesi);
    }
}

TEST(VettoreAnimato, HandlersActAtThePointOfTheStepThatRaisesThem)
{
    TVettoreAnimato corpo;
    PreparaCorpo(corpo);
    // The velocity term is formed after PrimaIncrementoVelocita, the
    // acceleration term between PrimaIncrementoAccelerazione and
    // DopoIncrementoAccelerazione: the way the interaction is added and taken away.
    corpo.PrimaIncrementoVelocita = [&](TComponent* mittente) {
        EXPECT_EQ(mittente, &corpo);
        Scrivi(*corpo.Velocita(), 100, 0);
    };
    corpo.PrimaIncrementoAccelerazione = [&](TComponent*) { Scrivi(*corpo.Accelerazione(), 1000, 90); };
    corpo.DopoIncrementoAccelerazione = [&](TComponent*) { Scrivi(*corpo.Accelerazione(), 0, 0); };

    corpo.TimerOnTimer(nullptr);

    EXPECT_TRUE(PuntaVicina(*corpo.Posizione(), 1, 0.1));
    EXPECT_TRUE(PuntaVicina(*corpo.Velocita(), 100, 10));
    EXPECT_EQ(corpo.Accelerazione()->Intensita(), 0.0);
}

TEST(VettoreAnimato, FrictionSetBeforeTheViscousTermStopsTheBody)
{
    TVettoreAnimato corpo;
    PreparaCorpo(corpo);
    Scrivi(*corpo.Velocita(), 100, 0);
    corpo.PrimaIncrementoViscoso = [&](TComponent*) { corpo.SetCoeffAttritoViscoso(20); };

    corpo.TimerOnTimer(nullptr);

    EXPECT_FALSE(corpo.Start());
    EXPECT_EQ(corpo.Posizione()->Intensita(), 0.0);
    EXPECT_EQ(corpo.Velocita()->Intensita(), 100.0);
}

TEST(VettoreAnimato, StartFalseLeavesTheTimerOnUntilTheNextStep)
{
    TVettoreAnimato corpo;
    PreparaCorpo(corpo);
    Scrivi(*corpo.Posizione(), 10, 45);
    Scrivi(*corpo.Velocita(), 100, 0);
    ASSERT_TRUE(corpo.Timer()->Enabled());

    corpo.SetStart(false);
    EXPECT_TRUE(corpo.Timer()->Enabled());

    Registro registro;
    registro.Collega(corpo);
    corpo.TimerOnTimer(nullptr);
    EXPECT_FALSE(corpo.Timer()->Enabled());
    EXPECT_TRUE(registro.eventi.empty());
    EXPECT_EQ(corpo.Posizione()->Intensita(), 10.0);
    EXPECT_EQ(corpo.Posizione()->Angolo(), 45.0);
    EXPECT_EQ(corpo.Velocita()->Intensita(), 100.0);

    // Writing true again enables the timer.
    corpo.SetStart(true);
    EXPECT_TRUE(corpo.Timer()->Enabled());
}

TEST(VettoreAnimato, EvolutionWithStartFalseOnlyStopsTheTimer)
{
    TVettoreAnimato corpo;
    PreparaCorpo(corpo);
    corpo.SetStart(false);
    Registro registro;
    registro.Collega(corpo);
    TVettore spostamento;
    Scrivi(spostamento, 5, 0);

    corpo.Evolution(spostamento);

    EXPECT_FALSE(corpo.Timer()->Enabled());
    EXPECT_TRUE(registro.eventi.empty());
    EXPECT_EQ(corpo.Posizione()->Intensita(), 0.0);
    EXPECT_EQ(spostamento.Intensita(), 5.0);
}

TEST(VettoreAnimato, FrictionInProportionToTheStepTakesAwayPartsOfTheVelocity)
{
    // At 10 ms a coefficient c removes c / 10 of the velocity per tick.
    TVettoreAnimato corpo;
    PreparaCorpo(corpo);
    Scrivi(*corpo.Velocita(), 100, 0);
    corpo.SetCoeffAttritoViscoso(2.5);
    corpo.TimerOnTimer(nullptr);
    EXPECT_NEAR(corpo.Velocita()->Intensita(), 75.0, 1e-9);
    EXPECT_NEAR(corpo.Posizione()->Vertice()->X(), 0.75, 1e-12);
    corpo.TimerOnTimer(nullptr);
    EXPECT_NEAR(corpo.Velocita()->Intensita(), 56.25, 1e-9);
}

} // namespace
