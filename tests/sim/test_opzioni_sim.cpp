/*
 * Checks how the batch runner reads its command line and what it answers. Accepted options go
 * straight to LeggiOpzioni, and the values are then looked up by the control name of their
 * settings field. Refused command lines, --version and --help go through ProgrammaSim, with string
 * streams in place of the standard ones, so that exit status and exact text can be compared. The
 * expected messages are Italian and so need the original language in force; the last test switches
 * the language to English for one call of TestoAiuto and then puts it back.
 */
#include "sim/opzioni_sim.h"
#include "sim/simulazione.h"

#include "core/lezione/csv.h"
#include "platform/lingua.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace tarvelo::sim;

namespace {

// Takes the vector by value so that a test can write its arguments as a braced list. The views do
// not own their text, which must outlive the call; string literals do.
TOpzioniSim Leggi(std::vector<std::string_view> argomenti)
{
    return LeggiOpzioni(argomenti);
}

// The value of the settings field with that control name.
double Campo(const TOpzioniSim& o, std::string_view nome)
{
    // A linear search through the table of fields: the name finds the description, whose Campo is
    // the index into the values.
    for (const tarvelo::TDescrizioneCampo& d : tarvelo::CampiImpostazione())
        if (d.Nome == nome)
            return o.Valori[d.Campo];
    // A misspelt name must fail here, not by its value: the 0 returned below is also the right
    // answer for many fields, EditAttVisc1 among them, and a comparison with 0 would pass
    // unnoticed. ADD_FAILURE lets the test go on to its other fields.
    ADD_FAILURE() << "no field " << nome;
    return 0;
}

// How many loaded fields hold a number.
std::size_t CampiNumerici()
{
    // Check boxes are left out because they hold no number, and fields that are not loaded because
    // no default is expected of them. The cast turns the signed count of count_if into the type of
    // std::size, with which the result is compared.
    return static_cast<std::size_t>(std::count_if(tarvelo::CampiImpostazione().begin(),
                                                  tarvelo::CampiImpostazione().end(),
                                                  [](const auto& d) { return d.Caricato && !d.Casella; }));
}

} // namespace

// An empty command line must leave each field at its initial value.
TEST(OpzioniSim, DefaultsAreTheSettingsFieldsInitialTexts)
{
    const TOpzioniSim o = Leggi({});
    const std::pair<const char*, double> attesi[] = {
        {"EditMassa1", 50}, {"EditMassa2", 50}, {"EditRaggio1", 30}, {"EditRaggio2", 30},
        {"EditAttVisc1", 0}, {"EditAttVisc2", 0}, {"EditCoeffElast1", 1}, {"EditCoeffElast2", 1},
        {"EditIntPos1", 100}, {"EditAngPos1", 180}, {"EditIntPos2", 100}, {"EditAngPos2", 0},
        {"EditIntVel1", 0}, {"EditAngVel1", 0}, {"EditIntVel2", 0}, {"EditAngVel2", 0},
        {"EditIntAcc1", 0}, {"EditAngAcc1", 0}, {"EditIntAcc2", 0}, {"EditAngAcc2", 0},
        {"EditAccVerso1", 0}, {"EditAccVerso2", 0}, {"EditConstMolla1", 100}, {"EditLungMolla1", 150},
        {"EditCoeffElastPareti", 1},
    };
    // Keeps the table complete: it has 25 rows, so a numeric field added to the settings without a
    // row here makes the counts differ.
    EXPECT_EQ(CampiNumerici(), std::size(attesi));
    for (const auto& [campo, valore] : attesi)
        EXPECT_EQ(Campo(o, campo), valore) << campo;
    // The spring's switch is a check box, which CampiNumerici does not count, so it is checked
    // apart.
    EXPECT_FALSE(o.Valori.Molla());
    EXPECT_FALSE(o.Aiuto);
    // Ten seconds, the default, at one row each 0.1 s.
    EXPECT_EQ(o.TickVisualizzazione, 100u);
}

TEST(OpzioniSim, EachOptionSetsItsFields)
{
    // The arguments mix the accepted spellings: the value as the next argument or after "=",
    // spaces around the numbers of a vector, a leading plus, an exponent, no digit before the
    // point. "-5,30" begins with a dash and must still be taken as the value of --velocita2, and
    // --molla must not swallow the option that follows it.
    const TOpzioniSim o = Leggi({"--massa1", "40", "--raggio2=25.5", "--posizione1", "50,200", "--velocita2",
                                 "-5,30", "--accelerazione1", " 400 , 90 ", "--acc-verso2", "+3", "--acc-verso1",
                                 "1e2", "--molla", "--costante-molla", "80", "--lunghezza-molla", ".5",
                                 "--attrito1", "0.2", "--elastico2", "0", "--elastico-pareti", "0.75",
                                 "--secondi", "3"});
    EXPECT_EQ(Campo(o, "EditMassa1"), 40);
    EXPECT_EQ(Campo(o, "EditRaggio2"), 25.5);
    // A vector fills two fields, the magnitude first and the angle in degrees second: "50,200"
    // gives 50 and 200.
    EXPECT_EQ(Campo(o, "EditIntPos1"), 50);
    EXPECT_EQ(Campo(o, "EditAngPos1"), 200);
    EXPECT_EQ(Campo(o, "EditIntVel2"), -5);
    EXPECT_EQ(Campo(o, "EditAngVel2"), 30);
    EXPECT_EQ(Campo(o, "EditIntAcc1"), 400);
    EXPECT_EQ(Campo(o, "EditAngAcc1"), 90);
    EXPECT_EQ(Campo(o, "EditAccVerso2"), 3);
    EXPECT_EQ(Campo(o, "EditAccVerso1"), 100);
    // The switch takes no value; its presence alone turns the spring on.
    EXPECT_TRUE(o.Valori.Molla());
    EXPECT_EQ(Campo(o, "EditConstMolla1"), 80);
    EXPECT_EQ(Campo(o, "EditLungMolla1"), 0.5);
    // Exact comparison is right even for 0.2, which no double holds exactly: text and literal both
    // round to the same nearest double.
    EXPECT_EQ(Campo(o, "EditAttVisc1"), 0.2);
    EXPECT_EQ(Campo(o, "EditCoeffElast2"), 0);
    EXPECT_EQ(Campo(o, "EditCoeffElastPareti"), 0.75);
    // 3 / 0.1 is 29.999999999999996: rounded, not truncated.
    EXPECT_EQ(o.TickVisualizzazione, 30u);
}

TEST(OpzioniSim, RowsAreTheRoundedNumberOfDisplayTicks)
{
    // At ten rows a second, 0.04 s is 0.4 of a tick and rounds to none, while 0.06 s is 0.6 and
    // rounds to one. The last case is a whole day.
    const std::pair<const char*, std::uint64_t> casi[] = {
        {"0", 0}, {"0.04", 0}, {"0.06", 1}, {"10", 100}, {"3600", 36000}, {"86400", 864000}};
    for (const auto& [secondi, tick] : casi)
        EXPECT_EQ(Leggi({"--secondi", secondi}).TickVisualizzazione, tick) << secondi;
}

// Each rejected command line: exit status 2, nothing on standard output, one
// line on standard error that names the option and quotes the text.
TEST(OpzioniSim, ErrorsTable)
{
    // One refused command line: a name for the trace, the arguments, and the fragments that must
    // all appear in the message, in whatever order.
    struct Caso {
        const char* nome;
        std::vector<std::string_view> argomenti;
        std::vector<const char*> nelMessaggio;
    };
    // Some limits follow from the 500 × 400 px box. A disc of radius 30 centred at 230 reaches
    // 260, past the wall at 250. Two radii of 150 need 300 px between centres, but these can move
    // only ±100 by ±50 px, at most about 224 apart. Mass 1e300 at speed 1e200 has an energy near
    // 1e700, where a double ends near 1.8e308; 2e-324 is under half the smallest double and would
    // round to 0. The long value keeps 40 characters, x and 39 digits. The valid UTF-8 è stays,
    // the stray byte 0xff is escaped.
    const Caso casi[] = {
        {"unknown-option", {"--massa3", "5"}, {"opzione sconosciuta", "\"--massa3\""}},
        {"unknown-short-option", {"-x"}, {"opzione sconosciuta", "\"-x\""}},
        {"stray-argument", {"50"}, {"argomento inatteso", "\"50\""}},
        {"missing-value-at-end", {"--massa1"}, {"manca il valore", "--massa1"}},
        {"missing-value-before-option", {"--massa1", "--massa2", "3"}, {"manca il valore", "--massa1"}},
        {"not-a-number", {"--massa1", "abc"}, {"--massa1", "\"abc\""}},
        {"decimal-comma", {"--raggio2", "1,5"}, {"--raggio2", "\"1,5\""}},
        {"empty", {"--attrito1="}, {"--attrito1", "\"\""}},
        {"trailing-garbage", {"--elastico1", "2x"}, {"--elastico1", "\"2x\""}},
        {"nan", {"--massa2", "nan"}, {"--massa2", "\"nan\""}},
        {"infinity", {"--costante-molla", "inf"}, {"--costante-molla", "\"inf\""}},
        {"overflow", {"--lunghezza-molla", "1e999"}, {"--lunghezza-molla", "\"1e999\""}},
        {"hexadecimal", {"--acc-verso1", "0x10"}, {"--acc-verso1", "\"0x10\""}},
        {"vector-one-number", {"--posizione1", "100"}, {"--posizione1", "\"100\""}},
        {"vector-three-numbers", {"--velocita2", "1,2,3"}, {"--velocita2", "\"1,2,3\""}},
        {"vector-bad-angle", {"--accelerazione2", "1,abc"}, {"--accelerazione2", "\"1,abc\""}},
        {"vector-infinite", {"--velocita1", "inf,0"}, {"--velocita1", "\"inf,0\""}},
        {"switch-with-value", {"--molla=1"}, {"--molla", "\"--molla=1\""}},
        {"negative-seconds", {"--secondi", "-1"}, {"--secondi", "\"-1\""}},
        {"too-many-seconds", {"--secondi", "1e13"}, {"--secondi", "\"1e13\""}},
        {"line-break-kept-on-one-line", {"--massa1", "1\n2"}, {"--massa1", "\"1\\n2\""}},
        {"error-after-valid-options", {"--massa1", "40", "--secondi", "x"}, {"--secondi", "\"x\""}},
        {"setting-before-a-scenario", {"--secondi", "3", "--velocita1", "1,2", "--scenario", "a.tarvelo"},
         {"--velocita1 viene prima di --scenario", "mettila dopo"}},
        {"title-before-an-example", {"--titolo", "x", "--esempio", "orbita"}, {"--titolo viene prima di --esempio"}},
        {"two-scenarios", {"--esempio", "orbita", "--scenario", "a.tarvelo"}, {"se ne può dare uno solo", "\"--scenario\""}},
        {"unknown-example", {"--esempio", "orbite"}, {"esempio sconosciuto", "\"orbite\"", "--elenco-esempi"}},
        {"example-as-a-path", {"--esempio", "../esempi/orbita"}, {"esempio sconosciuto"}},
        {"missing-scenario-file", {"--scenario", "non-c-e.tarvelo"}, {"Lo scenario \"non-c-e.tarvelo\"", "il file non esiste"}},
        {"scenario-that-is-a-folder", {"--scenario", "."}, {"è una cartella"}},
        {"missing-scenario-name", {"--scenario"}, {"manca il valore", "--scenario FILE"}},
        {"empty-save-name", {"--salva-scenario="}, {"manca il nome del file di --salva-scenario"}},
        {"empty-log-name", {"--urti="}, {"manca il nome del file di --urti"}},
        {"missing-log-name", {"--urti", "--secondi", "1"}, {"manca il valore", "--urti FILE"}},
        {"list-with-value", {"--elenco-esempi=1"}, {"--elenco-esempi", "non vuole un valore"}},
        {"version-with-value", {"--version=1"}, {"--version", "non vuole un valore"}},
        {"title-on-two-lines", {"--titolo", "a\nb"}, {"--titolo", "\"a\\nb\"", "una riga sola"}},
        {"bell-in-the-description", {"--descrizione", "a\a"}, {"--descrizione", "controllo"}},
        // The checks a run makes of its values, with what is expected.
        {"mass-zero", {"--massa2", "0"}, {"--massa2", "\"0\"", "serve una massa maggiore di 0"}},
        {"radius-past-the-box", {"--raggio1", "200"}, {"--raggio1", "\"200\"", "minore di 200 px"}},
        {"elastic-above-one", {"--elastico2", "1.5"}, {"--elastico2", "\"1.5\"", "da 0 a 1"}},
        {"walls-above-one", {"--elastico-pareti", "1.5"}, {"--elastico-pareti", "\"1.5\"", "da 0 a 1"}},
        {"walls-negative", {"--elastico-pareti", "-0.5"}, {"--elastico-pareti", "\"-0.5\"", "da 0 a 1"}},
        {"walls-not-a-number", {"--elastico-pareti", "x"}, {"--elastico-pareti", "\"x\""}},
        {"negative-friction", {"--attrito1", "-0.1"}, {"--attrito1", "\"-0.1\"", "maggiore o uguale a 0"}},
        {"stiff-spring", {"--molla", "--costante-molla", "1e9"}, {"--costante-molla", "minore di 250000"}},
        {"energy-past-a-double", {"--massa1", "1e300", "--velocita1", "1e200,0"},
         {"--velocita1", "\"1e200,0\"", "fuori intervallo: insieme a --massa1 = 1e+300 dà"}},
        {"underflow", {"--massa1", "2e-324"}, {"--massa1", "\"2e-324\"", "fuori intervallo"}},
        {"disc-past-a-wall", {"--posizione1", "230,0"}, {"--posizione1", "\"230,0\"", "dentro la scatola"}},
        {"radii-that-cannot-lie-apart", {"--raggio1", "150", "--raggio2", "150"}, {"--raggio2", "\"150\"", "separati"}},
        {"overflow-in-a-vector", {"--posizione1", "1,1e999"}, {"--posizione1", "fuori intervallo"}},
        // A long or unprintable value is quoted short, escaped, on one line.
        {"long-value-cut-at-forty", {"--massa1", "x123456789012345678901234567890123456789012345"},
         {"\"x123456789012345678901234567890123456789…\""}},
        {"bytes-escaped", {"--massa1", "a\x1b\xff\xc3\xa8"}, {"\"a\\x1b\\xffè\""}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // New streams for each case, so that no message can satisfy the checks of the next one.
        std::ostringstream uscita;
        std::ostringstream errori;
        EXPECT_EQ(ProgrammaSim(c.argomenti, uscita, errori), 2);
        EXPECT_EQ(uscita.str(), "");
        const std::string messaggio = errori.str();
        EXPECT_TRUE(messaggio.starts_with("tarvelo-sim: ")) << messaggio;
        // Exactly one line break, and by the next check it is the last character: together they
        // prove a single, finished line, even where the quoted value itself contains a break.
        EXPECT_EQ(std::count(messaggio.begin(), messaggio.end(), '\n'), 1) << messaggio;
        EXPECT_TRUE(messaggio.ends_with("\n")) << messaggio;
        for (const char* parte : c.nelMessaggio)
            EXPECT_NE(messaggio.find(parte), std::string::npos) << messaggio << " lacks " << parte;
    }
}

// What a packager's script or a bug report reads: the name, one space, the
// three numbers of the project's version, and nothing else, whatever follows.
TEST(OpzioniSim, VersionIsOneLineWithTheNameAndThreeNumbers)
{
    std::ostringstream uscita;
    std::ostringstream errori;
    // --non-letta is no option and would give status 2 if it were read, so status 0 shows that
    // reading stops at --version.
    const std::vector<std::string_view> argomenti = {"--massa1", "40", "--version", "--non-letta"};
    EXPECT_EQ(ProgrammaSim(argomenti, uscita, errori), 0);
    EXPECT_EQ(errori.str(), "");
    // regex_match must cover the whole text, line break included, so anything before or after the
    // version fails.
    EXPECT_TRUE(std::regex_match(uscita.str(), std::regex("tarvelo-sim [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << uscita.str();
}

TEST(OpzioniSim, HelpListsEveryOptionWithItsDefault)
{
    std::ostringstream uscita;
    std::ostringstream errori;
    // The mass of 40 comes before --help, yet the table below expects "(50)": the usage shows the
    // defaults, not the values read so far.
    const std::vector<std::string_view> argomenti = {"--massa1", "40", "--help", "--non-letta"};
    EXPECT_EQ(ProgrammaSim(argomenti, uscita, errori), 0);
    EXPECT_EQ(errori.str(), "");
    const std::string aiuto = uscita.str();
    EXPECT_EQ(aiuto.find("tempo,x1"), std::string::npos) << "no CSV after the usage";

    // Each option with its placeholder, paired with something its line must contain: the default
    // in brackets where there is one, otherwise a word of the explanation.
    const std::pair<const char*, const char*> righe[] = {
        {"--massa1 M", "(50)"}, {"--massa2 M", "(50)"}, {"--raggio1 R", "(30)"}, {"--raggio2 R", "(30)"},
        {"--attrito1 C", "(0)"}, {"--attrito2 C", "(0)"}, {"--elastico1 K", "(1)"}, {"--elastico2 K", "(1)"},
        {"--posizione1 I,A", "(100,180)"}, {"--posizione2 I,A", "(100,0)"}, {"--velocita1 I,A", "(0,0)"},
        {"--velocita2 I,A", "(0,0)"}, {"--accelerazione1 I,A", "(0,0)"}, {"--accelerazione2 I,A", "(0,0)"},
        {"--acc-verso2 X", "(0)"}, {"--acc-verso1 X", "(0)"}, {"--molla", "(non attiva)"},
        {"--costante-molla K", "(100)"}, {"--lunghezza-molla L", "(150)"}, {"--secondi T", "(10)"},
        {"--urti FILE", "registro degli urti"}, {"--senza-molla", "spegne"}, {"--scenario FILE", "scenario"}, {"--esempio NOME", "esempi"},
        {"--elenco-esempi", "elenca"}, {"--salva-scenario FILE", "senza simulare"}, {"--titolo TESTO", "titolo"},
        {"--descrizione TESTO", "descrizione"}, {"--help", "aiuto"}, {"--version", "versione"},
    };
    for (const auto& [opzione, predefinito] : righe) {
        // The two spaces in front tie the match to an entry of the list, so "--scenario FILE" is
        // not found inside "--salva-scenario FILE"; the space behind ends the placeholder.
        const auto inizio = aiuto.find(std::string("  ") + opzione + " ");
        // Has to stop the test: substr throws when it is given npos as its start.
        ASSERT_NE(inizio, std::string::npos) << opzione;
        // Cuts out the one line of this option, since a default such as "(0)" stands on many lines
        // and would be found somewhere in the whole text. Were there no line break left, the huge
        // length would simply be cut at the end of the text.
        const std::string riga = aiuto.substr(inizio, aiuto.find('\n', inizio) - inizio);
        EXPECT_NE(riga.find(predefinito), std::string::npos) << riga;
    }
}

// In English every line of the usage is English, the CSV columns' meanings
// too; the options, the column names and the units' symbols are data and stay.
TEST(OpzioniSim, TheUsageSpeaksTheLanguageInForce)
{
    // An ASSERT, because without English in force the comparisons below would say nothing about
    // the translation.
    ASSERT_EQ(tarvelo::ImpostaLingua(QStringLiteral("en")), QStringLiteral("en"));
    const std::string aiuto = TestoAiuto();
    // Restored before the checks, so that tests run later in the same process find the Italian
    // messages they expect.
    tarvelo::ImpostaLingua(tarvelo::LinguaOriginale);
    const std::string italiano = TestoAiuto();

    EXPECT_TRUE(aiuto.starts_with("Usage: tarvelo-sim [OPTIONS] > run.csv\n")) << aiuto;
    // The fragments include the padding between the columns, so the alignment is held too, and the
    // placeholders are translated: I,A becomes M,A and NOME becomes NAME.
    for (const char* parte : {"  --velocita1 M,A         velocity of object 1, in pixels per second (0,0)\n",
                              "  --molla                 joins the objects with the spring (off)\n",
                              "  --esempio NAME", "Exit status: 0 if the run succeeded",
                              "CSV columns (m.u. is the unit of mass you chose):\n",
                              "  ek1         m.u.·px²/s² kinetic energy of object 1\n",
                              "  q           m.u.·px/s  total momentum, magnitude\n",
                              "  ang_vel1    degrees    velocity of object 1, angle\n"})
        EXPECT_NE(aiuto.find(parte), std::string::npos) << parte;
    // A column whose meaning changed in the core's table, and not in the
    // translation, would leave Italian in the English usage.
    for (const tarvelo::TColonnaCsv& c : tarvelo::ColonneCsv()) {
        // Gives the next check its force: only if the meaning stands word for word in the Italian
        // usage does its absence from the English one prove that it was translated.
        EXPECT_NE(italiano.find(std::string(c.Descrizione)), std::string::npos) << c.Nome;
        EXPECT_EQ(aiuto.find(std::string(c.Descrizione)), std::string::npos)
            << c.Nome << ": mark its meaning in src/core/lezione/csv.cpp and translate it (README: translations)";
    }
}
