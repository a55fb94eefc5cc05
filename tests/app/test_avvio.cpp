/*
 * Tests how the program starts and ends: which windows exist and show at first, how the event loop
 * ends when the main window closes during a run, and when a screen counts as available. The
 * fixture's tests drive windows made in this process. SchermoDisponibile is called as a plain
 * function with an invented environment and argument list, so it needs no real display. The last
 * test starts the built program as a child process and judges it by its exit status and its
 * output.
 */
#include "finestre.h"

#include "../percorso_compilato.h"

#include "platform/timer.h"

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <map>

using namespace tarvelo;

using AvvioProgramma = Finestre;

TEST_F(AvvioProgramma, CreatesTheThreeWindowsInOrderAndShowsOnlyTheSettings)
{
    // Stops the test on a wrong count, since the lines below index three forms.
    ASSERT_EQ(application_->FormCount(), 3);
    EXPECT_EQ(application_->Forms(0), FormImposta);
    EXPECT_EQ(application_->Forms(1), FormAnteprima);
    EXPECT_EQ(application_->Forms(2), FormDati);
    EXPECT_EQ(application_->MainForm(), FormImposta);
    EXPECT_EQ(Visibili(), "S");
    EXPECT_EQ(QApplication::applicationDisplayName(), "Tarvelo");
    EXPECT_EQ(application_->Title(), "Tarvelo");

    EXPECT_EQ(FormImposta->windowTitle(), "Inserimento dati del sistema");
    EXPECT_EQ(FormAnteprima->windowTitle(), "Evoluzione Grafica");
    EXPECT_EQ(FormDati->windowTitle(), "Dati Evoluzione");
}

TEST_F(AvvioProgramma, ClosingTheMainWindowEndsTheLoopEvenWithTheTimersOn)
{
    // A run in progress: its clock ticks for real, and the three status bars'
    // clocks run; closing the main window must end the loop all the same.
    FormAnteprima->Avvia();
    // Crea suspends this clock so that tests can tick by hand; here it has to count by itself, or
    // the loop would end with no run timer on.
    FormAnteprima->Corsa().Orologio().SetSospeso(false);
    ASSERT_TRUE(FormAnteprima->Corsa().Orologio().IsRunning());
    FormAnteprima->Show();
    FormDati->Show();

    bool chiusa = false;
    // A zero timer fires only once the loop inside Run is going, so the close reaches a running
    // loop and not one yet to start.
    QTimer::singleShot(0, FormImposta, [&] { chiusa = FormImposta->close(); });
    // A bound on a broken quit, not a timing: the loop must end long before.
    QTimer guardia;
    guardia.setSingleShot(true);
    // Code 99 cannot be taken for the 0 expected from Run, so a loop ended by this guard fails the
    // comparison below.
    QObject::connect(&guardia, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guardia.start(10000);

    EXPECT_EQ(application_->Run(), 0);
    // Stays false both when the window refuses to close and when the zero timer never fired.
    EXPECT_TRUE(chiusa);
    // The windows go with the application while their timers are still on.
    Chiudi();
}

// One row of the table: the variables set, the arguments after the program's name, and the
// expected answer.
struct CasoSchermo {
    const char* nome;
    std::map<std::string, std::string> ambiente;
    std::vector<const char*> argomenti;
    bool atteso;
};

TEST(SchermoDisponibile, DecidesFromThePlatformAndTheDisplay)
{
    // Rows that differ in one thing show the rules. With only DISPLAY set, "wayland" gives false
    // but "wayland;xcb" gives true, as the second entry can use it. With offscreen in the variable
    // and "-platform xcb" as arguments, the argument wins, and xcb without DISPLAY gives false.
    const CasoSchermo casi[] = {
        {"nothing", {}, {}, false},
        {"x11", {{"DISPLAY", ":0"}}, {}, true},
        {"wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
        {"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        {"xcb-without-display", {{"QT_QPA_PLATFORM", "xcb"}}, {}, false},
        {"xcb-with-display", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, {}, true},
        {"wayland-only-on-x11", {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":1"}}, {}, false},
        {"list-falls-back", {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":1"}}, {}, true},
        {"vnc-with-arguments", {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, {}, true},
        {"platform-argument", {}, {"-platform", "offscreen"}, true},
        {"argument-overrides-variable", {{"QT_QPA_PLATFORM", "offscreen"}}, {"-platform", "xcb"}, false},
        {"empty-display", {{"DISPLAY", ""}}, {}, false},
    };
    for (const CasoSchermo& caso : casi) {
        // The program's name comes first, as main receives it: "-platform offscreen" makes a count
        // of 3.
        std::vector<const char*> argv{"tarvelo"};
        argv.insert(argv.end(), caso.argomenti.begin(), caso.argomenti.end());
        // A variable missing from the row reads as an empty string, so unset and empty look the
        // same to the function.
        const auto getenv = [&](const char* name) {
            const auto it = caso.ambiente.find(name);
            return it == caso.ambiente.end() ? std::string() : it->second;
        };
        EXPECT_EQ(SchermoDisponibile(getenv, static_cast<int>(argv.size()), argv.data()), caso.atteso)
            << caso.nome;
    }
}

// The line goes to the terminal in the terminal's language: Italian unless
// it asks for another that the program speaks.
TEST(SenzaSchermo, TheProgramStopsWithOneLineInTheTerminalsLanguage)
{
    const struct {
        const char* lingua; // LANGUAGE
        const char* locale; // LANG
        const char* atteso;
    } casi[] = {
        {"", "it_IT.UTF-8", "nessuno schermo disponibile"},
        {"", "C", "nessuno schermo disponibile"},
        {"en", "en_US.UTF-8", "no screen available"},
        {"fr", "fr_FR.UTF-8", "nessuno schermo disponibile"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.lingua) + " " + caso.locale);
        // The child keeps the rest of the real environment; only what decides the screen and the
        // language is replaced.
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove("DISPLAY");
        ambiente.remove("WAYLAND_DISPLAY");
        ambiente.remove("QT_QPA_PLATFORM");
        // LC_ALL and LC_MESSAGES take precedence over LANG, so a value left from the machine would
        // override the row's.
        ambiente.remove("LC_ALL");
        ambiente.remove("LC_MESSAGES");
        ambiente.insert("LANGUAGE", QString::fromLatin1(caso.lingua));
        ambiente.insert("LANG", QString::fromLatin1(caso.locale));
        QProcess programma;
        programma.setProcessEnvironment(ambiente);
        programma.start(QString::fromStdString(prove::PercorsoCompilato(TARVELO_PROGRAMMA)), {});
        // A child that did find a screen would stay in its event loop; this bounds the wait and
        // leaves before an exit code is read that does not exist yet.
        ASSERT_TRUE(programma.waitForFinished(30000));
        EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit); // not an abort
        EXPECT_NE(programma.exitCode(), 0);
        const QString errore = QString::fromUtf8(programma.readAllStandardError());
        EXPECT_EQ(errore.count(u'\n'), 1) << errore.toStdString();
        EXPECT_TRUE(errore.contains(QString::fromLatin1(caso.atteso))) << errore.toStdString();
        EXPECT_TRUE(programma.readAllStandardOutput().isEmpty());
    }
}
