// The start of a run set by hand: what lies under a point, a point turned
// into rounded polar fields, a disc kept in the box and off the other one.
#include "core/lezione/controlli.h"
#include "core/lezione/disposizione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace tarvelo;
using enum TCampo;

namespace {

// The initial texts: discs of radius 30 at (-100, 0) and (100, 0), at rest.
TValoriImpostazioni Iniziali()
{
    return {};
}

TValoriImpostazioni Con(std::initializer_list<std::pair<TCampo, double>> campi)
{
    TValoriImpostazioni v;
    for (const auto& [campo, valore] : campi)
        v[campo] = valore;
    return v;
}

::testing::AssertionResult Vicino(TPuntoMondo p, double x, double y, double tolleranza = 1e-9)
{
    if (std::fabs(p.X - x) <= tolleranza && std::fabs(p.Y - y) <= tolleranza)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.X << ", " << p.Y << "), expected (" << x << ", " << y << ")";
}

// A disc's place a run takes, and the discs apart.
bool Accettata(const TValoriImpostazioni& v)
{
    return !ControllaValori(v).has_value() && DischiSeparati(v);
}

} // namespace

TEST(Disposizione, TabGoesThroughEachDiscThenItsTipsAndOutAtEitherEnd)
{
    std::vector<TPresa> avanti;
    for (TPresa p = PresaSeguente(TPresa::Nessuna, false); p != TPresa::Nessuna; p = PresaSeguente(p, false))
        avanti.push_back(p);
    const std::vector<TPresa> ordine = {TPresa::Corpo1, TPresa::Velocita1, TPresa::Accelerazione1,
                                        TPresa::Corpo2, TPresa::Velocita2, TPresa::Accelerazione2};
    EXPECT_EQ(avanti, ordine);
    std::vector<TPresa> indietro;
    for (TPresa p = PresaSeguente(TPresa::Nessuna, true); p != TPresa::Nessuna; p = PresaSeguente(p, true))
        indietro.insert(indietro.begin(), p);
    EXPECT_EQ(indietro, ordine);
}

TEST(Disposizione, PointsStandWhereTheRunWillPutThem)
{
    const TValoriImpostazioni v = Con({{IntVel1, 50}, {AngVel1, 90}, {IntAcc2, 20}, {AngAcc2, 180}});
    EXPECT_TRUE(Vicino(PuntoPresa(v, TPresa::Corpo1), -100, 0));
    EXPECT_TRUE(Vicino(PuntoPresa(v, TPresa::Velocita1), -100, 50));
    EXPECT_TRUE(Vicino(PuntoPresa(v, TPresa::Accelerazione1), -100, 0));
    EXPECT_TRUE(Vicino(PuntoPresa(v, TPresa::Corpo2), 100, 0));
    EXPECT_TRUE(Vicino(PuntoPresa(v, TPresa::Accelerazione2), 80, 0));
    // A negative intensity points the other way, as the run's vector does.
    EXPECT_TRUE(Vicino(PuntoPresa(Con({{IntVel2, -30}}), TPresa::Velocita2), 70, 0));
}

struct CasoPresa {
    const char* nome;
    TValoriImpostazioni valori;
    TPuntoMondo punto;
    TPresa attesa;
};

class PresaIn_ : public ::testing::TestWithParam<CasoPresa> {};

TEST_P(PresaIn_, FindsWhatLiesUnderThePoint)
{
    const CasoPresa& c = GetParam();
    EXPECT_EQ(PresaIn(c.valori, c.punto, 8), c.attesa);
}

INSTANTIATE_TEST_SUITE_P(
    Disposizione, PresaIn_,
    ::testing::Values(
        // Anywhere inside a disc moves it: its centre too, with both arrows
        // of zero length there.
        CasoPresa{"at-rest-centre-moves-disc", Iniziali(), {-97, 3}, TPresa::Corpo1},
        CasoPresa{"at-rest-rest-of-disc-moves-it", Iniziali(), {-100, 12}, TPresa::Corpo1},
        CasoPresa{"disc-edge", Iniziali(), {-100, 29.5}, TPresa::Corpo1},
        CasoPresa{"outside-both", Iniziali(), {0, 0}, TPresa::Nessuna},
        CasoPresa{"just-outside-disc", Iniziali(), {-100, 38.5}, TPresa::Nessuna},
        CasoPresa{"other-disc", Iniziali(), {120, -10}, TPresa::Corpo2},
        CasoPresa{"moving-centre-moves-disc", Con({{IntVel1, 100}}), {-100, 0}, TPresa::Corpo1},
        // A short arrow whose tip the disc hides: on the tip, the disc.
        CasoPresa{"hidden-tip-moves-disc", Con({{IntVel1, 10}}), {-90, 0}, TPresa::Corpo1},
        // At rest, the arrows come out of handles beside the rim at their
        // angle (0°): the velocity's first, the acceleration's beyond it.
        CasoPresa{"velocity-handle", Iniziali(), {-61, 2}, TPresa::Velocita1},
        CasoPresa{"acceleration-handle", Iniziali(), {-50, -1}, TPresa::Accelerazione1},
        CasoPresa{"handle-not-from-inside-the-disc", Iniziali(), {-71, 0}, TPresa::Corpo1},
        CasoPresa{"handle-of-hidden-tip", Con({{IntVel1, 10}}), {-62, 0}, TPresa::Velocita1},
        CasoPresa{"tip-within-tolerance", Con({{IntVel1, 100}}), {6, 5}, TPresa::Velocita1},
        CasoPresa{"tip-beyond-tolerance", Con({{IntVel1, 100}}), {9, 0}, TPresa::Nessuna},
        // A visible tip is taken before the disc under it: the other disc,
        // or its own by the rim.
        CasoPresa{"tip-over-other-disc", Con({{IntVel1, 180}}), {82, 2}, TPresa::Velocita1},
        CasoPresa{"tip-over-own-rim", Con({{IntVel1, 32}}), {-73, 0}, TPresa::Velocita1},
        // A small disc is taken within the tolerance around it.
        CasoPresa{"small-disc-beside-centre", Con({{Raggio1, 6}}), {-100, 7}, TPresa::Corpo1},
        CasoPresa{"nearest-of-two-tips", Con({{IntVel1, 40}, {IntAcc1, 44}}), {-57, 0}, TPresa::Accelerazione1}),
    [](const ::testing::TestParamInfo<CasoPresa>& info) {
        std::string nome = info.param.nome;
        for (char& ch : nome)
            if (ch == '-')
                ch = '_';
        return nome;
    });

// Where a hidden tip's handle stands: outside the rim at the arrow's angle,
// in the box, off the other disc, the acceleration's clear of the velocity's.
TEST(Disposizione, AHiddenTipsHandleLiesBesideTheRimWhereTheHandCanReachIt)
{
    const struct {
        const char* nome;
        TValoriImpostazioni valori;
        TPresa presa;
        double x, y;
    } casi[] = {
        {"velocity-at-its-angle", Con({{AngVel1, 90}}), TPresa::Velocita1, -100, 38},
        {"acceleration-beyond-the-velocity", Iniziali(), TPresa::Accelerazione1, -100 + 49, 0},
        {"acceleration-at-its-own-angle", Con({{AngAcc1, 270}}), TPresa::Accelerazione1, -100, -38},
        // A negative intensity points the other way, as its arrow does.
        {"negative-short-arrow", Con({{IntVel2, -5}, {AngVel2, 0}}), TPresa::Velocita2, 100 - 38, 0},
        // Against the right wall, the handle goes the opposite way.
        {"by-the-wall", Con({{IntPos2, 220}}), TPresa::Velocita2, 220 - 38, 0},
        // Touching the other disc on that side: the opposite way too.
        {"by-the-other-disc", Con({{IntPos2, 40}, {AngPos2, 180}}), TPresa::Velocita1, -100 - 38, 0},
        // A visible tip is its own handle.
        {"visible-tip", Con({{IntAcc2, 50}, {AngAcc2, 90}}), TPresa::Accelerazione2, 100, 50},
    };
    for (const auto& c : casi) {
        EXPECT_TRUE(Vicino(ManigliaPresa(c.valori, c.presa), c.x, c.y)) << c.nome;
        // Whatever the set-up, the hand takes there what the handle stands for.
        EXPECT_EQ(PresaIn(c.valori, ManigliaPresa(c.valori, c.presa), 8), c.presa) << c.nome;
    }
    // The two handles of a body at rest never touch, whatever the angles.
    for (double angolo : {0.0, 45.0, 200.0}) {
        const TValoriImpostazioni v = Con({{AngVel1, angolo}, {AngAcc1, angolo + 3}});
        const TPuntoMondo a = ManigliaPresa(v, TPresa::Velocita1);
        const TPuntoMondo b = ManigliaPresa(v, TPresa::Accelerazione1);
        EXPECT_GE(std::hypot(a.X - b.X, a.Y - b.Y), 2 * RaggioManiglia) << angolo;
        EXPECT_TRUE(PuntaNascosta(v, TPresa::Velocita1));
    }
    EXPECT_FALSE(PuntaNascosta(Iniziali(), TPresa::Corpo1));
}

TEST(Disposizione, PolarFieldsAreRoundedToTheirStepAndNeverNegative)
{
    const struct {
        double dx, dy;
        TPassi passi;
        double intensita, angolo;
    } casi[] = {
        {3, 4, PassiFini, 5, 53},
        {0, -1, PassiFini, 1, 270},          // up on screen
        {-1, -0.001, PassiFini, 1, 180},     // -179.94° is 180°
        {150, -0.4, PassiFini, 150, 0},      // 359.85° comes round to 0°, not 360°
        {0, 0, PassiFini, 0, 0},
        {100, 100, PassiGrossi, 140, 45},    // 141.4 px at 45°
        {-10, 26, PassiGrossi, 30, 105},     // 27.9 px at 111.0°
        {2, -0.0001, PassiFini, 2, 0},
    };
    for (const auto& c : casi) {
        const TPolare p = PolareArrotondata(c.dx, c.dy, c.passi);
        EXPECT_EQ(p.intensita, c.intensita) << c.dx << "," << c.dy;
        EXPECT_EQ(p.angolo, c.angolo) << c.dx << "," << c.dy;
        // A field never shows "-0".
        EXPECT_FALSE(std::signbit(p.angolo)) << c.dx << "," << c.dy;
    }
}

TEST(Disposizione, ATipSetsItsVectorRoundedAndNothingElse)
{
    const TValoriImpostazioni prima = Iniziali();
    TValoriImpostazioni v = Trascina(prima, TPresa::Velocita1, {-100 + 150.3, -0.4}, PassiFini);
    EXPECT_EQ(v[IntVel1], 150);
    EXPECT_EQ(v[AngVel1], 0);
    v[IntVel1] = prima[IntVel1];
    v[AngVel1] = prima[AngVel1];
    EXPECT_EQ(v, prima);

    v = Trascina(prima, TPresa::Accelerazione2, {100, 23}, PassiGrossi);
    EXPECT_EQ(v[IntAcc2], 20);
    EXPECT_EQ(v[AngAcc2], 90);
    // A tip may go anywhere, out of the box too.
    v = Trascina(prima, TPresa::Velocita2, {100, -700}, PassiFini);
    EXPECT_EQ(v[IntVel2], 700);
    EXPECT_EQ(v[AngVel2], 270);
}

struct CasoDisco {
    const char* nome;
    TPresa presa;
    TPuntoMondo punto;
    TPassi passi;
    double x, y; // where its centre ends
    double tolleranza;
};

TEST(Disposizione, ADiscStaysInTheBoxAndOffTheOtherDisc)
{
    const CasoDisco casi[] = {
        {"free", TPresa::Corpo1, {-50.4, 20.2}, PassiFini, -50.4, 20.2, 1.0},
        {"free-coarse", TPresa::Corpo1, {-103, 4}, PassiGrossi, -100, 0, 1e-9},
        // Against a wall: the disc touches it, as a run allows.
        {"left-wall", TPresa::Corpo1, {-400, 0}, PassiFini, -220, 0, 1e-9},
        {"bottom-wall", TPresa::Corpo2, {100, 300}, PassiFini, 100, 170, 2.0},
        {"corner", TPresa::Corpo2, {400, -400}, PassiFini, 220, -170, 3.0},
        // Onto the other disc: set against it, on the side the pointer is.
        {"onto-other", TPresa::Corpo1, {90, 0}, PassiFini, 40, 0, 1e-9},
        {"onto-other-from-above", TPresa::Corpo1, {100, -10}, PassiFini, 100, -60, 2.0},
        // Right on its centre: on the side it came from.
        {"onto-other-centre", TPresa::Corpo1, {100, 0}, PassiFini, 40, 0, 1e-9},
        {"onto-other-coarse", TPresa::Corpo2, {-95, 5}, PassiGrossi, -57.6, 42.4, 12.0},
    };
    for (const CasoDisco& c : casi) {
        const TValoriImpostazioni v = Trascina(Iniziali(), c.presa, c.punto, c.passi);
        const auto [intensita, angolo] = CampiPresa(c.presa);
        EXPECT_TRUE(Vicino(PuntoPresa(v, c.presa), c.x, c.y, c.tolleranza)) << c.nome;
        EXPECT_TRUE(Accettata(v)) << c.nome;
        // Rounded to the step.
        EXPECT_EQ(std::fmod(v[intensita], c.passi.Lunghezza), 0) << c.nome;
        EXPECT_EQ(std::fmod(v[angolo], c.passi.Angolo), 0) << c.nome;
        EXPECT_GE(v[angolo], 0) << c.nome;
        EXPECT_LT(v[angolo], 360) << c.nome;
    }
}

TEST(Disposizione, ADiscThatFillsTheHeightOnlySlidesSideways)
{
    // |y| may be 1 px at most, and x no more than 1 px, with the other disc
    // on the right.
    const TValoriImpostazioni v =
        Con({{Raggio1, 199}, {IntPos1, 0}, {Raggio2, 20}, {IntPos2, 220}, {AngPos2, 0}});
    ASSERT_TRUE(Accettata(v));
    TValoriImpostazioni d = Trascina(v, TPresa::Corpo1, {-30, 150}, PassiFini);
    EXPECT_TRUE(Vicino(PuntoPresa(d, TPresa::Corpo1), -30, 0, 1.0));
    EXPECT_TRUE(Accettata(d));
    d = Trascina(v, TPresa::Corpo1, {200, 0}, PassiFini);
    EXPECT_TRUE(Vicino(PuntoPresa(d, TPresa::Corpo1), 1, 0, 1e-9));
    // Nowhere to go from nowhere.
    EXPECT_EQ(Trascina(v, TPresa::Corpo1, {NAN, 0}, PassiFini), v);
    EXPECT_EQ(Trascina(v, TPresa::Nessuna, {0, 0}, PassiFini), v);
}

TEST(Disposizione, AKeyAlwaysMovesOnAlongItsWayOrNotAtAll)
{
    const TValoriImpostazioni v = Iniziali();
    // Right by 1 px: 99 px at 180°.
    TValoriImpostazioni d = Sposta(v, TPresa::Corpo1, 1, 0);
    EXPECT_EQ(d[IntPos1], 99);
    EXPECT_EQ(d[AngPos1], 180);
    // Up by 1 px: the angle's smallest step, 1°, moves it 1.7 px.
    d = Sposta(v, TPresa::Corpo1, 0, -1);
    EXPECT_EQ(d[IntPos1], 100);
    EXPECT_EQ(d[AngPos1], 181);
    // A velocity pulled out of a body at rest.
    d = Sposta(v, TPresa::Velocita2, 0, 10);
    EXPECT_EQ(d[IntVel2], 10);
    EXPECT_EQ(d[AngVel2], 90);
    // Against the wall it stays.
    const TValoriImpostazioni muro = Con({{IntPos1, 220}});
    EXPECT_EQ(Sposta(muro, TPresa::Corpo1, -1, 0), muro);
    EXPECT_EQ(Sposta(muro, TPresa::Corpo1, -10, 0), muro);
    EXPECT_EQ(Sposta(muro, TPresa::Corpo1, 1, 0)[IntPos1], 219);
}

TEST(Disposizione, DescriptionsNameThePartAndItsValueAsTheLocaleWritesIt)
{
    const TValoriImpostazioni v = Con({{IntVel1, 150.5}, {AngVel1, 30}, {IntAcc2, 12}, {AngAcc2, 270}});
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    EXPECT_EQ(DescrizionePresa(v, TPresa::Corpo1, italiano), "Oggetto 1, posizione: 100 px, 180°");
    EXPECT_EQ(DescrizionePresa(v, TPresa::Velocita1, italiano), "Oggetto 1, velocità: 150,5 px/s, 30°");
    EXPECT_EQ(DescrizionePresa(v, TPresa::Velocita1, QLocale::c()), "Oggetto 1, velocità: 150.5 px/s, 30°");
    EXPECT_EQ(DescrizionePresa(v, TPresa::Accelerazione2, italiano), "Oggetto 2, accelerazione: 12 px/s², 270°");
    EXPECT_EQ(DescrizionePresa(v, TPresa::Nessuna, italiano), "");
    EXPECT_NE(SuggerimentoPresa(TPresa::Corpo2).find("oggetto 2"), std::string::npos);
    EXPECT_EQ(SuggerimentoPresa(TPresa::Nessuna), "");
    // A handle says the arrow comes out of it.
    EXPECT_NE(SuggerimentoPresa(TPresa::Accelerazione1, true).find("estrarre l'accelerazione dell'oggetto 1"),
              std::string::npos);
    EXPECT_EQ(SuggerimentoPresa(TPresa::Corpo1, true), SuggerimentoPresa(TPresa::Corpo1));
}
