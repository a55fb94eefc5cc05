// Going back in a paused run: Passo indietro, the time slider, and going on
// from an earlier moment, with what shows the run up to a moment (figures,
// picture, trails, graphs) following it. Ticks are called directly.
#include "finestre.h"

#include "app/azioni_lezione.h"
#include "app/cstm_stat_bar_dg_clock.h"
#include "app/finestra_grafici.h"
#include "app/grafici.h"
#include "core/fisica/testo_fisso.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"
#include "core/lezione/caricamento.h"
#include "core/lezione/csv.h"
#include "sim/simulazione.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QTest>

#include <string>
#include <vector>

using namespace tarvelo;

namespace {

class Ritorno : public FinestreConAzioni {
protected:
    QLocale Locale() const override { return QLocale(QLocale::English, QLocale::UnitedStates); }

    void SetUp() override
    {
        FinestreConAzioni::SetUp();
        // A collision course with a pull, friction and the spring.
        ScriviCorsaDiProva();
        QObject::connect(&Corsa(), &TCorsa::Osservata, &Corsa(),
                         [this](const TOsservazione& o) { mostrate.push_back(Riga(o)); });
    }

    static TCorsa& Corsa() { return FormAnteprima->Corsa(); }
    // A row as the CSV writes it, but for the elapsed time, which goes on
    // from the runs before.
    static std::string Riga(const TOsservazione& o)
    {
        std::string riga;
        AggiungiRigaCsv(riga, o);
        return riga.substr(riga.find(','));
    }
    static QString TempoNellaBarra(TCstmStatBarDgClock* barra) { return barra->Panels()[1]->Text(); }

    // The batch runner's rows of the same run: the row of display tick n at n - 1.
    static std::vector<std::string> RigheDelLotto(int n)
    {
        const TValoriImpostazioni valori = CorsaDiProva();
        sim::TSimulazione lotto;
        TSorgenteValori sorgente(valori);
        CaricaImpostazioni(sorgente, lotto.Sistema());
        std::vector<std::string> righe;
        for (int i = 0; i < n; ++i)
            righe.push_back(Riga(lotto.Periodo()));
        return righe;
    }

    // Two seconds of run, then paused at display tick 20.
    void CorsaInPausa()
    {
        FormImposta->BtnAvvia->click();
        for (int i = 0; i < 20; ++i)
            Periodo();
        azioni->Pausa->trigger();
        ASSERT_EQ(Corsa().TickMostrato(), 20u);
    }

    std::vector<std::string> mostrate; // every row shown, in order
};

} // namespace

// Each Passo indietro shows the moment 0.1 s earlier: the figures, the
// status bars, the picture's bodies and the slider are those of that display
// tick, to the bit; at the run's start it goes no further.
TEST_F(Ritorno, PassoIndietroShowsTheMomentATenthOfASecondEarlier)
{
    EXPECT_EQ(azioni->PassoIndietro->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F7));
    CorsaInPausa();
    const std::vector<std::string> lotto = RigheDelLotto(20);
    const double x1 = FormAnteprima->VettAniCtrls1->Posizione()->Vertice()->X();
    ASSERT_TRUE(azioni->PassoIndietro->isEnabled());

    azioni->PassoIndietro->trigger();
    EXPECT_EQ(Corsa().TickMostrato(), 19u);
    EXPECT_EQ(mostrate.back(), lotto[18]);
    EXPECT_EQ(TempoNellaBarra(FormImposta->CstmStatBarDgClock1), "Tempo trascorso (sec):    1.90");
    EXPECT_EQ(FormDati->PosX1->text(), QString::fromStdString(TestoFisso(Corsa().Sistema().UltimaOsservazione().Corpo1.X, 7, 2)));
    EXPECT_NE(FormAnteprima->VettAniCtrls1->Posizione()->Vertice()->X(), x1);
    EXPECT_EQ(FormAnteprima->SliderTempo->value(), 19);
    EXPECT_EQ(FormAnteprima->SliderTempo->maximum(), 20);
    EXPECT_EQ(FormAnteprima->EtichettaTempo->text(), "t (corsa) = 1.9 s");
    // Going back changes the run's time, not its history.
    EXPECT_EQ(Corsa().UltimoTick(), 20u);

    for (int i = 0; i < 30; ++i)
        azioni->PassoIndietro->trigger();
    EXPECT_EQ(Corsa().TickMostrato(), 0u);
    EXPECT_FALSE(azioni->PassoIndietro->isEnabled());
    // The state as loaded, with the time it had then.
    EXPECT_EQ(FormAnteprima->VettAniCtrls1->Posizione()->Vertice()->X(), -100);
    EXPECT_EQ(TempoNellaBarra(FormDati->CstmStatBarDgClock1), "Tempo trascorso (sec):    0.00");
    EXPECT_TRUE(errori.empty());
}

// Passo indietro and the slider move the run only while it is paused; while
// it runs, the slider follows the time and cannot be moved.
TEST_F(Ritorno, OnlyAPausedRunGoesBack)
{
    FormImposta->BtnAvvia->click();
    for (int i = 0; i < 5; ++i)
        Periodo();
    EXPECT_FALSE(azioni->PassoIndietro->isEnabled());
    EXPECT_FALSE(FormAnteprima->SliderTempo->isEnabled());
    EXPECT_EQ(FormAnteprima->SliderTempo->value(), 5);
    EXPECT_EQ(FormAnteprima->SliderTempo->maximum(), 5);
    azioni->PassoIndietro->trigger();
    Corsa().PassoIndietro();
    Corsa().VaiA(2);
    EXPECT_EQ(Corsa().TickMostrato(), 5u);
    azioni->Pausa->trigger();
    EXPECT_TRUE(FormAnteprima->SliderTempo->isEnabled());
    azioni->Avvia->trigger(); // Arresta
    EXPECT_FALSE(FormAnteprima->SliderTempo->isEnabled());
    EXPECT_FALSE(azioni->PassoIndietro->isEnabled());
}

// Dragging the slider shows the run at that moment: the picture's bodies, the
// trails up to it, the figures, and graphs that end there.
TEST_F(Ritorno, TheSliderShowsTheRunAtAnyMomentKept)
{
    TGrafici& grafici = FormAnteprima->Grafici();
    ASSERT_TRUE(grafici.Mostra()) << grafici.Errore().toStdString();
    FormImposta->BtnAvvia->click();
    for (int i = 0; i < 60; ++i)
        Periodo();
    azioni->Pausa->trigger();
    const std::vector<std::string> lotto = RigheDelLotto(60);

    for (const int tick : {45, 12, 0, 59, 60}) {
        SCOPED_TRACE(tick);
        FormAnteprima->SliderTempo->setValue(tick);
        EXPECT_EQ(Corsa().TickMostrato(), static_cast<unsigned long long>(tick));
        if (tick > 0) {
            EXPECT_EQ(mostrate.back(), lotto[tick - 1]);
        }
        EXPECT_EQ(FormAnteprima->EtichettaTempo->text(), "t (corsa) = " + QString::number(tick / 10.0, 'f', 1) + " s");
        // The trails end where the bodies are, and reach four seconds back.
        const auto& scia = FormAnteprima->Scie().Corpo1().Punti();
        ASSERT_EQ(scia.empty(), tick == 0);
        if (tick > 0) {
            const TOsservazione& o = Corsa().Sistema().UltimaOsservazione();
            EXPECT_EQ(scia.back().Tempo, o.Tempo);
            EXPECT_EQ(scia.back().X, o.Corpo1.X);
            EXPECT_GE(scia.size(), static_cast<std::size_t>(std::min(tick, 40)));
            EXPECT_GE(scia.front().Tempo, o.Tempo - TScie::DurataPredefinita - 1e-9);
        }
        // The plots start with the loaded state, at 0 s.
        grafici.Aggiorna();
        EXPECT_EQ(grafici.Finestra()->PuntiDisegnati(TSerie::EnergiaCinetica), tick + 1);
    }
    // The history is still the whole run.
    EXPECT_EQ(grafici.Storia().Punti(), 61u);
    EXPECT_EQ(Corsa().UltimoTick(), 60u);

    // The keys move it too, a tick or a second at a time.
    FormAnteprima->SliderTempo->setValue(30);
    QTest::keyClick(FormAnteprima->SliderTempo, Qt::Key_Left);
    EXPECT_EQ(Corsa().TickMostrato(), 29u);
    QTest::keyClick(FormAnteprima->SliderTempo, Qt::Key_PageDown);
    EXPECT_EQ(Corsa().TickMostrato(), 19u);
    EXPECT_TRUE(errori.empty());
}

// Riprendi or Passo avanti from an earlier moment go on from it: the later
// history and graph points go, and the run goes on exactly as it went from
// there the first time.
TEST_F(Ritorno, TheRunGoesOnFromTheMomentShown)
{
    for (const bool riprendi : {true, false}) {
        SCOPED_TRACE(riprendi ? "Riprendi" : "Passo avanti");
        mostrate.clear();
        CorsaInPausa();
        std::vector<unsigned long long> tagli;
        const auto connessione = QObject::connect(&Corsa(), &TCorsa::Tagliata, &Corsa(),
                                                  [&tagli](unsigned long long t) { tagli.push_back(t); });
        FormAnteprima->SliderTempo->setValue(8);
        ASSERT_EQ(Corsa().TickMostrato(), 8u);
        if (riprendi) {
            azioni->Pausa->trigger();
            EXPECT_EQ(Corsa().Stato(), TCorsa::TStato::InCorsa);
            EXPECT_EQ(Corsa().UltimoTick(), 8u);
            EXPECT_EQ(FormAnteprima->Grafici().Storia().Punti(), 9u);
            for (int i = 0; i < 5; ++i)
                Periodo();
        } else {
            for (int i = 0; i < 5; ++i)
                azioni->Passo->trigger();
        }
        EXPECT_EQ(tagli, (std::vector<unsigned long long>{8}));
        EXPECT_EQ(Corsa().UltimoTick(), 13u);
        const std::vector<std::string> lotto = RigheDelLotto(13);
        EXPECT_EQ(std::vector<std::string>(mostrate.end() - 5, mostrate.end()),
                  std::vector<std::string>(lotto.begin() + 8, lotto.end()));
        const std::vector<double>& tempi = FormAnteprima->Grafici().Storia().Tempi();
        ASSERT_EQ(tempi.size(), 14u);
        EXPECT_EQ(tempi[9], 0.9);
        EXPECT_EQ(tempi.back(), 1.3);
        // From the newest moment nothing is dropped.
        azioni->Pausa->trigger();
        if (!Corsa().InPausa())
            azioni->Pausa->trigger();
        azioni->Passo->trigger();
        EXPECT_EQ(tagli.size(), 1u);
        QObject::disconnect(connessione);
        azioni->Avvia->trigger(); // Arresta
    }
    EXPECT_TRUE(errori.empty());
}
