// The running program's figures, offscreen, with a moving system, the guides and
// the trails on and the graphs window open (the lesson view as a class sees it):
//  - real-time fidelity over WALL seconds of wall time (default 10, after half a
//    second of warm-up): steps of the system (each steps both bodies)
//    delivered against the nominal 100 per second, display ticks against 10
//    per second, and the elapsed simulated time against the wall time;
//  - the processor time the whole program used meanwhile, as a share of one core;
//  - the frames the picture painted meanwhile, per second of wall time;
//  - the timer events the program received meanwhile, per second of wall
//    time: each one wakes the program up;
//  - the cost of one display period with the guides on, paused and stepped
//    ahead by hand (median of direct calls), as a share of its 100 ms: ten
//    steps and the display tick with all that the windows do at it,
//    the graphs' update included.
//
//   tarvelo_bench_corsa [WALL] [DIR] [SPEED] [--valori] [--senza-cache]
//       with DIR (or "-" for none), also saves the graphical, data and graphs
//       windows as PNG pictures at the end; with SPEED (0.25, 0.5, 1, 2 or 4)
//       the run goes at that speed, and the nominal figures scale with it;
//       --valori also shows each arrow's value and the readout on the
//       picture, --senza-cache turns the picture's repaint cache off
#include "app/avvio.h"
#include "app/form_anteprima.h"
#include "app/form_dati.h"
#include "app/form_imposta.h"
#include "app/finestra_grafici.h"
#include "app/grafici.h"
#include "app/programma.h"
#include "app/corsa.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "platform/gui/application.h"
#include "platform/timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

using namespace tarvelo;

namespace {

// The program's windows, for the helpers below.
TFormImposta* FormImposta = nullptr;
TFormAnteprima* FormAnteprima = nullptr;
TFormDati* FormDati = nullptr;

double CpuSecondi()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void Scrivi(const char* campo, const char* testo)
{
    FormImposta->findChild<QLineEdit*>(QString::fromLatin1(campo))->setText(QString::fromLatin1(testo));
}

// Two bodies that cross the box, bounce and collide for the whole measurement.
void ImpostaSistemaInMoto()
{
    Scrivi("EditIntVel1", "180");
    Scrivi("EditAngVel1", "25");
    Scrivi("EditIntVel2", "140");
    Scrivi("EditAngVel2", "200");
    Scrivi("EditAccVerso2", "20");
    Scrivi("EditAccVerso1", "20");
}

// Counts the paint events of one widget.
class ContaDipinti : public QObject {
public:
    long dipinti = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++dipinti;
        return false;
    }
};

// Counts every timer event the application delivers: each is a wake-up.
class ContaTimer : public QObject {
public:
    long eventi = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++eventi;
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const double secondi = argc > 1 ? std::atof(argv[1]) : 10.0;
    const double velocita = argc > 3 ? std::atof(argv[3]) : 1.0;
    bool valori = false;
    bool senzaCache = false;
    for (int i = 4; i < argc; ++i) {
        valori = valori || std::strcmp(argv[i], "--valori") == 0;
        senzaCache = senzaCache || std::strcmp(argv[i], "--senza-cache") == 0;
    }

    QApplication app(argc, argv);
    // The windows' remembered places stay out of the user's settings.
    QTemporaryDir impostazioni;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, impostazioni.path());
    TApplication application;
    TProgramma& programma = CreaFinestre(application);
    FormImposta = &programma.Imposta();
    FormAnteprima = &programma.Anteprima();
    FormDati = &programma.Dati();
    ImpostaSistemaInMoto();
    FormAnteprima->Button4->click(); // guides on
    FormAnteprima->SetScieVisibili(true);
    FormAnteprima->SetValoriVisibili(valori);
    FormAnteprima->SetPannelloValoriVisibile(valori);
    FormAnteprima->Image1->SetCache(!senzaCache);
    if (!FormAnteprima->Grafici().Mostra()) {
        std::fprintf(stderr, "%s\n", FormAnteprima->Grafici().Errore().toLocal8Bit().constData());
        return 1;
    }
    ContaDipinti dipinti;
    FormAnteprima->Image1->installEventFilter(&dipinti);
    ContaTimer risvegli;
    app.installEventFilter(&risvegli);

    FormImposta->BtnAvvia->click();
    TCorsa& corsa = FormAnteprima->Corsa();
    corsa.SetVelocita(velocita);
    // Half a second first: the first frames load the fonts and lay out the
    // windows, which no lesson sees twice; the figures are the steady state.
    // A loop of its own: the application's quit would close the windows.
    {
        QEventLoop riscaldamento;
        QTimer::singleShot(500, Qt::PreciseTimer, &riscaldamento, &QEventLoop::quit);
        riscaldamento.exec();
    }
    dipinti.dipinti = 0;
    risvegli.eventi = 0;
    const double tempoIniziale = FormAnteprima->Sistema().TempoTrascorso();
    const unsigned long long passiIniziali = FormAnteprima->Sistema().Passi();
    const double cpuIniziale = CpuSecondi();
    QElapsedTimer orologio;
    orologio.start();
    // The figures are read the moment the time is up; the loop then ends
    // without closing the windows, which is no part of the measurement.
    double parete = 0;
    double cpu = 0;
    double simulato = 0;
    long dipintiVisti = 0;
    long risvegliVisti = 0;
    unsigned long long passi = 0;
    QTimer::singleShot(static_cast<int>(secondi * 1000), Qt::PreciseTimer, qApp, [&] {
        parete = static_cast<double>(orologio.nsecsElapsed()) * 1e-9;
        cpu = CpuSecondi() - cpuIniziale;
        simulato = FormAnteprima->Sistema().TempoTrascorso() - tempoIniziale;
        passi = FormAnteprima->Sistema().Passi() - passiIniziali;
        dipintiVisti = dipinti.dipinti;
        risvegliVisti = risvegli.eventi;
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    const double tickDisplay = simulato / 0.1;
    if (argc > 2 && std::strcmp(argv[2], "-") != 0) {
        const QString cartella = QString::fromLocal8Bit(argv[2]);
        FormAnteprima->grab().save(cartella + QStringLiteral("/corsa_anteprima.png"));
        FormDati->grab().save(cartella + QStringLiteral("/corsa_dati.png"));
        FormAnteprima->Grafici().Finestra()->Finestra()->grab().save(cartella + QStringLiteral("/corsa_grafici.png"));
    }

    std::printf("wall time                 %8.3f s\n", parete);
    const double nominali = parete * velocita;
    std::printf("speed                     %8.2fx\n", velocita);
    std::printf("picture                   %s, repaint cache %s\n", valori ? "values and readout" : "no values",
                senzaCache ? "off" : "on");
    std::printf("steps                     %8llu  (%.2f%% of %.0f nominal)\n", passi,
                100.0 * static_cast<double>(passi) / (nominali * 100.0), nominali * 100.0);
    std::printf("display ticks             %8.0f  (%.2f%% of %.0f nominal)\n", tickDisplay,
                100.0 * tickDisplay / (nominali * 10.0), nominali * 10.0);
    std::printf("simulated / wall time     %8.4f  (display clock, in steps of 0.1 s)\n", simulato / parete);
    std::printf("                          %8.4f  (the clock, in steps of 0.01 s)\n",
                static_cast<double>(passi) * 0.01 / parete);
    std::printf("processor time            %8.3f s  (%.2f%% of one core)\n", cpu, 100.0 * cpu / parete);
    std::printf("picture frames            %8ld  (%.1f per second)\n", dipintiVisti,
                static_cast<double>(dipintiVisti) / parete);
    std::printf("timer events              %8ld  (%.1f per second)\n", risvegliVisti,
                static_cast<double>(risvegliVisti) / parete);

    // One display period on its own, stepped by hand, with the guides on.
    corsa.Pausa(); // so that no tick of the clock interferes
    std::vector<double> costi;
    for (int i = 0; i < 2000; ++i) {
        QElapsedTimer t;
        t.start();
        corsa.PassoAvanti();
        costi.push_back(static_cast<double>(t.nsecsElapsed()) * 1e-3);
    }
    std::sort(costi.begin(), costi.end());
    const double mediana = costi[costi.size() / 2];
    std::printf("display period, guides on %8.1f us median  (%.3f%% of 100 ms)\n", mediana, mediana / 1000.0);
    return 0;
}
