// "Registra dati…": a run seen in the program kept as the batch runner's
// rows, armed before a run or started during one, cut back when the run goes
// on from an earlier moment, its end, its status panel, the run waiting for
// the file dialog, and a disk that fills up.
#include "../limite_file.h"
#include "finestre.h"
#include "../core/banco_sistema.h"

#include "app/azioni_lezione.h"
#include "app/cstm_stat_bar_dg_clock.h"
#include "app/file_scenario.h"
#include "app/registrazione.h"
#include "core/lezione/caricamento.h"
#include "core/lezione/csv.h"
#include "core/lezione/scenario.h"
#include "platform/errori.h"
#include "platform/timer.h"
#include "sim/simulazione.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace tarvelo;

namespace {

class Registrazione : public FinestreAllaProva {
protected:
    void SetUp() override
    {
        FinestreAllaProva::SetUp();
        ASSERT_TRUE(cartella.isValid());
        percorso = cartella.filePath(QStringLiteral("corsa.csv"));
        registrazione().ChiediFile = [this] { return percorso; };
    }

    static TRegistrazione& registrazione() { return FormAnteprima->Registrazione(); }
    static QByteArray Leggi(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static std::vector<TCstmStatBarDgClock*> Barre()
    {
        return {FormAnteprima->CstmStatBarDgClock1, FormImposta->CstmStatBarDgClock1, FormDati->CstmStatBarDgClock1};
    }
    static std::vector<int> Larghezze(TCstmStatBarDgClock* barra)
    {
        std::vector<int> l;
        for (int i = 0; i < barra->Panels().Count(); ++i)
            l.push_back(barra->Panels()[i]->Width());
        return l;
    }

    QTemporaryDir cartella;
    QString percorso;
};

} // namespace

TEST_F(Registrazione, TheRowsAreTheBatchRunnersForTheSameRun)
{
    Scrivi("EditIntVel1", "150");
    Scrivi("EditAngVel1", "20");
    Scrivi("EditAccVerso2", "15");
    FormImposta->BtnAvvia->click();
    registrazione().Azione->trigger();
    ASSERT_TRUE(registrazione().Attiva());
    for (int i = 0; i < 25; ++i)
        Periodo();
    // A pause adds no row; a single step adds one.
    auto* azioni = FormAnteprima->findChild<TAzioniLezione*>(QStringLiteral("AzioniLezione"));
    azioni->Pausa->trigger();
    azioni->Passo->trigger();

    TValoriImpostazioni valori;
    valori[TCampo::IntVel1] = 150;
    valori[TCampo::AngVel1] = 20;
    valori[TCampo::AccVerso2] = 15;
    sim::TSimulazione lotto;
    TSorgenteValori sorgente(valori);
    CaricaImpostazioni(sorgente, lotto.Sistema());
    std::string atteso(IntestazioneCsv);
    atteso += '\n';
    for (std::uint64_t tick = 1; tick <= 26; ++tick)
        AggiungiRigaCsv(atteso, lotto.Periodo());
    EXPECT_EQ(Leggi(percorso).toStdString(), atteso);
    EXPECT_EQ(registrazione().Registratore().Righe(), 26u);
    EXPECT_TRUE(errori.empty());
}

TEST_F(Registrazione, TheStatusBarsSayItRecordsAndCountTheRows)
{
    EXPECT_EQ(registrazione().Azione->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    FormImposta->BtnAvvia->click();
    EXPECT_TRUE(registrazione().Azione->isEnabled());
    std::vector<std::vector<int>> prima;
    for (TCstmStatBarDgClock* barra : Barre())
        prima.push_back(Larghezze(barra));

    // The lesson tells its views of the recording, a row at a time.
    const TLezione& lezione = Programma->Lezione();
    QSignalSpy detti(&lezione, &TLezione::RegistrazioneCambiata);
    registrazione().Azione->trigger();
    EXPECT_EQ(QString(registrazione().Azione->text()).remove('&'), "Ferma registrazione");
    Periodo();
    Periodo();
    EXPECT_EQ(lezione.TestoRegistrazione(), "● Reg.: 2 righe");
    ASSERT_FALSE(detti.isEmpty());
    EXPECT_EQ(detti.last().at(0).toString(), lezione.TestoRegistrazione());
    EXPECT_EQ(detti.last().at(1).toString(), lezione.DescrizioneRegistrazione());
    for (TCstmStatBarDgClock* barra : Barre()) {
        ASSERT_EQ(barra->Panels().Count(), 4);
        EXPECT_EQ(barra->Panels()[3]->Text(), "● Reg.: 2 righe");
        EXPECT_TRUE(barra->Panels()[3]->accessibleDescription().contains(percorso));
        // The elapsed time and the energy keep their panels, a little narrower.
        EXPECT_TRUE(barra->Panels()[1]->Text().startsWith("Tempo trascorso (sec): "));
        EXPECT_TRUE(barra->Panels()[2]->Text().startsWith("Ek Sistema: "));
    }

    // The same command ends it; the bars are as they were.
    registrazione().Azione->trigger();
    EXPECT_FALSE(registrazione().Attiva());
    EXPECT_EQ(QString(registrazione().Azione->text()).remove('&'), "Registra dati…");
    EXPECT_TRUE(lezione.TestoRegistrazione().isEmpty());
    EXPECT_TRUE(lezione.DescrizioneRegistrazione().isEmpty());
    for (std::size_t i = 0; i < Barre().size(); ++i)
        EXPECT_EQ(Larghezze(Barre()[i]), prima[i]);
}

TEST_F(Registrazione, ArrestaEndsItAndTheFileKeepsItsRows)
{
    FormImposta->BtnAvvia->click();
    registrazione().Azione->trigger();
    Periodo();
    FormImposta->BtnAvvia->click(); // Arresta
    EXPECT_FALSE(registrazione().Attiva());
    EXPECT_EQ(QString(registrazione().Azione->text()).remove('&'), "Registra dati…");
    EXPECT_EQ(FormImposta->CstmStatBarDgClock1->Panels().Count(), 3);
    const QByteArray righe = Leggi(percorso);
    EXPECT_EQ(righe.count('\n'), 2);

    // The next run is not recorded into the same file.
    FormImposta->BtnAvvia->click();
    Periodo();
    EXPECT_EQ(Leggi(percorso), righe);
}

TEST_F(Registrazione, ClosingTheProgramEndsItWithEveryRowWritten)
{
    FormImposta->BtnAvvia->click();
    registrazione().Azione->trigger();
    for (int i = 0; i < 3; ++i)
        Periodo();
    Chiudi();
    EXPECT_EQ(Leggi(percorso).count('\n'), 4);
}

TEST_F(Registrazione, AFileThatCannotBeWrittenIsToldAndTheRunGoesOn)
{
    FormImposta->BtnAvvia->click();
    // Not even the header fits: a disk full from the start.
    {
        const LimiteDimensioneFile limite(0);
        ASSERT_TRUE(limite.Attivo());
        registrazione().Azione->trigger();
    }
    EXPECT_FALSE(registrazione().Attiva());
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_NE(errori[0].find(percorso.toStdString()), std::string::npos) << errori[0];
    EXPECT_EQ(FormImposta->CstmStatBarDgClock1->Panels().Count(), 3);
    Periodo();
    EXPECT_EQ(FormAnteprima->Corsa().Stato(), TCorsa::TStato::InCorsa);
    EXPECT_EQ(FormImposta->BtnAvvia->text(), "Arresta");
    EXPECT_DOUBLE_EQ(FormAnteprima->Sistema().TempoTrascorso(), 0.1);
}

TEST_F(Registrazione, ADiskThatFillsUpStopsItWithAMessageAndTheRunGoesOn)
{
    FormImposta->BtnAvvia->click();
    registrazione().Azione->trigger();
    ASSERT_TRUE(registrazione().Attiva());

    // No tick of a real clock may slip in while events go through below: the
    // fixture holds the run's clock.
    ASSERT_FALSE(FormAnteprima->Corsa().Orologio().IsRunning());

    // The file may not grow past 1000 bytes: a full disk, for this file.
    {
        const LimiteDimensioneFile limite(1000);
        ASSERT_TRUE(limite.Attivo());
        for (int i = 0; i < 20; ++i)
            Periodo();
    }

    EXPECT_FALSE(registrazione().Attiva());
    // Told once the tick is over, not inside it. Only the posted events are
    // delivered: a pass of the event loop would also let the run's own timer
    // tick, on a machine slow enough to have let 0.1 s go by.
    EXPECT_TRUE(errori.empty());
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_NE(errori[0].find("si è interrotta"), std::string::npos) << errori[0];
    EXPECT_EQ(FormImposta->CstmStatBarDgClock1->Panels().Count(), 3);
    EXPECT_EQ(FormImposta->BtnAvvia->text(), "Arresta");
    EXPECT_DOUBLE_EQ(FormAnteprima->Sistema().TempoTrascorso(), 2.0);
    // The file ends with its last whole row.
    EXPECT_TRUE(Leggi(percorso).endsWith('\n'));
}

namespace {

// Settings with collisions, walls, friction, a pull and the spring, saved as a
// scenario for the batch runner and opened in the program.
TScenario ScenarioMovimentato()
{
    TScenario scenario;
    scenario.Valori = prova::CorsaMovimentata();
    return scenario;
}

// What tarvelo-sim writes for the scenario and the seconds.
std::string Lotto(const QString& scenario, const char* secondi)
{
    const std::string percorso = scenario.toStdString();
    const std::vector<std::string_view> argomenti = {"--scenario", percorso, "--secondi", secondi};
    std::ostringstream uscita;
    std::ostringstream errori;
    EXPECT_EQ(sim::ProgrammaSim(argomenti, uscita, errori), 0) << errori.str();
    return uscita.str();
}

} // namespace

// Armed before Avvia, a recording holds exactly what the batch runner writes
// for the same settings and length, byte for byte, on the program's first run
// and on any later one: its time counts from the run's start.
TEST_F(Registrazione, ArmedBeforeAvviaItHoldsExactlyTheBatchRunnersTable)
{
    const QString scenario = cartella.filePath(QStringLiteral("lezione.tarvelo"));
    SalvaScenario(ScenarioMovimentato(), scenario);
    ASSERT_TRUE(FileScenario(*Programma)->ApriFile(scenario));

    const struct {
        const char* file;
        int periodi;
        const char* secondi;
    } corse[] = {{"prima.csv", 30, "3"}, {"seconda.csv", 25, "2.5"}};
    for (const auto& corsa : corse) {
        SCOPED_TRACE(corsa.file);
        percorso = cartella.filePath(QString::fromLatin1(corsa.file));
        ASSERT_FALSE(FormAnteprima->Corsa().Attiva());
        registrazione().Azione->trigger();
        EXPECT_TRUE(registrazione().Armata());
        EXPECT_FALSE(registrazione().Attiva());
        EXPECT_EQ(QString(registrazione().Azione->text()).remove('&'), "Annulla registrazione");
        for (TCstmStatBarDgClock* barra : Barre()) {
            ASSERT_EQ(barra->Panels().Count(), 4);
            EXPECT_EQ(barra->Panels()[3]->Text(), "○ Reg. all'Avvia");
            EXPECT_TRUE(barra->Panels()[3]->accessibleDescription().contains("prossimo Avvia"));
        }
        EXPECT_FALSE(QFile::exists(percorso));

        FormImposta->BtnAvvia->click();
        ASSERT_TRUE(registrazione().Attiva());
        for (int i = 0; i < corsa.periodi; ++i)
            Periodo();
        FormImposta->BtnAvvia->click(); // Arresta
        EXPECT_FALSE(registrazione().Attiva());
        EXPECT_EQ(Leggi(percorso).toStdString(), Lotto(scenario, corsa.secondi));
    }
    EXPECT_GT(FormAnteprima->Sistema().TempoTrascorso(), 5.4);
    EXPECT_TRUE(errori.empty());
}

// Armed, the same command disarms it; a file that cannot be written is told
// when the run starts, and the run goes on.
TEST_F(Registrazione, AnArmedRecordingCanBeCalledOffOrFailAtAvvia)
{
    registrazione().Azione->trigger();
    ASSERT_TRUE(registrazione().Armata());
    registrazione().Azione->trigger();
    EXPECT_FALSE(registrazione().Armata());
    EXPECT_EQ(FormImposta->CstmStatBarDgClock1->Panels().Count(), 3);
    FormImposta->BtnAvvia->click();
    Periodo();
    EXPECT_FALSE(QFile::exists(percorso));
    FormImposta->BtnAvvia->click();

    percorso = cartella.filePath(QStringLiteral("manca/corsa.csv"));
    registrazione().Azione->trigger();
    FormImposta->BtnAvvia->click();
    EXPECT_FALSE(registrazione().Attiva());
    EXPECT_FALSE(registrazione().Armata());
    QCoreApplication::processEvents();
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_NE(errori[0].find("non può cominciare"), std::string::npos) << errori[0];
    EXPECT_EQ(FormAnteprima->Corsa().Stato(), TCorsa::TStato::InCorsa);
    EXPECT_EQ(FormImposta->CstmStatBarDgClock1->Panels().Count(), 3);
}

// The run goes back and on from an earlier moment: the recording is cut back
// to it and goes on from there, so the file is still exactly the batch
// runner's table of the run as it went on.
TEST_F(Registrazione, GoingOnFromAnEarlierMomentCutsTheFileBackToIt)
{
    const QString scenario = cartella.filePath(QStringLiteral("lezione.tarvelo"));
    SalvaScenario(ScenarioMovimentato(), scenario);
    ASSERT_TRUE(FileScenario(*Programma)->ApriFile(scenario));
    registrazione().Azione->trigger();
    FormImposta->BtnAvvia->click();
    for (int i = 0; i < 30; ++i)
        Periodo();
    auto* azioni = FormAnteprima->findChild<TAzioniLezione*>(QStringLiteral("AzioniLezione"));
    azioni->Pausa->trigger();
    FormAnteprima->SliderTempo->setValue(12);
    // Looking back changes nothing yet.
    EXPECT_EQ(Leggi(percorso).toStdString(), Lotto(scenario, "3"));
    EXPECT_EQ(registrazione().Registratore().Righe(), 30u);

    azioni->Pausa->trigger(); // Riprendi, from 1.2 s
    EXPECT_EQ(Leggi(percorso).toStdString(), Lotto(scenario, "1.2"));
    EXPECT_EQ(FormImposta->CstmStatBarDgClock1->Panels()[3]->Text(), "● Reg.: 12 righe");
    for (int i = 0; i < 10; ++i)
        Periodo();
    EXPECT_EQ(Leggi(percorso).toStdString(), Lotto(scenario, "2.2"));

    // Back before the first row, with a single step: only the header stays.
    azioni->Pausa->trigger();
    FormAnteprima->SliderTempo->setValue(0);
    azioni->Passo->trigger();
    EXPECT_EQ(Leggi(percorso).toStdString(), Lotto(scenario, "0.1"));
    EXPECT_TRUE(errori.empty());
}

// While the file is asked for, a running run waits, and goes on after; a
// paused one stays paused, and a stopped one is armed.
TEST_F(Registrazione, TheRunWaitsWhileTheFileIsAskedFor)
{
    std::vector<TCorsa::TStato> durante;
    registrazione().ChiediFile = [this, &durante] {
        durante.push_back(FormAnteprima->Corsa().Stato());
        return percorso;
    };
    const struct {
        const char* nome;
        std::function<void()> prima;
        TCorsa::TStato durante;
        TCorsa::TStato dopo;
    } casi[] = {
        {"running", [] { FormImposta->BtnAvvia->click(); }, TCorsa::TStato::InPausa, TCorsa::TStato::InCorsa},
        {"paused",
         [] {
             FormImposta->BtnAvvia->click();
             FormAnteprima->Corsa().Pausa();
         },
         TCorsa::TStato::InPausa, TCorsa::TStato::InPausa},
        {"stopped", [] {}, TCorsa::TStato::Ferma, TCorsa::TStato::Ferma},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        durante.clear();
        caso.prima();
        registrazione().Azione->trigger();
        EXPECT_EQ(durante, std::vector<TCorsa::TStato>{caso.durante});
        EXPECT_EQ(FormAnteprima->Corsa().Stato(), caso.dopo);
        EXPECT_EQ(registrazione().Attiva(), caso.dopo != TCorsa::TStato::Ferma);
        EXPECT_EQ(registrazione().Armata(), caso.dopo == TCorsa::TStato::Ferma);
        registrazione().Ferma();
        if (FormAnteprima->Corsa().Attiva())
            FormImposta->BtnAvvia->click(); // Arresta
    }
    EXPECT_TRUE(errori.empty());
}
