/*
 * Exercises StrToFloat on text read under a given locale. One helper compares parsed values, the
 * other demands an EConvertError with a fixed message, and the tables feed them a comma locale and
 * two point locales. The same text can thus be a number in one and refused in another, as 1,5 and
 * 1.5 are. The closing tests cover the call without a locale and the quoting in the message.
 */
#include "platform/conversione.h"
#include "platform/errori.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tarvelo;

namespace {

const QLocale Italiano(QLocale::Italian, QLocale::Italy);
const QLocale Inglese(QLocale::English, QLocale::UnitedStates);

struct Numero {
    const char* testo;
    double valore;
};

void VerificaNumeri(const QLocale& locale, std::initializer_list<Numero> casi)
{
    for (const Numero& caso : casi) {
        SCOPED_TRACE(caso.testo);
        // Equality is exact, with no tolerance: "2,5E-2" must give the very double the compiler
        // makes of 0.025.
        EXPECT_EQ(StrToFloat(QString::fromUtf8(caso.testo), locale), caso.valore);
    }
}

// Each rejected text must come back quoted exactly as typed.
void VerificaRifiuti(const QLocale& locale, std::initializer_list<const char*> testi)
{
    for (const char* testo : testi) {
        SCOPED_TRACE(testo);
        try {
            const double valore = StrToFloat(QString::fromUtf8(testo), locale);
            // A non-fatal failure, so the remaining texts are still tried; catching by hand lets
            // the message be compared too.
            ADD_FAILURE() << "accepted as " << valore;
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "\"" + std::string(testo) + "\" non è un numero valido");
        }
    }
}

} // namespace

TEST(StrToFloat, CommaLocaleReadsTheCommaAsDecimalSeparator)
{
    // The last entry is the largest finite double, which must not be mistaken for an overflow.
    VerificaNumeri(Italiano, {
                                 {"1,5", 1.5},
                                 {"-1,5", -1.5},
                                 {"+2,25", 2.25},
                                 {"30", 30},
                                 {"0", 0},
                                 {",5", 0.5},
                                 {"1,5e3", 1500},
                                 {"2,5E-2", 0.025},
                                 {"  12,75\t", 12.75},
                                 {"1,7976931348623157e308", 1.7976931348623157e308},
                             });
}

TEST(StrToFloat, CommaLocaleRejectsPointsGroupsAndNonNumbers)
{
    // "1.000" is refused outright, neither 1 nor 1000, since a point could mean either to the
    // typist.
    VerificaRifiuti(Italiano, {"", "   ", "abc", "1.5", "1.000", "1.000,5", "1,5x", "1 000", "--1", "1e", "0x10",
                               "nan", "NaN", "inf", "-INF", "Infinity", "1e400", "-1e400", " 1.5 "});
}

TEST(StrToFloat, PointLocaleReadsThePointAsDecimalSeparator)
{
    VerificaNumeri(Inglese, {{"1.5", 1.5}, {"-0.25", -0.25}, {"1.000", 1}, {"1e3", 1000}, {" 7 ", 7}});
    VerificaNumeri(QLocale::c(), {{"1.5", 1.5}, {"-3e-2", -0.03}});
}

TEST(StrToFloat, PointLocaleRejectsCommasAndNonNumbers)
{
    VerificaRifiuti(Inglese, {"", "1,5", "1,000", "1,000.5", "abc", "nan", "inf", "-inf", "1e400"});
    VerificaRifiuti(QLocale::c(), {"1,5", "nan", "1e400"});
}

TEST(StrToFloat, NeverReturnsNanOrInfinity)
{
    for (const char* testo : {"nan", "-nan", "+inf", "inf", "1e309", "-1e309"}) {
        // These texts hold no separator, so all three locales must refuse them alike.
        for (const QLocale& locale : {Italiano, Inglese, QLocale::c()})
            EXPECT_THROW(StrToFloat(QString::fromUtf8(testo), locale), EConvertError) << testo;
    }
}

TEST(StrToFloat, WithoutLocaleUsesTheDefaultOne)
{
    // A default-constructed QLocale copies the current default; it is taken before setDefault
    // changes that for the whole process, and put back at the end.
    const QLocale prima;
    QLocale::setDefault(Italiano);
    EXPECT_EQ(StrToFloat(QStringLiteral("1,5")), 1.5);
    EXPECT_THROW(StrToFloat(QStringLiteral("1.5")), EConvertError);
    QLocale::setDefault(Inglese);
    EXPECT_EQ(StrToFloat(QStringLiteral("1.5")), 1.5);
    QLocale::setDefault(prima);
}

TEST(StrToFloat, MessageKeepsTheTextAsTyped)
{
    // Non-ASCII, quotes and surrounding blanks come back unchanged.
    const QString testo = QStringLiteral(" \"più\" 3 ");
    try {
        StrToFloat(testo, Italiano);
        FAIL() << "accepted";
    } catch (const EConvertError& e) {
        EXPECT_EQ(QString::fromStdString(e.what()), QStringLiteral("\" \"più\" 3 \" non è un numero valido"));
    }
}
