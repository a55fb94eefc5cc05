#include "platform/lingua.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace tarvelo;

namespace {

// An environment of this test only.
struct TAmbiente {
    std::map<std::string, std::string> variabili;

    std::string operator()(const char* nome) const
    {
        const auto v = variabili.find(nome);
        return v != variabili.end() ? v->second : std::string();
    }
};

} // namespace

// As a command-line tool reads its language: LANGUAGE's list first, unless
// the locale is "C" or "POSIX"; then LC_ALL, LC_MESSAGES and LANG, the first
// one set; Italian for what has no translation.
TEST(Lingua, TheRunnerFollowsTheEnvironmentAsGettextDoes)
{
    const struct {
        const char* nome;
        std::map<std::string, std::string> ambiente;
        const char* attesa;
    } casi[] = {
        {"nothing set: the C locale", {}, "it"},
        {"LANG=C", {{"LANG", "C"}}, "it"},
        {"LANG=POSIX", {{"LANG", "POSIX"}}, "it"},
        {"LANG=C.UTF-8", {{"LANG", "C.UTF-8"}}, "it"},
        {"an English locale", {{"LANG", "en_US.UTF-8"}}, "en"},
        {"a British locale with a modifier", {{"LANG", "en_GB.ISO-8859-15@euro"}}, "en"},
        {"an Italian locale", {{"LANG", "it_IT.UTF-8"}}, "it"},
        {"a language without a translation", {{"LANG", "fr_FR.UTF-8"}}, "it"},
        {"LANGUAGE before LANG", {{"LANG", "it_IT.UTF-8"}, {"LANGUAGE", "en"}}, "en"},
        {"LANGUAGE with C.UTF-8", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "en_GB:en"}}, "en"},
        {"LANGUAGE ignored in the C locale", {{"LANG", "C"}, {"LANGUAGE", "en"}}, "it"},
        {"LANGUAGE ignored with no locale at all", {{"LANGUAGE", "en"}}, "it"},
        {"LANGUAGE ignored under LC_ALL=POSIX", {{"LC_ALL", "POSIX"}, {"LANGUAGE", "en"}, {"LANG", "en_US.UTF-8"}}, "it"},
        {"LANGUAGE's first language that has a translation", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:de:en:it"}}, "en"},
        {"Italian listed before English", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:it:en"}}, "it"},
        {"an empty LANGUAGE", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}}, "en"},
        {"LC_ALL before LC_MESSAGES", {{"LC_ALL", "it_IT.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, "it"},
        {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "it_IT.UTF-8"}}, "en"},
        {"LC_ALL=C before an English LANG", {{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, "it"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(ScegliLingua(PreferenzeDaAmbiente(TAmbiente{caso.ambiente})), QString::fromLatin1(caso.attesa));
    }
}

// The desktop gives its languages as tags, most wanted first.
TEST(Lingua, TheProgramTakesTheFirstDesktopLanguageItSpeaks)
{
    const struct {
        QStringList preferenze;
        const char* attesa;
    } casi[] = {
        {{"en-GB", "en"}, "en"},
        {{"de-DE", "de", "en-US"}, "en"},
        {{"de-DE", "it-IT", "en"}, "it"},
        {{"EN"}, "en"},
        {{"C"}, "it"},
        {{"fr"}, "it"},
        {{}, "it"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.preferenze.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(ScegliLingua(caso.preferenze), QString::fromLatin1(caso.attesa));
    }
}

TEST(Lingua, ItalianAndEveryBuiltInTranslation)
{
    EXPECT_EQ(LingueDisponibili(), (QStringList{"it", "en"}));
}

// Before the application object: the translation read directly, nothing
// installed, the text as written where there is none.
TEST(Lingua, ATextInALanguageWithoutInstallingIt)
{
    EXPECT_EQ(TraduciIn(QStringLiteral("en"), "Errori", "Errore sconosciuto"), QStringLiteral("Unknown error"));
    EXPECT_EQ(LinguaAttiva(), QStringLiteral("it"));
    EXPECT_EQ(QCoreApplication::translate("Errori", "Errore sconosciuto"), QStringLiteral("Errore sconosciuto"));
    for (const char* lingua : {"it", "fr", "C"})
        EXPECT_EQ(TraduciIn(QString::fromLatin1(lingua), "Errori", "Errore sconosciuto"),
                  QStringLiteral("Errore sconosciuto"))
            << lingua;
    EXPECT_EQ(TraduciIn(QStringLiteral("en"), "Errori", "un testo che nessuno traduce"),
              QStringLiteral("un testo che nessuno traduce"));
}

class LinguaImpostata : public ::testing::Test {
protected:
    void TearDown() override { ImpostaLingua(LinguaOriginale); }

    static QString Errore() { return QCoreApplication::translate("Errori", "Errore sconosciuto"); }
};

// Each choice replaces the one before; a language without a translation, or
// no language at all, gives the texts as they are written.
TEST_F(LinguaImpostata, AChoiceReplacesTheOneBefore)
{
    ASSERT_EQ(LinguaAttiva(), QStringLiteral("it"));
    EXPECT_EQ(Errore(), QStringLiteral("Errore sconosciuto"));

    EXPECT_EQ(ImpostaLingua(QStringLiteral("en_GB.UTF-8")), QStringLiteral("en"));
    EXPECT_EQ(LinguaAttiva(), QStringLiteral("en"));
    EXPECT_EQ(Errore(), QStringLiteral("Unknown error"));
    // Twice the same: still one translation in force.
    EXPECT_EQ(ImpostaLingua(QStringLiteral("en")), QStringLiteral("en"));
    EXPECT_EQ(Errore(), QStringLiteral("Unknown error"));

    for (const char* lingua : {"fr", "it", "C", ""}) {
        SCOPED_TRACE(lingua);
        ImpostaLingua(QStringLiteral("en"));
        EXPECT_EQ(ImpostaLingua(QString::fromLatin1(lingua)), QStringLiteral("it"));
        EXPECT_EQ(LinguaAttiva(), QStringLiteral("it"));
        EXPECT_EQ(Errore(), QStringLiteral("Errore sconosciuto"));
    }
}
