// The graphs' history: every display tick of the run, whole, the series
// worked out from what it keeps, and what a plot draws of it.
#include "aiuti.h"
#include "banco_sistema.h"

#include "core/fisica/osservazione.h"
#include "core/lezione/campi.h"
#include "core/lezione/storia_grafici.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace tarvelo;

namespace {

// Builds the observation for one tick with only body 1's signed velocity set. The other fields
// keep their defaults, so the velocity angle stays 0 and VelocitaX1 later reads back -2.5 with its
// sign.
TOsservazione Osservazione(unsigned long long tick, double v1)
{
    TOsservazione o;
    o.Tick = tick;
    // The elapsed time of a program that ran before this run.
    o.Tempo = 1000 + 0.1 * static_cast<double>(tick);
    o.Corpo1.Velocita = v1;
    return o;
}

::testing::AssertionResult Vicini(double calcolato, double atteso)
{
    // The tolerance is absolute near zero and relative for large figures: about 1e-9 when 0 is
    // expected, about 1e-6 when 1000 is. A NaN makes the comparison false, so it counts as a
    // mismatch.
    if (std::fabs(calcolato - atteso) <= 1e-9 * (1.0 + std::fabs(atteso)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << calcolato << " vs " << atteso;
}

} // namespace

// Time counts from the run's Avvia, a tenth of a second per display tick,
// the loaded state at 0.
TEST(StoriaGrafici, TimesCountFromAvviaAndAStartOrACutDropsPoints)
{
    TStoriaGrafici storia;
    // Both ends are included, so ticks 0 to 7000 give 7001 points and the last one falls at 700 s.
    for (unsigned long long i = 0; i <= 7000; ++i)
        storia.Osservazione(Osservazione(i, -2.5), 1, 1);
    EXPECT_EQ(storia.Punti(), 7001u);
    EXPECT_EQ(storia.Tempi().front(), 0.0);
    EXPECT_EQ(storia.Tempi()[1], 0.1);
    // These comparisons are exact. In doubles 3 * 0.1 is 0.30000000000000004, not 0.3, so times
    // got by multiplying by 0.1 or by adding it up would fail here; 3 / 10.0 gives 0.3.
    EXPECT_EQ(storia.Tempi()[3], 0.3);
    EXPECT_EQ(storia.Tempi().back(), 700);
    // The count includes the point at the time asked for: 0, 0.1, 0.2 and 0.3 make four.
    EXPECT_EQ(storia.PuntiFinoA(0.3), 4u);

    // The cut is given in seconds here, while TStoriaCorsa takes a tick. The point at 0.3 itself
    // survives as index 3, with its value intact.
    storia.TagliaDopo(0.3);
    EXPECT_EQ(storia.Punti(), 4u);
    EXPECT_EQ(storia.Valore(TSerie::VelocitaX1, 3), -2.5);
    storia.AvvioCorsa();
    EXPECT_EQ(storia.Punti(), 0u);
    EXPECT_TRUE(storia.Disegno(TSerie::EnergiaCinetica, 0, 150).empty());
}

// A run with a spring, an oblique collision and unequal masses: every series
// the history works out agrees with the figures the system itself shows.
TEST(StoriaGrafici, EverySeriesAgreesWithTheSystemsOwnFigures)
{
    prova::TBancoSistema banco;
    TValoriImpostazioni valori;
    using enum TCampo;
    valori[Massa1] = 30;
    valori[Massa2] = 70;
    valori[IntPos1] = 120;
    valori[AngPos1] = 180;
    valori[IntPos2] = 60;
    valori[AngPos2] = 20;
    valori[IntVel1] = 160;
    valori[AngVel1] = 10;
    valori[IntVel2] = 45;
    valori[AngVel2] = 250;
    valori[CoeffElast1] = 0.8;
    valori[CoeffElast2] = 0.6;
    valori.SetMolla(true);
    valori[ConstMolla] = valori[ConstMolla2] = 2;
    valori[LungMolla] = valori[LungMolla2] = 150;
    banco.Avvia(valori);

    // The loaded state is taken before the first Periodo, so it sits at index 0 and the 600
    // periods after it fill 1 to 600. Index and tick then match, which the failure message below
    // relies on.
    std::vector<TOsservazione> osservate{banco.sistema.Osserva()};
    for (int i = 0; i < 600; ++i)
        osservate.push_back(banco.Periodo());
    TStoriaGrafici storia;
    // The masses passed here must equal Massa1 and Massa2 above, since momenta, energies and the
    // centre of mass depend on them.
    for (const TOsservazione& o : osservate)
        storia.Osservazione(o, 30, 70);

    using FAtteso = std::function<double(const TOsservazione&)>;
    // Each row pairs a series with the figure read straight from the observation. Velocity
    // components are checked through the system's own momentum divided by the mass, which avoids
    // repeating the intensity and angle sum under test. Speeds take the absolute value because the
    // stored velocity is signed.
    const struct {
        TSerie serie;
        FAtteso atteso;
    } casi[] = {
        {TSerie::EnergiaCinetica1, [](const TOsservazione& o) { return o.Corpo1.EnergiaCinetica; }},
        {TSerie::EnergiaCinetica2, [](const TOsservazione& o) { return o.Corpo2.EnergiaCinetica; }},
        {TSerie::EnergiaCinetica, [](const TOsservazione& o) { return o.EnergiaCinetica; }},
        {TSerie::EnergiaMolla, [](const TOsservazione& o) { return o.EnergiaMolla; }},
        {TSerie::EnergiaMeccanica, [](const TOsservazione& o) { return o.EnergiaMeccanica; }},
        {TSerie::QuantitaMotoX, [](const TOsservazione& o) { return o.QuantitaMotoX; }},
        {TSerie::QuantitaMotoY, [](const TOsservazione& o) { return o.QuantitaMotoY; }},
        {TSerie::Velocita1, [](const TOsservazione& o) { return std::fabs(o.Corpo1.Velocita); }},
        {TSerie::Velocita2, [](const TOsservazione& o) { return std::fabs(o.Corpo2.Velocita); }},
        {TSerie::VelocitaX1, [](const TOsservazione& o) { return o.Corpo1.QuantitaMotoX / 30; }},
        {TSerie::VelocitaY1, [](const TOsservazione& o) { return o.Corpo1.QuantitaMotoY / 30; }},
        {TSerie::VelocitaX2, [](const TOsservazione& o) { return o.Corpo2.QuantitaMotoX / 70; }},
        {TSerie::VelocitaY2, [](const TOsservazione& o) { return o.Corpo2.QuantitaMotoY / 70; }},
        {TSerie::QuantitaMotoX1, [](const TOsservazione& o) { return o.Corpo1.QuantitaMotoX; }},
        {TSerie::QuantitaMotoY1, [](const TOsservazione& o) { return o.Corpo1.QuantitaMotoY; }},
        {TSerie::QuantitaMotoX2, [](const TOsservazione& o) { return o.Corpo2.QuantitaMotoX; }},
        {TSerie::QuantitaMotoY2, [](const TOsservazione& o) { return o.Corpo2.QuantitaMotoY; }},
        {TSerie::X1, [](const TOsservazione& o) { return o.Corpo1.X; }},
        {TSerie::Y1, [](const TOsservazione& o) { return o.Corpo1.Y; }},
        {TSerie::X2, [](const TOsservazione& o) { return o.Corpo2.X; }},
        {TSerie::Y2, [](const TOsservazione& o) { return o.Corpo2.Y; }},
        {TSerie::CmX, [](const TOsservazione& o) { return o.CmX; }},
        {TSerie::CmY, [](const TOsservazione& o) { return o.CmY; }},
    };
    // A series added to the enumeration without a row here stops the build instead of going
    // unchecked.
    static_assert(std::size(casi) == NumeroSerie);
    // An ASSERT, because the loops below index the history by positions in osservate.
    ASSERT_EQ(storia.Punti(), osservate.size());
    // ASSERT_TRUE ends the test at the first mismatch, as one wrong series could otherwise print
    // 601 failures.
    for (const auto& caso : casi)
        for (std::size_t i = 0; i < osservate.size(); ++i)
            ASSERT_TRUE(Vicini(storia.Valore(caso.serie, i), caso.atteso(osservate[i])))
                << "series " << static_cast<int>(caso.serie) << " at tick " << i;
    // The run did what the test means: they met, and the spring worked.
    EXPECT_NE(storia.Valore(TSerie::EnergiaMolla, 300), storia.Valore(TSerie::EnergiaMolla, 0));
    EXPECT_NE(storia.Valore(TSerie::VelocitaX2, 600), storia.Valore(TSerie::VelocitaX2, 0));
}

// Head-on along x, elastic: v_y stays exactly 0, vₓ changes sign, the
// components of the momenta add up to a total that a collision keeps.
struct CasoFrontale {
    // Label of the case, used to build the test's name.
    const char* nome;
    double massa1;
    double massa2;
    double vx1Dopo; // px/s, after the collision, before any wall
    double vx2Dopo;
};

// Holds no state of its own; it only gives the test its CasoFrontale parameter.
class Frontale : public ::testing::TestWithParam<CasoFrontale> {};

// Runs the collision for one pair of masses: records the loaded state and 15 periods, checks the
// conserved quantities at each point, then the velocities at the last one.
TEST_P(Frontale, SignedXComponentsAndAFlatY)
{
    const CasoFrontale& c = GetParam();
    prova::TBancoSistema banco;
    TValoriImpostazioni valori;
    using enum TCampo;
    valori[Massa1] = c.massa1;
    valori[Massa2] = c.massa2;
    valori[IntPos1] = 100;
    valori[AngPos1] = 180;
    valori[IntPos2] = 0;
    valori[AngPos2] = 0;
    valori[IntVel1] = 100;
    valori[AngVel1] = 0;
    valori[IntVel2] = 0;
    banco.Avvia(valori);
    TStoriaGrafici storia;
    // Recorded before any Periodo, so point 0 holds the velocities as set and gives the total
    // momentum the later points are held to.
    storia.Osservazione(banco.sistema.Osserva(), c.massa1, c.massa2);
    // They meet at 0.4 s; body 2 is at the wall no sooner than 1.9 s.
    for (int i = 0; i < 15; ++i)
        storia.Osservazione(banco.Periodo(), c.massa1, c.massa2);

    const double totale = storia.Valore(TSerie::QuantitaMotoX, 0);
    // Body 2 starts at rest, so the whole momentum is body 1's: 100 * 20 = 2000 for the heavy
    // target.
    EXPECT_EQ(totale, 100 * c.massa1);
    EXPECT_EQ(storia.Valore(TSerie::VelocitaX1, 0), 100);
    for (std::size_t i = 0; i < storia.Punti(); ++i) {
        // Exact on purpose: even the residue of about 1e-16 that the sine of pi leaves in doubles
        // would fail. A body thrown back must still show a vertical component of exactly 0.
        EXPECT_EQ(storia.Valore(TSerie::VelocitaY1, i), 0) << i;
        EXPECT_EQ(storia.Valore(TSerie::VelocitaY2, i), 0) << i;
        EXPECT_EQ(storia.Valore(TSerie::QuantitaMotoY, i), 0) << i;
        // The two products are rounded separately after the collision, so their sum is compared
        // within the tolerance.
        EXPECT_TRUE(Vicini(storia.Valore(TSerie::QuantitaMotoX1, i) + storia.Valore(TSerie::QuantitaMotoX2, i), totale)) << i;
    }
    const std::size_t ultimo = storia.Punti() - 1;
    EXPECT_TRUE(Vicini(storia.Valore(TSerie::VelocitaX1, ultimo), c.vx1Dopo));
    EXPECT_TRUE(Vicini(storia.Valore(TSerie::VelocitaX2, ultimo), c.vx2Dopo));
    // The speed drops the sign that VelocitaX1 keeps: the heavy target sends body 1 back at -50,
    // and its speed is 50.
    EXPECT_TRUE(Vicini(storia.Valore(TSerie::Velocita1, ultimo), std::fabs(c.vx1Dopo)));
}

// The expected velocities follow from the elastic formulas, 100 * (m1 - m2) / (m1 + m2) for body 1
// and 100 * 2 * m1 / (m1 + m2) for body 2. With 20 and 60 that gives 100 * -40 / 80 = -50 and 100
// * 40 / 80 = 50.
INSTANTIATE_TEST_SUITE_P(StoriaGrafici, Frontale,
                         ::testing::Values(CasoFrontale{"equal-masses", 50, 50, 0, 100},
                                           CasoFrontale{"heavy-target", 20, 60, -50, 50},
                                           CasoFrontale{"light-target", 60, 20, 50, 150}),
                         [](const ::testing::TestParamInfo<CasoFrontale>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and the labels contain hyphens.
                             return prova::NomeCaso(info.param.nome);
                         });

// The stored velocity is a signed intensity and an angle: its components
// carry the sign, the speed never does.
TEST(StoriaGrafici, VelocityComponentsFromIntensityAndAngle)
{
    // Covers a negative intensity, which reverses the direction without touching the angle, and an
    // angle over a full turn: 450 degrees must act as 90.
    const struct {
        double intensita, angolo;
        double vx, vy;
    } casi[] = {
        {150, 0, 150, 0}, {150, 180, -150, 0}, {-10, 0, -10, 0}, {10, 90, 0, 10},
        {10, 450, 0, 10}, {10, 270, 0, -10},   {20, 30, 10 * std::sqrt(3.0), 10},
    };
    for (const auto& c : casi) {
        TStoriaGrafici storia;
        TOsservazione o;
        o.Corpo2.Velocita = c.intensita;
        o.Corpo2.AngoloVelocita = c.angolo;
        // Body 2 weighs 4, hence the factors below: momentum 4 * vx, and kinetic energy 4 / 2 *
        // v², which is 800 at intensity 20.
        storia.Osservazione(o, 1, 4);
        const std::string caso = std::to_string(c.intensita) + " at " + std::to_string(c.angolo);
        EXPECT_TRUE(Vicini(storia.Valore(TSerie::VelocitaX2, 0), c.vx)) << caso;
        EXPECT_TRUE(Vicini(storia.Valore(TSerie::VelocitaY2, 0), c.vy)) << caso;
        EXPECT_TRUE(Vicini(storia.Valore(TSerie::QuantitaMotoX2, 0), 4 * c.vx)) << caso;
        EXPECT_TRUE(Vicini(storia.Valore(TSerie::Velocita2, 0), std::fabs(c.intensita))) << caso;
        EXPECT_TRUE(Vicini(storia.Valore(TSerie::EnergiaCinetica2, 0), 2 * c.intensita * c.intensita)) << caso;
    }
}

// Masses 20 and 60 at (−100, 0) and (100, 20): the centre is three quarters
// of the way to body 2.
TEST(StoriaGrafici, TheCentreOfMassWeighsThePositions)
{
    TStoriaGrafici storia;
    TOsservazione o;
    o.Corpo1.X = -100;
    o.Corpo2.X = 100;
    o.Corpo2.Y = 20;
    // Body 1's Y stays at its default and counts as 0: x is (20 * -100 + 60 * 100) / 80 = 50 and y
    // is 60 * 20 / 80 = 15.
    storia.Osservazione(o, 20, 60);
    EXPECT_EQ(storia.Valore(TSerie::CmX, 0), 50);
    EXPECT_EQ(storia.Valore(TSerie::CmY, 0), 15);
    EXPECT_EQ(storia.Valore(TSerie::X1, 0), -100);
    EXPECT_EQ(storia.Valore(TSerie::Y2, 0), 20);
}

TEST(StoriaGrafici, TheNearestPointToATime)
{
    TStoriaGrafici storia;
    for (unsigned long long i = 0; i <= 10; ++i)
        storia.Osservazione(Osservazione(i, 1), 1, 1);
    // Here n is how many points, from the first, may be chosen. With 5 the last candidate is index
    // 4 at 0.4 s, so 0.9 gives 4 although the history holds a point at 0.9. The halfway case is a
    // true tie, since 0.25 is equally far from the doubles 0.2 and 0.3. No points, or a time that
    // is NaN, gives no index at all.
    const struct {
        const char* nome;
        double tempo;
        std::size_t n;
        std::optional<std::size_t> atteso;
    } casi[] = {
        {"before-the-start", -3, 11, 0},
        {"on-a-tick", 0.3, 11, 3},
        {"nearer-the-later", 0.38, 11, 4},
        {"nearer-the-earlier", 0.32, 11, 3},
        {"halfway-takes-the-earlier", 0.25, 11, 2},
        {"past-the-end", 99, 11, 10},
        {"past-the-points-shown", 0.9, 5, 4},
        {"no-points", 0.5, 0, std::nullopt},
        {"not-a-number", std::nan(""), 11, std::nullopt},
    };
    for (const auto& c : casi)
        EXPECT_EQ(storia.PuntoVicino(c.tempo, c.n), c.atteso) << c.nome;
}

TEST(Decima, ASeriesThatFitsIsDrawnWhole)
{
    const std::vector<double> t{0, 1, 2, 3};
    const std::vector<double> v{5, -1, 7, 2};
    // Four points come back whole for a last argument of 2, so that argument is not a plain
    // maximum of points; the long series below allows twice its value plus 2.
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
    // One point wide and off any multiple of 40, like the dip at 4500: keeping every fortieth of
    // the 6000 points, which is 150 in all, would miss both.
    v[3001] = 40;  // a single-tick spike
    v[4500] = -40;
    const auto punti = Decima(t, v, 150);
    EXPECT_LE(punti.size(), 2u * 150 + 2);
    EXPECT_EQ(punti.front(), (TPuntoGrafico{t.front(), v.front()}));
    EXPECT_EQ(punti.back(), (TPuntoGrafico{t.back(), v.back()}));
    // The strict comparison lets two neighbours share a time but rejects any step backwards.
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
    // The NaN comes just before the peak. Each comparison with NaN is false, so a running maximum
    // that took it as its value would never give way to the 9.
    v[1] = std::nan("");
    v[2] = 9;
    const auto punti = Decima(t, v, 2);
    EXPECT_TRUE(std::any_of(punti.begin(), punti.end(), [](const TPuntoGrafico& p) { return p.V == 9; }));
}

// A history's plot of a worked-out series is the thinning of its values, up
// to the points asked for.
TEST(Decima, AHistorysDrawingThinsTheWorkedOutValues)
{
    TStoriaGrafici storia;
    std::vector<double> valori;
    for (unsigned long long i = 0; i < 2000; ++i) {
        TOsservazione o = Osservazione(i, 0);
        o.Corpo1.X = std::sin(0.05 * static_cast<double>(i)) * 100;
        storia.Osservazione(o, 1, 3);
        // Masses 1 and 3 with body 2 at x = 0 put the centre at X1 / 4, and dividing by 4 is exact
        // here.
        valori.push_back(o.Corpo1.X / 4);
    }
    // Only the first 1500 of the 2000 points are passed on both sides, so a drawing touched by the
    // later ones would differ.
    const std::span<const double> tempi(storia.Tempi().data(), 1500);
    // Compared exactly, point by point: Disegno must select the same times and values as Decima
    // run on the series worked out by hand.
    EXPECT_EQ(storia.Disegno(TSerie::CmX, 1500, 100), Decima(tempi, std::span<const double>(valori.data(), 1500), 100));
}
