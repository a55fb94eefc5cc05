// The graphs' history: every display tick of the run, whole, and what a plot
// draws of it.
#include "core/fisica/osservazione.h"
#include "core/lezione/storia_grafici.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace tarvelo;

namespace {
TOsservazione Osservazione(unsigned long long tick, double v1)
{
    TOsservazione o;
    o.Tick = tick;
    // The elapsed time of a program that ran before this run.
    o.Tempo = 1000 + 0.1 * static_cast<double>(tick);
    o.Corpo1.Velocita = v1;
    o.Corpo1.EnergiaCinetica = 1;
    o.Corpo2.EnergiaCinetica = 2;
    o.EnergiaCinetica = 3;
    o.EnergiaMolla = 4;
    o.EnergiaMeccanica = 7;
    o.QuantitaMotoX = -5;
    o.QuantitaMotoY = 6;
    o.Corpo2.Velocita = 8;
    return o;
}
} // namespace

// Time counts from the run's start, a tenth of a second per display tick.
TEST(StoriaGrafici, OnePointPerTickForEverySeriesAndNothingLeftAfterAStart)
{
    TStoriaGrafici storia;
    for (int i = 1; i <= 7000; ++i)
        storia.Osservazione(Osservazione(i, -2.5));
    EXPECT_EQ(storia.Punti(), 7000u);
    const struct {
        TSerie serie;
        double valore;
    } casi[] = {
        {TSerie::EnergiaCinetica1, 1}, {TSerie::EnergiaCinetica2, 2}, {TSerie::EnergiaCinetica, 3},
        {TSerie::EnergiaMolla, 4},     {TSerie::EnergiaMeccanica, 7}, {TSerie::QuantitaMotoX, -5},
        {TSerie::QuantitaMotoY, 6},
        // A speed is never negative, whatever the sign of the stored intensity.
        {TSerie::Velocita1, 2.5},      {TSerie::Velocita2, 8},
    };
    for (const auto& caso : casi) {
        ASSERT_EQ(storia.Valori(caso.serie).size(), 7000u);
        EXPECT_EQ(storia.Valori(caso.serie).back(), caso.valore) << static_cast<int>(caso.serie);
    }
    EXPECT_EQ(storia.Tempi().front(), 0.1);
    EXPECT_EQ(storia.Tempi()[2], 0.3);
    EXPECT_EQ(storia.Tempi().back(), 700);

    storia.AvvioCorsa();
    EXPECT_EQ(storia.Punti(), 0u);
    for (std::size_t i = 0; i < NumeroSerie; ++i)
        EXPECT_TRUE(storia.Valori(static_cast<TSerie>(i)).empty());
}

TEST(Decima, ASeriesThatFitsIsDrawnWhole)
{
    const std::vector<double> t{0, 1, 2, 3};
    const std::vector<double> v{5, -1, 7, 2};
    const auto punti = Decima(t, v, 2);
    ASSERT_EQ(punti.size(), 4u);
    EXPECT_EQ(punti[1], (TPuntoGrafico{1, -1}));
    EXPECT_TRUE(Decima({}, {}, 10).empty());
}

// Thinned, a long series keeps its ends, its peaks and the order of time.
TEST(Decima, ALongSeriesKeepsItsEndsItsPeaksAndItsOrder)
{
    std::vector<double> t;
    std::vector<double> v;
    for (int i = 0; i < 6000; ++i) {
        t.push_back(0.1 * i);
        v.push_back(std::sin(0.01 * i));
    }
    v[3001] = 40;  // a single-tick spike
    v[4500] = -40;
    const auto punti = Decima(t, v, 150);
    EXPECT_LE(punti.size(), 2u * 150 + 2);
    EXPECT_EQ(punti.front(), (TPuntoGrafico{t.front(), v.front()}));
    EXPECT_EQ(punti.back(), (TPuntoGrafico{t.back(), v.back()}));
    EXPECT_TRUE(std::is_sorted(punti.begin(), punti.end(),
                               [](const TPuntoGrafico& a, const TPuntoGrafico& b) { return a.T < b.T; }));
    const auto estremo = [&](double valore) {
        return std::any_of(punti.begin(), punti.end(), [valore](const TPuntoGrafico& p) { return p.V == valore; });
    };
    EXPECT_TRUE(estremo(40));
    EXPECT_TRUE(estremo(-40));
}

TEST(Decima, ANotANumberNeverHidesTheRealValues)
{
    std::vector<double> t(100);
    std::vector<double> v(100, 1.0);
    for (int i = 0; i < 100; ++i)
        t[static_cast<std::size_t>(i)] = i;
    v[1] = std::nan("");
    v[2] = 9;
    const auto punti = Decima(t, v, 2);
    EXPECT_TRUE(std::any_of(punti.begin(), punti.end(), [](const TPuntoGrafico& p) { return p.V == 9; }));
}
