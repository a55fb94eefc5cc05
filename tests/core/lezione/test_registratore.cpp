// Recording a run as CSV: the batch runner's table, row by row as the run
// goes, and a write error that ends the recording but not the run.

#include "../cartella_protetta.h"
#include "../limite_file.h"
#include "banco_sistema.h"

#include "core/fisica/sistema.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/lezione/caricamento.h"
#include "core/lezione/csv.h"
#include "core/lezione/errore_sistema.h"
#include "core/lezione/registratore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using namespace tarvelo;

namespace {

// A running system with something to record: body 1 heads for body 2.
struct Corsa : prova::TBancoSistema {
    Corsa()
    {
        TValoriImpostazioni valori;
        valori[TCampo::IntVel1] = 140;
        valori[TCampo::AngVel2] = 33;
        valori[TCampo::IntVel2] = 60;
        Avvia(valori);
    }
};

// What the batch runner's writer makes of the same observations.
class Copia : public TOsservatoreSistema {
public:
    Copia() { csv.ScriviIntestazione(); }
    void Osservazione(const TOsservazione& o) override { csv.ScriviRiga(o); }

    std::ostringstream testo;
    TScrittoreCsv csv{testo};
};

QByteArray Contenuto(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RegistratoreCsv : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(cartella.isValid()); }
    void TearDown() override
    {
        corsa.sistema.Disiscrivi(&registratore);
        corsa.sistema.Disiscrivi(&copia);
    }

    QTemporaryDir cartella;
    Corsa corsa;
    TRegistratoreCsv registratore;
    Copia copia;
};

} // namespace

TEST_F(RegistratoreCsv, WritesTheBatchRunnersTableAsTheRunGoes)
{
    const QString percorso = cartella.filePath("corsa.csv");
    corsa.Periodo(); // what came before the recording is not in it
    ASSERT_TRUE(registratore.Avvia(percorso)) << registratore.Motivo();
    corsa.sistema.Iscrivi(&registratore);
    corsa.sistema.Iscrivi(&copia);
    EXPECT_EQ(Contenuto(percorso).toStdString(), std::string(IntestazioneCsv) + "\n");

    for (int tick = 1; tick <= 40; ++tick) {
        corsa.Periodo();
        // On disk at once: the program may end between two ticks.
        ASSERT_EQ(Contenuto(percorso).toStdString(), copia.testo.str()) << "tick " << tick;
    }
    EXPECT_EQ(registratore.Righe(), 40u);
    EXPECT_TRUE(registratore.Attivo());
    EXPECT_EQ(registratore.Motivo(), "");

    registratore.Ferma();
    corsa.Periodo();
    EXPECT_FALSE(registratore.Attivo());
    EXPECT_EQ(registratore.Righe(), 40u);
    const std::string tutto = copia.testo.str();
    EXPECT_EQ(std::count(tutto.begin(), tutto.end(), '\n'), 42);
    EXPECT_EQ(Contenuto(percorso).count('\n'), 41);
}

TEST_F(RegistratoreCsv, EndsAtTheNextStartAndBeginsAgainOnAFreshFile)
{
    const QString percorso = cartella.filePath("corsa.csv");
    ASSERT_TRUE(registratore.Avvia(percorso));
    corsa.sistema.Iscrivi(&registratore);
    corsa.Periodo();
    corsa.Periodo();

    TValoriImpostazioni valori;
    TSorgenteValori sorgente(valori);
    CaricaImpostazioni(sorgente, corsa.sistema);
    EXPECT_FALSE(registratore.Attivo());
    corsa.Periodo();
    EXPECT_EQ(registratore.Righe(), 2u);
    EXPECT_EQ(Contenuto(percorso).count('\n'), 3);

    // Recording again over the same file starts it again.
    ASSERT_TRUE(registratore.Avvia(percorso));
    corsa.Periodo();
    EXPECT_EQ(registratore.Righe(), 1u);
    EXPECT_EQ(Contenuto(percorso).count('\n'), 2);
}

namespace {

// The first column of every row of a recorded file.
std::vector<std::string> Tempi(const QByteArray& contenuto)
{
    std::vector<std::string> tempi;
    const QList<QByteArray> righe = contenuto.split('\n');
    for (qsizetype i = 1; i < righe.size(); ++i)
        if (!righe[i].isEmpty())
            tempi.push_back(righe[i].left(righe[i].indexOf(',')).toStdString());
    return tempi;
}

} // namespace

// The time column counts the run's display ticks, also those before the
// recording began, and starts again with the next run: tenths, written
// exactly.
TEST_F(RegistratoreCsv, TheTimeIsTheRunsTickCountWheneverTheRecordingBegins)
{
    const QString percorso = cartella.filePath("corsa.csv");
    corsa.sistema.Iscrivi(&registratore);
    TValoriImpostazioni valori;
    valori[TCampo::IntVel1] = 70;
    TSorgenteValori sorgente(valori);
    CaricaImpostazioni(sorgente, corsa.sistema);
    for (int i = 0; i < 5; ++i)
        corsa.Periodo();
    ASSERT_TRUE(registratore.Avvia(percorso));
    for (int i = 0; i < 3; ++i)
        corsa.Periodo();
    EXPECT_EQ(Tempi(Contenuto(percorso)), (std::vector<std::string>{"0.6", "0.7", "0.8"}));

    CaricaImpostazioni(sorgente, corsa.sistema);
    corsa.Periodo();
    ASSERT_TRUE(registratore.Avvia(percorso));
    corsa.Periodo();
    EXPECT_EQ(Tempi(Contenuto(percorso)), (std::vector<std::string>{"0.2"}));
}

TEST_F(RegistratoreCsv, AFullDiskStopsTheRecordingAndTheRunGoesOn)
{
    std::vector<std::string> avvisi;
    registratore.Interrotta = [&](const std::string& motivo) { avvisi.push_back(motivo); };
    corsa.sistema.Iscrivi(&registratore);

    // Not even the header fits: a disk full from the start.
    const QString percorso = cartella.filePath("corsa.csv");
    {
        const LimiteDimensioneFile limite(0);
        ASSERT_TRUE(limite.Attivo());
        EXPECT_FALSE(registratore.Avvia(percorso));
    }
    EXPECT_EQ(registratore.Motivo(), "La registrazione in \"" + percorso.toStdString()
                                         + "\" non può cominciare: il file supera la dimensione massima consentita");
    EXPECT_FALSE(registratore.Attivo());

    const double prima = corsa.sistema.TempoTrascorso();
    const double xPrima = corsa.corpo1.Posizione()->Vertice()->X();
    for (int i = 0; i < 5; ++i)
        corsa.Periodo();
    EXPECT_DOUBLE_EQ(corsa.sistema.TempoTrascorso(), prima + 0.5);
    EXPECT_NE(corsa.corpo1.Posizione()->Vertice()->X(), xPrima);
    EXPECT_EQ(registratore.Righe(), 0u);
    EXPECT_TRUE(avvisi.empty()) << "a recording that never began is told by Avvia";
}

// The disk fills half-way through a run (a file-size limit stands in for
// it): the file keeps its whole rows only, and the reason is told once.
TEST_F(RegistratoreCsv, AWriteErrorHalfWayKeepsTheWholeRowsAndIsToldOnce)
{
    const QString percorso = cartella.filePath("corsa.csv");
    std::vector<std::string> avvisi;
    registratore.Interrotta = [&](const std::string& motivo) { avvisi.push_back(motivo); };
    ASSERT_TRUE(registratore.Avvia(percorso));
    corsa.sistema.Iscrivi(&registratore);
    corsa.sistema.Iscrivi(&copia);

    {
        const LimiteDimensioneFile limite(1000);
        ASSERT_TRUE(limite.Attivo());
        for (int i = 0; i < 20; ++i)
            corsa.Periodo();
    }

    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_FALSE(registratore.Attivo());
    const std::uint64_t righe = registratore.Righe();
    EXPECT_GT(righe, 0u);
    EXPECT_LT(righe, 20u);
    EXPECT_EQ(avvisi.front(), "La registrazione in \"" + percorso.toStdString() + "\" si è interrotta dopo "
                                  + std::to_string(righe) + " righe: il file supera la dimensione massima consentita");
    EXPECT_EQ(registratore.Motivo(), avvisi.front());

    // The file is the batch runner's table cut after its last whole row.
    const std::string atteso = copia.testo.str();
    std::size_t fine = 0;
    for (std::uint64_t r = 0; r <= righe; ++r)
        fine = atteso.find('\n', fine) + 1;
    EXPECT_EQ(Contenuto(percorso).toStdString(), atteso.substr(0, fine));
    EXPECT_DOUBLE_EQ(corsa.sistema.TempoTrascorso(), 2.0);
}

TEST_F(RegistratoreCsv, SaysWhyAFileCannotBeCreated)
{
    QFile file(cartella.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const std::pair<QString, std::string> casi[] = {
        {cartella.path(), "è una cartella"},
        {cartella.filePath("manca/corsa.csv"), "il file o la cartella non esiste"},
        {cartella.filePath("file/corsa.csv"), "una parte del percorso non è una cartella"},
    };
    for (const auto& [percorso, perche] : casi) {
        SCOPED_TRACE(percorso.toStdString());
        EXPECT_FALSE(registratore.Avvia(percorso));
        EXPECT_FALSE(registratore.Attivo());
        EXPECT_EQ(registratore.Motivo(),
                  "La registrazione in \"" + QDir::toNativeSeparators(percorso).toStdString() + "\" non può cominciare: " + perche);
    }
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"file"});
}

// The reason is the system's own, as the same creation gave it in the folder.
TEST_F(RegistratoreCsv, SaysWhyAFolderRefusesTheFile)
{
    const CartellaProtetta protetta(cartella.filePath("sola-lettura"));
    ASSERT_TRUE(protetta.Creata());
    if (!protetta.Protetta())
        GTEST_SKIP() << CartellaProtetta::PercheNo;
    const QString percorso = protetta.Percorso() + "/corsa.csv";
    EXPECT_FALSE(registratore.Avvia(percorso));
    EXPECT_FALSE(registratore.Attivo());
    EXPECT_EQ(registratore.Motivo(), "La registrazione in \"" + percorso.toStdString()
                                         + "\" non può cominciare: " + DescriviErroreSistema(protetta.Errore()));
    EXPECT_TRUE(QDir(protetta.Percorso()).isEmpty());
}

// A run that goes back and on from an earlier moment: the recording is cut
// back to that moment's row, the file stays whole, and the rows go on from
// there as the run does. Cut before its first row, only the header stays.
TEST_F(RegistratoreCsv, GoingOnFromAnEarlierMomentCutsTheRecordingBackToIt)
{
    const QString percorso = cartella.filePath("corsa.csv");
    for (int i = 0; i < 5; ++i)
        corsa.Periodo();
    const TIstantanea alTick5 = corsa.sistema.Istantanea();
    ASSERT_TRUE(registratore.Avvia(percorso));
    corsa.sistema.Iscrivi(&registratore);
    corsa.sistema.Iscrivi(&copia);
    TIstantanea alTick12;
    for (int tick = 6; tick <= 30; ++tick) {
        corsa.Periodo();
        if (tick == 12)
            alTick12 = corsa.sistema.Istantanea();
    }
    // The whole run, as recorded without going back: header, ticks 6 to 30.
    const std::string intera = copia.testo.str();
    const auto finoAllaRiga = [&intera](int righe) {
        std::size_t fine = 0;
        for (int r = 0; r <= righe; ++r)
            fine = intera.find('\n', fine) + 1;
        return intera.substr(0, fine);
    };

    corsa.sistema.Ripristina(alTick12);
    ASSERT_TRUE(registratore.TagliaDopo(12));
    EXPECT_EQ(registratore.Righe(), 7u);
    EXPECT_EQ(Contenuto(percorso).toStdString(), finoAllaRiga(7));
    for (int tick = 13; tick <= 20; ++tick)
        corsa.Periodo();
    EXPECT_EQ(Contenuto(percorso).toStdString(), finoAllaRiga(15));
    EXPECT_EQ(registratore.Righe(), 15u);
    // Cutting after the newest row leaves the file as it is.
    ASSERT_TRUE(registratore.TagliaDopo(20));
    EXPECT_EQ(Contenuto(percorso).toStdString(), finoAllaRiga(15));

    corsa.sistema.Ripristina(alTick5);
    ASSERT_TRUE(registratore.TagliaDopo(5));
    EXPECT_EQ(Contenuto(percorso).toStdString(), std::string(IntestazioneCsv) + "\n");
    corsa.Periodo();
    EXPECT_EQ(Contenuto(percorso).toStdString(), finoAllaRiga(1));
    EXPECT_TRUE(registratore.Attivo());
}

// A device cannot be cut: the recording ends, told as a write error is.
TEST_F(RegistratoreCsv, AFileThatCannotBeCutEndsTheRecording)
{
    std::vector<std::string> avvisi;
    registratore.Interrotta = [&](const std::string& motivo) { avvisi.push_back(motivo); };
    ASSERT_TRUE(registratore.Avvia(QStringLiteral("/dev/null")));
    corsa.sistema.Iscrivi(&registratore);
    for (int i = 0; i < 3; ++i)
        corsa.Periodo();
    EXPECT_FALSE(registratore.TagliaDopo(1));
    EXPECT_FALSE(registratore.Attivo());
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_TRUE(avvisi[0].starts_with("La registrazione in \"/dev/null\" si è interrotta dopo 3 righe: ")) << avvisi[0];
}
