#include "core/fisica/memo.h"
#include "core/fisica/numeri.h"
#include "core/fisica/seno_coseno.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace tarvelo;

namespace {

// The same extended real to the last bit (the storage's padding aside); two
// NaNs count as the same when their bits are.
bool StessiBit(Esteso a, Esteso b)
{
    static_assert(std::numeric_limits<Esteso>::digits == 64);
    return std::memcmp(&a, &b, 10) == 0;
}

::testing::AssertionResult StessaCoppia(TCosenoSeno dato, TCosenoSeno atteso)
{
    if (StessiBit(dato.coseno, atteso.coseno) && StessiBit(dato.seno, atteso.seno))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << static_cast<double>(dato.coseno) << ", "
                                         << static_cast<double>(dato.seno) << "), expected ("
                                         << static_cast<double>(atteso.coseno) << ", "
                                         << static_cast<double>(atteso.seno) << ")";
}

} // namespace

// On the axes the pair is exact, zeros included: a zero sine has the sign of
// the angle, a zero cosine is always +0.
TEST(SenoCoseno, TheAxesAreExact)
{
    const struct {
        double gradi;
        Esteso coseno, seno;
    } casi[] = {
        {0.0, 1, 0.0L},      {-0.0, 1, -0.0L},    {90.0, 0.0L, 1},     {180.0, -1, 0.0L},
        {270.0, 0.0L, -1},   {360.0, 1, 0.0L},    {450.0, 0.0L, 1},    {540.0, -1, 0.0L},
        {-90.0, 0.0L, -1},   {-180.0, -1, -0.0L}, {-270.0, 0.0L, 1},   {-360.0, 1, -0.0L},
        {3600.0, 1, 0.0L},   {360.0 * 0x1p40, 1, 0.0L}, {-90.0 * 0x1p50, 1, -0.0L}, {90.0 * 0x1p60 + 0x1p13 * 90, 1, 0.0L},
    };
    for (const auto& c : casi)
        EXPECT_TRUE(StessaCoppia(CosenoSenoGradi(c.gradi), {c.coseno, c.seno})) << "angle " << c.gradi;
}

// Away from the axes the pair is what the functions give on the angle in
// radians, within what turning a large angle into radians itself costs.
TEST(SenoCoseno, AgreesWithTheFunctionsInRadians)
{
    for (double gradi = -725.0; gradi <= 725.0; gradi += 0.37) {
        const TCosenoSeno cs = CosenoSenoGradi(gradi);
        const Esteso theta = GradiInRad(gradi);
        EXPECT_NEAR(static_cast<double>(cs.coseno - std::cos(theta)), 0.0, 4e-18) << gradi;
        EXPECT_NEAR(static_cast<double>(cs.seno - std::sin(theta)), 0.0, 4e-18) << gradi;
    }
    // Within 45 degrees of 0 the angle is taken as it is: the same bits.
    for (double gradi : {0.3, -12.5, 44.999, 45.0, -45.0, 5e-324}) {
        const Esteso theta = GradiInRad(gradi);
        EXPECT_TRUE(StessaCoppia(CosenoSenoGradi(gradi), {std::cos(theta), std::sin(theta)})) << gradi;
    }
}

// A turn more or less, or the opposite angle, gives the same pair to the last
// bit (the sine negated); huge angles keep the pair on the unit circle, and an
// angle that is not a number gives none.
TEST(SenoCoseno, TurnsAndOppositeAnglesAndAnglesWithoutAPair)
{
    for (double gradi : {30.25, 123.5, -40.75, 200.125, 315.0, 89.5, 0x1p-10}) {
        const TCosenoSeno base = CosenoSenoGradi(gradi);
        for (int giri : {-3, -1, 1, 2, 1000})
            EXPECT_TRUE(StessaCoppia(CosenoSenoGradi(gradi + 360.0 * giri), base)) << gradi << " + " << giri << " turns";
        EXPECT_TRUE(StessaCoppia(CosenoSenoGradi(-gradi), {base.coseno, -base.seno})) << "-" << gradi;
    }
    for (double gradi : {1e300, -1e300, std::numeric_limits<double>::max(), 1e7 + 45.0}) {
        const TCosenoSeno cs = CosenoSenoGradi(gradi);
        EXPECT_NEAR(static_cast<double>(cs.coseno * cs.coseno + cs.seno * cs.seno), 1.0, 1e-15) << gradi;
    }
    for (double gradi : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
        const TCosenoSeno cs = CosenoSenoGradi(gradi);
        EXPECT_TRUE(std::isnan(cs.coseno) && std::isnan(cs.seno)) << gradi;
    }
}

// Far more angles than the memo has room for, many a single bit apart, asked
// for again in other orders: every answer must still be the pair of the angle
// asked for (as worked out with the memos off), never that of an angle that
// shared or took its place.
TEST(SenoCoseno, ManyAnglesInDifferentOrders)
{
    std::vector<double> angoli = {0.0, -0.0};
    for (int i = 0; i < 400; ++i) {
        const double a = -300.0 + i * 1.7;
        angoli.push_back(a);
        angoli.push_back(std::nextafter(a, 1000.0));
    }
    memo::Attiva(false);
    std::vector<TCosenoSeno> attese;
    for (double a : angoli)
        attese.push_back(CosenoSenoGradi(a));
    memo::Attiva(true);
    const auto verifica = [&](std::size_t i, const char* giro) {
        EXPECT_TRUE(StessaCoppia(CosenoSenoGradi(angoli[i]), attese[i])) << "angle " << angoli[i] << ", " << giro;
    };

    for (std::size_t i = 0; i < angoli.size(); ++i)
        verifica(i, "forward");
    for (std::size_t i = angoli.size(); i-- > 0;)
        verifica(i, "backward");
    // A few directions that come back often among many that do not.
    for (std::size_t i = 0; i < angoli.size(); ++i) {
        verifica(i, "mixed");
        verifica(i % 7, "recurring");
        verifica((i * 389) % angoli.size(), "scattered");
    }
}
