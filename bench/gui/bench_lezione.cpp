// Costs of the lesson view, offscreen, as median of many direct calls:
//  - one frame of the picture at 1000 × 800 (pixel ratio 1 and 2), with the
//    guides, the trails and the spring on, drawn into an image as a repaint
//    draws it: between two display ticks (the kept background copied, what
//    moves drawn over it), and right after one (the trails drawn anew over the
//    kept box, scale bar and legend), and without the repaint cache (the
//    whole picture drawn afresh, as every frame then draws it); then the same
//    with each arrow's value and the readout on;
//  - one update of the graphs with ten minutes of history (6000 points per
//    series): the history thinned and handed to the charts, then the same
//    followed by the window's repaint; the cursor moved over a chart.
//
//  - going back one display tick in the paused run with ten minutes of
//    history, as Passo indietro does (the state put back, the trails rebuilt
//    up to it, the data window and the status bars written), and the
//    picture's frame after it; then the same with the graphs open, which end
//    at the moment shown;
//  - the start before Avvia: its frame at 1000 × 800, and an edit of a field
//    that the picture follows (the fields read again);
//  - opening a scenario file in the settings window, fields filled;
//  - one display tick with and without a recording under way.
//
//   tarvelo_bench_lezione [RUNS]   (default 200)
#include "app/avvio.h"
#include "app/corsa.h"
#include "app/file_scenario.h"
#include "app/finestra_grafici.h"
#include "app/form_anteprima.h"
#include "app/form_dati.h"
#include "app/form_imposta.h"
#include "app/grafici.h"
#include "app/pannello_quantita.h"
#include "app/programma.h"
#include "app/registrazione.h"
#include "core/lezione/esempi.h"
#include "core/lezione/scenario.h"
#include "core/fisica/sistema.h"
#include "platform/gui/application.h"
#include "platform/timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace tarvelo;

namespace {

// The program's windows, for the helpers below.
TFormImposta* FormImposta = nullptr;
TFormAnteprima* FormAnteprima = nullptr;
TFormDati* FormDati = nullptr;

double MedianaUs(int prove, const std::function<void()>& passo)
{
    std::vector<double> tempi;
    tempi.reserve(static_cast<std::size_t>(prove));
    for (int i = 0; i < prove; ++i) {
        QElapsedTimer t;
        t.start();
        passo();
        tempi.push_back(static_cast<double>(t.nsecsElapsed()) * 1e-3);
    }
    std::sort(tempi.begin(), tempi.end());
    return tempi[tempi.size() / 2];
}

void Scrivi(const char* campo, const char* testo)
{
    FormImposta->findChild<QLineEdit*>(QString::fromLatin1(campo))->setText(QString::fromLatin1(testo));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int prove = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    QApplication app(argc, argv);
    QTemporaryDir impostazioni;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, impostazioni.path());
    TApplication application;
    TProgramma& programma = CreaFinestre(application);
    FormImposta = &programma.Imposta();
    FormAnteprima = &programma.Anteprima();
    FormDati = &programma.Dati();

    // A spring-bound pair that moves for the whole history.
    Scrivi("EditIntVel1", "180");
    Scrivi("EditAngVel1", "25");
    Scrivi("EditIntVel2", "140");
    Scrivi("EditAngVel2", "200");
    FormImposta->CheckMolla1->setChecked(true);

    // Before Avvia: the start's frame, and a field's edit that the picture follows.
    for (double rapporto : {1.0, 2.0}) {
        QImage schermo(QSize(static_cast<int>(1000 * rapporto), static_cast<int>(800 * rapporto)), QImage::Format_RGB32);
        const double us = MedianaUs(prove, [&schermo, rapporto] { FormAnteprima->Image1->DisegnaSu(schermo, rapporto); });
        std::printf("start 1000x800, ratio %.0f %8.1f us median\n", rapporto, us);
    }
    bool alterna = false;
    std::printf("  a field edited, read   %8.1f us median\n", MedianaUs(prove, [&alterna] {
                    alterna = !alterna;
                    Scrivi("EditIntPos1", alterna ? "101" : "100");
                }));
    Scrivi("EditIntPos1", "100");

    FormImposta->BtnAvvia->click();
    TCorsa& corsa = FormAnteprima->Corsa();
    corsa.Pausa(); // the periods below are stepped here
    FormAnteprima->Button4->click();
    FormAnteprima->SetScieVisibili(true);

    // Ten minutes of run, without the graphs window.
    for (int t = 0; t < 6000; ++t)
        corsa.PassoAvanti();
    std::printf("history                  %8zu points per series\n", FormAnteprima->Grafici().Storia().Punti());

    // Each frame is painted into the same image, as a repaint paints into the
    // same window.
    for (double rapporto : {1.0, 2.0}) {
        QImage schermo(QSize(static_cast<int>(1000 * rapporto), static_cast<int>(800 * rapporto)), QImage::Format_RGB32);
        const double us = MedianaUs(prove, [&schermo, rapporto] { FormAnteprima->Image1->DisegnaSu(schermo, rapporto); });
        std::printf("frame 1000x800, ratio %.0f %8.1f us median  (goal <= 2000 us)\n", rapporto, us);
        const double nuovo = MedianaUs(prove, [&schermo, rapporto] {
            FormAnteprima->Image1->DimenticaFondo();
            FormAnteprima->Image1->DisegnaSu(schermo, rapporto);
        });
        std::printf("  after a display tick   %8.1f us median\n", nuovo);
        FormAnteprima->Image1->SetCache(false);
        const double senza = MedianaUs(prove, [&schermo, rapporto] { FormAnteprima->Image1->DisegnaSu(schermo, rapporto); });
        FormAnteprima->Image1->SetCache(true);
        std::printf("  without the cache      %8.1f us median\n", senza);
    }
    // The same with each arrow's value and the readout on the picture.
    FormAnteprima->SetValoriVisibili(true);
    FormAnteprima->SetPannelloValoriVisibile(true);
    for (double rapporto : {1.0, 2.0}) {
        QImage schermo(QSize(static_cast<int>(1000 * rapporto), static_cast<int>(800 * rapporto)), QImage::Format_RGB32);
        const double us = MedianaUs(prove, [&schermo, rapporto] { FormAnteprima->Image1->DisegnaSu(schermo, rapporto); });
        std::printf("  values and readout, ratio %.0f %6.1f us median  (goal <= 2000 us)\n", rapporto, us);
        const double nuovo = MedianaUs(prove, [&schermo, rapporto] {
            FormAnteprima->Image1->DimenticaFondo();
            FormAnteprima->Image1->DisegnaSu(schermo, rapporto);
        });
        std::printf("    after a display tick   %6.1f us median\n", nuovo);
        FormAnteprima->Image1->SetCache(false);
        const double senza = MedianaUs(prove, [&schermo, rapporto] { FormAnteprima->Image1->DisegnaSu(schermo, rapporto); });
        FormAnteprima->Image1->SetCache(true);
        std::printf("    without the cache      %6.1f us median\n", senza);
    }
    // The same seen from the centre of mass, on a full-HD projector's screen:
    // the box moves, so its edge is drawn with the moving part.
    {
        QImage schermo(QSize(1920, 1080), QImage::Format_RGB32);
        std::printf("  in the box, 1920x1080    %6.1f us median\n",
                    MedianaUs(prove, [&schermo] { FormAnteprima->Image1->DisegnaSu(schermo, 1.0); }));
        TOpzioniVista opzioni = FormAnteprima->Opzioni();
        opzioni.CentroMassa = true;
        FormAnteprima->SetOpzioni(opzioni);
        const double us = MedianaUs(prove, [&schermo] { FormAnteprima->Image1->DisegnaSu(schermo, 1.0); });
        std::printf("  centre of mass 1920x1080 %6.1f us median  (goal <= 2000 us)\n", us);
        const double nuovo = MedianaUs(prove, [&schermo] {
            FormAnteprima->Image1->DimenticaFondo();
            FormAnteprima->Image1->DisegnaSu(schermo, 1.0);
        });
        std::printf("    after a display tick   %6.1f us median\n", nuovo);
        opzioni.CentroMassa = false;
        FormAnteprima->SetOpzioni(opzioni);
    }
    // A projector's full HD screen with the diagram and the energy bars on
    // as well: the picture, with the column beside it where the window puts
    // it, painted once each, as one frame after a display tick shows them.
    FormAnteprima->SetOpzioni([] {
        TOpzioniVista o = FormAnteprima->Opzioni();
        o.Diagramma = true;
        o.Barre = true;
        return o;
    }());
    {
        // The window at the projector's size lays the picture and the column
        // out as they show there.
        const QSize primaMisura = FormAnteprima->size();
        FormAnteprima->resize(1920, 1080);
        QImage schermo(FormAnteprima->Image1->size(), QImage::Format_RGB32);
        QImage accanto(FormAnteprima->PannelloQuantita->size(), QImage::Format_RGB32);
        std::printf("1920x1080 window: picture %dx%d, column %dx%d\n", schermo.width(), schermo.height(),
                    accanto.width(), accanto.height());
        const double us = MedianaUs(prove, [&schermo, &accanto] {
            FormAnteprima->Image1->DisegnaSu(schermo, 1.0);
            FormAnteprima->PannelloQuantita->DisegnaSu(accanto, 1.0);
        });
        std::printf("1920x1080, values, readout, diagram, bars %6.1f us median  (goal <= 2000 us)\n", us);
        const double nuovo = MedianaUs(prove, [&schermo, &accanto] {
            FormAnteprima->Image1->DimenticaFondo();
            FormAnteprima->Image1->DisegnaSu(schermo, 1.0);
            FormAnteprima->PannelloQuantita->DisegnaSu(accanto, 1.0);
        });
        std::printf("    after a display tick   %6.1f us median\n", nuovo);
        std::printf("    the column alone       %6.1f us median\n",
                    MedianaUs(prove, [&accanto] { FormAnteprima->PannelloQuantita->DisegnaSu(accanto, 1.0); }));
        FormAnteprima->resize(primaMisura);
    }
    FormAnteprima->SetOpzioni([] {
        TOpzioniVista o = FormAnteprima->Opzioni();
        o.Diagramma = false;
        o.Barre = false;
        return o;
    }());
    FormAnteprima->SetValoriVisibili(false);
    FormAnteprima->SetPannelloValoriVisibile(false);

    const auto scena500 = [] {
        static QImage schermo(QSize(500, 400), QImage::Format_RGB32);
        FormAnteprima->Image1->DisegnaSu(schermo, 1.0);
    };
    std::printf("frame 500x400, ratio 1   %8.1f us median\n", MedianaUs(prove, scena500));
    FormAnteprima->SetScieVisibili(false);
    std::printf("  the same, no trails    %8.1f us median\n", MedianaUs(prove, scena500));
    FormAnteprima->Button4->click();
    std::printf("  and no guides          %8.1f us median\n", MedianaUs(prove, scena500));
    FormAnteprima->Button4->click();
    FormAnteprima->SetScieVisibili(true);

    TGrafici& grafici = FormAnteprima->Grafici();
    if (!grafici.Mostra()) {
        std::fprintf(stderr, "%s\n", grafici.Errore().toLocal8Bit().constData());
        return 1;
    }
    QWidget* finestra = grafici.Finestra()->Finestra();
    const double aggiorna = MedianaUs(prove, [&grafici] { grafici.Aggiorna(); });
    std::printf("graphs update, 6000 pts  %8.1f us median  (goal <= 2000 us)\n", aggiorna);
    const double conDisegno = MedianaUs(std::max(1, prove / 4), [&grafici, finestra] {
        grafici.Aggiorna();
        (void)finestra->grab();
    });
    std::printf("graphs update + repaint  %8.1f us median\n", conDisegno);
    // The cursor over the middle of the top chart, moving a pixel at a time:
    // every value read at the tick under it, and its line and labels drawn.
    auto* vista = finestra->findChild<QGraphicsView*>(QStringLiteral("Grafico1"));
    QWidget* piano = vista->viewport();
    int passoMouse = 0;
    const double cursore = MedianaUs(prove, [piano, &passoMouse] {
        const QPointF dove(piano->width() / 3.0 + (passoMouse++ % 100), piano->height() / 2.0);
        QMouseEvent mossa(QEvent::MouseMove, dove, piano->mapToGlobal(dove), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(piano, &mossa);
    });
    std::printf("graphs cursor move       %8.1f us median\n", cursore);
    grafici.Nascondi();

    // Back one display tick at a time from the newest, and the frame after.
    QImage schermo500(QSize(500, 400), QImage::Format_RGB32);
    const auto indietro = [&corsa, &schermo500] {
        corsa.PassoIndietro();
        FormAnteprima->Image1->DisegnaSu(schermo500, 1.0);
    };
    std::printf("back one tick + frame    %8.1f us median  (goal <= 5000 us)\n", MedianaUs(prove, indietro));
    grafici.Mostra();
    std::printf("  graphs open            %8.1f us median\n", MedianaUs(prove, indietro));
    grafici.Nascondi();
    corsa.VaiA(corsa.UltimoTick());

    // A lesson opened from its file: read, checked, every field written.
    QTemporaryDir cartella;
    const QString scenario = cartella.filePath(QStringLiteral("lezione.tarvelo"));
    TScenario lezione = LeggiEsempio("oscillatore-a-molla");
    SalvaScenario(lezione, scenario);
    TFileScenario* file = FileScenario(programma);
    file->ChiediSeSalvare = [](const QString&) { return TFileScenario::TScelta::NonSalvare; };
    bool aperto = true;
    const double apri = MedianaUs(prove, [file, &scenario, &aperto] {
        aperto = file->ApriFile(scenario) && aperto;
        FormImposta->findChild<QLineEdit*>(QStringLiteral("EditMassa1"))->setText(QStringLiteral("7"));
    });
    std::printf("open scenario + fields   %8.1f us median  (goal <= 5000 us)%s\n", apri, aperto ? "" : "  FAILED");

    // The display tick alone, then with each tick's row written and counted.
    const auto tick = [&corsa] { corsa.PassoAvanti(); };
    const double senza = MedianaUs(prove, tick);
    FormAnteprima->Registrazione().Avvia(cartella.filePath(QStringLiteral("corsa.csv")));
    const double con = MedianaUs(prove, tick);
    std::printf("display period           %8.1f us median\n", senza);
    std::printf("  recorded               %8.1f us median  (%+.1f us per tick; goal <= 100 us)\n", con, con - senza);
    return 0;
}
