// The timer: its hold and speed factor, the host's hand on the real clock
// which never changes the interval the physics counts, and what becomes of an
// error thrown at a tick.
#include "platform/errori.h"
#include "platform/timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace tarvelo;

namespace {

class Orologio : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Platform timers need an application; one for the whole suite.
        if (QCoreApplication::instance() == nullptr) {
            static int argc = 1;
            static char nome[] = "tarvelo_platform_tests";
            static char* argv[] = {nome, nullptr};
            static QCoreApplication app(argc, argv);
        }
    }

    TTimer timer;
    int tick = 0;

    void SetUp() override
    {
        timer.SetInterval(10);
        timer.SetOnTimer([this](TComponent*) { ++tick; });
    }
};

TEST_F(Orologio, SpeedScalesTheRealPeriodAndNeverTheInterval)
{
    const struct {
        unsigned intervallo;
        double fattore;
        double periodo;
    } casi[] = {
        {10, 0.25, 40}, {10, 0.5, 20}, {10, 1, 10}, {10, 2, 5}, {10, 4, 2.5},
        {100, 0.25, 400}, {100, 4, 25},
    };
    for (const auto& caso : casi) {
        timer.SetInterval(caso.intervallo);
        timer.SetFattoreVelocita(caso.fattore);
        EXPECT_EQ(timer.Interval(), caso.intervallo);
        EXPECT_DOUBLE_EQ(timer.PeriodoReale(), caso.periodo) << caso.intervallo << " at " << caso.fattore;
        EXPECT_TRUE(timer.IsRunning());
    }
}

TEST_F(Orologio, AFactorThatIsNoSpeedIsRefused)
{
    timer.SetFattoreVelocita(2);
    for (double sbagliato : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        timer.SetFattoreVelocita(sbagliato);
        EXPECT_EQ(timer.FattoreVelocita(), 2) << sbagliato;
    }
}

TEST_F(Orologio, AHoldStopsTheClockButKeepsEnabled)
{
    ASSERT_TRUE(timer.IsRunning());
    timer.SetSospeso(true);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_FALSE(timer.IsRunning());
    // Nothing that the owner does while held starts the clock.
    timer.SetInterval(20);
    timer.SetFattoreVelocita(4);
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    EXPECT_FALSE(timer.IsRunning());
    // A tick called by hand still comes (the single step).
    timer.Tick();
    EXPECT_EQ(tick, 1);

    timer.SetSospeso(false);
    EXPECT_TRUE(timer.IsRunning());
}

TEST_F(Orologio, LiftingTheHoldLeavesATimerThatWasOffOff)
{
    timer.SetSospeso(true);
    timer.SetEnabled(false);
    timer.SetSospeso(false);
    EXPECT_FALSE(timer.IsRunning());
}

// A period that is no whole number of milliseconds is paced by hand; it must
// keep coming, tick after tick. No timing is asserted here (the running
// program's benchmark measures it), only that the clock re-arms itself.
TEST_F(Orologio, AFractionalPeriodKeepsTicking)
{
    timer.SetFattoreVelocita(4); // 2.5 ms
    QElapsedTimer limite;
    limite.start();
    QTimer sveglia;
    sveglia.start(5);
    while (tick < 20 && limite.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_GE(tick, 20);
    EXPECT_TRUE(timer.IsRunning());
}

// An error thrown by what a tick calls is reported as the program reports
// any error, and the clock keeps ticking.
TEST_F(Orologio, AnErrorInTheHandlerIsReportedAndTheTimerGoesOn)
{
    std::vector<std::string> segnalati;
    const TInstallaGestoreErrori cattura([&](const std::string& m) { segnalati.push_back(m); });
    std::vector<TComponent*> mittenti;
    timer.SetOnTimer([&](TComponent* mittente) {
        mittenti.push_back(mittente);
        throw EConvertError("'abc' non è un numero valido");
    });
    QElapsedTimer limite;
    limite.start();
    QTimer sveglia;
    sveglia.start(5);
    while (segnalati.size() < 2 && limite.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    timer.SetEnabled(false);

    ASSERT_GE(segnalati.size(), 2u);
    EXPECT_EQ(segnalati[0], "'abc' non è un numero valido");
    EXPECT_EQ(mittenti[0], &timer);
}

} // namespace
