/*
 * Checks the texts shown to the user with English in force: field names and units, refusals of
 * values and scenario files, system errors, and the titles and descriptions of the examples. The
 * language in force is shared state, set by the fixture before each test and put back after it.
 * Some tests switch it halfway; a text obtained before the switch keeps the language it was made
 * in. Refused scenarios go through a helper that turns the exception into its message for
 * comparison.
 */
#include "core/lezione/caricamento.h"
#include "core/lezione/campi.h"
#include "core/lezione/controlli.h"
#include "core/lezione/errore_sistema.h"
#include "core/lezione/esempi.h"
#include "core/lezione/scenario.h"

#include "platform/conversione.h"
#include "platform/lingua.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

using namespace tarvelo;

namespace {

// The lesson's texts with the English translation in force; Italian again
// after each test.
class Inglese : public ::testing::Test {
protected:
    // The fatal check keeps the test body from running when English could not be set.
    void SetUp() override { ASSERT_EQ(ImpostaLingua(QStringLiteral("en")), QStringLiteral("en")); }
    void TearDown() override { ImpostaLingua(LinguaOriginale); }
};

// Returns the refusal's message, copied before the exception goes away. An exception of an
// unrelated type is not caught and fails the test. An accepted text is recorded as a failure
// without stopping, and the empty string returned then fails the caller's comparison too.
std::string Rifiuto(const QByteArray& testo, const QString& nome = QStringLiteral("lezione.tarvelo"))
{
    try {
        LeggiScenarioDaTesto(testo, nome);
    } catch (const EScenarioNonValido& e) {
        return e.what();
    }
    ADD_FAILURE() << "accepted: " << testo.toStdString();
    return {};
}

const QByteArray Inizio = "{\n    \"formato\": \"tarvelo-scenario\",\n    \"versione\": 1,\n";

} // namespace

TEST_F(Inglese, AFieldIsNamedWithItsObjectAndItsUnit)
{
    EXPECT_EQ(NomeLeggibile(TCampo::Massa2), "Mass (Object 2)");
    EXPECT_EQ(NomeLeggibile(TCampo::CoeffElast1), "Elastic coefficient (Object 1)");
    EXPECT_EQ(NomeLeggibile(TCampo::LungMolla), "Spring rest length");
    EXPECT_EQ(NomeLeggibile(TCampo::CoeffElastPareti), "Elastic coefficient of the walls");
    EXPECT_EQ(EtichettaCampo(TCampo::IntVel1), "Velocity magnitude:");
    EXPECT_EQ(SimboloUnita(TUnita::Gradi), "degrees");
    EXPECT_EQ(SimboloUnita(TUnita::PxS2), "px/s²");
    // The table itself is the Italian source.
    EXPECT_EQ(Descrizione(TCampo::Massa2).Etichetta, "Massa:");
}

TEST_F(Inglese, ARefusedValueSaysWhatItNeeds)
{
    TContestoControlli contesto;
    const auto atteso = ControllaValore(TCampo::Massa1, -3, contesto);
    ASSERT_TRUE(atteso.has_value());
    EXPECT_EQ(MessaggioCampo(TCampo::Massa1, "-3", *atteso),
              "Mass (Object 1): \"-3\" is not acceptable: a mass greater than 0 is needed.");

    // The spring's limit depends on values already read, so the context gets the spring and both
    // masses first. With masses of 1 the expected 5000 equals 0.5 / 0.01², where 0.5 is 1·1 / (1 +
    // 1) and 0.01 s is the step.
    contesto.Letti.SetMolla(true);
    contesto.Letti[TCampo::Massa1] = 1;
    contesto.Letti[TCampo::Massa2] = 1;
    EXPECT_EQ(ControllaValore(TCampo::ConstMolla, 1e6, contesto),
              "the spring is too stiff for the 10 ms step: with these masses a constant less than 5000 is needed");
}

// The user's text goes in as it is, even where it looks like a placeholder,
// in either language.
TEST_F(Inglese, TextsThatLookLikePlaceholdersStayAsTheyAre)
{
    // Filling placeholders one after another would replace the %1 and %2 inside the user's text
    // with later arguments.
    EXPECT_EQ(MessaggioCampo(TCampo::Raggio1, "%1%2 %3", "x"), "Radius (Object 1): \"%1%2 %3\" is not acceptable: x.");
    EXPECT_EQ(Rifiuto("", QStringLiteral("%2 e %1.tarvelo")), "The scenario \"%2 e %1.tarvelo\" cannot be opened: the file is empty");
    ImpostaLingua(LinguaOriginale);
    EXPECT_EQ(MessaggioCampo(TCampo::Raggio1, "%1%2 %3", "x"), "Raggio (Oggetto 1): \"%1%2 %3\" non è accettabile: x.");
}

TEST_F(Inglese, AScenarioThatCannotBeReadSaysWhereAndWhy)
{
    const struct {
        QByteArray testo;
        const char* messaggio;
    } casi[] = {
        {Inizio + "    \"oggetto1\": {\n        \"massa\": \"50\"\n    }\n}",
         "The scenario \"lezione.tarvelo\" cannot be opened: key \"oggetto1.massa\" (line 5): a number is needed, not a "
         "text (remove the quotes around 50)"},
        {Inizio + "    \"oggetto1\": {\n        \"massa\": 0\n    }\n}",
         "The scenario \"lezione.tarvelo\" cannot be opened: key \"oggetto1.massa\" (line 5): a mass greater than 0 is "
         "needed, not 0"},
        {"ciao", "The scenario \"lezione.tarvelo\" cannot be opened: line 1, column 1: invalid value: ciao"},
        {"{\"versione\": 1}", "The scenario \"lezione.tarvelo\" cannot be opened: the key \"formato\" is missing: this "
                              "is not a Tarvelo scenario"},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(Rifiuto(caso.testo), caso.messaggio);
}

TEST_F(Inglese, SystemErrorsAndNumbers)
{
    EXPECT_EQ(DescriviErroreSistema(ENOSPC), "the disk is full");
    EXPECT_EQ(DescriviErroreSistema(99999), "system error 99999");
    try {
        StrToFloat(QStringLiteral("abc"), QLocale::c());
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "\"abc\" is not a valid number");
    }
}

// The examples keep their files in Italian; what they say to the class is in
// the language in force.
TEST_F(Inglese, AnExampleSpeaksTheLanguageInForce)
{
    const TScenario orbita = LeggiEsempio("orbita");
    EXPECT_EQ(orbita.Titolo, "Two discs in orbit");
    EXPECT_EQ(orbita.Descrizione, "Two equal discs attract each other and circle around one another.\nThe attraction is "
                                  "the centripetal force: the distance and the speeds stay constant.");
    ImpostaLingua(LinguaOriginale);
    // Read again after the switch, since orbita holds the English strings it was loaded with. The
    // values must not differ between the two.
    const TScenario originale = LeggiEsempio("orbita");
    EXPECT_EQ(originale.Titolo, "Due dischi in orbita");
    EXPECT_EQ(originale.Valori, orbita.Valori);
}

// A title or a description changed in an example's file, and not in the
// translation, would show Italian in an English lesson.
TEST_F(Inglese, EveryExampleHasItsTitleAndDescriptionInEnglish)
{
    for (const std::string& nome : NomiEsempi()) {
        SCOPED_TRACE(nome);
        const TScenario inglese = LeggiEsempio(nome);
        ImpostaLingua(LinguaOriginale);
        const TScenario italiano = LeggiEsempio(nome);
        // English again before the next round, whose first read must be the English one; otherwise
        // both reads would be Italian and the comparisons would fail.
        ImpostaLingua(QStringLiteral("en"));
        EXPECT_NE(inglese.Titolo, italiano.Titolo)
            << "add the title to src/core/lezione/esempi.cpp and translate it (README: translations)";
        EXPECT_NE(inglese.Descrizione, italiano.Descrizione)
            << "add the description to src/core/lezione/esempi.cpp and translate it (README: translations)";
    }
}
