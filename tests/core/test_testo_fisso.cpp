/*
 * Checks the fixed-point text of a double, padded on the left to a minimum width with a given
 * number of decimals. One parameterised test runs over a table of values covering rounding, very
 * large numbers and non-finite ones. A separate test switches the process locale to check that the
 * decimal separator stays a point.
 */
#include "core/testo_fisso.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

using namespace tarvelo;

namespace {

struct CasoTesto {
    const char* nome;
    double valore;
    int larghezza;
    int decimali;
    const char* atteso;
};

constexpr double Inf = std::numeric_limits<double>::infinity();

// Rounding works on 18 significant digits, with halves going away from zero: 0.125 gives 0.13,
// while 2.675 is stored just below the half and gives 2.67. From 2^120 on the text takes the
// exponent form, where sign, point and exponent use 8 characters and the width leaves the rest for
// digits, at least two: width 20 gives 12, width 14 gives 6, and width 7 still gives 2, so the
// text is 10 long.
const CasoTesto casi[] = {
    {"pi", 3.14159, 7, 2, "   3.14"},
    {"pi-negativo", -3.14159, 7, 2, "  -3.14"},
    {"piu-lungo-non-tagliato", 12345.678, 7, 2, "12345.68"},
    {"zero-largo-10", 0.0, 10, 2, "      0.00"},
    {"meta-per-eccesso", 0.125, 7, 2, "   0.13"},
    {"riporto-fino-alle-decine", 9.999, 7, 2, "  10.00"},
    {"memorizzato-sotto-la-meta", 2.675, 7, 2, "   2.67"},
    {"memorizzato-sopra-la-meta", 0.005, 7, 2, "   0.01"},
    {"memorizzato-sotto-1-005", 1.005, 7, 2, "   1.00"},
    // The stored value lies 4.5e-15 below 1000.005; at 18 digits it is the half.
    {"diciotto-cifre-poi-meta", 1000.005, 7, 2, "1000.01"},
    {"negativo-che-arrotonda-a-zero", -0.001, 7, 2, "  -0.00"},
    {"zero-negativo", -0.0, 7, 2, "  -0.00"},
    {"subnormale-negativo", -5e-324, 7, 2, "  -0.00"},
    {"tempo-primo-tick", 0.1, 7, 2, "   0.10"},
    {"tempo-cento-tick", 10.0, 7, 2, "  10.00"},
    {"energia", 2500.0, 10, 2, "   2500.00"},
    {"nessun-decimale", 2.5, 3, 0, "  3"},
    {"oltre-18-cifre-zeri", 1e20, 7, 2, "100000000000000000000.00"},
    {"diciotto-cifre-significative", 1.2345678901234569e23, 7, 2, "123456789012345686000000.00"},
    {"appena-sotto-2-alla-120", std::nextafter(0x1p120, 0.0), 7, 2, "1329227995784915730000000000000000000.00"},
    {"2-alla-120-esponente", 0x1p120, 7, 2, " 1.3E+0036"},
    {"esponente-largo-7", 1.26e40, 7, 2, " 1.3E+0040"},
    {"esponente-largo-10", 1.26e40, 10, 2, " 1.3E+0040"},
    {"esponente-negativo", -1.26e40, 10, 2, "-1.3E+0040"},
    {"esponente-riporto", 9.96e40, 10, 2, " 1.0E+0041"},
    {"esponente-12-cifre", 1.26e40, 20, 2, " 1.26000000000E+0040"},
    {"esponente-6-cifre", 1.26e40, 14, 2, " 1.26000E+0040"},
    {"nan", std::nan(""), 7, 2, "    Nan"},
    {"piu-infinito", Inf, 7, 2, "   +Inf"},
    {"meno-infinito", -Inf, 10, 2, "      -Inf"},
};

class TestoFissoCasi : public ::testing::TestWithParam<CasoTesto> {};

} // namespace

TEST_P(TestoFissoCasi, Text)
{
    const CasoTesto& c = GetParam();
    EXPECT_EQ(TestoFisso(c.valore, c.larghezza, c.decimali), c.atteso);
}

INSTANTIATE_TEST_SUITE_P(TestoFisso, TestoFissoCasi, ::testing::ValuesIn(casi),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // names must stay unique after the replacement.
                             std::string nome = info.param.nome;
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
    // setlocale returns null and changes nothing for a locale that is not installed; the first one
    // found is already in force when the loop ends.
    for (const char* l : locali)
        if ((trovato = std::setlocale(LC_ALL, l)) != nullptr)
            break;
    if (trovato == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma";
    const std::string testo = TestoFisso(1.5, 7, 2);
    // The locale belongs to the whole process, so it is put back before the check, for the tests
    // that follow.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(testo, "   1.50");
}
