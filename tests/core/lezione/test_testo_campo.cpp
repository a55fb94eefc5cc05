/*
 * Pins down the text a number gets in an input field, and that the text gives the number back. A
 * table fixes exact texts per locale, then pseudo-random doubles go through TestoCampo and
 * StrToFloat with the same locale. The last test checks the set of texts TestiCampi builds from
 * one set of values.
 */
#include "core/lezione/campi.h"
#include "core/lezione/testo_campo.h"

#include "platform/conversione.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

using namespace tarvelo;

TEST(TestoCampo, IsTheShortestTextOfTheLocaleWithoutGroups)
{
    struct Caso {
        const char* locale;
        double valore;
        const char* testo;
    };
    const Caso casi[] = {
        {"C", 0.1, "0.1"},
        {"it_IT", 0.1, "0,1"},
        {"it_IT", 1.0 / 3.0, "0,3333333333333333"},
        {"it_IT", 1234567.5, "1234567,5"},
        {"it_IT", 50, "50"},
        {"it_IT", -0.0, "0"},
        {"it_IT", 1e21, "1E+21"},
        {"de_CH", 2500.25, "2500.25"},
        // The locale's exponent would not read back: the digits in full.
        {"sv_SE", 1e21, "1000000000000000000000"},
        {"sv_SE", -2.5e-7, "\u22120,00000025"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.valore));
        EXPECT_EQ(TestoCampo(c.valore, QLocale(c.locale)).toStdString(), c.testo);
    }
}

// Opening a scenario must not change a number on its way into a field.
TEST(TestoCampo, ReadsBackToTheSameDoubleInEveryLocaleItCanBeTypedIn)
{
    // The fixed seed repeats the same cases on every run; the generator is not restarted between
    // locales, so each gets its own.
    std::mt19937_64 caso(7);
    for (const char* nome : {"C", "it_IT", "de_DE", "fr_FR", "de_CH", "sv_SE", "bn_BD"}) {
        SCOPED_TRACE(nome);
        const QLocale locale(nome);
        for (int i = 0; i < 2000; ++i) {
            const std::uint64_t bit = caso();
            double v = 0;
            std::memcpy(&v, &bit, sizeof v);
            // Half the cases as people type them: a few decimals.
            if (i % 2 == 0)
                v = std::round(std::ldexp(static_cast<double>(bit >> 12), -40)) / 100.0 - 20000;
            // Only the raw bit patterns of odd rounds can be NaN or infinite; even rounds lie
            // between -20000 and -19959.04.
            if (!std::isfinite(v))
                continue;
            const QString testo = TestoCampo(v, locale);
            double letto = 0;
            ASSERT_NO_THROW(letto = StrToFloat(testo, locale)) << testo.toStdString();
            // Exact equality, with no tolerance; -0.0 equals 0, so a zero may lose its sign.
            ASSERT_EQ(letto, v) << testo.toStdString();
        }
    }
}

TEST(TestoCampo, EveryNumericFieldHasItsTextAndCheckBoxesNone)
{
    TValoriImpostazioni valori;
    // One value differs from its default, so its text must come from valori and not from
    // TestoIniziale.
    valori[TCampo::Massa2] = 72.5;
    const auto testi = TestiCampi(valori, QLocale(QLocale::Italian, QLocale::Italy));
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        SCOPED_TRACE(std::string(d.Nome));
        const QString& testo = testi[static_cast<std::size_t>(d.Campo)];
        if (d.Casella)
            EXPECT_TRUE(testo.isEmpty());
        else if (d.Campo == TCampo::Massa2)
            EXPECT_EQ(testo.toStdString(), "72,5");
        else
            EXPECT_EQ(testo.toStdString(), d.TestoIniziale);
    }
}
