// The memory a run's history takes, offscreen, in the program itself: a
// moving system with the spring, stepped by hand (paused, one display period
// at a time, as Passo avanti does, with everything the windows do at each
// display tick), and the program's resident memory read after one hour of
// run, then after two and four hours, against what it held at Avvia. The
// history keeps every display tick of the last hour and thins the older ones
// within a bound, so the growth levels off after the first hour; the graphs'
// history, which keeps every point, grows on by about 80 bytes a tick.
//
//   tarvelo_bench_storia [HOURS]   (default 4)
#include "app/avvio.h"
#include "app/corsa.h"
#include "app/form_anteprima.h"
#include "app/form_imposta.h"
#include "app/grafici.h"
#include "app/programma.h"
#include "core/lezione/storia_corsa.h"
#include "platform/gui/application.h"

#include "memoria_residente.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace tarvelo;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int ore = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4;

    QApplication app(argc, argv);
    QTemporaryDir impostazioni;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, impostazioni.path());
    TApplication application;
    TProgramma& programma = CreaFinestre(application);
    TFormImposta& imposta = programma.Imposta();
    const auto scrivi = [&imposta](const char* campo, const char* testo) {
        imposta.findChild<QLineEdit*>(QString::fromLatin1(campo))->setText(QString::fromLatin1(testo));
    };
    scrivi("EditIntVel1", "180");
    scrivi("EditAngVel1", "25");
    scrivi("EditIntVel2", "140");
    scrivi("EditAngVel2", "200");
    imposta.CheckMolla1->setChecked(true);
    imposta.BtnAvvia->click();
    TCorsa& corsa = programma.Anteprima().Corsa();
    corsa.Pausa();
    const double all_avvio = tarvelo::bench::MemoriaResidenteMb();
    std::printf("snapshot                 %8zu bytes\n", sizeof(TIstantanea));
    std::printf("at Avvia                 %8.1f MB resident\n", all_avvio);

    QElapsedTimer tempo;
    tempo.start();
    constexpr int PeriodiOra = 36000;
    for (int ora = 1; ora <= ore; ++ora) {
        for (int p = 0; p < PeriodiOra; ++p)
            corsa.PassoAvanti();
        const TStoriaCorsa& storia = corsa.Storia();
        const double istantanee = static_cast<double>(storia.Numero() * sizeof(TIstantanea)) / (1024.0 * 1024.0);
        std::printf("after %d h of run         %8.1f MB resident, %+.1f MB since Avvia; history %zu snapshots "
                    "(%.1f MB), the older ones one every %.1f s; graphs %zu points\n",
                    ora, tarvelo::bench::MemoriaResidenteMb(), tarvelo::bench::MemoriaResidenteMb() - all_avvio, storia.Numero(), istantanee,
                    static_cast<double>(storia.PassoAntichi()) / 10.0, programma.Anteprima().Grafici().Storia().Punti());
        if (ora == 1)
            std::printf("  an hour of history      %+8.1f MB  (goal <= 64 MB)\n", tarvelo::bench::MemoriaResidenteMb() - all_avvio);
    }
    std::printf("stepped in               %8.1f s\n", static_cast<double>(tempo.elapsed()) / 1000.0);
    return 0;
}
