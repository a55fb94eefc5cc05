// "Registra dati…": a run seen in the program kept as the batch runner's
// rows, its end, its status panel and a disk that fills up.
#include "../limite_file.h"
#include "finestre.h"

#include "app/azioni_lezione.h"
#include "app/cstm_stat_bar_dg_clock.h"
#include "app/registrazione.h"
#include "core/lezione/caricamento.h"
#include "core/lezione/csv.h"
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
#include <QTemporaryDir>

#include <optional>

using namespace tarvelo;

namespace {

class Recording : public FinestreAllaProva {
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

TEST_F(Recording, TheRowsAreTheBatchRunnersForTheSameRun)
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
    lotto.Sistema().Carica(sorgente);
    std::string atteso(IntestazioneCsv);
    atteso += '\n';
    for (int i = 0; i < 26; ++i)
        AggiungiRigaCsv(atteso, lotto.Periodo());
    EXPECT_EQ(Leggi(percorso).toStdString(), atteso);
    EXPECT_EQ(registrazione().Registratore().Righe(), 26u);
    EXPECT_TRUE(errori.empty());
}

TEST_F(Recording, TheStatusBarsSayItRecordsAndCountTheRows)
{
    // Only a run can be recorded.
    EXPECT_FALSE(registrazione().Azione->isEnabled());
    EXPECT_EQ(registrazione().Azione->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    FormImposta->BtnAvvia->click();
    EXPECT_TRUE(registrazione().Azione->isEnabled());
    std::vector<std::vector<int>> prima;
    for (TCstmStatBarDgClock* barra : Barre())
        prima.push_back(Larghezze(barra));

    registrazione().Azione->trigger();
    EXPECT_EQ(QString(registrazione().Azione->text()).remove('&'), "Ferma registrazione");
    Periodo();
    Periodo();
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
    for (std::size_t i = 0; i < Barre().size(); ++i)
        EXPECT_EQ(Larghezze(Barre()[i]), prima[i]);
}

TEST_F(Recording, ArrestaEndsItAndTheFileKeepsItsRows)
{
    FormImposta->BtnAvvia->click();
    registrazione().Azione->trigger();
    Periodo();
    FormImposta->BtnAvvia->click(); // Arresta
    EXPECT_FALSE(registrazione().Attiva());
    EXPECT_FALSE(registrazione().Azione->isEnabled());
    EXPECT_EQ(FormImposta->CstmStatBarDgClock1->Panels().Count(), 3);
    const QByteArray righe = Leggi(percorso);
    EXPECT_EQ(righe.count('\n'), 2);

    // The next run is not recorded into the same file.
    FormImposta->BtnAvvia->click();
    Periodo();
    EXPECT_EQ(Leggi(percorso), righe);
}

TEST_F(Recording, ClosingTheProgramEndsItWithEveryRowWritten)
{
    FormImposta->BtnAvvia->click();
    registrazione().Azione->trigger();
    for (int i = 0; i < 3; ++i)
        Periodo();
    Chiudi();
    EXPECT_EQ(Leggi(percorso).count('\n'), 4);
}

TEST_F(Recording, AFileThatCannotBeWrittenIsToldAndTheRunGoesOn)
{
    FormImposta->BtnAvvia->click();
    percorso = QStringLiteral("/dev/full");
    registrazione().Azione->trigger();
    EXPECT_FALSE(registrazione().Attiva());
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_NE(errori[0].find("/dev/full"), std::string::npos) << errori[0];
    EXPECT_EQ(FormImposta->CstmStatBarDgClock1->Panels().Count(), 3);
    Periodo();
    EXPECT_EQ(FormAnteprima->Corsa().Stato(), TCorsa::TStato::InCorsa);
    EXPECT_EQ(FormImposta->BtnAvvia->text(), "Arresta");
    EXPECT_DOUBLE_EQ(FormAnteprima->Sistema().TempoTrascorso(), 0.1);
}

TEST_F(Recording, ADiskThatFillsUpStopsItWithAMessageAndTheRunGoesOn)
{
    FormImposta->BtnAvvia->click();
    registrazione().Azione->trigger();
    ASSERT_TRUE(registrazione().Attiva());

    // The file may not grow past 1000 bytes: a full disk, for this file.
    {
        const LimiteDimensioneFile limite(1000);
        ASSERT_TRUE(limite.Attivo());
        for (int i = 0; i < 20; ++i)
            Periodo();
    }

    EXPECT_FALSE(registrazione().Attiva());
    // Told once the tick is over, not inside it.
    EXPECT_TRUE(errori.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_NE(errori[0].find("si è interrotta"), std::string::npos) << errori[0];
    EXPECT_EQ(FormImposta->CstmStatBarDgClock1->Panels().Count(), 3);
    EXPECT_EQ(FormImposta->BtnAvvia->text(), "Arresta");
    EXPECT_DOUBLE_EQ(FormAnteprima->Sistema().TempoTrascorso(), 2.0);
    // The file ends with its last whole row.
    EXPECT_TRUE(Leggi(percorso).endsWith('\n'));
}
