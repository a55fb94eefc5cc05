// A run's history: one snapshot per display tick, the last part whole, the
// older part ever sparser within a bound, cut back when the run goes on from
// an earlier moment.
#include "core/lezione/storia_corsa.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tarvelo;

namespace {

TIstantanea AlTick(unsigned long long tick)
{
    TIstantanea s;
    s.Tick = tick;
    s.Osservazione.Tick = tick;
    return s;
}

std::vector<unsigned long long> Tick(const TStoriaCorsa& storia, unsigned long long da = 0,
                                     unsigned long long a = ~0ULL)
{
    std::vector<unsigned long long> t;
    storia.PerOgni(da, a, [&t](const TIstantanea& s) { t.push_back(s.Tick); });
    return t;
}

// A history of 30 recent ticks and at most 5 older ones, run from the load
// (tick 0) to tick n.
TStoriaCorsa Corsa(unsigned long long n)
{
    TStoriaCorsa storia(30, 5);
    for (unsigned long long t = 0; t <= n; ++t)
        storia.Aggiungi(AlTick(t));
    return storia;
}

} // namespace

TEST(StoriaCorsa, KeepsEveryTickUntilTheRecentPartIsFull)
{
    const TStoriaCorsa storia = Corsa(30);
    EXPECT_EQ(storia.Numero(), 31u);
    EXPECT_EQ(storia.Inizio().Tick, 0u);
    EXPECT_EQ(storia.Ultima().Tick, 30u);
    EXPECT_EQ(Tick(storia, 7, 10), (std::vector<unsigned long long>{7, 8, 9, 10}));
}

// Past the recent part, the older ticks are kept one a second, then ever
// sparser, and never more than the bound; the load stays, and the recent part
// stays whole.
TEST(StoriaCorsa, ThinsTheOlderTicksWithinItsBound)
{
    const struct {
        unsigned long long ultimo;
        std::vector<unsigned long long> antichi; // kept before the recent part
        unsigned long long passo;
    } casi[] = {
        {31, {0}, 10},
        {45, {0, 10}, 10},
        {70, {0, 10, 20, 30, 40}, 10},
        // A sixth older one would pass the bound: every other one goes.
        {80, {0, 20, 40}, 20},
        {200, {0, 40, 80, 120, 160}, 40},
        {1000, {0, 320, 640, 960}, 320},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.ultimo);
        const TStoriaCorsa storia = Corsa(caso.ultimo);
        std::vector<unsigned long long> attesi = caso.antichi;
        for (unsigned long long t = caso.ultimo - 29; t <= caso.ultimo; ++t)
            attesi.push_back(t);
        EXPECT_EQ(Tick(storia), attesi);
        EXPECT_EQ(storia.PassoAntichi(), caso.passo);
        EXPECT_LE(storia.Numero(), 35u);
    }
}

TEST(StoriaCorsa, FindsTheSnapshotKeptAtOrBeforeATick)
{
    const TStoriaCorsa storia = Corsa(200); // 0, 40, 80, 120, 160, then 171 to 200
    const struct {
        unsigned long long tick;
        unsigned long long finoA;
        long long precedente; // -1: none
    } casi[] = {
        {0, 0, -1}, {1, 0, 0}, {39, 0, 0}, {40, 40, 0}, {41, 40, 40}, {170, 160, 160},
        {171, 171, 160}, {185, 185, 184}, {200, 200, 199}, {5000, 200, 200},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.tick);
        ASSERT_NE(storia.FinoA(caso.tick), nullptr);
        EXPECT_EQ(storia.FinoA(caso.tick)->Tick, caso.finoA);
        const TIstantanea* precedente = storia.Precedente(caso.tick);
        EXPECT_EQ(precedente != nullptr ? static_cast<long long>(precedente->Tick) : -1, caso.precedente);
    }
    EXPECT_EQ(TStoriaCorsa().FinoA(3), nullptr);
}

// Going on from an earlier moment drops the later ones, in either part; the
// run then goes on from there, in order.
TEST(StoriaCorsa, ACutDropsWhatCameAfterAndTheRunGoesOnFromThere)
{
    TStoriaCorsa storia = Corsa(200);
    storia.TagliaDopo(185);
    EXPECT_EQ(storia.Ultima().Tick, 185u);
    EXPECT_EQ(storia.Numero(), 5u + 15u);

    storia.TagliaDopo(100);
    EXPECT_EQ(Tick(storia), (std::vector<unsigned long long>{0, 40, 80}));
    for (unsigned long long t = 81; t <= 140; ++t)
        storia.Aggiungi(AlTick(t));
    EXPECT_EQ(storia.Ultima().Tick, 140u);
    EXPECT_EQ(storia.FinoA(115)->Tick, 115u);
    EXPECT_EQ(Tick(storia, 0, 112), (std::vector<unsigned long long>{0, 40, 80, 111, 112}));
    EXPECT_LE(storia.Numero(), 35u);

    storia.TagliaDopo(0);
    EXPECT_EQ(Tick(storia), (std::vector<unsigned long long>{0}));
    storia.Svuota();
    EXPECT_TRUE(storia.Vuota());
    EXPECT_EQ(storia.PassoAntichi(), TStoriaCorsa::PassoAntichiIniziale);
}
