// Start-up figures of the desktop program, measured offscreen, in Italian and
// in English (the language given to each run through LANGUAGE):
//  - from process start (the spawn) to the settings window shown and exposed,
//    and the resident memory then, with all three windows created;
//  - the same with the three windows and the graphs window shown (the graphs'
//    module loaded), as a lesson opens with everything on.
// Each run is a fresh process, so the figures include loading Qt and the fonts.
//
//   tarvelo_bench_gui [RUNS]          prints the figures (median of RUNS, default 15)
//   tarvelo_bench_gui --schermate DIR [LINGUA]
//                                      writes the windows as PNG pictures, in
//                                      Italian or in LINGUA ("en"): as they
//                                      open, then a lesson's start before Avvia
//                                      (without and with the guides, then with the
//                                      values), then after
//                                      three seconds of that lesson
//                                      (spring, guides, trails, graphs; the graphs
//                                      again with other series, the cursor and
//                                      as saved), then a lesson prepared (a
//                                      recording armed), then a head-on lesson
//                                      with the values and the readout on,
//                                      "Che cosa osservare" beside it, then
//                                      the oblique and the head-on collision
//                                      with the readout at the window's first
//                                      size (after 1.5 s and 5 s) and at
//                                      1920 × 1080, then a run slowed at its
//                                      contact and the collision log
#include "app/avvio.h"
#include "app/azioni_lezione.h"
#include "app/corsa.h"
#include "app/finestra_urti.h"
#include "app/file_scenario.h"
#include "app/finestra_grafici.h"
#include "app/form_anteprima.h"
#include "app/form_dati.h"
#include "app/form_imposta.h"
#include "app/pannello_osservare.h"
#include "app/programma.h"
#include "app/lingua_programma.h"
#include "app/registrazione.h"
#include "platform/gui/application.h"
#include "platform/lingua.h"
#include "core/fisica/sistema.h"

#include "app/grafici.h"

#include "memoria_residente.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

long long OraNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

void AttendiEsposta(QWidget& form)
{
    // Bounded: an offscreen window is exposed within a few passes of the loop.
    for (int i = 0; i < 1000 && !(form.windowHandle() && form.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

int Figlio(int argc, char** argv, bool grafici)
{
    QApplication app(argc, argv);
    // The windows' remembered places come from (and go to) settings of this
    // measurement only.
    QTemporaryDir impostazioni;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, impostazioni.path());
    tarvelo::TApplication application;
    tarvelo::TProgramma& programma = tarvelo::PreparaProgramma(application);
    if (grafici) {
        programma.Anteprima().Show();
        programma.Dati().Show();
        if (!programma.Anteprima().Grafici().Mostra()) {
            std::fprintf(stderr, "%s\n", programma.Anteprima().Grafici().Errore().toLocal8Bit().constData());
            return 1;
        }
        AttendiEsposta(programma.Anteprima());
        AttendiEsposta(programma.Dati());
        AttendiEsposta(*programma.Anteprima().Grafici().Finestra()->Finestra());
    }
    AttendiEsposta(programma.Imposta());
    const long long mostrata = OraNs();
    std::printf("%lld %ld %s\n", mostrata, std::lround(tarvelo::bench::MemoriaResidenteMb() * 1024),
                tarvelo::LinguaAttiva().toLatin1().constData());
    return 0;
}

int Schermate(int argc, char** argv, const QString& cartella, const QString& lingua)
{
    QApplication app(argc, argv);
    QTemporaryDir impostazioni;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, impostazioni.path());
    tarvelo::CambiaLingua(lingua);
    tarvelo::TApplication application;
    tarvelo::TProgramma& programma = tarvelo::CreaFinestre(application);
    tarvelo::TFormImposta* FormImposta = &programma.Imposta();
    tarvelo::TFormAnteprima* FormAnteprima = &programma.Anteprima();
    tarvelo::TFormDati* FormDati = &programma.Dati();
    QDir().mkpath(cartella);
    FormAnteprima->Show();
    FormDati->Show();
    for (QWidget* form : {static_cast<QWidget*>(FormImposta), static_cast<QWidget*>(FormAnteprima),
                          static_cast<QWidget*>(FormDati)})
        AttendiEsposta(*form);
    const QSize primaDimensione = FormAnteprima->size();
    FormImposta->grab().save(cartella + "/form_imposta.png");
    FormImposta->Contenuto->grab().save(cartella + "/form_imposta_contenuto.png");
    FormAnteprima->grab().save(cartella + "/form_anteprima.png");
    FormDati->grab().save(cartella + "/form_dati.png");

    // A lesson: two bodies on a spring, a pull, the guides and the trails on.
    const auto scrivi = [FormImposta](const char* campo, const char* testo) {
        FormImposta->findChild<QLineEdit*>(QString::fromLatin1(campo))->setText(QString::fromLatin1(testo));
    };
    scrivi("EditIntVel1", "160");
    scrivi("EditAngVel1", "70");
    scrivi("EditIntVel2", "120");
    scrivi("EditAngVel2", "200");
    scrivi("EditMassa2", "80");
    FormImposta->CheckMolla1->setChecked(true);
    scrivi("EditConstMolla1", "40");
    scrivi("EditIntAcc2", "60");
    scrivi("EditAngAcc2", "250");
    // Before Avvia the picture shows that start, with and without the guides.
    QCoreApplication::processEvents();
    FormAnteprima->grab().save(cartella + "/lezione_disposizione.png");
    FormAnteprima->Button4->click();
    FormAnteprima->Image1->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    FormAnteprima->grab().save(cartella + "/lezione_disposizione_guide.png");
    // The same start with each arrow's value, as a lesson is prepared.
    auto* azioni = FormAnteprima->findChild<tarvelo::TAzioniLezione*>();
    azioni->Valori->trigger();
    QCoreApplication::processEvents();
    FormAnteprima->grab().save(cartella + "/lezione_disposizione_valori.png");
    azioni->Valori->trigger();
    // The lesson itself has no acceleration of its own.
    scrivi("EditIntAcc2", "0");
    FormImposta->BtnAvvia->click();
    azioni->Scie->trigger();
    azioni->Grafici->trigger();
    // The run recorded meanwhile: the status bars count its rows.
    QTemporaryDir registrazioni;
    FormAnteprima->Registrazione().Avvia(registrazioni.filePath(QStringLiteral("lezione.csv")));
    QEventLoop lezione;
    QTimer::singleShot(3000, &lezione, &QEventLoop::quit);
    lezione.exec();
    azioni->Pausa->trigger();
    QCoreApplication::processEvents();
    FormAnteprima->grab().save(cartella + "/lezione_anteprima.png");
    FormAnteprima->Grafici().Aggiorna();
    FormAnteprima->Grafici().Finestra()->Finestra()->grab().save(cartella + "/lezione_grafici.png");
    // The same lesson read back in time: each body's momentum and velocity
    // components, the cursor where the slider went back to, and the plots as
    // "Salva immagine…" writes them, with the settings above.
    {
        tarvelo::TGrafici& grafici = FormAnteprima->Grafici();
        tarvelo::TSceltaGrafici scelta = grafici.Scelta();
        scelta.Grafici[1].reset();
        scelta.Grafici[2].reset();
        for (tarvelo::TSerie s : {tarvelo::TSerie::QuantitaMotoX1, tarvelo::TSerie::QuantitaMotoX2, tarvelo::TSerie::QuantitaMotoX})
            scelta.Metti(1, s);
        for (tarvelo::TSerie s : {tarvelo::TSerie::VelocitaX1, tarvelo::TSerie::VelocitaY1, tarvelo::TSerie::VelocitaX2,
                                  tarvelo::TSerie::VelocitaY2})
            scelta.Metti(2, s);
        grafici.SetScelta(scelta);
        FormAnteprima->SliderTempo->setValue(FormAnteprima->SliderTempo->maximum() / 2);
        grafici.Aggiorna();
        // The axes lay out their new ticks with the events.
        QCoreApplication::processEvents();
        grafici.Finestra()->Finestra()->grab().save(cartella + "/lezione_grafici_cursore.png");
        tarvelo::TFileScenario* documento = tarvelo::FileScenario(programma);
        const auto chiedi = documento->ChiediTitoloEDescrizione;
        documento->ChiediTitoloEDescrizione = [](QString& titolo, QString&) {
            titolo = QStringLiteral("Due oggetti legati da una molla");
            return true;
        };
        documento->ModificaTitoloEDescrizione();
        documento->ChiediTitoloEDescrizione = chiedi;
        grafici.Finestra()->SalvaImmagine(cartella + "/lezione_grafici_salvati.png");
        FormAnteprima->SliderTempo->setValue(FormAnteprima->SliderTempo->maximum());
    }
    FormDati->grab().save(cartella + "/lezione_dati.png");
    FormImposta->grab().save(cartella + "/lezione_imposta.png");
    azioni->GuidaRapida->trigger();
    AttendiEsposta(*azioni->FinestraGuida());
    azioni->FinestraGuida()->grab().save(cartella + "/lezione_guida.png");

    // A lesson prepared: an example opened, one field changed since, and the
    // "File" menu.
    azioni->Avvia->trigger(); // Arresta
    tarvelo::TFileScenario* file = tarvelo::FileScenario(programma);
    file->ChiediSeSalvare = [](const QString&) { return tarvelo::TFileScenario::TScelta::NonSalvare; };
    file->ApriEsempio("oscillatore-a-molla");
    scrivi("EditMassa1", "3");
    FormImposta->Show();
    AttendiEsposta(*FormImposta);
    FormImposta->grab().save(cartella + "/documento_imposta.png");
    // A recording armed for the next Avvia, as the status bar says.
    FormAnteprima->Registrazione().Arma(registrazioni.filePath(QStringLiteral("prossima.csv")));
    FormImposta->Contenuto->grab().save(cartella + "/documento_registrazione_armata.png");
    FormAnteprima->Registrazione().Ferma();
    auto* menu = FormImposta->findChild<QMenu*>(QStringLiteral("MenuFile"));
    menu->popup(FormImposta->mapToGlobal(QPoint(0, 20)));
    AttendiEsposta(*menu);
    menu->grab().save(cartella + "/documento_menu_file.png");
    auto* esempi = FormImposta->findChild<QMenu*>(QStringLiteral("MenuEsempi"));
    esempi->popup(menu->geometry().topRight());
    AttendiEsposta(*esempi);
    esempi->grab().save(cartella + "/documento_esempi.png");
    esempi->hide();
    menu->hide();
    // The lesson's title and what to observe, as the dialog shows them.
    QTimer::singleShot(300, [&cartella] {
        if (QWidget* dialogo = QApplication::activeModalWidget()) {
            dialogo->grab().save(cartella + "/documento_descrizione.png");
            dialogo->close();
        }
    });
    file->ModificaTitoloEDescrizione();

    // The values on the picture: a head-on lesson with what to observe
    // beside it, each arrow's value and the readout, at the window's size and
    // then as a projector's full screen shows it.
    file->ApriEsempio("urto-frontale");
    azioni->Valori->trigger();
    azioni->PannelloValori->trigger();
    azioni->Avvia->trigger();
    QEventLoop urto;
    QTimer::singleShot(1200, &urto, &QEventLoop::quit);
    urto.exec();
    azioni->Pausa->trigger();
    // At the window's first size, what to observe narrows the picture most.
    QCoreApplication::processEvents();
    FormAnteprima->grab().save(cartella + "/valori_prima_misura.png");
    FormAnteprima->resize(760, 560);
    QCoreApplication::processEvents();
    FormAnteprima->grab().save(cartella + "/valori_anteprima.png");
    // A full-HD projector's full screen, in device pixels at any scale factor.
    const double rapporto = FormAnteprima->devicePixelRatioF();
    FormAnteprima->resize(static_cast<int>(1920 / rapporto), static_cast<int>(1080 / rapporto));
    QCoreApplication::processEvents();
    FormAnteprima->grab().save(cartella + "/valori_schermo_intero_osservare.png");
    FormAnteprima->PannelloOsservare->Chiudi();
    QCoreApplication::processEvents();
    FormAnteprima->grab().save(cartella + "/valori_schermo_intero.png");
    FormAnteprima->Image1->Immagine(QSize(1000, 800), FormAnteprima->devicePixelRatioF())
        .save(cartella + "/valori_1000x800.png");

    // The readout among the guides and the values of the two collisions, a
    // second and a half into the run: at the window's first size, with "Che
    // cosa osservare" beside the picture and without, and as a full-HD
    // projector's full screen.
    for (const char* esempio : {"urto-obliquo", "urto-frontale"}) {
        file->ApriEsempio(esempio);
        FormAnteprima->resize(primaDimensione);
        azioni->Avvia->trigger();
        QEventLoop corsa;
        QTimer::singleShot(1500, &corsa, &QEventLoop::quit);
        corsa.exec();
        azioni->Pausa->trigger();
        QCoreApplication::processEvents();
        const QString nome = cartella + "/pannello_" + QString::fromLatin1(esempio);
        FormAnteprima->grab().save(nome + "_osservare.png");
        FormAnteprima->PannelloOsservare->Chiudi();
        QCoreApplication::processEvents();
        FormAnteprima->grab().save(nome + ".png");
        // Later in the run, where at the first size no corner may be left.
        azioni->Pausa->trigger(); // Riprendi
        QTimer::singleShot(3500, &corsa, &QEventLoop::quit);
        corsa.exec();
        azioni->Pausa->trigger();
        QCoreApplication::processEvents();
        FormAnteprima->grab().save(nome + "_5s.png");
        FormAnteprima->resize(static_cast<int>(1920 / rapporto), static_cast<int>(1080 / rapporto));
        QCoreApplication::processEvents();
        FormAnteprima->grab().save(nome + "_1920x1080.png");
        azioni->Avvia->trigger(); // Arresta
    }

    // The momentum diagram and the energy bars beside the picture, a little
    // after the first contact of the discs of each collision lesson: at the
    // window's first size, larger, and as a full-HD projector's full screen.
    azioni->Valori->trigger();
    azioni->PannelloValori->trigger();
    azioni->DiagrammaQuantita->trigger();
    azioni->BarreEnergia->trigger();
    for (const char* esempio : {"urto-frontale", "leggero-contro-pesante", "urto-obliquo", "urto-anelastico"}) {
        file->ApriEsempio(esempio);
        FormAnteprima->resize(primaDimensione);
        azioni->Avvia->trigger();
        QEventLoop corsa;
        QTimer::singleShot(2000, &corsa, &QEventLoop::quit);
        corsa.exec();
        azioni->Pausa->trigger();
        FormAnteprima->PannelloOsservare->Chiudi();
        QCoreApplication::processEvents();
        const QString nome = cartella + "/quantita_" + QString::fromLatin1(esempio);
        FormAnteprima->grab().save(nome + ".png");
        FormAnteprima->resize(1000, 700);
        QCoreApplication::processEvents();
        FormAnteprima->grab().save(nome + "_1000x700.png");
        FormAnteprima->resize(static_cast<int>(1920 / rapporto), static_cast<int>(1080 / rapporto));
        QCoreApplication::processEvents();
        FormAnteprima->grab().save(nome + "_1920x1080.png");
        azioni->Avvia->trigger(); // Arresta
    }
    // The momentum guide on the discs, with its values.
    // After the lesson is opened: its file sets the guides' choice.
    file->ApriEsempio("leggero-contro-pesante");
    azioni->QualiGuide[static_cast<std::size_t>(tarvelo::TGuida::QuantitaMoto)]->trigger();
    if (!azioni->Valori->isChecked())
        azioni->Valori->trigger();
    FormAnteprima->resize(1000, 700);
    azioni->Avvia->trigger();
    QEventLoop guida;
    QTimer::singleShot(1500, &guida, &QEventLoop::quit);
    guida.exec();
    azioni->Pausa->trigger();
    FormAnteprima->PannelloOsservare->Chiudi();
    QCoreApplication::processEvents();
    FormAnteprima->grab().save(cartella + "/quantita_guida_1000x700.png");
    azioni->Avvia->trigger(); // Arresta
    azioni->BarreEnergia->trigger();
    file->ApriEsempio("urto-frontale");
    FormAnteprima->resize(primaDimensione);
    azioni->Avvia->trigger();
    QEventLoop soloDiagramma;
    QTimer::singleShot(2000, &soloDiagramma, &QEventLoop::quit);
    soloDiagramma.exec();
    azioni->Pausa->trigger();
    QCoreApplication::processEvents();
    FormAnteprima->grab().save(cartella + "/quantita_solo_diagramma.png");
    azioni->Avvia->trigger(); // Arresta
    azioni->DiagrammaQuantita->trigger();
    // The light disc against the heavy one, slowed at its contact (paused
    // within that half second), then the collision log after four seconds.
    // The clock's ticks are called here: the moments are the same each time.
    {
        file->ApriEsempio("leggero-contro-pesante");
        FormAnteprima->resize(primaDimensione);
        azioni->RallentaUrti->trigger();
        azioni->Avvia->trigger();
        tarvelo::TCorsa& corsa = FormAnteprima->Corsa();
        while (!corsa.Rallentato() && corsa.Sistema().Passi() < 3000)
            corsa.Tick();
        azioni->Pausa->trigger();
        QCoreApplication::processEvents();
        FormAnteprima->grab().save(cartella + "/urti_rallentato.png");
        azioni->Pausa->trigger(); // Riprendi
        while (corsa.Sistema().Passi() < 400)
            corsa.Tick();
        azioni->Pausa->trigger();
        azioni->RegistroUrti->trigger();
        AttendiEsposta(*azioni->FinestraUrti());
        azioni->FinestraUrti()->grab().save(cartella + "/urti_registro.png");
        // Its right side: the momentum and energy, their changes, the restitution.
        QScrollBar* orizzontale = azioni->FinestraUrti()->Tabella().horizontalScrollBar();
        orizzontale->setValue(orizzontale->maximum());
        azioni->FinestraUrti()->grab().save(cartella + "/urti_registro_bilancio.png");
        azioni->FinestraUrti()->close();
        azioni->RallentaUrti->trigger();
        azioni->Avvia->trigger(); // Arresta
    }
    // Seen from the centre of mass: the oblique collision with the trails,
    // the guides, the values and the readout, the frame ticked half a second
    // in and shown after the collision; then the same moment in the box.
    file->ApriEsempio("urto-obliquo");
    FormAnteprima->PannelloOsservare->Chiudi();
    FormAnteprima->resize(primaDimensione);
    FormAnteprima->SetScieVisibili(true);
    azioni->Avvia->trigger();
    azioni->Pausa->trigger();
    for (int i = 0; i < 5; ++i)
        FormAnteprima->Corsa().PassoAvanti();
    azioni->SistemaCentroMassa->trigger();
    for (int i = 0; i < 20; ++i)
        FormAnteprima->Corsa().PassoAvanti();
    QCoreApplication::processEvents();
    FormAnteprima->grab().save(cartella + "/centro_massa.png");
    FormAnteprima->resize(static_cast<int>(1920 / rapporto), static_cast<int>(1080 / rapporto));
    QCoreApplication::processEvents();
    FormAnteprima->grab().save(cartella + "/centro_massa_1920x1080.png");
    FormAnteprima->resize(primaDimensione);
    azioni->SistemaCentroMassa->trigger();
    QCoreApplication::processEvents();
    FormAnteprima->grab().save(cartella + "/centro_massa_scatola.png");
    azioni->Avvia->trigger(); // Arresta
    return 0;
}

struct Misura {
    double millisecondi;
    long rssKb;
    std::string lingua;
};

bool Esegui(const char* programma, bool grafici, Misura& misura)
{
    int tubo[2];
    if (pipe(tubo) != 0)
        return false;
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&azioni, tubo[0]);
    char figlio[] = "--figlio";
    char conGrafici[] = "grafici";
    char* args[] = {const_cast<char*>(programma), figlio, grafici ? conGrafici : nullptr, nullptr};
    const long long inizio = OraNs();
    pid_t pid = 0;
    const int errore = posix_spawn(&pid, programma, &azioni, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&azioni);
    close(tubo[1]);
    if (errore != 0) {
        close(tubo[0]);
        return false;
    }
    std::string uscita;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(tubo[0], buffer, sizeof buffer)) > 0)
        uscita.append(buffer, static_cast<std::size_t>(n));
    close(tubo[0]);
    int stato = 0;
    waitpid(pid, &stato, 0);
    long long mostrata = 0;
    long rss = 0;
    char lingua[16] = {};
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0
        || std::sscanf(uscita.c_str(), "%lld %ld %15s", &mostrata, &rss, lingua) != 3)
        return false;
    misura = {static_cast<double>(mostrata - inizio) / 1e6, rss, lingua};
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--figlio") == 0)
        return Figlio(argc, argv, argc >= 3 && std::strcmp(argv[2], "grafici") == 0);
    if (argc >= 3 && std::strcmp(argv[1], "--schermate") == 0)
        return Schermate(argc, argv, QString::fromLocal8Bit(argv[2]),
                         argc >= 4 ? QString::fromLocal8Bit(argv[3]) : tarvelo::LinguaOriginale);

    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int prove = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 15;
    std::printf("runs: %d each\n", prove);
    for (const char* lingua : {"it", "en"}) {
        setenv("LANGUAGE", lingua, 1);
        for (const bool grafici : {false, true}) {
            std::vector<Misura> misure;
            for (int i = 0; i < prove; ++i) {
                Misura m{};
                if (!Esegui("/proc/self/exe", grafici, m)) {
                    std::fprintf(stderr, "avvio del processo di misura non riuscito\n");
                    return 1;
                }
                misure.push_back(m);
            }
            std::sort(misure.begin(), misure.end(),
                      [](const Misura& a, const Misura& b) { return a.millisecondi < b.millisecondi; });
            std::vector<long> rss;
            for (const Misura& m : misure)
                rss.push_back(m.rssKb);
            std::sort(rss.begin(), rss.end());
            const std::size_t mezzo = misure.size() / 2;
            const char* caso = grafici ? "three windows and the graphs shown" : "settings window shown";
            std::printf("[%s] start-up to %s: median %.1f ms (min %.1f, max %.1f); goal < 100 ms\n",
                        misure.front().lingua.c_str(), caso, misure[mezzo].millisecondi, misure.front().millisecondi,
                        misure.back().millisecondi);
            std::printf("[%s] resident memory, %s: median %.1f MB (max %.1f); goal < 45 MB\n",
                        misure.front().lingua.c_str(), grafici ? "three windows and the graphs" : "three windows created",
                        static_cast<double>(rss[mezzo]) / 1024.0, static_cast<double>(rss.back()) / 1024.0);
        }
    }
    return 0;
}
