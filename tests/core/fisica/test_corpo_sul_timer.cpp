#include "aiuti.h"

#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore_animato.h"
#include "core/fisica/vettore.h"
#include "platform/timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace tarvelo;
using namespace tarvelo::prova;

namespace {

// Generous: the suite also runs under sanitizers on a loaded machine.
constexpr int kScadenzaMs = 10000;

// Runs the real event loop until fatto() holds or the deadline passes.
bool GiraFinche(const std::function<bool()>& fatto, int scadenzaMs = kScadenzaMs)
{
    QElapsedTimer orologio;
    orologio.start();
    // Wakes the loop now and then, so that the deadline is seen even when no
    // other timer is counting.
    QTimer sveglia;
    sveglia.start(5);
    while (!fatto() && orologio.elapsed() < scadenzaMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return fatto();
}

void GiraPer(int ms)
{
    GiraFinche([] { return false; }, ms);
}

TEST(CorpoSulTimer, ABodyOnA10msTimerMovesOnAtEveryTick)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    TVettoreAnimato corpo;
    int tick = 0;
    corpo.PrimaIncrementoVelocita = [&](TComponent*) { ++tick; };
    Scrivi(*corpo.Velocita(), 100, 0);
    PreparaCorpo(corpo);
    EXPECT_TRUE(corpo.Timer()->IsRunning());

    ASSERT_TRUE(GiraFinche([&] { return tick >= 3; }));

    // Each tick counts as exactly 10 ms, however late it came: 1 unit per tick.
    EXPECT_NEAR(corpo.Posizione()->Vertice()->X(), tick, 1e-9);
    EXPECT_NEAR(corpo.Velocita()->Intensita(), 100, 1e-9);
}

TEST(CorpoSulTimer, StartFalseStopsTheTimerAtTheNextTick)
{
    TVettoreAnimato corpo;
    int chiamate = 0;
    corpo.Timer()->SetOnTimer([&](TComponent* mittente) {
        ++chiamate;
        corpo.TimerOnTimer(mittente);
    });
    Scrivi(*corpo.Velocita(), 100, 0);
    PreparaCorpo(corpo);
    ASSERT_TRUE(GiraFinche([&] { return chiamate >= 2; }));

    corpo.SetStart(false);
    EXPECT_TRUE(corpo.Timer()->Enabled());
    const int primaDelloStop = chiamate;
    const double x = corpo.Posizione()->Vertice()->X();

    ASSERT_TRUE(GiraFinche([&] { return !corpo.Timer()->Enabled(); }));
    EXPECT_EQ(chiamate, primaDelloStop + 1);
    EXPECT_FALSE(corpo.Timer()->IsRunning());

    GiraPer(50);
    EXPECT_EQ(chiamate, primaDelloStop + 1);
    EXPECT_EQ(corpo.Posizione()->Vertice()->X(), x);
}

TEST(CorpoSulTimer, ZeroIntervalGivesNoTicks)
{
    TVettAniCtrls corpo;
    int tick = 0;
    corpo.PrimaIncrementoVelocita = [&](TComponent*) { ++tick; };
    PreparaCorpo(corpo);
    corpo.Timer()->SetInterval(0);
    EXPECT_TRUE(corpo.Timer()->Enabled());
    EXPECT_FALSE(corpo.Timer()->IsRunning());

    GiraPer(100);
    EXPECT_EQ(tick, 0);

    // The same loop does deliver ticks once the interval is not 0.
    corpo.Timer()->SetInterval(10);
    EXPECT_TRUE(GiraFinche([&] { return tick >= 1; }));
}

TEST(CorpoSulTimer, ABodyDestroyedByItsOwnerGetsNoMoreTicks)
{
    TComponent finestra;
    auto* corpo = new TVettAniCtrls(&finestra);
    int tick = 0;
    corpo->PrimaIncrementoVelocita = [&](TComponent*) { ++tick; };
    PreparaCorpo(*corpo);
    ASSERT_TRUE(GiraFinche([&] { return tick >= 1; }));

    finestra.DestroyComponents();
    const int tickAllaDistruzione = tick;
    GiraPer(50);
    EXPECT_EQ(tick, tickAllaDistruzione);
}

} // namespace
