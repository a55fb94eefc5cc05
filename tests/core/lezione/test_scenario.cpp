/*
 * Checks how a lesson is turned into JSON text, read back and kept on disk, with both good and bad
 * input. Lezione() supplies a scenario full of difficult numbers; TestoScenario writes it,
 * LeggiScenarioDaTesto reads it, and StessiValori compares the fields bit by bit. Refused texts go
 * through Rifiuto, which hands the exception's message to a table of cases. Failed saves follow a
 * fixed order: save an old lesson, prepare the obstacle, list the folder, try to save, lift the
 * obstacle, then compare. Cases that the process or system cannot set up are skipped with a
 * reason.
 */
#include "../cartella_protetta.h"
#include "../limite_file.h"
#include "aiuti.h"

#include "core/lezione/campi.h"
#include "core/lezione/errore_sistema.h"
#include "core/lezione/scenario.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

using namespace tarvelo;

namespace {

// Compares the stored bytes and not the values, so 0.0 and -0.0 differ and a NaN equals an
// identical NaN; == would say the opposite in both cases.
bool StessoDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

::testing::AssertionResult StessiValori(const TValoriImpostazioni& a, const TValoriImpostazioni& b)
{
    // The spring's switch is read through Molla() and not by a TCampo index, so the loop over the
    // fields would not notice a difference in it.
    if (a.Molla() != b.Molla())
        return ::testing::AssertionFailure() << "spring switch " << a.Molla() << " vs " << b.Molla();
    // Goes through the whole table, including the fields that are not loaded from a file. The
    // second body's copies of the spring are therefore compared too, and the first difference ends
    // the check with the field's name.
    for (const TDescrizioneCampo& d : CampiImpostazione())
        if (!StessoDouble(a[d.Campo], b[d.Campo]))
            return ::testing::AssertionFailure() << d.Nome << ": " << a[d.Campo] << " vs " << b[d.Campo];
    return ::testing::AssertionSuccess();
}

// A lesson with awkward numbers wherever a field allows them.
TScenario Lezione()
{
    // A new TScenario already holds the initial values. The walls' coefficient is not set below
    // and stays at 1, which TheWallsCoefficientIsWrittenOnlyWhenNotOne needs for its first check.
    TScenario s;
    // Quotes and a backslash must be escaped in JSON, and the accented quotation marks take more
    // than one byte in UTF-8. The title has to stay on one line, or the lesson would be refused.
    s.Titolo = "Urto «obliquo» di masse uguali: \"prova\" \\ 1";
    // Unlike the title, the description may hold a line end and a tab. Both must be written as
    // escapes, because the reader refuses raw control characters inside quotes.
    s.Descrizione = "Le traiettorie dopo l'urto formano un angolo retto.\nOsserva il centro di massa:\tnon devia.";
    TValoriImpostazioni& v = s.Valori;
    using enum TCampo;
    // The double just below 30: a writer with too few digits would give 30 and lose the last bit.
    // The case truncated-in-a-number also searches the written text for the beginning of this
    // number.
    v[Raggio1] = 29.999999999999996;
    v[Massa1] = 1.0 / 3.0;
    v[IntPos1] = 100.1; // apart from body 2, near the centre
    v[AngPos1] = -1e-300;
    // Needs 17 significant digits to come back as the same double.
    v[IntVel1] = 123456789.12345679;
    v[AngVel1] = 359.99999999999994;
    // The smallest positive double, a subnormal. It must be read as a number, while 1e-400, which
    // would become zero, is refused as out of range.
    v[IntAcc1] = 5e-324;
    // The largest finite double; anything that rounds above it would overflow on reading.
    v[AngAcc1] = 1.7976931348623157e308;
    v[CoeffElast1] = 0.7;
    // The smallest normal double, on the border with the subnormals.
    v[AttVisc1] = 2.2250738585072014e-308;
    v[Raggio2] = 12.5;
    v[Massa2] = 1e300;
    v[IntPos2] = -0.3;
    // This is 2^53 + 1, which no double can hold: the literal itself becomes 9007199254740992. The
    // round trip must keep that double, not the digits typed here.
    v[AngPos2] = 9007199254740993.0;
    v[IntVel2] = -7;
    v[AngVel2] = 1e21;
    v[IntAcc2] = 98.1;
    v[AngAcc2] = 90;
    v[CoeffElast2] = 0;
    v[AttVisc2] = 0.5;
    v[AccVerso2] = -3.14159;
    v[AccVerso1] = 1e-7;
    v.SetMolla(true);
    v[LungMolla] = 150.25;
    // The reader refuses a spring too stiff for the masses, and body 1 has a mass of only a third.
    // Raising this constant or lowering the masses can make the whole lesson unreadable.
    v[ConstMolla] = 0.01;
    // The copies for body 2 have no key in the file and are filled from body 1's spring on
    // reading. They must equal the two values above, or the lesson would not compare equal after a
    // round trip.
    v[LungMolla2] = 150.25;
    v[ConstMolla2] = 0.01;
    return s;
}

QByteArray Testo(const char* testo)
{
    // This constructor copies the bytes up to the first NUL, so a caller may pass the c_str() of a
    // string that goes away later. A text with NULs inside needs the constructor that takes a
    // length.
    return QByteArray(testo);
}

// The message of a refused text, or a failure when it is not refused.
std::string Rifiuto(const QByteArray& testo)
{
    // Only EScenarioNonValido counts as a refusal. An exception of another type leaves this
    // function and fails the test that called it.
    try {
        LeggiScenarioDaTesto(testo, QStringLiteral("lezione.tarvelo"));
    } catch (const EScenarioNonValido& e) {
        return e.what();
    }
    // Does not stop the test: the empty string returned next also fails the caller's check of how
    // the message begins.
    ADD_FAILURE() << "accepted";
    return {};
}

} // namespace

// The dotted keys are what ties the table of fields to the sections of the file, so a repeated or
// badly formed one would make two fields share a place or leave one without a section.
TEST(Scenario, EveryLoadedFieldHasItsOwnKeyInASection)
{
    std::set<std::string_view> chiavi;
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        // Fields that are not loaded must have an empty key. They are left out before the
        // insertion below, where a second empty key would look like a duplicate.
        if (!d.Caricato) {
            EXPECT_TRUE(d.Chiave.empty()) << d.Nome << ": a copy of body 1's spring is not kept";
            continue;
        }
        // insert gives false in second when the key is already in the set, so this catches two
        // fields that would be read from the same place.
        EXPECT_TRUE(chiavi.insert(d.Chiave).second) << d.Chiave;
        const auto punto = d.Chiave.find('.');
        // Must stop the test: with npos the substr below would return the whole key as the
        // section, and punto + 1 would wrap round to 0.
        ASSERT_NE(punto, std::string_view::npos) << d.Chiave;
        const std::string_view sezione = d.Chiave.substr(0, punto);
        // A new section in the table has to be added here as well.
        EXPECT_TRUE(sezione == "oggetto1" || sezione == "oggetto2" || sezione == "molla" || sezione == "pareti")
            << d.Chiave;
        // Exactly one dot is allowed. For "molla.costante" the first is at 5, and the search from
        // 6 must find no other.
        EXPECT_EQ(d.Chiave.find('.', punto + 1), std::string_view::npos) << d.Chiave;
    }
}

TEST(Scenario, ReadsBackWhatItWrote)
{
    const TScenario scritto = Lezione();
    // The second argument is the name used in error messages; when the text is good, its value
    // does not matter here.
    const TScenario letto = LeggiScenarioDaTesto(TestoScenario(scritto), QStringLiteral("x"));
    EXPECT_EQ(letto.Titolo, scritto.Titolo);
    EXPECT_EQ(letto.Descrizione, scritto.Descrizione);
    // Compared by bits, because a value that came back one unit off in its last place would still
    // look the same when printed with few digits.
    EXPECT_TRUE(StessiValori(letto.Valori, scritto.Valori));
}

// Random bit patterns cover the shortest-text writer and the reader far
// beyond the numbers people type; an Italian locale must not leak a comma.
TEST(Scenario, EveryFiniteDoubleReadsBackBitForBit)
{
    // setlocale returns a pointer to storage that a later call may overwrite, so the name is
    // copied before the locale changes.
    const std::string prima = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "it_IT.UTF-8");
    // A default QLocale takes the default in force at this moment, so it must be built before
    // setDefault below.
    const QLocale localePrima;
    // Qt keeps its default locale apart from the C library's. Both are set to Italian, so a comma
    // could be noticed whichever of the two a conversion went through.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));

    // The seed is fixed and the standard defines this generator's sequence exactly, so a failure
    // comes back with the same numbers on every run.
    std::mt19937_64 caso(20240611);
    TScenario s;
    int provati = 0;
    // Counts the values really tried, not the draws: patterns skipped below do not use up any of
    // the 5000.
    while (provati < 5000) {
        std::uint64_t bit = caso();
        double v = 0;
        // Copies the 64 bits as they are, so every sign, exponent and mantissa can come up,
        // subnormals included. Converting the integer would give only large whole numbers.
        std::memcpy(&v, &bit, sizeof v);
        // About one pattern in 2048 has all its exponent bits set and is an infinity or a NaN,
        // which JSON has no number for. The two zeros are left out as well.
        if (!std::isfinite(v) || v == 0)
            continue;
        s.Valori[TCampo::AngVel1] = v;
        // Shifting by 11 leaves 53 bits, which a double holds exactly; scaling by 2^-53 gives a
        // number from 0 up to but not including 1, and then an angle below 360. For bit = 2^63
        // this is 2^52, then 0.5, then 180.
        s.Valori[TCampo::AngAcc2] = std::ldexp(static_cast<double>(bit >> 11), -53) * 360;
        const QByteArray testo = TestoScenario(s);
        const TScenario letto = LeggiScenarioDaTesto(testo, QStringLiteral("x"));
        // Prints in hexadecimal on failure, which shows the exact bits where a decimal could round
        // two neighbours to the same text.
        ASSERT_TRUE(StessoDouble(letto.Valori[TCampo::AngVel1], v)) << std::hexfloat << v;
        ASSERT_TRUE(StessoDouble(letto.Valori[TCampo::AngAcc2], s.Valori[TCampo::AngAcc2]))
            << std::hexfloat << s.Valori[TCampo::AngAcc2];
        ++provati;
    }
    // Written while the Italian locale is still in force, so it has to come before the locales are
    // restored. Reading back alone would not show a comma that writer and reader agreed on.
    const QByteArray decimale = TestoScenario([] {
        TScenario t;
        t.Valori[TCampo::IntVel1] = 0.5;
        return t;
    }());
    EXPECT_TRUE(decimale.contains("\"intensita_velocita\": 0.5")) << decimale.toStdString();

    // Both settings belong to the whole process and would otherwise reach the tests that run after
    // this one.
    QLocale::setDefault(localePrima);
    std::setlocale(LC_ALL, prima.c_str());
}

TEST(Scenario, MissingKeysTakeTheInitialValuesAndTheSpringCopiesFollowBody1)
{
    // The format and the version are the two keys that cannot be left out; the table of refusals
    // has a case for each one missing.
    const TScenario minimo =
        LeggiScenarioDaTesto(Testo(R"({"formato": "tarvelo-scenario", "versione": 1})"), QStringLiteral("x"));
    EXPECT_EQ(minimo.Titolo, "");
    EXPECT_EQ(minimo.Descrizione, "");
    // Also shows that the spring's switch and body 2's copies start from the same values as a new
    // TValoriImpostazioni.
    EXPECT_TRUE(StessiValori(minimo.Valori, TValoriImpostazioni()));

    // The version is written 1.0 here and must count as the whole number 1, while 1.5 is refused.
    // The spring appears once in the file and must reach both bodies.
    const TScenario molla = LeggiScenarioDaTesto(
        Testo(R"({"formato": "tarvelo-scenario", "versione": 1.0,
                  "molla": {"attiva": true, "costante": 80, "lunghezza_scarica": 120},
                  "oggetto2": {"massa": 70}})"),
        QStringLiteral("x"));
    EXPECT_TRUE(molla.Valori.Molla());
    EXPECT_EQ(molla.Valori[TCampo::ConstMolla], 80);
    EXPECT_EQ(molla.Valori[TCampo::ConstMolla2], 80);
    EXPECT_EQ(molla.Valori[TCampo::LungMolla], 120);
    EXPECT_EQ(molla.Valori[TCampo::LungMolla2], 120);
    // A section with one key changes that field alone: body 2 gets 70, while body 1, which has no
    // section, keeps its initial mass of 50.
    EXPECT_EQ(molla.Valori[TCampo::Massa2], 70);
    EXPECT_EQ(molla.Valori[TCampo::Massa1], 50);
}

// The walls' coefficient: absent it is 1, from 0 to 1 it is read, and
// anything else is refused with the key named.
TEST(Scenario, TheWallsCoefficientIsReadFromZeroToOne)
{
    struct Caso {
        const char* nome;
        const char* pareti; // the "pareti" section, or nothing
        // Also chooses the branch: a value means that the text must be accepted and give this
        // number, nullopt that it must be refused.
        std::optional<double> letto;
        const char* nelMessaggio;
    };
    // Both ends, 0 and 1, are accepted. The last three rows go wrong in different places: the type
    // of the value, the name of the key, and the section itself.
    const Caso casi[] = {
        {"absent", nullptr, 1, ""},
        {"empty_section", "{}", 1, ""},
        {"zero", R"({"coefficiente_elastico": 0})", 0, ""},
        {"half", R"({"coefficiente_elastico": 0.5})", 0.5, ""},
        {"one", R"({"coefficiente_elastico": 1})", 1, ""},
        {"above_one", R"({"coefficiente_elastico": 1.5})", std::nullopt, "da 0 a 1"},
        {"negative", R"({"coefficiente_elastico": -0.1})", std::nullopt, "da 0 a 1"},
        {"a_text", R"({"coefficiente_elastico": "x"})", std::nullopt, "serve un numero"},
        {"unknown_key", R"({"coefficiente": 0.5})", std::nullopt, "chiave sconosciuta"},
        {"not_a_section", "0.5", std::nullopt, "serve un oggetto"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The object is left open so that the section can be added. The row "half" ends as
        // {"formato": "tarvelo-scenario", "versione": 1, "pareti": {"coefficiente_elastico":
        // 0.5}}.
        std::string testo = R"({"formato": "tarvelo-scenario", "versione": 1)";
        // A null pointer leaves the key out altogether, which is a different input from the empty
        // section "{}" even though both must give 1.
        if (c.pareti != nullptr)
            testo += std::string(R"(, "pareti": )") + c.pareti;
        testo += "}";
        if (c.letto) {
            const TScenario s = LeggiScenarioDaTesto(Testo(testo.c_str()), QStringLiteral("x"));
            EXPECT_EQ(s.Valori[TCampo::CoeffElastPareti], *c.letto);
            continue;
        }
        try {
            LeggiScenarioDaTesto(Testo(testo.c_str()), QStringLiteral("x"));
            ADD_FAILURE() << "accepted";
        } catch (const EScenarioNonValido& e) {
            const std::string messaggio = e.what();
            // Holds whether the message names the section alone, as for "not_a_section", or a key
            // inside it.
            EXPECT_NE(messaggio.find("pareti"), std::string::npos) << messaggio;
            EXPECT_NE(messaggio.find(c.nelMessaggio), std::string::npos) << messaggio;
        }
    }
}

// Walls that lose nothing are not written, so a lesson saved with them is
// the file it was before the walls had a coefficient; any other value is.
TEST(Scenario, TheWallsCoefficientIsWrittenOnlyWhenNotOne)
{
    TScenario s = Lezione();
    const QByteArray elastiche = TestoScenario(s);
    // Searches the whole text, title and description included, so the word must not appear in the
    // texts of Lezione() either.
    EXPECT_FALSE(elastiche.contains("pareti")) << elastiche.toStdString();
    // 0 is the value most easily taken for "not given"; it must be written, since a file without
    // the key reads back as 1.
    for (const double e : {0.0, 0.8}) {
        s.Valori[TCampo::CoeffElastPareti] = e;
        const QByteArray testo = TestoScenario(s);
        EXPECT_TRUE(testo.contains("\"pareti\": {")) << testo.toStdString();
        EXPECT_EQ(LeggiScenarioDaTesto(testo, QStringLiteral("x")).Valori[TCampo::CoeffElastPareti], e);
    }
}

// A key written with escapes is the same key to the parser, so it is the
// same key to the check of repeated keys too.
TEST(Scenario, KeysWithEscapesAreReadAsTheParserReadsThem)
{
    // In a raw string the backslash sequence stays as six characters, so it is the JSON reader,
    // not the C++ compiler, that turns it into an "a" and makes the key "massa".
    const TScenario s = LeggiScenarioDaTesto(
        Testo(R"({"formato": "tarvelo-scenario", "versione": 1, "oggetto1": {"m\u0061ssa": 40}})"), QStringLiteral("x"));
    EXPECT_EQ(s.Valori[TCampo::Massa1], 40);
}

namespace {

// One text that must be refused, with the pieces its message must contain. The name also becomes
// part of the test's name, through prova::NomeCaso.
struct CasoRifiuto {
    const char* nome;
    // Bytes with a length, not a C string, because the UTF-16 case has NULs inside.
    QByteArray testo;
    std::vector<std::string> nelMessaggio;
};

// GoogleTest finds this through the type's namespace, so it must stay beside the type. Without it
// a failure would show the parameter as raw bytes instead of its name.
void PrintTo(const CasoRifiuto& c, std::ostream* os)
{
    *os << c.nome;
}

// Repeats pezzo volte times; zero or less gives an empty text.
QByteArray Ripetuto(const char* pezzo, int volte)
{
    QByteArray r;
    for (int i = 0; i < volte; ++i)
        r += pezzo;
    return r;
}

// A valid file, cut at the first occurrence of segno (kept).
QByteArray TroncatoDopo(const char* segno)
{
    // The mark must occur in the text of Lezione(). If it did not, indexOf would give -1 and the
    // cut would fall near the start of the file, at the mark's length less one, so changing the
    // lesson's numbers means checking the marks too.
    const QByteArray intero = TestoScenario(Lezione());
    return intero.left(intero.indexOf(segno) + qsizetype(std::strlen(segno)));
}

const QByteArray Inizio = "{\n    \"formato\": \"tarvelo-scenario\",\n    \"versione\": 1,\n";

class FileNonValido : public ::testing::TestWithParam<CasoRifiuto> {};

} // namespace

// Every refusal is one line that names the file and says where and what.
TEST_P(FileNonValido, IsRefusedWithOneLineNamingTheFileAndThePlace)
{
    const CasoRifiuto& c = GetParam();
    const std::string messaggio = Rifiuto(c.testo);
    // Rifiuto passes "lezione.tarvelo" as the file's name. An accepted text gives an empty
    // message, which fails here too.
    EXPECT_TRUE(messaggio.starts_with("Lo scenario \"lezione.tarvelo\" non si può aprire: ")) << messaggio;
    EXPECT_EQ(messaggio.find('\n'), std::string::npos) << messaggio;
    // Each piece is searched for on its own, so their order and the words between them are free to
    // change.
    for (const std::string& parte : c.nelMessaggio)
        EXPECT_NE(messaggio.find(parte), std::string::npos) << messaggio << "\n  lacks: " << parte;
}

// Columns count from 1. In the case of .5, four blanks and "oggetto1" reach column 14, the colon,
// blank and brace 17, "massa" 24, the colon and blank 26, so the point stands in column 27. The
// two size cases are made of blanks yet must be refused for their size, not as empty or
// unfinished. The UTF-16 case gives its length, 6, because the bytes include NULs.
INSTANTIATE_TEST_SUITE_P(
    Scenario, FileNonValido,
    ::testing::Values(
        CasoRifiuto{"empty", "", {"il file è vuoto"}},
        CasoRifiuto{"only-blanks", " \n\t\n", {"il file è vuoto"}},
        CasoRifiuto{"truncated-in-a-key", TroncatoDopo("\"intensita_pos"), {"finisce a metà"}},
        CasoRifiuto{"truncated-in-a-number", TroncatoDopo("\"raggio\": 29.99"), {"finisce a metà"}},
        CasoRifiuto{"truncated-in-true", TroncatoDopo("\"attiva\": tr"), {"finisce a metà"}},
        CasoRifiuto{"truncated-after-a-comma", TroncatoDopo("\"formato\": \"tarvelo-scenario\","), {"finisce a metà"}},
        CasoRifiuto{"truncated-before-the-last-brace", TestoScenario(Lezione()).chopped(2), {"finisce a metà"}},
        CasoRifiuto{"byte-order-mark", "\xEF\xBB\xBF" + Inizio + "}", {"BOM"}},
        CasoRifiuto{"utf16", QByteArray("\xFF\xFE{\0\"\0", 6), {"UTF-16"}},
        CasoRifiuto{"invalid-utf8-in-the-title", Inizio + "    \"titolo\": \"caff\xC3\x28\"\n}", {"riga 4, colonna 20", "UTF-8"}},
        CasoRifiuto{"overlong-utf8", Inizio + "    \"titolo\": \"\xC0\xAF\"\n}", {"riga 4", "UTF-8"}},
        CasoRifiuto{"utf8-surrogate", Inizio + "    \"titolo\": \"\xED\xA0\x80\"\n}", {"riga 4", "UTF-8"}},
        CasoRifiuto{"nested-10000-deep", Inizio + "    \"titolo\": " + Ripetuto("[", 10000) + Ripetuto("]", 10000) + "\n}",
                    {"riga 4", "troppi livelli"}},
        CasoRifiuto{"number-as-text", Inizio + "    \"oggetto1\": {\n        \"massa\": \"50\"\n    }\n}",
                    {"chiave \"oggetto1.massa\" (riga 5)", "serve un numero, non un testo", "togli le virgolette"}},
        CasoRifiuto{"nan", Inizio + "    \"oggetto1\": {\"massa\": NaN}\n}", {"riga 4", "NaN e Infinity", "(trovato NaN)"}},
        CasoRifiuto{"infinity", Inizio + "    \"molla\": {\"costante\": Infinity}\n}", {"riga 4", "(trovato Infinity)"}},
        CasoRifiuto{"minus-infinity", Inizio + "    \"molla\": {\"costante\": -Infinity}\n}", {"(trovato -Infinity)"}},
        CasoRifiuto{"overflow", Inizio + "    \"oggetto2\": {\"massa\": 1e999}\n}", {"riga 4", "1e999", "fuori dall'intervallo"}},
        CasoRifiuto{"negative-overflow", Inizio + "    \"oggetto2\": {\"massa\": -1e999}\n}", {"-1e999", "fuori dall'intervallo"}},
        CasoRifiuto{"underflow", Inizio + "    \"oggetto2\": {\"massa\": 1e-400}\n}", {"1e-400", "fuori dall'intervallo"}},
        CasoRifiuto{"duplicate-top-key", Inizio + "    \"titolo\": \"a\",\n    \"titolo\": \"b\"\n}",
                    {"riga 5", "la chiave \"titolo\" compare due volte"}},
        CasoRifiuto{"duplicate-field", Inizio + "    \"oggetto1\": {\n        \"massa\": 1,\n        \"massa\": 2\n    }\n}",
                    {"riga 6", "la chiave \"oggetto1.massa\" compare due volte"}},
        CasoRifiuto{"duplicate-through-an-escape", Inizio + "    \"oggetto1\": {\"massa\": 1, \"m\\u0061ssa\": 2}\n}",
                    {"riga 4", "\"oggetto1.massa\" compare due volte"}},
        CasoRifiuto{"duplicate-deep-inside", Inizio + "    \"x\": [{\"a\": 1, \"a\": 2}]\n}", {"riga 4", "\"a\" compare due volte"}},
        // The toolkit's parser lets these through; JSON does not.
        CasoRifiuto{"unknown-escape", Inizio + "    \"titolo\": \"a\\qb\"\n}", {"riga 4, colonna 17", "sequenza con \\ non valida"}},
        CasoRifiuto{"lone-surrogate", Inizio + "    \"titolo\": \"\\ud800x\"\n}", {"riga 4", "sequenza con \\ non valida"}},
        CasoRifiuto{"line-end-inside-quotes", Inizio + "    \"titolo\": \"a\nb\"\n}", {"riga 4, colonna 17", "caratteri di controllo"}},
        CasoRifiuto{"tab-inside-quotes", Inizio + "    \"titolo\": \"a\tb\"\n}", {"riga 4", "caratteri di controllo"}},
        CasoRifiuto{"number-without-integer-part", Inizio + "    \"oggetto1\": {\"massa\": .5}\n}", {"riga 4, colonna 27", "non ammette: .5"}},
        CasoRifiuto{"number-ending-in-a-point", Inizio + "    \"oggetto1\": {\"massa\": 5.}\n}", {"riga 4", "non ammette: 5."}},
        CasoRifiuto{"two-megabytes-of-blanks", QByteArray(2 * 1024 * 1024, ' '), {"supera 1 MB"}},
        CasoRifiuto{"just-over-one-megabyte", Inizio + QByteArray(1024 * 1024, ' ') + "}", {"supera 1 MB"}},
        CasoRifiuto{"unknown-top-key", Inizio + "    \"colore\": \"rosso\"\n}", {"chiave \"colore\" (riga 4): chiave sconosciuta"}},
        CasoRifiuto{"unknown-section", Inizio + "    \"oggetto3\": {}\n}", {"chiave \"oggetto3\" (riga 4): chiave sconosciuta"}},
        CasoRifiuto{"unknown-field", Inizio + "    \"oggetto1\": {\n        \"masa\": 40\n    }\n}",
                    {"chiave \"oggetto1.masa\" (riga 5): chiave sconosciuta"}},
        CasoRifiuto{"copy-of-the-spring-is-not-a-key", Inizio + "    \"oggetto2\": {\"costante\": 40}\n}",
                    {"\"oggetto2.costante\"", "chiave sconosciuta"}},
        CasoRifiuto{"control-characters-in-a-key", Inizio + "    \"a\\nb\\u0001\": 1\n}", {"chiave \"a?b?\" (riga 4)"}},
        CasoRifiuto{"boolean-for-a-number", Inizio + "    \"oggetto2\": {\"raggio\": true}\n}",
                    {"chiave \"oggetto2.raggio\" (riga 4): serve un numero, non true"}},
        CasoRifiuto{"null-for-a-number", Inizio + "    \"oggetto2\": {\"raggio\": null}\n}", {"serve un numero, non null"}},
        CasoRifiuto{"number-for-the-switch", Inizio + "    \"molla\": {\"attiva\": 1}\n}",
                    {"chiave \"molla.attiva\" (riga 4): serve true o false, non un numero"}},
        CasoRifiuto{"list-for-a-section", Inizio + "    \"oggetto1\": [50]\n}", {"chiave \"oggetto1\" (riga 4): serve un oggetto { }, non un elenco [ ]"}},
        CasoRifiuto{"number-for-the-title", Inizio + "    \"titolo\": 5\n}", {"chiave \"titolo\" (riga 4): serve un testo, non un numero"}},
        CasoRifiuto{"title-on-two-lines", Inizio + "    \"titolo\": \"a\\nb\"\n}", {"chiave \"titolo\" (riga 4)", "una riga sola"}},
        CasoRifiuto{"control-character-in-the-description", Inizio + "    \"descrizione\": \"a\\u0007\"\n}",
                    {"chiave \"descrizione\"", "controllo"}},
        CasoRifiuto{"newer-version", "{\"formato\": \"tarvelo-scenario\", \"versione\": 2, \"scia\": true}",
                    {"versione 2", "più recente", "aggiorna Tarvelo"}},
        CasoRifiuto{"version-zero", "{\"formato\": \"tarvelo-scenario\", \"versione\": 0}", {"chiave \"versione\" (riga 1)", "intero"}},
        CasoRifiuto{"fractional-version", "{\"formato\": \"tarvelo-scenario\", \"versione\": 1.5}", {"intero", "1.5"}},
        CasoRifiuto{"version-as-text", "{\"formato\": \"tarvelo-scenario\", \"versione\": \"1\"}", {"togli le virgolette"}},
        CasoRifiuto{"no-version", "{\"formato\": \"tarvelo-scenario\"}", {"manca la chiave \"versione\""}},
        CasoRifiuto{"no-format", "{\"versione\": 1, \"oggetto1\": {}}", {"manca la chiave \"formato\"", "non è uno scenario"}},
        CasoRifiuto{"other-format", "{\"formato\": \"altro\", \"versione\": 1}", {"non è uno scenario di Tarvelo"}},
        CasoRifiuto{"a-list", "[1, 2]", {"serve un oggetto JSON"}},
        CasoRifiuto{"not-json", "ciao", {"riga 1, colonna 1", "valore non valido: ciao"}},
        CasoRifiuto{"missing-comma", Inizio + "    \"titolo\": \"a\"\n    \"descrizione\": \"b\"\n}", {"riga 5", "virgola"}},
        CasoRifiuto{"text-after-the-end", Inizio + "    \"titolo\": \"a\"\n}\n{}", {"riga 6", "altro testo"}},
        CasoRifiuto{"mass-zero", Inizio + "    \"oggetto1\": {\n        \"massa\": 0\n    }\n}",
                    {"chiave \"oggetto1.massa\" (riga 5): serve una massa maggiore di 0, non 0"}},
        CasoRifiuto{"radius-too-large", Inizio + "    \"oggetto2\": {\"raggio\": 200}\n}", {"\"oggetto2.raggio\" (riga 4)", "minore di 200", "non 200"}},
        CasoRifiuto{"elastic-coefficient-above-one", Inizio + "    \"oggetto2\": {\"coefficiente_elastico\": 1.5}\n}",
                    {"\"oggetto2.coefficiente_elastico\"", "da 0 a 1", "non 1.5"}},
        CasoRifiuto{"negative-friction", Inizio + "    \"oggetto1\": {\"attrito_viscoso\": -0.1}\n}", {"attrito", "non -0.1"}},
        CasoRifiuto{"spring-too-stiff", Inizio + "    \"molla\": {\"attiva\": true, \"costante\": 1e6}\n}",
                    {"chiave \"molla.costante\" (riga 4)", "troppo rigida"}},
        CasoRifiuto{"view-not-an-object", Inizio + "    \"vista\": [1]\n}", {"chiave \"vista\" (riga 4): serve un oggetto { }"}},
        CasoRifiuto{"unknown-view-key", Inizio + "    \"vista\": {\"scie\": true}\n}", {"chiave \"vista.scie\" (riga 4): chiave sconosciuta"}},
        CasoRifiuto{"graphs-not-a-list", Inizio + "    \"vista\": {\"grafici\": \"vx1\"}\n}",
                    {"chiave \"vista.grafici\" (riga 4)", "per ciascuno dei 3 grafici"}},
        CasoRifiuto{"graphs-two-charts", Inizio + "    \"vista\": {\"grafici\": [[\"vx1\"], []]}\n}", {"per ciascuno dei 3 grafici"}},
        CasoRifiuto{"graphs-a-name-for-a-chart", Inizio + "    \"vista\": {\"grafici\": [\"vx1\", [], []]}\n}", {"per ciascuno dei 3 grafici"}},
        CasoRifiuto{"graphs-a-number-for-a-series", Inizio + "    \"vista\": {\"grafici\": [[1], [], []]}\n}", {"per ciascuno dei 3 grafici"}},
        CasoRifiuto{"graphs-unknown-series", Inizio + "    \"vista\": {\"grafici\": [[\"vx3\"], [], []]}\n}",
                    {"chiave \"vista.grafici\" (riga 4): la serie \"vx3\" non esiste"}},
        CasoRifiuto{"graphs-series-twice-in-a-chart", Inizio + "    \"vista\": {\"grafici\": [[\"vx1\", \"vx1\"], [], []]}\n}",
                    {"la serie \"vx1\" compare due volte nello stesso grafico"}},
        CasoRifiuto{"guides-not-a-list", Inizio + "    \"vista\": {\"guide\": \"velocita\"}\n}",
                    {"chiave \"vista.guide\" (riga 4): serve un elenco [ ] dei nomi delle guide da disegnare"}},
        CasoRifiuto{"guides-a-number", Inizio + "    \"vista\": {\"guide\": [1]}\n}", {"dei nomi delle guide"}},
        CasoRifiuto{"guides-unknown", Inizio + "    \"vista\": {\"guide\": [\"forze\"]}\n}",
                    {"chiave \"vista.guide\" (riga 4): la guida \"forze\" non esiste"}},
        CasoRifiuto{"guides-twice", Inizio + "    \"vista\": {\"guide\": [\"velocita\", \"velocita\"]}\n}",
                    {"la guida \"velocita\" compare due volte"}},
        // The default constant, 100, is too stiff for masses this small: the
        // fault is the missing key's, and no line can be named.
        CasoRifiuto{"default-spring-too-stiff", Inizio + "    \"molla\": {\"attiva\": true},\n    \"oggetto1\": {\"massa\": 0.001},\n    \"oggetto2\": {\"massa\": 0.001}\n}",
                    {"chiave \"molla.costante\": la molla è troppo rigida"}}),
    [](const ::testing::TestParamInfo<CasoRifiuto>& info) { return prova::NomeCaso(info.param.nome); });

// The graphs' series are a view setting: a file keeps them when it has
// them, and one without them reads as before and is written as before.
TEST(Scenario, TheGraphsSeriesAreKeptOnlyWhenGiven)
{
    TScenario senza = Lezione();
    const QByteArray testoSenza = TestoScenario(senza);
    // As with the walls, this looks through the whole text, so the lesson's title and description
    // must not contain the word.
    EXPECT_FALSE(testoSenza.contains("vista"));
    EXPECT_FALSE(LeggiScenarioDaTesto(testoSenza, QStringLiteral("x")).Grafici.has_value());

    TScenario con = Lezione();
    TSceltaGrafici scelta;
    scelta.Metti(0, TSerie::VelocitaX1);
    scelta.Metti(0, TSerie::VelocitaX2);
    scelta.Metti(2, TSerie::CmX);
    // Charts 0 and 2 are filled and chart 1 is not, so the empty one must keep its place as an
    // empty list; dropping it would leave two lists, which the reader refuses.
    scelta.Metti(2, TSerie::VelocitaX1); // a series may be in two charts; the middle one stays empty
    con.Grafici = scelta;
    const QByteArray testo = TestoScenario(con);
    EXPECT_TRUE(testo.contains("\"grafici\": [")) << testo.toStdString();
    const TScenario letto = LeggiScenarioDaTesto(testo, QStringLiteral("x"));
    // Stops the test if nothing was read, since dereferencing an empty optional is undefined.
    ASSERT_TRUE(letto.Grafici.has_value());
    EXPECT_EQ(*letto.Grafici, scelta);
    // Compares the two scenarios as wholes, so a title or a value changed by the presence of the
    // view would show up here.
    EXPECT_EQ(letto, con);
    // Only the view differs: the fields are the same.
    EXPECT_TRUE(StessiValori(letto.Valori, senza.Valori));

    const TScenario scritto = LeggiScenarioDaTesto(
        Inizio + "    \"vista\": {\"grafici\": [[\"ek\", \"e_mecc\"], [\"qx1\", \"qx2\", \"qx\"], []]}\n}", QStringLiteral("x"));
    ASSERT_TRUE(scritto.Grafici.has_value());
    // The order inside a chart is not kept: "qx1", "qx2", "qx" comes back as "qx qx1 qx2". The
    // last chart is empty, so the line ends with the bar.
    EXPECT_EQ(TestoScelta(*scritto.Grafici), "ek e_mecc | qx qx1 qx2 |");
}

// The guides drawn are a view setting too: kept when given, every one of
// them drawn for a file that does not say, none is a choice of its own.
TEST(Scenario, TheGuidesDrawnAreKeptOnlyWhenGiven)
{
    EXPECT_FALSE(LeggiScenarioDaTesto(TestoScenario(Lezione()), QStringLiteral("x")).Guide.has_value());

    TSceltaGuide alcune;
    alcune.Metti(TGuida::Posizioni, false);
    alcune.Metti(TGuida::CentroMassa, false);
    TSceltaGuide nessuna;
    // Clears every guide but still gives con.Guide a value below, which is not the same as leaving
    // the optional empty.
    nessuna.Guide.reset();
    TSceltaGuide conQuantita;
    conQuantita.Metti(TGuida::QuantitaMoto);
    // The third choice is the initial one. It must be written as well, because what counts is that
    // a choice was given, not that it differs from the initial one.
    for (const TSceltaGuide& scelta : {alcune, nessuna, TSceltaGuide{}, conQuantita}) {
        TScenario con = Lezione();
        con.Guide = scelta;
        const QByteArray testo = TestoScenario(con);
        SCOPED_TRACE(testo.toStdString());
        EXPECT_TRUE(testo.contains("\"guide\": [")) << testo.toStdString();
        const TScenario letto = LeggiScenarioDaTesto(testo, QStringLiteral("x"));
        EXPECT_EQ(letto, con);
    }
    const TScenario scritto = LeggiScenarioDaTesto(
        Inizio + "    \"vista\": {\"guide\": [\"quantita_moto\", \"centro_massa\", \"velocita\"]}\n}",
        QStringLiteral("x"));
    ASSERT_TRUE(scritto.Guide.has_value());
    // The file lists the guides in another order; the line always follows the order of the guides
    // themselves, as it does for the series of a chart.
    EXPECT_EQ(TestoSceltaGuide(*scritto.Guide), "velocita centro_massa quantita_moto");
    // The two settings share the "vista" section, and giving one must not make the other count as
    // given.
    EXPECT_FALSE(scritto.Grafici.has_value());
    // The settings' line reads back; a line with an unknown name does not.
    EXPECT_EQ(SceltaGuideDaTesto(TestoSceltaGuide(alcune)), alcune);
    // An empty line is a choice with no guides, unlike the charts' line, where an empty text is no
    // choice at all.
    EXPECT_EQ(SceltaGuideDaTesto(""), nessuna);
    // One unknown name refuses the whole line; the known guide beside it is not kept.
    EXPECT_FALSE(SceltaGuideDaTesto("velocita forze").has_value());
}

// The file side of reading: its name is in every message, and only the first
// megabyte past the limit is ever read.
TEST(Scenario, ReadsFilesAndSaysWhyOneCannotBeRead)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString percorso = cartella.filePath(QStringLiteral("lezione 1.tarvelo"));
    // Throws if it cannot save, which would end the test here.
    SalvaScenario(Lezione(), percorso);
    EXPECT_TRUE(StessiValori(LeggiScenario(percorso).Valori, Lezione().Valori));

    QFile grande(cartella.filePath(QStringLiteral("grande.tarvelo")));
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
    // Twice the limit and nothing but blanks, so the message shows that the size is judged before
    // the content, which alone would be reported as an empty file.
    ASSERT_EQ(grande.write(QByteArray(2 * 1024 * 1024, ' ')), 2 * 1024 * 1024);
    grande.close();
    // An ordinary empty file, used below as if it were a folder: the path "file/dentro.tarvelo"
    // goes through it.
    QFile file(cartella.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const std::pair<QString, std::string> casi[] = {
        {cartella.filePath(QStringLiteral("manca.tarvelo")), "il file non esiste"},
        {cartella.path(), "è una cartella"},
        {cartella.filePath(QStringLiteral("file/dentro.tarvelo")), "non è una cartella"},
        {cartella.filePath(QStringLiteral("grande.tarvelo")), "supera 1 MB"},
    };
    for (const auto& [nome, atteso] : casi) {
        SCOPED_TRACE(nome.toStdString());
        try {
            LeggiScenario(nome);
            ADD_FAILURE() << "accepted";
        } catch (const EScenarioNonValido& e) {
            const std::string messaggio = e.what();
            // The message shows the path with the system's own separators, so the expected text is
            // converted in the same way.
            EXPECT_TRUE(messaggio.starts_with("Lo scenario \"" + QDir::toNativeSeparators(nome).toStdString() + "\""))
                << messaggio;
            EXPECT_NE(messaggio.find(atteso), std::string::npos) << messaggio;
        }
    }
}

// A read that fails after a good open. No file that a test can make does
// that, so a file of the kernel's stands in where the system has one: a
// process's memory, read at address 0. The same read, done here first, tells
// whether it fails and why.
TEST(Scenario, SaysWhyAFileThatOpenedCannotBeRead)
{
    const QString percorso = QStringLiteral("/proc/self/mem");
    // Opened with the system call and not with QFile, so that the plain error number of the failed
    // read is at hand for the comparison below.
    const int descrittore = ::open(QFile::encodeName(percorso).constData(), O_RDONLY | O_CLOEXEC);
    if (descrittore < 0)
        GTEST_SKIP() << "no " << percorso.toStdString() << " here to stand in for a file that cannot be read";
    char byte = 0;
    // Address 0 is normally not mapped in a process, so reading there fails although the open
    // succeeded.
    const bool letto = ::read(descrittore, &byte, 1) >= 0;
    // Kept at once, because close may change errno. It has a meaning only when letto is false, and
    // the test goes on only in that case.
    const int numero = errno;
    ::close(descrittore);
    if (letto)
        GTEST_SKIP() << percorso.toStdString() << " reads here, so it cannot stand in for a file that cannot be read";

    try {
        LeggiScenario(percorso);
        ADD_FAILURE() << "accepted";
    } catch (const EScenarioNonValido& e) {
        // Compares the whole message, so the reason must be the one the system gave and not a
        // general one.
        EXPECT_EQ(std::string(e.what()), "Lo scenario \"" + percorso.toStdString()
                                             + "\" non si può aprire: errore di lettura: " + DescriviErroreSistema(numero));
    }
}

namespace {

QByteArray Contenuto(const QString& percorso)
{
    // A file that cannot be opened gives a text of its own, so it is not confused with one that
    // has become empty.
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QStringList Elenco(const QString& cartella)
{
    // Hidden brings in names that begin with a dot, as temporary copies may have. System brings in
    // FIFOs and links whose target is missing, which two of the cases create. Sorting by name
    // makes two lists comparable.
    return QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A failed save: where it is aimed, and a way back out of the situation; or,
// where this process cannot be put in the situation, why not.
struct Situazione {
    // Where the save is aimed. In several cases this is the old lesson itself, so losing its
    // content would be noticed.
    QString Percorso;
    // The default does nothing, so a case with nothing to undo can leave it out. The cases that
    // cannot be made pass {} and get an empty function, which would throw if called; the test
    // skips before reaching it.
    std::function<void()> Dopo = [] {};
    std::string Impossibile = {};
};

struct CasoSalvataggio {
    const char* nome;
    // Called after the old lesson has been saved. It may change the folder, the scenario about to
    // be saved, or both.
    std::function<Situazione(const QTemporaryDir&, TScenario&)> prepara;
    std::string atteso;
};

void PrintTo(const CasoSalvataggio& c, std::ostream* os)
{
    *os << c.nome;
}

// The folder holds an old lesson, and every case must leave it as it was.
class SalvataggioFallito : public ::testing::TestWithParam<CasoSalvataggio> {};

} // namespace

// What matters is the old lesson's bytes and the folder's list of names, each taken before the
// attempt and compared after it.
TEST_P(SalvataggioFallito, SaysWhyAndLosesNothing)
{
    const CasoSalvataggio& c = GetParam();
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString vecchio = cartella.filePath(QStringLiteral("lezione.tarvelo"));
    TScenario primo;
    primo.Titolo = "La lezione di ieri";
    SalvaScenario(primo, vecchio);
    // Read before the case is prepared, since preparing may change the file's permissions or what
    // the process may do.
    const QByteArray contenutoVecchio = Contenuto(vecchio);

    TScenario nuovo = Lezione();
    // Kept until the end of the test: its Dopo may own the obstacle, which has to be in force
    // while the save runs.
    const Situazione s = c.prepara(cartella, nuovo);
    if (!s.Impossibile.empty())
        GTEST_SKIP() << s.Impossibile;
    // Taken after the preparation, because some cases add a folder, a FIFO or a link that must not
    // count as something left behind by the save.
    const QStringList elencoPrima = Elenco(cartella.path());
    // Stays empty if the save succeeds, and the check of how the message begins then fails.
    std::string messaggio;
    try {
        SalvaScenario(nuovo, s.Percorso);
    } catch (const EScenarioNonSalvato& e) {
        messaggio = e.what();
    }
    // Lifts the obstacle before the checks, so that a file-size limit or a protected folder does
    // not outlast the attempt it was made for.
    s.Dopo();

    EXPECT_TRUE(messaggio.starts_with("Lo scenario \"" + QDir::toNativeSeparators(s.Percorso).toStdString()
                                      + "\" non si può salvare: "))
        << messaggio;
    EXPECT_NE(messaggio.find(c.atteso), std::string::npos) << messaggio;
    EXPECT_EQ(messaggio.find('\n'), std::string::npos) << messaggio;
    EXPECT_EQ(Contenuto(vecchio), contenutoVecchio);
    EXPECT_EQ(Elenco(cartella.path()), elencoPrima) << "no temporary copy is left behind";
}

// Each case builds its obstacle inside the test's own temporary folder and returns the path to aim
// at. The first two need no preparation: one names a folder that was never created, the other goes
// through the old lesson as if it were a folder.
INSTANTIATE_TEST_SUITE_P(
    Scenario, SalvataggioFallito,
    ::testing::Values(
        CasoSalvataggio{"missing-folder",
                        [](const QTemporaryDir& d, TScenario&) { return Situazione{d.filePath("nuova/lezione.tarvelo")}; },
                        "non esiste"},
        CasoSalvataggio{"parent-is-a-file",
                        [](const QTemporaryDir& d, TScenario&) { return Situazione{d.filePath("lezione.tarvelo/x.tarvelo")}; },
                        "non è una cartella"},
        CasoSalvataggio{"read-only-folder",
                        [](const QTemporaryDir& d, TScenario&) {
                            // Shared, because std::function needs something it can copy and the
                            // protection must outlive this lambda.
                            auto sola = std::make_shared<const CartellaProtetta>(d.filePath("sola-lettura"));
                            if (!sola->Creata())
                                ADD_FAILURE() << "no read-only folder could be made";
                            if (!sola->Protetta())
                                return Situazione{{}, {}, CartellaProtetta::PercheNo};
                            // When this lambda returns, the function stored here holds the
                            // remaining reference; resetting it ends the protection.
                            return Situazione{sola->Percorso() + "/lezione.tarvelo", [sola]() mutable { sola.reset(); }};
                        },
                        "non hai il permesso di scrivere nella cartella"},
        CasoSalvataggio{"target-is-a-folder",
                        [](const QTemporaryDir& d, TScenario&) {
                            // A folder with the very name of the file to be saved.
                            QDir(d.path()).mkdir("cartella.tarvelo");
                            return Situazione{d.filePath("cartella.tarvelo")};
                        },
                        "al suo posto c'è una cartella"},
        CasoSalvataggio{"target-is-a-fifo",
                        [](const QTemporaryDir& d, TScenario&) {
                            ::mkfifo(QFile::encodeName(d.filePath("coda.tarvelo")).constData(), 0644);
                            // Opening a FIFO for writing normally waits for a reader, and here
                            // there is none, so the save has to recognise it instead of hanging.
                            return Situazione{d.filePath("coda.tarvelo")};
                        },
                        "file speciale"},
        CasoSalvataggio{"write-protected-file",
                        [](const QTemporaryDir& d, TScenario&) {
                            // Protects the old lesson itself. Whether the mode really stops this
                            // process is found by trying to open the file for writing, which also
                            // covers privileges other than root's; without O_TRUNC the attempt
                            // leaves the content alone.
                            const QByteArray nome = QFile::encodeName(d.filePath("lezione.tarvelo"));
                            ::chmod(nome.constData(), 0444);
                            // Root may replace it, as any editor run by root would.
                            if (const int descrittore = ::open(nome.constData(), O_WRONLY | O_CLOEXEC); descrittore >= 0) {
                                ::close(descrittore);
                                return Situazione{{}, {}, "this process may write into any file whatever its mode (root "
                                                          "or CAP_DAC_OVERRIDE): the unprivileged test run makes this case"};
                            }
                            return Situazione{d.filePath("lezione.tarvelo")};
                        },
                        "protetto in scrittura"},
        // The file is a link into a folder that has gone, as on a drive
        // taken away: the copy cannot be made beside the file it stands for.
        CasoSalvataggio{"link-into-a-folder-that-has-gone",
                        [](const QTemporaryDir& d, TScenario&) {
                            // The link's target is in a folder that was never made, so the link
                            // exists but leads nowhere.
                            QFile::link(d.filePath("sparita/lezione.tarvelo"), d.filePath("collegamento.tarvelo"));
                            return Situazione{d.filePath("collegamento.tarvelo")};
                        },
                        "non accetta nuovi file"},
        // The write stops half-way, as on a full disk or a killed program:
        // the old file must come out whole.
        CasoSalvataggio{"write-fails-half-way",
                        [](const QTemporaryDir& d, TScenario&) {
                            // In force from here on, after the old lesson was saved. The new
                            // lesson is longer than 200 bytes, with its title, description and
                            // more than twenty fields, so the write begins but cannot finish.
                            auto limite = std::make_shared<LimiteDimensioneFile>(200);
                            if (!limite->Attivo())
                                return Situazione{{}, {}, "no file-size limit may be set here"};
                            // Keeps the limit alive through the save and removes it when Dopo is
                            // called.
                            return Situazione{d.filePath("lezione.tarvelo"), [limite]() mutable { limite.reset(); }};
                        },
                        "il file supera la dimensione massima consentita"},
        CasoSalvataggio{"value-a-run-would-refuse",
                        [](const QTemporaryDir& d, TScenario& s) {
                            // The message names the field by its label and body, "Massa (Oggetto
                            // 2)", not by a key of the file, because on saving there is no file
                            // yet to point into.
                            s.Valori[TCampo::Massa2] = -1;
                            return Situazione{d.filePath("lezione.tarvelo")};
                        },
                        "Massa (Oggetto 2): serve una massa maggiore di 0, non -1"},
        CasoSalvataggio{"title-on-two-lines",
                        [](const QTemporaryDir& d, TScenario& s) {
                            // The same rule as on reading, applied on saving, so that a file the
                            // reader would refuse is not written.
                            s.Titolo = "prima\nseconda";
                            return Situazione{d.filePath("lezione.tarvelo")};
                        },
                        "una riga sola"}),
    [](const ::testing::TestParamInfo<CasoSalvataggio>& info) { return prova::NomeCaso(info.param.nome); });

TEST(Scenario, SavingReplacesTheOldFileAndFollowsALink)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString percorso = cartella.filePath(QStringLiteral("lezione.tarvelo"));
    TScenario primo;
    primo.Titolo = "prima";
    SalvaScenario(primo, percorso);
    const TScenario secondo = Lezione();
    SalvaScenario(secondo, percorso);
    // The file is compared with a reading of the text it should contain, so a difference here
    // comes from the saving or the file, not from the JSON form.
    EXPECT_EQ(LeggiScenario(percorso), LeggiScenarioDaTesto(TestoScenario(secondo), percorso));

    // A link in the teacher's folder stays a link to the lesson.
    ASSERT_TRUE(QFile::link(percorso, cartella.filePath(QStringLiteral("collegamento.tarvelo"))));
    // Saves through the link. Replacing the link itself with the new copy would leave an ordinary
    // file here and the old lesson unchanged behind it.
    SalvaScenario(primo, cartella.filePath(QStringLiteral("collegamento.tarvelo")));
    EXPECT_TRUE(QFileInfo(cartella.filePath(QStringLiteral("collegamento.tarvelo"))).isSymLink());
    // Read through the real path: the title is the first scenario's again, so the save reached the
    // file the link points to.
    EXPECT_EQ(LeggiScenario(percorso).Titolo, "prima");
    // The link and the lesson, and nothing else: the three saves left no temporary copy.
    EXPECT_EQ(Elenco(cartella.path()), (QStringList{"collegamento.tarvelo", "lezione.tarvelo"}));
}
