// The collision log's window and the run slowed after a contact: the table
// against the batch runner's log, going to an event's moment, following the
// run only while shown, and the slowed clock. Ticks are called directly.

#include "finestre.h"

#include "app/file_scenario.h"
#include "app/finestra_urti.h"
#include "core/lezione/registro_urti.h"
#include "sim/simulazione.h"

#include <QAction>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace tarvelo;

namespace {

class FinestraUrti : public FinestreConAzioni {
protected:
    QLocale Locale() const override { return QLocale(QLocale::Italian, QLocale::Italy); }

    static TCorsa& Corsa() { return FormAnteprima->Corsa(); }
    static const TRegistroUrti& Registro() { return Programma->Lezione().RegistroUrti(); }

    // An example's run, started as the settings window's button starts it.
    static void AvviaEsempio(const char* nome)
    {
        ASSERT_TRUE(FileScenario(*Programma)->ApriEsempio(nome));
        FormImposta->BtnAvvia->click();
        ASSERT_EQ(Corsa().Stato(), TCorsa::TStato::InCorsa);
    }

    TFinestraUrti& Apri()
    {
        azioni->RegistroUrti->trigger();
        TFinestraUrti* finestra = azioni->FinestraUrti();
        EXPECT_NE(finestra, nullptr);
        EXPECT_TRUE(finestra->isVisible());
        return *finestra;
    }

    // What tarvelo-sim --urti writes for the same example and length.
    std::string LogDelProgramma(const char* esempio, const char* secondi)
    {
        const std::string percorso = QFile::encodeName(cartella.filePath(QStringLiteral("urti.csv"))).toStdString();
        const std::vector<std::string> argomenti = {"--esempio", esempio, "--secondi", secondi, "--urti", percorso};
        const std::vector<std::string_view> viste(argomenti.begin(), argomenti.end());
        std::ostringstream uscita, errori;
        EXPECT_EQ(sim::ProgrammaSim(viste, uscita, errori), 0) << errori.str();
        QFile file(cartella.filePath(QStringLiteral("urti.csv")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    static QString Cella(TFinestraUrti& f, int riga, int colonna)
    {
        return f.Modello().index(riga, colonna).data().toString();
    }

    static int PrimaRigaUrto()
    {
        const auto& eventi = Registro().Eventi();
        for (std::size_t i = 0; i < eventi.size(); ++i)
            if (eventi[i].Tipo == TEventoUrto::TTipo::Urto)
                return static_cast<int>(i);
        return -1;
    }

    QTemporaryDir cartella;
};

} // namespace

TEST_F(FinestraUrti, TheTableHoldsTheRowsTheBatchRunnerWrites)
{
    TFinestraUrti& finestra = Apri();
    AvviaEsempio("urto-obliquo");
    for (int i = 0; i < 50; ++i)
        Periodo();
    ASSERT_GE(PrimaRigaUrto(), 0);
    EXPECT_EQ(finestra.Modello().rowCount(), static_cast<int>(Registro().Eventi().size()));
    EXPECT_EQ(finestra.Modello().Csv(), LogDelProgramma("urto-obliquo", "5"));
    ASSERT_TRUE(finestra.SalvaCsv(cartella.filePath(QStringLiteral("copia.csv"))));
    QFile copia(cartella.filePath(QStringLiteral("copia.csv")));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll().toStdString(), finestra.Modello().Csv());

    // The same numbers in the program's language, with what the table adds.
    const int u = PrimaRigaUrto();
    const TEventoUrto& e = Registro().Eventi()[static_cast<std::size_t>(u)];
    EXPECT_EQ(Cella(finestra, u, TModelloUrti::Tipo), "Urto");
    EXPECT_EQ(Cella(finestra, u, TModelloUrti::Tempo), QLocale().toString(e.Passo / 100.0, 'f', 2));
    EXPECT_EQ(Cella(finestra, u, TModelloUrti::DeltaP), "0,0");
    EXPECT_EQ(Cella(finestra, u, TModelloUrti::DeltaEk), "0,0");
    EXPECT_EQ(Cella(finestra, u, TModelloUrti::Restituzione), "1,000");
    EXPECT_TRUE(finestra.Modello().headerData(TModelloUrti::Vx1Prima, Qt::Horizontal).toString().contains("px/s"));
}

TEST_F(FinestraUrti, DoubleClickingARowGoesToTheMomentBeforeItsEvent)
{
    TFinestraUrti& finestra = Apri();
    AvviaEsempio("urto-frontale");
    for (int i = 0; i < 30; ++i)
        Periodo();
    const int u = PrimaRigaUrto();
    ASSERT_GE(u, 0);
    const std::string prima = finestra.Modello().Csv();
    const unsigned long long passo = Registro().Eventi()[static_cast<std::size_t>(u)].Passo;
    const unsigned long long atteso = (passo - 1) / TSistema::PassiPerVisualizzazione;

    // While running: the run pauses there.
    QTableView& tabella = finestra.Tabella();
    tabella.scrollTo(finestra.Modello().index(u, 0));
    const QRect riquadro = tabella.visualRect(finestra.Modello().index(u, TModelloUrti::Tempo));
    // A hand's double click: the first press and release, then the second.
    QTest::mouseClick(tabella.viewport(), Qt::LeftButton, {}, riquadro.center());
    QTest::mouseDClick(tabella.viewport(), Qt::LeftButton, {}, riquadro.center());
    EXPECT_TRUE(Corsa().InPausa());
    EXPECT_EQ(Corsa().TickMostrato(), atteso);
    EXPECT_LT(Corsa().TickMostrato() * TSistema::PassiPerVisualizzazione, passo);
    // The row stays, greyed with every later one, until the run gets there again.
    EXPECT_EQ(finestra.Modello().rowCount(), static_cast<int>(Registro().Eventi().size()));
    for (int r = 0; r < finestra.Modello().rowCount(); ++r)
        EXPECT_EQ(finestra.Modello().Futuro(r),
                  Registro().Eventi()[static_cast<std::size_t>(r)].Passo > atteso * TSistema::PassiPerVisualizzazione)
            << r;
    EXPECT_TRUE(finestra.Modello().Futuro(u));
    EXPECT_TRUE(finestra.Modello().index(u, 0).data(Qt::ForegroundRole).isValid());

    // Going on from there gives the same events again.
    Corsa().Riprendi();
    while (Corsa().TickMostrato() < 30)
        Periodo();
    EXPECT_FALSE(finestra.Modello().Futuro(u));
    EXPECT_EQ(finestra.Modello().Csv(), prima);

    // No run: nothing to go to.
    Corsa().Arresta();
    finestra.VaiAllaRiga(u);
    EXPECT_EQ(Corsa().Stato(), TCorsa::TStato::Ferma);
}

TEST_F(FinestraUrti, TheWindowFollowsTheRunOnlyWhileShownAndANewRunEmptiesIt)
{
    TFinestraUrti& finestra = Apri();
    finestra.hide();
    AvviaEsempio("urto-frontale");
    for (int i = 0; i < 30; ++i)
        Periodo();
    ASSERT_FALSE(Registro().Eventi().empty());
    EXPECT_EQ(finestra.Modello().rowCount(), 0);
    finestra.show();
    EXPECT_EQ(finestra.Modello().rowCount(), static_cast<int>(Registro().Eventi().size()));

    // Going back hides nothing, and cutting the run drops the later rows.
    Corsa().Pausa();
    Corsa().VaiA(1);
    Corsa().Riprendi();
    EXPECT_EQ(finestra.Modello().rowCount(), static_cast<int>(Registro().Eventi().size()));

    FormImposta->BtnAvvia->click(); // Arresta
    FormImposta->BtnAvvia->click(); // a new run
    EXPECT_EQ(finestra.Modello().rowCount(), 0);
}

TEST_F(FinestraUrti, TheRunGoesSlowerForHalfASecondAfterEachContact)
{
    ASSERT_FALSE(azioni->RallentaUrti->isChecked());
    azioni->RallentaUrti->trigger();
    ASSERT_TRUE(Corsa().RallentaAgliUrti());
    Corsa().SetVelocita(2.0);
    AvviaEsempio("urto-frontale");
    const double normale = Corsa().Orologio().PeriodoReale();
    EXPECT_DOUBLE_EQ(normale, TSistema::IntervalloCorpi / 2.0);

    while (Registro().UltimoUrtoFinoA(Corsa().Sistema().Passi()) == nullptr) {
        ASSERT_LT(Corsa().Sistema().Passi(), 1000u);
        EXPECT_FALSE(Corsa().Rallentato());
        Corsa().Tick();
    }
    // The step with the contact is done: the next fifty come at 0,25×.
    const unsigned long long urto = Registro().UltimoUrtoFinoA(Corsa().Sistema().Passi())->Passo;
    EXPECT_EQ(Corsa().Sistema().Passi(), urto);
    for (unsigned long long i = 0; i < TCorsa::PassiRallentati; ++i) {
        ASSERT_TRUE(Corsa().Rallentato()) << i;
        EXPECT_DOUBLE_EQ(Corsa().Orologio().PeriodoReale(), TSistema::IntervalloCorpi / 0.25);
        EXPECT_DOUBLE_EQ(Corsa().VelocitaEffettiva(), 0.25);
        Corsa().Tick();
    }
    EXPECT_FALSE(Corsa().Rallentato());
    EXPECT_DOUBLE_EQ(Corsa().Orologio().PeriodoReale(), normale);
    EXPECT_DOUBLE_EQ(Corsa().VelocitaAttuale(), 2.0);

    // Back to a moment just after the contact: slowed again for what is left.
    Corsa().Pausa();
    Corsa().VaiA(urto / TSistema::PassiPerVisualizzazione + 1);
    EXPECT_TRUE(Corsa().Rallentato());
    Corsa().VaiA(0);
    EXPECT_FALSE(Corsa().Rallentato());

    // Off, nothing slows; the choice is remembered for the next session.
    azioni->RallentaUrti->trigger();
    EXPECT_FALSE(Corsa().RallentaAgliUrti());
    azioni->RallentaUrti->trigger();
    NuovaSessione();
    EXPECT_TRUE(azioni->RallentaUrti->isChecked());
    EXPECT_TRUE(Corsa().RallentaAgliUrti());
}
