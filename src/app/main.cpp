#include "app/avvio.h"
#include "app/programma.h"
#include "platform/gui/application.h"
#include "platform/lingua.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    // Answered before the toolkit starts, so that it needs no display: a
    // packager's script or a technician over ssh asks it too.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("tarvelo " TARVELO_VERSIONE "\n", stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        }
    }

    // Without a display the toolkit would abort; say why in one line instead.
    const auto getenv = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value != nullptr ? value : "");
    };
    if (!tarvelo::SchermoDisponibile(getenv, argc, argv)) {
        // Said on the terminal, in the terminal's language.
        const QString messaggio = tarvelo::TraduciIn(
            tarvelo::LinguaDelTerminale(), "Avvio",
            QT_TRANSLATE_NOOP("Avvio", "tarvelo: nessuno schermo disponibile: imposta DISPLAY o WAYLAND_DISPLAY "
                                       "(oppure QT_QPA_PLATFORM=offscreen) per aprire le finestre.\n"));
        std::fputs(messaggio.toUtf8().constData(), stderr);
        return 1;
    }

    QApplication app(argc, argv);
    tarvelo::TApplication application;
    tarvelo::TProgramma& programma = tarvelo::PreparaProgramma(application);
    // A scenario named on the command line (the file manager's "Open with")
    // opens once the windows are up.
    QTimer::singleShot(0, &programma,
                       [&programma] { tarvelo::ApriDallaRigaDiComando(programma, QCoreApplication::arguments()); });
    return application.Run();
}
