#include "core/fisica/numeri.h"
#include "core/fisica/seno_coseno.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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

// What the pair must be: the two functions called apart, on the angle turned
// to radians the one way the system does it.
::testing::AssertionResult ComeLeFunzioni(double gradi)
{
    const TCosenoSeno dato = CosenoSenoGradi(gradi);
    const Esteso theta = GradiInRad(gradi);
    const Esteso coseno = std::cos(theta);
    const Esteso seno = std::sin(theta);
    if (StessiBit(dato.coseno, coseno) && StessiBit(dato.seno, seno))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "angle " << gradi << ": (" << static_cast<double>(dato.coseno) << ", "
                                         << static_cast<double>(dato.seno) << "), expected ("
                                         << static_cast<double>(coseno) << ", " << static_cast<double>(seno) << ")";
}

TEST(SenoCoseno, SameAsTheFunctionsEvenInTheEdgeCases)
{
    const double angoli[] = {
        0.0, -0.0, 30.0, 45.0, 90.0, 180.0, 270.0, 360.0, 540.0, -40.0, 123.456,
        std::nextafter(90.0, 0.0), std::nextafter(90.0, 180.0),
        5e-324, -5e-324, 1e-300, 1e300, -1e300, std::numeric_limits<double>::max(),
        std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    // Twice: the first time the pair is worked out, the second it is remembered.
    for (int volta = 0; volta < 2; ++volta)
        for (double gradi : angoli)
            EXPECT_TRUE(ComeLeFunzioni(gradi)) << "pass " << volta;

    // -0 must not be taken for +0 (or the other way round), whichever came first.
    EXPECT_FALSE(std::signbit(CosenoSenoGradi(0.0).seno));
    EXPECT_TRUE(std::signbit(CosenoSenoGradi(-0.0).seno));
    EXPECT_FALSE(std::signbit(CosenoSenoGradi(0.0).seno));
    EXPECT_TRUE(std::isnan(CosenoSenoGradi(std::numeric_limits<double>::quiet_NaN()).coseno));
}

// Far more angles than the memo has room for, many a single bit apart, asked
// for again in other orders: every answer must still be the pair of the angle
// asked for, never that of an angle that shared or took its place.
TEST(SenoCoseno, ManyAnglesInDifferentOrders)
{
    std::vector<double> angoli;
    for (int i = 0; i < 400; ++i) {
        const double a = -300.0 + i * 1.7;
        angoli.push_back(a);
        angoli.push_back(std::nextafter(a, 1000.0));
    }
    const auto verifica = [&](std::size_t i, const char* giro) { EXPECT_TRUE(ComeLeFunzioni(angoli[i])) << giro; };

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

} // namespace
