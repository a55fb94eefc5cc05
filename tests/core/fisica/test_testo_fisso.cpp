/*
 * Checks the exact text that TestoFisso gives for a double, a width and a number of decimals. Each
 * table row runs as a test of its own, which compares the whole text, leading spaces included. A
 * separate test formats one number under a locale with a decimal comma.
 */
#include "core/fisica/testo_fisso.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

using namespace tarvelo;

namespace {

// The width is a minimum: shorter text is padded on the left, longer text is kept whole. The name
// must be unique, as it becomes the test's name.
struct CasoTesto {
    const char* nome;
    double valore;
    int larghezza;
    int decimali;
    const char* atteso;
};

constexpr double Inf = std::numeric_limits<double>::infinity();

// From 2^120 on the text takes the exponent form, where the width, not the decimals asked for,
// sets the digits: width - 9 after the point, at least one. So 14 wide gives 5, and 7 wide still
// gives one and runs to 10 characters.
const CasoTesto casi[] = {
    {"pi", 3.14159, 7, 2, "   3.14"},
    {"negative-pi", -3.14159, 7, 2, "  -3.14"},
    {"longer-not-cut", 12345.678, 7, 2, "12345.68"},
    {"zero-10-wide", 0.0, 10, 2, "      0.00"},
    {"half-rounded-up", 0.125, 7, 2, "   0.13"},
    {"carry-up-to-the-tens", 9.999, 7, 2, "  10.00"},
    {"stored-below-the-half", 2.675, 7, 2, "   2.67"},
    {"stored-above-the-half", 0.005, 7, 2, "   0.01"},
    {"stored-below-1-005", 1.005, 7, 2, "   1.00"},
    // The stored value lies 4.5e-15 below 1000.005; at 18 digits it is the half.
    {"eighteen-digits-then-half", 1000.005, 7, 2, "1000.01"},
    {"negative-rounding-to-zero", -0.001, 7, 2, "  -0.00"},
    {"negative-zero", -0.0, 7, 2, "  -0.00"},
    {"negative-subnormal", -5e-324, 7, 2, "  -0.00"},
    {"time-first-tick", 0.1, 7, 2, "   0.10"},
    {"time-hundred-ticks", 10.0, 7, 2, "  10.00"},
    {"energy", 2500.0, 10, 2, "   2500.00"},
    {"no-decimals", 2.5, 3, 0, "  3"},
    {"beyond-18-digits-zeros", 1e20, 7, 2, "100000000000000000000.00"},
    {"eighteen-significant-digits", 1.2345678901234569e23, 7, 2, "123456789012345686000000.00"},
    {"just-below-2-to-the-120", std::nextafter(0x1p120, 0.0), 7, 2, "1329227995784915730000000000000000000.00"},
    {"2-to-the-120-exponent", 0x1p120, 7, 2, " 1.3E+0036"},
    {"exponent-7-wide", 1.26e40, 7, 2, " 1.3E+0040"},
    {"exponent-10-wide", 1.26e40, 10, 2, " 1.3E+0040"},
    {"negative-exponent", -1.26e40, 10, 2, "-1.3E+0040"},
    {"exponent-carry", 9.96e40, 10, 2, " 1.0E+0041"},
    {"exponent-12-digits", 1.26e40, 20, 2, " 1.26000000000E+0040"},
    {"exponent-6-digits", 1.26e40, 14, 2, " 1.26000E+0040"},
    {"nan", std::nan(""), 7, 2, "    Nan"},
    {"plus-infinity", Inf, 7, 2, "   +Inf"},
    {"minus-infinity", -Inf, 10, 2, "      -Inf"},
};

class CasiTestoFisso : public ::testing::TestWithParam<CasoTesto> {};

} // namespace

TEST_P(CasiTestoFisso, Text)
{
    const CasoTesto& c = GetParam();
    EXPECT_EQ(TestoFisso(c.valore, c.larghezza, c.decimali), c.atteso);
}

INSTANTIATE_TEST_SUITE_P(TestoFisso, CasiTestoFisso, ::testing::ValuesIn(casi),
                         [](const auto& info) {
                             std::string nome = info.param.nome;
                             // GoogleTest accepts no hyphen in a parameter name, so "negative-pi"
                             // runs as "negative_pi".
                             for (char& c : nome)
                                 if (c == '-')
                                     c = '_';
                             return nome;
                         });

// The separator is "." in every locale; this machine may lack a comma locale.
TEST(TestoFisso, PointWhateverTheLocale)
{
    const char* locali[] = {"it_IT.UTF-8", "it_IT.utf8", "de_DE.UTF-8", "de_DE.utf8"};
    const char* trovato = nullptr;
    // A failed setlocale returns null and changes nothing, so the first success stays in force and
    // a skip leaves the locale untouched.
    for (const char* l : locali)
        if ((trovato = std::setlocale(LC_ALL, l)) != nullptr)
            break;
    if (trovato == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma";
    const std::string testo = TestoFisso(1.5, 7, 2);
    // The locale belongs to the whole process, so it goes back before later tests run.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(testo, "   1.50");
}
