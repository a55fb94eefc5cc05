// The lesson view: pause, single step and speed driven through the menus with
// the ticks called directly; the menus themselves; trails, graphs, units, the
// growing picture and the windows' places.
#include "finestre.h"

#include "app/azioni_lezione.h"
#include "app/finestra_grafici.h"
#include "app/grafici.h"
#include "app/unita.h"
#include "core/lezione/campi.h"
#include "core/lezione/caricamento.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"
#include "platform/errori.h"
#include "platform/timer.h"
#include "sim/simulazione.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <optional>

using namespace tarvelo;

namespace {

// Shorthands for the tests below. Both go through the global windows at the moment of the call, so
// they hold no reference that a new session could leave dangling.
class Lezione : public FinestreConAzioni {
protected:
    static TCorsa& Corsa() { return FormAnteprima->Corsa(); }
    static QString TempoNellaBarra() { return FormImposta->CstmStatBarDgClock1->Panels()[1]->Text(); }

};

// A copy of a body's motion at one moment. The defaulted comparison is exact on all four doubles,
// with no tolerance, as the tests need to tell "unchanged" and "the same to the last bit" from
// "close".
struct StatoCorpo {
    double x, y, v, angolo;
    bool operator==(const StatoCorpo&) const = default;
};
// Reads plain numbers out of the body, so the snapshot stays as it was while the body moves on.
StatoCorpo Stato(const TVettAniCtrls& c)
{
    return {c.Posizione()->Vertice()->X(), c.Posizione()->Vertice()->Y(), c.Velocita()->Intensita(),
            c.Velocita()->Angolo()};
}
// Found by GoogleTest through the type's namespace, so that a failed comparison prints the
// position and velocity instead of raw bytes. It must stay in the same namespace as StatoCorpo.
void PrintTo(const StatoCorpo& s, std::ostream* os)
{
    *os << '(' << s.x << ", " << s.y << ") v " << s.v << " at " << s.angolo;
}

} // namespace

TEST_F(Lezione, PauseHoldsTheClockWithTheStateAndTheTime)
{
    // A moving body is needed: at rest, its state would be equal before and after even if the
    // pause held nothing.
    Scrivi("EditIntVel1", "100");
    FormImposta->BtnAvvia->click();
    Periodo();
    Periodo();
    const StatoCorpo prima = Stato(*FormAnteprima->VettAniCtrls1);
    ASSERT_TRUE(azioni->Pausa->isEnabled());
    EXPECT_FALSE(azioni->Passo->isEnabled());

    azioni->Pausa->trigger();
    EXPECT_TRUE(Corsa().InPausa());
    EXPECT_FALSE(Corsa().Orologio().Enabled());
    Corsa().Tick(); // a tick that was already on its way does nothing
    EXPECT_EQ(Stato(*FormAnteprima->VettAniCtrls1), prima);
    // Two display periods of 0.1 s were run before the pause, and the stray tick added none.
    EXPECT_DOUBLE_EQ(FormAnteprima->Sistema().TempoTrascorso(), 0.2);
    EXPECT_EQ(QString(azioni->Pausa->text()).remove('&'), "Riprendi");
    EXPECT_TRUE(azioni->Passo->isEnabled());

    azioni->Pausa->trigger();
    EXPECT_FALSE(Corsa().InPausa());
    EXPECT_TRUE(Corsa().Orologio().Enabled());
    EXPECT_EQ(QString(azioni->Pausa->text()).remove('&'), "Pausa");
    EXPECT_FALSE(azioni->Passo->isEnabled());
    // Going on from where it was.
    Periodo();
    // 0.20 s before the pause and one period after it: the pause itself adds no time, and the
    // count does not start again.
    EXPECT_EQ(TempoNellaBarra(), "Tempo trascorso (sec):    0.30");
}

// Time stops at a display tick, so that the picture and the figures shown
// while paused are of one moment: the rest of the period is stepped at once.
TEST_F(Lezione, APauseBetweenTwoDisplayTicksStopsAtTheNext)
{
    Scrivi("EditIntVel1", "100");
    FormImposta->BtnAvvia->click();
    for (int i = 0; i < 13; ++i)
        Corsa().Tick();
    // Thirteen ticks of 0.01 s lie between the display ticks at 10 and 20, so the pause runs the
    // remaining 7 at once: 20 steps, 0.20 s. Body 1 starts at x = -100 and goes right at 100 px/s,
    // hence -80.
    azioni->Pausa->trigger();
    EXPECT_EQ(FormAnteprima->Sistema().Passi(), 20u);
    EXPECT_EQ(TempoNellaBarra(), "Tempo trascorso (sec):    0.20");
    EXPECT_EQ(FormDati->PosX1->text(), " -80.00");
    // The position is a sum of 20 small steps, so it is compared with a tolerance; the label above
    // is rounded to two decimals and can be compared as text.
    EXPECT_NEAR(FormAnteprima->VettAniCtrls1->Posizione()->Vertice()->X(), -80, 1e-9);
}

// Each step of the window must leave exactly the state the batch runner's
// display period leaves: same order, same arithmetic, to the last bit.
TEST_F(Lezione, EachStepIsOneDisplayPeriodOfTheBatchRunner)
{
    // Friction, pull, spring and a collision course: every part of a tick.
    ScriviCorsaDiProva();
    // Changed in the window here and in the batch runner's values below; the two must be kept
    // alike or the runs differ from the first collision.
    Scrivi("EditCoeffElast2", "0.6");
    FormImposta->BtnAvvia->click();
    // Paused before any tick, so both runs start from the loaded state at 0 s, on a display tick,
    // and only the single steps move the window's one.
    azioni->Pausa->trigger();

    TValoriImpostazioni valori = CorsaDiProva();
    valori[TCampo::CoeffElast2] = 0.6;
    sim::TSimulazione lotto;
    TSorgenteValori sorgente(valori);
    // The batch run is loaded by the core's own loader from the values in memory, with no window
    // involved, which makes it an independent reference for the stepping.
    CaricaImpostazioni(sorgente, lotto.Sistema());

    for (int passo = 1; passo <= 40; ++passo) {
        azioni->Passo->trigger();
        lotto.Periodo();
        // Compared exactly and with ASSERT: once the last bit differs, the steps after it differ
        // as well, and the first one is the one worth reading.
        ASSERT_EQ(Stato(*FormAnteprima->VettAniCtrls1), Stato(lotto.Sistema().Corpo1())) << "step " << passo;
        ASSERT_EQ(Stato(*FormAnteprima->VettAniCtrls2), Stato(lotto.Sistema().Corpo2())) << "step " << passo;
        ASSERT_EQ(FormAnteprima->Sistema().TempoTrascorso(), lotto.Sistema().TempoTrascorso()) << "step " << passo;
    }
    EXPECT_EQ(TempoNellaBarra(), "Tempo trascorso (sec):    4.00");
    // Still paused, with no clock on.
    EXPECT_TRUE(Corsa().InPausa());
    EXPECT_FALSE(Corsa().Orologio().Enabled());
}

TEST_F(Lezione, AStepIsRefusedWhileTheClockRuns)
{
    Scrivi("EditIntVel1", "100");
    FormImposta->BtnAvvia->click();
    const StatoCorpo prima = Stato(*FormAnteprima->VettAniCtrls1);
    // The disabled action drops the trigger by itself, so the run is also asked directly: it has
    // to refuse on its own account, whoever calls it.
    azioni->Passo->trigger();
    Corsa().PassoAvanti();
    EXPECT_EQ(Stato(*FormAnteprima->VettAniCtrls1), prima);
    EXPECT_EQ(FormAnteprima->Sistema().TempoTrascorso(), 0);
}

TEST_F(Lezione, SpeedScalesTheClocksRealPeriodButNeverTheStep)
{
    FormImposta->BtnAvvia->click();
    // In the order of the menu's speed actions, as one index serves both lists.
    const double velocita[] = {0.25, 0.5, 1, 2, 4};
    for (std::size_t i = 0; i < std::size(velocita); ++i) {
        azioni->Velocita[i]->trigger();
        EXPECT_TRUE(azioni->Velocita[i]->isChecked());
        EXPECT_EQ(Corsa().VelocitaAttuale(), velocita[i]);
        // The real period is 10 divided by the speed: 40 at 0.25×, 2.5 at 4×. The nominal interval
        // stays 10, so the physics takes the same steps and gives the same results at any of these
        // speeds.
        EXPECT_DOUBLE_EQ(Corsa().Orologio().PeriodoReale(), 10 / velocita[i]) << velocita[i];
        EXPECT_EQ(Corsa().Orologio().Interval(), 10u);
    }
    // The same physics, slower or faster: a display tick is 0.1 s of it.
    azioni->Velocita[0]->trigger();
    Periodo();
    EXPECT_EQ(TempoNellaBarra(), "Tempo trascorso (sec):    0.10");
    // A pause keeps the speed for when the run goes on.
    azioni->Pausa->trigger();
    azioni->Pausa->trigger();
    // Still 10 / 0.25 = 40 after pausing and going on; a return to normal speed would give 10.
    EXPECT_DOUBLE_EQ(Corsa().Orologio().PeriodoReale(), 40);
    // The menu follows the run, whoever sets the speed.
    Corsa().SetVelocita(2);
    // Index 3 of the list above is 2×. The speed was set on the run and not through the action, so
    // the tick can only have come from the run's side.
    EXPECT_TRUE(azioni->Velocita[3]->isChecked());
}

TEST_F(Lezione, ArrestaEndsAPauseAndAvviaStartsRunning)
{
    FormImposta->BtnAvvia->click();
    azioni->Pausa->trigger();
    azioni->Avvia->trigger(); // stop
    EXPECT_EQ(FormImposta->BtnAvvia->text(), "Avvia");
    // Stopping from a pause goes straight to the stopped state, without first going on.
    EXPECT_EQ(Corsa().Stato(), TCorsa::TStato::Ferma);
    EXPECT_FALSE(azioni->Pausa->isEnabled());
    EXPECT_FALSE(Corsa().Orologio().Enabled());

    azioni->Pausa->trigger(); // disabled: nothing
    Corsa().Pausa();          // nothing without a run
    EXPECT_EQ(Corsa().Stato(), TCorsa::TStato::Ferma);
    // Start, pause, stop, start: the new run must be going and its clock on, so the earlier pause
    // may not leak into it.
    FormImposta->BtnAvvia->click();
    Corsa().Pausa();
    FormImposta->BtnAvvia->click();
    FormImposta->BtnAvvia->click(); // a new run
    EXPECT_EQ(Corsa().Stato(), TCorsa::TStato::InCorsa);
    EXPECT_TRUE(Corsa().Orologio().Enabled());
}

namespace {
// One expected menu item: the top menu it is found under, its caption without the access key's
// mark, and its shortcut, empty where it has none.
struct Voce {
    QString menu;
    QString testo;
    QKeySequence tasti;
};
// Every action of a menu bar, with the top menu it sits in (a sub-menu's
// items count as their top menu's).
std::vector<std::pair<QString, QAction*>> Voci(QMenuBar* barra)
{
    // A std::function, and captured by reference, because the visit calls itself for sub-menus.
    // The top menu's name is handed down unchanged, so "Velocità" in the guides' sub-menu is
    // listed under "Visualizza". Separators are skipped, and the items come out in the order they
    // are shown.
    std::vector<std::pair<QString, QAction*>> voci;
    std::function<void(const QString&, QMenu*)> visita = [&](const QString& nome, QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu() != nullptr)
                visita(nome, a->menu());
            else if (!a->isSeparator())
                voci.push_back({nome, a});
        }
    };
    // The actions on the bar itself must each have a menu, as it is visited without a check.
    for (QAction* a : barra->actions())
        visita(QString(a->text()).remove('&'), a->menu());
    return voci;
}
} // namespace

TEST_F(Lezione, BothMenuBarsCarryEveryCommandWithItsCaptionAndShortcut)
{
    // The settings window's "File" menu comes first; the rest is on both.
    const Voce file[] = {
        {"File", "Nuovo", Qt::CTRL | Qt::Key_N},
        {"File", "Apri…", Qt::CTRL | Qt::Key_O},
        {"File", "Nessun file recente", {}},
        {"File", "Salva", Qt::CTRL | Qt::Key_S},
        {"File", "Salva con nome…", Qt::CTRL | Qt::SHIFT | Qt::Key_S},
        {"File", "Titolo e descrizione…", {}},
        {"File", "Esci", Qt::CTRL | Qt::Key_Q},
    };
    // The order counts: items are compared one by one by index, so a command added to a menu needs
    // its row at the same place. These 36 rows are wanted on both windows; the settings window has
    // the 7 of "File" before them.
    const Voce attese[] = {
        {"Modifica", "Annulla", Qt::CTRL | Qt::Key_Z},
        {"Modifica", "Ripeti", Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
        {"Simulazione", "Avvia", Qt::Key_F5},
        {"Simulazione", "Pausa", Qt::Key_F6},
        {"Simulazione", "Passo avanti", Qt::Key_F7},
        {"Simulazione", "Passo indietro", Qt::SHIFT | Qt::Key_F7},
        {"Simulazione", "Registra dati…", Qt::CTRL | Qt::Key_R},
        {"Simulazione", "Registro degli urti", {}},
        {"Simulazione", "0,25×", {}},
        {"Simulazione", "0,5×", {}},
        {"Simulazione", "1×", {}},
        {"Simulazione", "2×", {}},
        {"Simulazione", "4×", {}},
        {"Simulazione", "Rallenta agli urti", {}},
        {"Visualizza", "Imposta", {}},
        {"Visualizza", "Evoluzione grafica", {}},
        {"Visualizza", "Evoluzione dati", {}},
        {"Visualizza", "Grafici", {}},
        {"Visualizza", "Mostra le guide", {}},
        {"Visualizza", "Posizioni", {}},
        {"Visualizza", "Velocità", {}},
        {"Visualizza", "Accelerazioni", {}},
        {"Visualizza", "Linea fra gli oggetti", {}},
        {"Visualizza", "Centro di massa e sua velocità", {}},
        {"Visualizza", "Quantità di moto", {}},
        {"Visualizza", "Scie", {}},
        {"Visualizza", "Valori", {}},
        {"Visualizza", "Pannello dei valori", {}},
        {"Visualizza", "Diagramma delle quantità di moto", {}},
        {"Visualizza", "Barre dell'energia", {}},
        {"Visualizza", "Sistema del centro di massa", {}},
        {"Visualizza", "Schermo intero", Qt::Key_F11},
        {"Aiuto", "Guida rapida", Qt::Key_F1},
        {"Aiuto", "Italiano", {}},
        {"Aiuto", "English", {}},
        {"Aiuto", "Informazioni", {}},
    };
    for (QWidget* finestra : {static_cast<QWidget*>(FormImposta), static_cast<QWidget*>(FormAnteprima)}) {
        auto* barra = finestra->findChild<QMenuBar*>(QStringLiteral("BarraMenu"));
        ASSERT_NE(barra, nullptr) << finestra->objectName().toStdString();
        std::vector<Voce> tutte;
        if (finestra == FormImposta)
            tutte.assign(std::begin(file), std::end(file));
        tutte.insert(tutte.end(), std::begin(attese), std::end(attese));
        const auto voci = Voci(barra);
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(voci.size(), tutte.size());
        for (std::size_t i = 0; i < voci.size(); ++i) {
            const QString testo = QString(voci[i].second->text()).remove('&');
            EXPECT_EQ(voci[i].first, tutte[i].menu) << testo.toStdString();
            EXPECT_EQ(testo, tutte[i].testo);
            EXPECT_EQ(voci[i].second->shortcut(), tutte[i].tasti) << testo.toStdString();
            // Every caption has its access key, but the placeholder of an
            // empty list.
            if (voci[i].second->isEnabled() || voci[i].first != "File") {
                // The exemption covers the disabled items of "File" and no others, so a disabled
                // command in another menu still needs its access key.
                EXPECT_TRUE(voci[i].second->text().contains('&')) << testo.toStdString();
            }
        }
        // The items' accessible names are their captions.
        const int simulazione = finestra == FormImposta ? 2 : 1;
        // "Simulazione" is third on the settings window's bar, after "File" and "Modifica", and
        // second on the other. The child at index 2 is read below, hence the check for at least
        // three.
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(barra->actions()[simulazione]->menu());
        ASSERT_NE(menu, nullptr);
        ASSERT_GE(menu->childCount(), 3);
        EXPECT_EQ(menu->child(0)->text(QAccessible::Name), "Avvia");
        EXPECT_EQ(menu->child(2)->text(QAccessible::Name), "Passo avanti");
    }
}

// A focused button or field keeps its own keys: every command answers to a
// function key, or to Control with a key that a field does nothing with.
TEST_F(Lezione, NoShortcutTakesTheKeysOfAFocusedControl)
{
    QLineEdit campo(QStringLiteral("abc def"));
    for (QAction* a : FormImposta->findChildren<QAction*>() + FormAnteprima->findChildren<QAction*>()) {
        if (a->shortcut().isEmpty())
            continue;
        // Only the first key combination of a shortcut is looked at.
        const QKeyCombination tasto = a->shortcut()[0];
        const bool funzione = tasto.key() >= Qt::Key_F1 && tasto.key() <= Qt::Key_F35;
        // A function key alone means nothing to a text field or a button, so there is no need to
        // try it on the field.
        if (funzione && tasto.keyboardModifiers() == Qt::NoModifier)
            continue;
        // Shift with a function key, or Control.
        EXPECT_TRUE((funzione && tasto.keyboardModifiers() == Qt::ShiftModifier)
                    || (tasto.keyboardModifiers() & Qt::ControlModifier))
            << a->text().toStdString();
        // A field left alone by the key: same text, cursor and selection.
        campo.setText(QStringLiteral("abc def"));
        // setText also empties the field's undo history, so Control+Z finds nothing to undo. The
        // selection then starts at 1 and takes 2 characters, "bc", and a key that typed, deleted
        // or moved the cursor would show in the text or in the selection.
        campo.setCursorPosition(3);
        campo.setSelection(1, 2);
        // The key goes straight to the field, not through the windows, so what is tested is the
        // field's own use of it.
        QTest::keyClick(&campo, tasto.key(), tasto.keyboardModifiers());
        EXPECT_EQ(campo.text(), "abc def") << a->text().toStdString();
        EXPECT_EQ(campo.selectedText(), "bc") << a->text().toStdString();
    }
    FormImposta->BtnAvvia->click();
    FormAnteprima->Show();
    FormAnteprima->Button4->setFocus();
    // Space presses the focused button, so the guides come on; had a shortcut taken the key, they
    // would have stayed off.
    QTest::keyClick(FormAnteprima->Button4, Qt::Key_Space);
    EXPECT_TRUE(FormAnteprima->Opzioni().Guide);
    EXPECT_FALSE(Corsa().InPausa());
}

TEST_F(Lezione, TheMenuCommandsAreTheButtons)
{
    azioni->Avvia->trigger();
    EXPECT_EQ(FormImposta->BtnAvvia->text(), "Arresta");
    EXPECT_EQ(QString(azioni->Avvia->text()).remove('&'), "Arresta");
    // One letter for each window on show, always in the order S, G, D: opening the graphical
    // window last still gives "SGD" below. Here the run's start leaves only the graphical one.
    EXPECT_EQ(Visibili(), "G");
    FormImposta->BtnAvvia->click();
    EXPECT_EQ(QString(azioni->Avvia->text()).remove('&'), "Avvia");

    // The option is changed once from the menu and once from the button, and the other side has to
    // follow in both cases.
    azioni->Guide->trigger();
    EXPECT_TRUE(FormAnteprima->Opzioni().Guide);
    EXPECT_EQ(FormAnteprima->Button4->text(), "Togli guide sistema");
    EXPECT_TRUE(azioni->Guide->isChecked());
    FormAnteprima->Button4->click();
    EXPECT_FALSE(azioni->Guide->isChecked());

    // The windows' items bring a window forward and hide none.
    Mostra("S");
    azioni->Dati->trigger();
    EXPECT_EQ(Visibili(), "SD");
    azioni->Anteprima->trigger();
    EXPECT_EQ(Visibili(), "SGD");
}

TEST_F(Lezione, AFieldThatIsNotANumberStopsTheMenusAvviaLikeTheButton)
{
    Scrivi("EditMassa1", "abc");
    azioni->Avvia->trigger();
    // Exactly one error is reported, and no run begins: the caption stays "Avvia" and there is
    // nothing to pause.
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_EQ(QString(azioni->Avvia->text()).remove('&'), "Avvia");
    EXPECT_FALSE(azioni->Pausa->isEnabled());
}

TEST_F(Lezione, TrailsAreOffAtStartKeptByTheTicksAndClearedAtAvvia)
{
    EXPECT_FALSE(FormAnteprima->ScieVisibili());
    EXPECT_FALSE(azioni->Scie->isChecked());
    Scrivi("EditIntVel1", "100");
    FormImposta->BtnAvvia->click();
    Periodo();
    Periodo();
    // One point for each of the two display ticks, recorded while the trails are hidden, so
    // showing them later has the whole path. The starting position is not a point here, unlike in
    // the graphs.
    EXPECT_EQ(FormAnteprima->Scie().Corpo1().Punti().size(), 2u);
    EXPECT_EQ(FormAnteprima->Scie().CentroDiMassa().Punti().size(), 2u);

    azioni->Scie->trigger();
    EXPECT_TRUE(FormAnteprima->ScieVisibili());

    // The first click stops the run and the second starts a new one, which is where the trails are
    // emptied.
    FormImposta->BtnAvvia->click();
    FormImposta->BtnAvvia->click();
    EXPECT_TRUE(FormAnteprima->Scie().Corpo1().Punti().empty());
    EXPECT_TRUE(FormAnteprima->Scie().Corpo2().Punti().empty());
    EXPECT_TRUE(FormAnteprima->Scie().CentroDiMassa().Punti().empty());
}

TEST_F(Lezione, TheGraphsGetOnePointPerDisplayTickSinceAvvia)
{
    TGrafici& grafici = FormAnteprima->Grafici();
    FormImposta->BtnAvvia->click();
    for (int i = 0; i < 5; ++i)
        Periodo();
    // The loaded state at 0 s, then one point a display tick.
    EXPECT_EQ(grafici.Storia().Punti(), 6u);
    EXPECT_EQ(grafici.Finestra(), nullptr); // not loaded until asked for

    azioni->Grafici->trigger();
    ASSERT_TRUE(grafici.Visibile()) << grafici.Errore().toStdString();
    EXPECT_TRUE(azioni->Grafici->isChecked());
    TFinestraGrafici& finestra = *grafici.Finestra();
    for (int i = 0; i < 3; ++i)
        Periodo();
    // Brings the drawn series up to date at once, without waiting for the window to do so: the
    // loaded state, 5 ticks before it was opened and 3 after make 9 points. The history was kept
    // from the start, so opening late loses nothing.
    grafici.Aggiorna();
    // What the charts plot is drawn; the other series are not worked out.
    for (std::size_t s = 0; s < NumeroSerie; ++s) {
        const auto serie = static_cast<TSerie>(s);
        EXPECT_EQ(finestra.PuntiDisegnati(serie), grafici.Scelta().Usata(serie) ? 9 : 0) << s;
    }
    // A pause adds nothing; a step adds one.
    azioni->Pausa->trigger();
    azioni->Passo->trigger();
    EXPECT_EQ(grafici.Storia().Punti(), 10u);

    // Avvia clears; the time counts from the run's start, as the batch
    // runner's, not from the program's.
    FormImposta->BtnAvvia->click();
    FormImposta->BtnAvvia->click();
    // The new run's loaded state is the one point left; the nine ticks of the run before are gone.
    EXPECT_EQ(grafici.Storia().Punti(), 1u);
    grafici.Aggiorna();
    EXPECT_EQ(finestra.PuntiDisegnati(TSerie::EnergiaCinetica), 1);
    Periodo();
    Periodo();
    // The graphs count from this start, while the system's own time goes on across runs: 5 + 3 + 1
    // periods before and 2 now make 1.1 s.
    EXPECT_EQ(grafici.Storia().Tempi(), (std::vector<double>{0, 0.1, 0.2}));
    EXPECT_DOUBLE_EQ(FormAnteprima->Sistema().TempoTrascorso(), 1.1);

    // Closing the window by its own button, not by the menu, must untick the item too.
    finestra.Finestra()->close();
    EXPECT_FALSE(azioni->Grafici->isChecked());
}

TEST_F(Lezione, TheGraphsSeriesHideAndTheWindowSavesPngAndSvg)
{
    TGrafici& grafici = FormAnteprima->Grafici();
    Scrivi("EditIntVel1", "100");
    FormImposta->BtnAvvia->click();
    ASSERT_TRUE(grafici.Mostra()) << grafici.Errore().toStdString();
    for (int i = 0; i < 20; ++i)
        Periodo();
    TFinestraGrafici& finestra = *grafici.Finestra();
    // Hiding is undone before saving, so the pictures below hold this series again.
    EXPECT_TRUE(finestra.SerieVisibile(TSerie::EnergiaMolla));
    finestra.SetSerieVisibile(TSerie::EnergiaMolla, false);
    EXPECT_FALSE(finestra.SerieVisibile(TSerie::EnergiaMolla));
    finestra.SetSerieVisibile(TSerie::EnergiaMolla, true);
    EXPECT_TRUE(finestra.SerieVisibile(TSerie::EnergiaMolla));

    QTemporaryDir cartella;
    const QString png = cartella.filePath(QStringLiteral("grafici.png"));
    const QString svg = cartella.filePath(QStringLiteral("grafici.svg"));
    // The same call writes both kinds of file; the name's extension is all that differs.
    ASSERT_TRUE(finestra.SalvaImmagine(png));
    ASSERT_TRUE(finestra.SalvaImmagine(svg));
    const QImage immagine(png);
    EXPECT_FALSE(immagine.isNull());
    EXPECT_GT(immagine.width(), 300);
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Finding the axis title as plain characters shows that the SVG keeps its texts as text, not
    // as drawn outlines.
    const QByteArray testo = file.readAll();
    EXPECT_TRUE(testo.contains("<svg"));
    EXPECT_TRUE(testo.contains("tempo (s)"));
}

TEST_F(Lezione, EveryFieldAndReadoutStatesItsUnit)
{
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        // Looked up as a plain QWidget, since the table holds both line edits and check boxes. The
        // tooltip is repeated as accessible description so that it is not for the mouse alone.
        auto* campo = FormImposta->findChild<QWidget*>(QString::fromUtf8(d.Nome.data(), qsizetype(d.Nome.size())));
        ASSERT_NE(campo, nullptr);
        const std::string nome(d.Nome);
        EXPECT_EQ(campo->accessibleDescription(), campo->toolTip()) << nome;
        EXPECT_TRUE(campo->toolTip().contains(UnitaCampo(d.Campo))) << nome;
        if (d.Unita == TUnita::Gradi) {
            EXPECT_TRUE(campo->toolTip().contains("in senso orario da +x")) << nome;
        }
    }
    // The loop above takes the unit from UnitaCampo, so a wrong unit there would pass; these
    // literal endings pin the wording, such as ", in px/s." with its full stop.
    const struct {
        const char* campo;
        const char* unita;
    } casi[] = {{"EditMassa1", "unità di massa"}, {"EditRaggio2", "px"}, {"EditIntVel1", "px/s"},
                {"EditIntAcc2", "px/s²"},         {"EditAngPos1", "gradi"}, {"EditLungMolla1", "px"}};
    for (const auto& caso : casi)
        EXPECT_TRUE(FormImposta->findChild<QWidget*>(caso.campo)->toolTip().endsWith(
            QStringLiteral(", in ") + QString::fromUtf8(caso.unita) + '.'))
            << caso.campo;

    // Every value label of the data window.
    int letture = 0;
    for (const TLetturaDati& l : LettureDati()) {
        auto* label = FormDati->findChild<QLabel*>(QString::fromUtf8(l.Nome));
        ASSERT_NE(label, nullptr) << l.Nome;
        EXPECT_TRUE(label->toolTip().endsWith(QStringLiteral(", in ") + QString::fromUtf8(l.Unita))) << l.Nome;
        EXPECT_EQ(label->accessibleDescription(), label->toolTip()) << l.Nome;
        ++letture;
    }
    // No run has started, so a value label still shows its own object name as text, which tells it
    // from the captions. Equal counts mean that no value label is left out of the table of
    // readouts.
    int valori = 0;
    for (QLabel* label : FormDati->findChildren<QLabel*>())
        valori += label->text() == label->objectName() ? 1 : 0;
    EXPECT_EQ(letture, valori);
    EXPECT_TRUE(FormDati->CstmStatBarDgClock1->Panels()[2]->toolTip().contains("px²/s²"));
}

namespace {
bool Verde(const QImage& immagine, int x, int y)
{
    // The mask drops the alpha byte, so only red, green and blue are compared, and exactly: a
    // blended edge pixel does not count as green.
    return (immagine.pixel(x, y) & 0xFFFFFF) == (qRgb(0, 128, 0) & 0xFFFFFF);
}
} // namespace

// Bigger, the box scales and stays centred, and the lines with it: at twice
// the size, body 1's outline is four pixels wide, twice as far from the centre.
TEST_F(Lezione, TheGraphicalWindowGrowsAndThePictureScalesWithIt)
{
    FormImposta->BtnAvvia->click();
    // The picture grows from 500 × 400 to 1000 × 800, a scale of 2 both ways, while the rows below
    // it gain width and keep their height.
    FormAnteprima->resize(FormAnteprima->width() + 500, FormAnteprima->height() + 400);
    // The new sizes are read only after the pending events are handled, when the layout has
    // followed the resize.
    QCoreApplication::processEvents();
    EXPECT_EQ(FormAnteprima->Image1->size(), QSize(1000, 800));
    EXPECT_EQ(FormAnteprima->CstmStatBarDgClock1->geometry(), QRect(0, 868, 1000, 19));
    EXPECT_EQ(FormAnteprima->Bottoni->geometry(), QRect(0, 824, 1000, 43));
    EXPECT_EQ(FormAnteprima->RigaTempo->geometry(), QRect(0, 800, 1000, 26));
    Periodo();

    // Body 1 at (-100, 0), radius 30: left edge of its outline at x = 500 - 2 × 130.
    for (double rapporto : {1.0, 2.0}) {
        // The ratio is the screen's device pixel ratio: at 2.0 the same 1000 × 800 picture is
        // drawn on 2000 × 1600 real pixels, and the sampled places are multiplied by it.
        const QImage immagine = FormAnteprima->Image1->Immagine(QSize(1000, 800), rapporto)
                                    .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(immagine.size(), QSize(int(1000 * rapporto), int(800 * rapporto)));
        const int x = int(240 * rapporto);
        const int y = int(400 * rapporto);
        // At ratio 1 the samples are at x = 240, 241 and 244: the first two are on the outline and
        // the third is past it, inside the disc. At ratio 2 they are 480, 482 and 488, so a line
        // that did not thicken with the picture would fail.
        EXPECT_TRUE(Verde(immagine, x, y)) << rapporto;
        EXPECT_TRUE(Verde(immagine, x + int(1 * rapporto), y)) << rapporto;
        EXPECT_FALSE(Verde(immagine, x + int(4 * rapporto), y)) << rapporto;
    }
}

TEST_F(Lezione, FullScreenFromTheMenuAndBack)
{
    // The same action enters and leaves full screen. The state is a set of flags, so the one bit
    // is tested and not the whole value.
    azioni->SchermoIntero->trigger();
    EXPECT_TRUE(FormAnteprima->windowState() & Qt::WindowFullScreen);
    EXPECT_TRUE(FormAnteprima->isVisible());
    azioni->SchermoIntero->trigger();
    EXPECT_FALSE(FormAnteprima->windowState() & Qt::WindowFullScreen);
}

TEST_F(Lezione, TheQuickGuideAndTheAboutBoxOpenBesideTheLesson)
{
    azioni->GuidaRapida->trigger();
    QDialog* guida = azioni->FinestraGuida();
    ASSERT_NE(guida, nullptr);
    EXPECT_TRUE(guida->isVisible());
    // Not modal, so the lesson can still be used while the guide is open.
    EXPECT_FALSE(guida->isModal());
    // Searched as plain text, so that markup inside a phrase does not hide it. The phrases are the
    // conventions a reader needs: the origin, the axes, the sense of the angles, the step and the
    // units.
    const QString testo = guida->findChild<QTextBrowser*>()->toPlainText();
    for (const char* frase : {"centro della scatola", "y cresce verso il basso", "senso orario", "0,01 s",
                              "media dei due coefficienti elastici", "unità di massa", "Lunghezza molla scarica"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(frase))) << frase;

    azioni->Informazioni->trigger();
    ASSERT_NE(azioni->FinestraInformazioni(), nullptr);
    EXPECT_TRUE(azioni->FinestraInformazioni()->isVisible());
    EXPECT_TRUE(azioni->FinestraInformazioni()->text().contains("Tarvelo"));
}

TEST(Accanto, TheDataWindowGoesBesideTheGraphicalOneWhereverThereIsRoom)
{
    // Accanto works on rectangles alone, so no window or fixture is needed. The gap is 8: to the
    // right, 100 + 500 + 8 = 608. In the second case the right would start at 1908 and run off the
    // screen, so it goes left, 1400 - 8 - 430 = 962. In the third neither side has room, and it
    // goes below, 50 + 480 + 8 = 538.
    const QRect schermo(0, 0, 1920, 1080);
    const QSize dati(430, 370);
    const struct {
        const char* nome;
        QRect grafica;
        QPoint attesa;
    } casi[] = {
        {"room-right", QRect(100, 100, 500, 480), QPoint(608, 100)},
        {"room-left-only", QRect(1400, 100, 500, 480), QPoint(962, 100)},
        {"room-below-only", QRect(0, 50, 1900, 480), QPoint(0, 538)},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(Accanto(caso.grafica, dati, schermo), caso.attesa) << caso.nome;
    // No room anywhere: on the screen, covering as little as it can.
    const QRect grande(0, 0, 1900, 1000);
    // Below would start at 1008 and end past the screen, so y is held at 1080 - 370 = 710, the
    // lowest place where the window is still whole.
    const QPoint p = Accanto(grande, dati, schermo);
    EXPECT_TRUE(schermo.contains(QRect(p, dati)));
    EXPECT_EQ(p, QPoint(0, 710));
}

TEST_F(Lezione, WindowsComeBackWhereTheyWereLeft)
{
    FormAnteprima->Show();
    FormAnteprima->resize(900, 700);
    FormAnteprima->move(40, 30);
    QCoreApplication::processEvents();
    // A copy taken after the events are handled, so it is the settled geometry and outlives the
    // window it was read from.
    const QRect dove = FormAnteprima->geometry();
    FormAnteprima->Hide();

    // A new session.
    Chiudi();
    // The order matters: the new application object is in place before Crea builds the windows.
    // FormAnteprima then stands for a new window, and its geometry can match only if the place was
    // stored between the sessions.
    application_ = std::make_unique<TApplication>();
    Crea();
    FormAnteprima->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(FormAnteprima->geometry(), dove);
}
