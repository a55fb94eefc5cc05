// What a lesson costs the machine: the program's own windows, made as the
// program makes them, on the display it is given (an X server, for example
// Xvfb with software drawing, as on a school's laptop), a lesson opened and
// run with the views chosen on the command line through the program's own
// menu actions. After a settling time it measures the processor time of the
// whole process over a stretch of wall time, and its resident memory at the
// end, then quits.
//
//   tarvelo_cpu_lezione [--velocita 0.25|0.5|1|2|4] [--scie] [--valori]
//                       [--pannello] [--grafici] [--guide] [--quantita]
//                       [--assestamento S] [--secondi S] LESSON.tarvelo
//
// Prints one line: "cpu_percento=… rss_mb=… secondi=…"; the percentage is of
// one core. bench/gui/cpu_lezione.sh runs it under Xvfb for the usual
// combinations.
#include "app/avvio.h"
#include "app/programma.h"
#include "platform/gui/application.h"

#include "memoria_residente.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using namespace tarvelo;

namespace {

double ProcessoreSecondi()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    const auto secondi = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return secondi(uso.ru_utime) + secondi(uso.ru_stime);
}

QAction* Azione(const char* nome)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = w->findChild<QAction*>(QString::fromLatin1(nome)))
            return a;
    std::fprintf(stderr, "tarvelo_cpu_lezione: the action %s is not in the program's menus\n", nome);
    std::exit(2);
}

struct TScelte {
    QString Lezione;
    QString Velocita = QStringLiteral("1");
    bool Scie = false;
    bool Valori = false;
    bool Pannello = false;
    bool Grafici = false;
    bool Guide = false;
    bool Quantita = false; // the momentum diagram and the energy bars
    double Assestamento = 3.0;
    double Secondi = 20.0;
};

[[noreturn]] void Uso()
{
    std::fputs("usage: tarvelo_cpu_lezione [--velocita 0.25|0.5|1|2|4] [--scie] [--valori] [--pannello] [--grafici]"
               " [--guide] [--quantita] [--assestamento S] [--secondi S] LESSON.tarvelo\n",
               stderr);
    std::exit(2);
}

TScelte Leggi(int argc, char** argv)
{
    TScelte s;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto valore = [&] {
            if (i + 1 >= argc)
                Uso();
            return std::string(argv[++i]);
        };
        if (a == "--velocita")
            s.Velocita = QString::fromStdString(valore());
        else if (a == "--scie")
            s.Scie = true;
        else if (a == "--valori")
            s.Valori = true;
        else if (a == "--pannello")
            s.Pannello = true;
        else if (a == "--grafici")
            s.Grafici = true;
        else if (a == "--guide")
            s.Guide = true;
        else if (a == "--quantita")
            s.Quantita = true;
        else if (a == "--assestamento")
            s.Assestamento = std::atof(valore().c_str());
        else if (a == "--secondi")
            s.Secondi = std::atof(valore().c_str());
        else if (a.rfind("--", 0) == 0 || !s.Lezione.isEmpty())
            Uso();
        else
            s.Lezione = QString::fromStdString(a);
    }
    if (s.Lezione.isEmpty() || s.Secondi <= 0.0 || s.Assestamento < 0.0)
        Uso();
    return s;
}

// The speed's action, by the position of the speed in the menu's list.
const char* AzioneVelocita(const QString& velocita)
{
    static const char* const nomi[] = {"AzioneVelocita0", "AzioneVelocita1", "AzioneVelocita2", "AzioneVelocita3",
                                       "AzioneVelocita4"};
    static const char* const valori[] = {"0.25", "0.5", "1", "2", "4"};
    for (int i = 0; i < 5; ++i)
        if (velocita == QLatin1String(valori[i]))
            return nomi[i];
    Uso();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const TScelte scelte = Leggi(argc, argv);
    TApplication application;
    TProgramma& programma = PreparaProgramma(application);

    QTimer::singleShot(0, &programma, [&programma, scelte] {
        if (!ApriDallaRigaDiComando(programma, {QStringLiteral("tarvelo"), scelte.Lezione}))
            std::exit(2);
        Azione(AzioneVelocita(scelte.Velocita))->trigger();
        Azione("AzioneAvvia")->trigger();
        if (scelte.Guide)
            Azione("AzioneGuide")->trigger();
        // The values show the guides by themselves.
        if (scelte.Valori)
            Azione("AzioneValori")->setChecked(true);
        if (scelte.Pannello)
            Azione("AzionePannelloValori")->setChecked(true);
        if (scelte.Scie)
            Azione("AzioneScie")->setChecked(true);
        if (scelte.Grafici)
            Azione("AzioneGrafici")->setChecked(true);
        if (scelte.Quantita) {
            Azione("AzioneDiagrammaQuantita")->setChecked(true);
            Azione("AzioneBarreEnergia")->setChecked(true);
        }

        struct TMisura {
            QElapsedTimer Orologio;
            double Processore = 0.0;
        };
        const auto misura = std::make_shared<TMisura>();
        QTimer::singleShot(static_cast<int>(scelte.Assestamento * 1000.0), &programma, [misura, scelte, &programma] {
            misura->Orologio.start();
            misura->Processore = ProcessoreSecondi();
            QTimer::singleShot(static_cast<int>(scelte.Secondi * 1000.0), &programma, [misura] {
                const double parete = static_cast<double>(misura->Orologio.nsecsElapsed()) * 1e-9;
                const double usato = ProcessoreSecondi() - misura->Processore;
                std::printf("cpu_percento=%.2f rss_mb=%.1f secondi=%.2f\n", 100.0 * usato / parete, tarvelo::bench::MemoriaResidenteMb(),
                            parete);
                std::fflush(stdout);
                // No dialog may stop the way out: the process ends here.
                std::_Exit(0);
            });
        });
    });
    return application.Run();
}
