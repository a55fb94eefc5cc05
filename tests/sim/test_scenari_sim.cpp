/*
 * Runs the simulator's command line in-process and checks how it saves and loads scenarios, lists
 * the examples and logs collisions. Most tests go through one helper that passes the arguments to
 * ProgrammaSim and captures the exit status and both output streams as text. Files are written in
 * a temporary directory that belongs to the fixture, so each test starts with an empty one.
 * Expected results come from a second run, from the core's own readers and writers, or from
 * literal messages. Across the cases, status 0 is success, 1 a file that cannot be written and 2 a
 * bad option or scenario.
 */
#include "sim/opzioni_sim.h"
#include "sim/simulazione.h"

#include "core/lezione/caricamento.h"
#include "core/lezione/csv_urti.h"
#include "core/lezione/esempi.h"
#include "core/lezione/registro_urti.h"
#include "core/lezione/scenario.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using namespace tarvelo;
using namespace tarvelo::sim;

namespace {

// What one run leaves behind. The state starts at -1, which none of the tests expects, so an unset
// result cannot pass for a success.
struct Esito {
    int stato = -1;
    std::string uscita;
    std::string errori;
};

Esito Programma(const std::vector<std::string>& argomenti)
{
    // The views borrow the characters of argomenti, which outlives the call.
    const std::vector<std::string_view> viste(argomenti.begin(), argomenti.end());
    std::ostringstream uscita;
    std::ostringstream errori;
    Esito e;
    e.stato = ProgrammaSim(viste, uscita, errori);
    e.uscita = uscita.str();
    e.errori = errori.str();
    return e;
}

class ScenariSim : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a directory to write in.
    void SetUp() override { ASSERT_TRUE(cartella.isValid()); }

    // Encodes the path as Qt does for file names, since the program takes its arguments as bytes;
    // Leggi decodes it the same way.
    std::string Percorso(const char* nome) const { return QFile::encodeName(cartella.filePath(nome)).toStdString(); }

    QTemporaryDir cartella;
};

} // namespace

// What --salva-scenario writes, --scenario runs exactly as the options did.
TEST_F(ScenariSim, ASavedScenarioRunsAsItsOptionsDid)
{
    const std::vector<std::string> impostazioni = {"--massa1", "30", "--velocita1", "120.5,10", "--molla",
                                                   "--costante-molla", "0.3", "--attrito2", "0.25",
                                                   "--acc-verso1", "1e-3", "--posizione2", "100,-20"};
    // A copy, because the same settings are used again below for the direct run.
    std::vector<std::string> salva = impostazioni;
    salva.insert(salva.end(), {"--titolo", "Molla debole", "--descrizione", "Prima riga.\nSeconda riga.",
                               "--salva-scenario", Percorso("molla.tarvelo")});
    const Esito salvato = Programma(salva);
    ASSERT_EQ(salvato.stato, 0) << salvato.errori;
    // Saving replaces the run: not even the CSV header is printed.
    EXPECT_EQ(salvato.uscita, "");
    EXPECT_EQ(salvato.errori, "");

    const TScenario letto = LeggiScenario(cartella.filePath("molla.tarvelo"));
    EXPECT_EQ(letto.Titolo, "Molla debole");
    EXPECT_EQ(letto.Descrizione, "Prima riga.\nSeconda riga.");

    std::vector<std::string> diretta = impostazioni;
    // The duration was not among the saved options, so both runs are given it explicitly.
    diretta.insert(diretta.end(), {"--secondi", "2"});
    const Esito attesa = Programma(diretta);
    const Esito daScenario = Programma({"--scenario", Percorso("molla.tarvelo"), "--secondi", "2"});
    ASSERT_EQ(daScenario.stato, 0) << daScenario.errori;
    EXPECT_EQ(daScenario.uscita, attesa.uscita);
}

// The program's view of a lesson (the graphs' series) is nothing to the
// runner: it reads the file and writes the same rows.
TEST_F(ScenariSim, AScenariosViewChangesNoRow)
{
    TScenario scenario = LeggiEsempio("urto-frontale");
    SalvaScenario(scenario, cartella.filePath("senza.tarvelo"));
    scenario.Grafici = SceltaGraficiIniziale();
    scenario.Grafici->Metti(2, TSerie::VelocitaX1);
    // The same object is saved again with only Grafici changed, so any difference in the rows
    // could come from nothing else.
    SalvaScenario(scenario, cartella.filePath("con.tarvelo"));
    const Esito senza = Programma({"--scenario", Percorso("senza.tarvelo"), "--secondi", "2"});
    const Esito con = Programma({"--scenario", Percorso("con.tarvelo"), "--secondi", "2"});
    ASSERT_EQ(con.stato, 0) << con.errori;
    // Two empty outputs would be equal too, and would prove nothing.
    EXPECT_FALSE(con.uscita.empty());
    EXPECT_EQ(con.uscita, senza.uscita);
}

TEST_F(ScenariSim, OptionsAfterAScenarioChangeItsValues)
{
    TScenario scenario = LeggiEsempio("oscillatore-a-molla");
    // Without a spring in the example, --senza-molla would have nothing to change.
    ASSERT_TRUE(scenario.Valori.Molla());
    // The duration stands before --esempio and the changes after it: loading the example must keep
    // the first and give way to the others.
    const std::vector<std::string_view> argomenti = {"--secondi", "3", "--esempio", "oscillatore-a-molla",
                                                     "--massa2", "70", "--senza-molla", "--titolo", "Senza molla"};
    const TOpzioniSim o = LeggiOpzioni(argomenti);
    scenario.Valori[TCampo::Massa2] = 70;
    scenario.Valori.SetMolla(false);
    EXPECT_EQ(o.Valori, scenario.Valori);
    EXPECT_EQ(o.Titolo, "Senza molla");
    EXPECT_EQ(o.Descrizione, scenario.Descrizione);
    // 3 seconds at 10 display ticks a second.
    EXPECT_EQ(o.TickVisualizzazione, 30u);
}

TEST_F(ScenariSim, ABadScenarioIsAnOptionErrorOnOneLine)
{
    QFile file(cartella.filePath("rotto.tarvelo"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The line break puts "massa" on the second line, which is the line the message must name.
    file.write("{\"formato\": \"tarvelo-scenario\", \"versione\": 1,\n \"oggetto1\": {\"massa\": -2}}");
    // Closing flushes the buffered text before the program opens the file.
    file.close();
    const Esito e = Programma({"--scenario", Percorso("rotto.tarvelo")});
    EXPECT_EQ(e.stato, 2);
    EXPECT_EQ(e.uscita, "");
    EXPECT_EQ(e.errori, "tarvelo-sim: Lo scenario \"" + Percorso("rotto.tarvelo")
                            + "\" non si può aprire: chiave \"oggetto1.massa\" (riga 2): serve una massa maggiore di 0, "
                              "non -2\n");
}

TEST_F(ScenariSim, SavingRefusesWhatARunWouldRefuseAndSaysWhyAFileCannotBeWritten)
{
    const Esito valore = Programma({"--elastico2", "1.5", "--salva-scenario", Percorso("x.tarvelo")});
    EXPECT_EQ(valore.stato, 2);
    EXPECT_EQ(valore.errori, "tarvelo-sim: valore non valido per --elastico2: \"1.5\" (serve un coefficiente da 0 a 1; "
                             "lo scenario non è stato salvato)\n");
    // The refusal comes before the file is created, so no partial scenario is left.
    EXPECT_FALSE(QFile::exists(cartella.filePath("x.tarvelo")));

    // The directory "manca" is never created. The options themselves are valid, hence status 1 and
    // not 2.
    const Esito cartellaMancante = Programma({"--salva-scenario", Percorso("manca/x.tarvelo")});
    EXPECT_EQ(cartellaMancante.stato, 1);
    EXPECT_EQ(cartellaMancante.uscita, "");
    // Only the start of the message is fixed; the count below still holds the whole of it to one
    // line.
    EXPECT_TRUE(cartellaMancante.errori.starts_with("tarvelo-sim: Lo scenario \"" + Percorso("manca/x.tarvelo")
                                                    + "\" non si può salvare: la cartella"))
        << cartellaMancante.errori;
    EXPECT_EQ(std::count(cartellaMancante.errori.begin(), cartellaMancante.errori.end(), '\n'), 1);
}

TEST_F(ScenariSim, TheListOfExamplesGivesEachNameAndTitle)
{
    // An unknown option after --elenco-esempi does not turn the listing into an error, and the
    // mass before it has no effect on the output.
    const Esito e = Programma({"--massa1", "3", "--elenco-esempi", "--non-letta"});
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(e.errori, "");
    std::istringstream righe(e.uscita);
    std::vector<std::string> nomi;
    for (std::string riga; std::getline(righe, riga);) {
        // The name ends at the first space; the title is matched at the end of the line, whatever
        // padding lies between.
        const std::string nome = riga.substr(0, riga.find(' '));
        nomi.push_back(nome);
        EXPECT_TRUE(riga.ends_with(LeggiEsempio(nome).Titolo)) << riga;
    }
    // Comparing whole vectors checks the order and the number of examples as well as their names.
    EXPECT_EQ(nomi, NomiEsempi());
}

namespace {

// Returns a marker for a file that cannot be opened, so that a missing log is told apart from an
// empty one in a failed comparison.
std::string Leggi(const std::string& percorso)
{
    QFile file(QFile::decodeName(QByteArray::fromStdString(percorso)));
    if (!file.open(QIODevice::ReadOnly))
        return "(manca)";
    return file.readAll().toStdString();
}

} // namespace

// The log goes to its file, row for row what the run's log keeps, and the
// CSV on standard output is the one the run writes without it.
TEST_F(ScenariSim, TheCollisionLogGoesToItsFileBesideTheUnchangedCsv)
{
    const std::vector<std::string> corsa = {"--esempio", "urto-frontale", "--secondi", "4"};
    const Esito senza = Programma(corsa);
    std::vector<std::string> conUrti = corsa;
    conUrti.insert(conUrti.end(), {"--urti", Percorso("urti.csv")});
    const Esito con = Programma(conUrti);
    ASSERT_EQ(con.stato, 0) << con.errori;
    EXPECT_EQ(con.errori, "");
    EXPECT_EQ(con.uscita, senza.uscita);

    // The same run by hand, its log written by the core's writer.
    TOpzioniSim opzioni;
    const std::vector<std::string_view> viste(corsa.begin(), corsa.end());
    opzioni = LeggiOpzioni(viste);
    TSimulazione simulazione;
    TRegistroUrti registro;
    // Subscribed before the settings are loaded and the first period runs, so the log misses no
    // collision.
    simulazione.Sistema().Iscrivi(&registro);
    TSorgenteValori sorgente(opzioni.Valori);
    CaricaImpostazioni(sorgente, simulazione.Sistema());
    // One period per display tick: 4 seconds make 40 calls.
    for (std::uint64_t i = 0; i < opzioni.TickVisualizzazione; ++i)
        simulazione.Periodo();
    // The log is declared after the simulation and so destroyed before it; unsubscribing first
    // leaves the system no pointer to a dead object.
    simulazione.Sistema().Disiscrivi(&registro);
    std::string atteso = std::string(IntestazioneCsvUrti) + "\n";
    for (const TEventoUrto& e : registro.Eventi())
        AggiungiRigaCsvUrti(atteso, e, opzioni.Valori[TCampo::Massa1], opzioni.Valori[TCampo::Massa2]);
    EXPECT_EQ(Leggi(Percorso("urti.csv")), atteso);
    // Head on between equal masses, then the walls: something to read.
    EXPECT_NE(atteso.find(",urto,"), std::string::npos);
    // With both kinds of event present, the equality above covers more than a lone header.
    EXPECT_NE(atteso.find(",parete,"), std::string::npos);
}

TEST_F(ScenariSim, ALogThatCannotBeWrittenStopsTheRunBeforeAnyRow)
{
    const Esito e = Programma({"--secondi", "1", "--urti", Percorso("manca/urti.csv")});
    EXPECT_EQ(e.stato, 1);
    // Even the header is absent, so the log has to be opened before anything goes to standard
    // output.
    EXPECT_EQ(e.uscita, "");
    EXPECT_EQ(e.errori, "tarvelo-sim: non è stato possibile scrivere il registro degli urti in \""
                            + Percorso("manca/urti.csv") + "\"\n");
}
