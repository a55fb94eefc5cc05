// The graphs window through its widgets: the series each chart plots, picked
// in its menu, remembered and kept in the lesson's file; the cursor that
// follows the mouse and the time slider; the saved picture that says what
// the lesson was.
#include "finestre.h"

#include "app/file_scenario.h"
#include "app/finestra_grafici.h"
#include "app/disposizione_anteprima.h"
#include "app/grafici.h"
#include "app/pannello_osservare.h"
#include "core/lezione/esempi.h"
#include "core/lezione/scenario.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

#include <cmath>
#include <functional>

using namespace tarvelo;

namespace {

// The numbers as an Italian classroom reads them.
class FinestraGrafici : public FinestreAllaProva {
protected:
    QLocale Locale() const override { return QLocale(QLocale::Italian, QLocale::Italy); }

    void SetUp() override
    {
        FinestreAllaProva::SetUp();
        file = FileScenario(*Programma);
        ASSERT_NE(file, nullptr);
    }

    static TGrafici& Grafici() { return FormAnteprima->Grafici(); }

    static TFinestraGrafici& Finestra()
    {
        EXPECT_TRUE(Grafici().Mostra()) << Grafici().Errore().toStdString();
        return *Grafici().Finestra();
    }

    // Equal masses head-on along x: body 1 at 100 px/s meets body 2 at rest
    // at 0.4 s and stops; body 2 goes on at 100 px/s.
    static void Frontale(int periodi)
    {
        Scrivi("EditIntPos1", "100");
        Scrivi("EditAngPos1", "180");
        Scrivi("EditIntPos2", "0");
        Scrivi("EditIntVel1", "100");
        Scrivi("EditAngVel1", "0");
        Scrivi("EditIntVel2", "0");
        FormImposta->BtnAvvia->click();
        for (int i = 0; i < periodi; ++i)
            Periodo();
    }

    // The menu entry of a series in a chart (1 to 3), as the chart's "Serie"
    // button opens it.
    static QAction* Voce(int grafico, const char* serie)
    {
        auto* pulsante = Grafici().Finestra()->Finestra()->findChild<QToolButton*>(QStringLiteral("SerieGrafico%1").arg(grafico));
        EXPECT_NE(pulsante, nullptr);
        if (pulsante == nullptr || pulsante->menu() == nullptr)
            return nullptr;
        return pulsante->menu()->findChild<QAction*>(QStringLiteral("Grafico%1-%2").arg(grafico).arg(QLatin1String(serie)));
    }

    static QChartView* Vista(int grafico)
    {
        return Grafici().Finestra()->Finestra()->findChild<QChartView*>(QStringLiteral("Grafico%1").arg(grafico));
    }

    // The point of a chart's view over a time of the run, halfway up its plot.
    static QPoint PuntoDelTempo(int grafico, double tempo)
    {
        QChartView* vista = Vista(grafico);
        const QChart* chart = vista->chart();
        const QRectF area = chart->plotArea();
        const auto* asse = static_cast<const QValueAxis*>(chart->axes(Qt::Horizontal).front());
        const double x = area.left() + (tempo - asse->min()) / (asse->max() - asse->min()) * area.width();
        return vista->mapFromScene(chart->mapToScene(QPointF(x, area.center().y())));
    }

    // The first series a chart plots, in the order of its menu.
    static QLineSeries* PrimaSerie(int grafico)
    {
        const QList<QAbstractSeries*> serie = Vista(grafico)->chart()->series();
        return serie.isEmpty() ? nullptr : static_cast<QLineSeries*>(serie.front());
    }

    // The most points any series of the window holds.
    static int PiuPunti()
    {
        int piu = 0;
        for (int g = 1; g <= 3; ++g)
            for (QAbstractSeries* s : Vista(g)->chart()->series())
                piu = std::max(piu, static_cast<QLineSeries*>(s)->count());
        return piu;
    }

    TFileScenario* file = nullptr;
};

QString Scelta(const TSceltaGrafici& scelta)
{
    return QString::fromStdString(TestoScelta(scelta));
}

} // namespace

// A teacher picks a chart's series from its menu: the chart plots them at
// once, its title follows, and the choice is the program's, remembered for
// the next session.
TEST_F(FinestraGrafici, TheSeriesPickedInAChartsMenuArePlottedAndRemembered)
{
    Frontale(20);
    TFinestraGrafici& finestra = Finestra();
    EXPECT_EQ(Scelta(finestra.Scelta()), "ek1 ek2 ek ep_molla e_mecc | qx qy | vel1 vel2");
    EXPECT_EQ(finestra.TitoloGrafico(2), "Velocità dei due oggetti");
    ASSERT_NE(Voce(3, "vel1"), nullptr);
    EXPECT_TRUE(Voce(3, "vel1")->isChecked());
    EXPECT_FALSE(Voce(3, "vx1")->isChecked());

    // The speeds give way to the signed components; a position joins them.
    Voce(3, "vel1")->trigger();
    Voce(3, "vel2")->trigger();
    Voce(3, "vx1")->trigger();
    Voce(3, "vx2")->trigger();
    EXPECT_EQ(Scelta(Grafici().Scelta()), "ek1 ek2 ek ep_molla e_mecc | qx qy | vx1 vx2");
    EXPECT_EQ(finestra.PuntiDisegnati(TSerie::VelocitaX2), 21);
    EXPECT_EQ(finestra.PuntiDisegnati(TSerie::Velocita1), 0);
    EXPECT_EQ(finestra.TitoloGrafico(2), "Velocità dei due oggetti");
    Voce(3, "x1")->trigger();
    EXPECT_EQ(finestra.TitoloGrafico(2), "Velocità, Posizione");
    // Each chart on its own: the momenta of the bodies beside the total.
    Voce(2, "qx1")->trigger();
    Voce(2, "qx2")->trigger();
    Voce(1, "ek1")->trigger();
    const QString scelta = "ek2 ek ep_molla e_mecc | qx qy qx1 qx2 | vx1 vx2 x1";
    EXPECT_EQ(Scelta(Grafici().Scelta()), scelta);
    EXPECT_EQ(finestra.TitoloGrafico(1), "Quantità di moto (u.m. = unità di massa)");
    EXPECT_EQ(QSettings().value(QStringLiteral("grafici/serie")).toString(), scelta);

    // An empty chart says so.
    for (const char* serie : {"qx", "qy", "qx1", "qx2"})
        Voce(2, serie)->trigger();
    EXPECT_EQ(finestra.TitoloGrafico(1), "Nessuna serie scelta");
    Voce(2, "qx")->trigger();

    // The next session starts with it, window or not.
    const QString ricordata = Scelta(Grafici().Scelta());
    Chiudi();
    application_ = std::make_unique<TApplication>();
    Crea();
    EXPECT_EQ(Grafici().Finestra(), nullptr);
    EXPECT_EQ(Scelta(Grafici().Scelta()), ricordata);
    EXPECT_EQ(Scelta(Finestra().Scelta()), ricordata);
    EXPECT_TRUE(Voce(3, "vx2")->isChecked());
    EXPECT_FALSE(Voce(3, "vel1")->isChecked());
    EXPECT_TRUE(errori.empty());
}

// The choice is a view setting of the lesson's file: saved with it, brought
// back when it opens, a change of it a change of the file; a file without it
// leaves the charts as they are.
TEST_F(FinestraGrafici, TheScenarioFileKeepsTheChartsSeries)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("frontale.tarvelo"));
    Finestra();
    Voce(3, "vx1")->trigger();
    EXPECT_TRUE(file->Modificato());
    ASSERT_TRUE(file->SalvaIn(percorso));
    EXPECT_FALSE(file->Modificato());
    const TSceltaGrafici salvata = Grafici().Scelta();
    EXPECT_EQ(LeggiScenario(percorso).Grafici, salvata);

    Voce(3, "vx1")->trigger();
    Voce(1, "ek")->trigger();
    EXPECT_TRUE(file->Modificato());
    EXPECT_TRUE(FormImposta->windowTitle().startsWith(QStringLiteral("frontale.tarvelo*"))) << FormImposta->windowTitle().toStdString();
    file->ChiediSeSalvare = [](const QString&) { return TFileScenario::TScelta::NonSalvare; };
    ASSERT_TRUE(file->ApriFile(percorso));
    EXPECT_EQ(Grafici().Scelta(), salvata);
    EXPECT_EQ(Grafici().Finestra()->Scelta(), salvata);
    EXPECT_TRUE(Voce(3, "vx1")->isChecked());
    EXPECT_FALSE(file->Modificato());

    // A file of an earlier version has no view: the charts stay.
    TScenario vecchio;
    vecchio.Titolo = "Senza grafici";
    const QString senza = cartella.filePath(QStringLiteral("vecchio.tarvelo"));
    SalvaScenario(vecchio, senza);
    Voce(2, "qy")->trigger();
    const TSceltaGrafici attuale = Grafici().Scelta();
    ASSERT_TRUE(file->ApriFile(senza));
    EXPECT_EQ(Grafici().Scelta(), attuale);
    EXPECT_FALSE(file->Modificato());
    EXPECT_TRUE(errori.empty());
}

// Seen from the centre of mass, the cursor reads the relative values and says
// so, while the curves stay the box's: head-on with equal masses, the two
// velocities are +50 and -50 px/s before the collision and simply reverse
// after it.
TEST_F(FinestraGrafici, SeenFromTheCentreOfMassTheCursorReadsRelativeValues)
{
    Frontale(30);
    TFinestraGrafici& finestra = Finestra();
    Voce(3, "vx1")->trigger();
    Voce(3, "vx2")->trigger();
    QWidget* fin = finestra.Finestra();
    fin->resize(700, 800);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fin));
    TOpzioniVista opzioni = FormAnteprima->Opzioni();
    opzioni.CentroMassa = true;
    FormAnteprima->SetOpzioni(opzioni);
    Grafici().Aggiorna();

    const QString nota = QStringLiteral("\n(sistema del centro di massa; le curve: scatola)");
    QTest::mouseMove(Vista(3)->viewport(), PuntoDelTempo(3, 0.2));
    EXPECT_EQ(finestra.TestoCursore(2).toStdString(),
              ("t = 0,2 s\nvx Oggetto 1 = 50 px/s\nvx Oggetto 2 = -50 px/s\n|v| Oggetto 1 = 50 px/s\n|v| Oggetto 2 = 50 px/s" + nota).toStdString());
    QTest::mouseMove(Vista(3)->viewport(), PuntoDelTempo(3, 2.51));
    EXPECT_EQ(finestra.TestoCursore(2).toStdString(),
              ("t = 2,5 s\nvx Oggetto 1 = -50 px/s\nvx Oggetto 2 = 50 px/s\n|v| Oggetto 1 = 50 px/s\n|v| Oggetto 2 = 50 px/s" + nota).toStdString());
    // ½ 50 50² each: the energy relative to the centre of mass, half the box's.
    EXPECT_TRUE(finestra.TestoCursore(0).startsWith(
        "t = 2,5 s\nEk Oggetto 1 = 62.500 u.m.·px²/s²\nEk Oggetto 2 = 62.500 u.m.·px²/s²\n"))
        << finestra.TestoCursore(0).toStdString();

    opzioni.CentroMassa = false;
    FormAnteprima->SetOpzioni(opzioni);
    QTest::mouseMove(Vista(3)->viewport(), PuntoDelTempo(3, 2.4));
    QTest::mouseMove(Vista(3)->viewport(), PuntoDelTempo(3, 2.51));
    EXPECT_EQ(finestra.TestoCursore(2).toStdString(),
              "t = 2,5 s\nvx Oggetto 1 = 0 px/s\nvx Oggetto 2 = 100 px/s\n|v| Oggetto 1 = 0 px/s\n|v| Oggetto 2 = 100 px/s");
}

// The cursor reads every plotted value at the display tick nearest the
// mouse, in every chart, and while paused stands where the time slider is.
TEST_F(FinestraGrafici, TheCursorFollowsTheMouseAndTheSliderAndReadsThePlottedValues)
{
    Frontale(30);
    TFinestraGrafici& finestra = Finestra();
    Voce(3, "vx1")->trigger();
    Voce(3, "vx2")->trigger();
    Voce(3, "vel1")->trigger();
    Voce(3, "vel2")->trigger();
    QWidget* fin = finestra.Finestra();
    fin->resize(700, 800);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fin));
    Grafici().Aggiorna();
    for (std::size_t g = 0; g < NumeroGrafici; ++g)
        EXPECT_EQ(finestra.TestoCursore(g), QString()) << g;

    // Before the collision body 1 goes, after it body 2.
    QTest::mouseMove(Vista(3)->viewport(), PuntoDelTempo(3, 0.2));
    EXPECT_EQ(finestra.TestoCursore(2), "t = 0,2 s\nvx Oggetto 1 = 100 px/s\nvx Oggetto 2 = 0 px/s");
    EXPECT_EQ(Vista(3)->accessibleDescription(), finestra.TestoCursore(2));
    QTest::mouseMove(Vista(3)->viewport(), PuntoDelTempo(3, 2.51));
    EXPECT_EQ(finestra.TestoCursore(2), "t = 2,5 s\nvx Oggetto 1 = 0 px/s\nvx Oggetto 2 = 100 px/s");
    // Every chart reads the same moment: the energy of body 2 is ½ 50 100².
    EXPECT_TRUE(finestra.TestoCursore(0).startsWith("t = 2,5 s\nEk Oggetto 1 = 0 u.m.·px²/s²\nEk Oggetto 2 = 250.000 u.m.·px²/s²\n"))
        << finestra.TestoCursore(0).toStdString();
    // A series hidden from its legend is not read.
    finestra.SetSerieVisibile(TSerie::VelocitaX1, false);
    EXPECT_EQ(finestra.TestoCursore(2), "t = 2,5 s\nvx Oggetto 2 = 100 px/s");
    finestra.SetSerieVisibile(TSerie::VelocitaX1, true);
    // Past the last point it reads the last one.
    QTest::mouseMove(Vista(3)->viewport(), PuntoDelTempo(3, 8));
    EXPECT_TRUE(finestra.TestoCursore(2).startsWith("t = 3,0 s\n")) << finestra.TestoCursore(2).toStdString();

    // Out of the charts, a running run has no cursor.
    QEvent uscita(QEvent::Leave);
    QCoreApplication::sendEvent(Vista(3)->viewport(), &uscita);
    EXPECT_EQ(finestra.TestoCursore(2), QString());

    // Paused, it stands at the moment shown and moves with the slider.
    FormAnteprima->Corsa().Pausa();
    Grafici().Aggiorna();
    EXPECT_TRUE(finestra.TestoCursore(1).startsWith("t = 3,0 s\n")) << finestra.TestoCursore(1).toStdString();
    FormAnteprima->SliderTempo->setValue(3);
    Grafici().Aggiorna();
    EXPECT_EQ(finestra.TestoCursore(2), "t = 0,3 s\nvx Oggetto 1 = 100 px/s\nvx Oggetto 2 = 0 px/s");
    // The mouse takes it while over a chart, within the plots shown.
    QTest::mouseMove(Vista(1)->viewport(), PuntoDelTempo(1, 2));
    EXPECT_TRUE(finestra.TestoCursore(2).startsWith("t = 0,3 s\n")) << finestra.TestoCursore(2).toStdString();
    QTest::mouseMove(Vista(1)->viewport(), PuntoDelTempo(1, 0.1));
    EXPECT_TRUE(finestra.TestoCursore(2).startsWith("t = 0,1 s\n")) << finestra.TestoCursore(2).toStdString();
    QCoreApplication::sendEvent(Vista(1)->viewport(), &uscita);
    EXPECT_TRUE(finestra.TestoCursore(2).startsWith("t = 0,3 s\n")) << finestra.TestoCursore(2).toStdString();
    // Going on takes it away.
    FormAnteprima->Corsa().Riprendi();
    Grafici().Aggiorna();
    EXPECT_EQ(finestra.TestoCursore(2), QString());
    EXPECT_TRUE(errori.empty());
}

// A saved picture can be read without the program: above the charts and
// their titles, the lesson's title and the run's settings.
TEST_F(FinestraGrafici, ASavedPictureSaysTheLessonAndItsSettings)
{
    file->ChiediTitoloEDescrizione = [](QString& titolo, QString&) {
        titolo = QStringLiteral("Urto frontale fra masse uguali");
        return true;
    };
    ASSERT_TRUE(file->ModificaTitoloEDescrizione());
    Scrivi("EditCoeffElast2", "0,5");
    Frontale(20);
    TFinestraGrafici& finestra = Finestra();
    Grafici().Aggiorna();
    // The cursor of a paused run is not part of the picture.
    FormAnteprima->Corsa().Pausa();
    Grafici().Aggiorna();
    ASSERT_FALSE(finestra.TestoCursore(0).isEmpty());

    QTemporaryDir cartella;
    const QString svg = cartella.filePath(QStringLiteral("grafici.svg"));
    const QString png = cartella.filePath(QStringLiteral("grafici.png"));
    ASSERT_TRUE(finestra.SalvaImmagine(svg));
    ASSERT_TRUE(finestra.SalvaImmagine(png));
    EXPECT_FALSE(finestra.TestoCursore(0).isEmpty());

    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(file.readAll());
    for (const char* parte : {"Urto frontale fra masse uguali",
                              "Oggetto 1: massa 50, velocità 100 px/s a 0°, coefficiente elastico 1",
                              "Oggetto 2: massa 50, velocità 0 px/s a 0°, coefficiente elastico 0,5",
                              "Urto: restituzione e = 0,75", "Energia (u.m. = unità di massa)", "tempo (s)"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(parte))) << parte;
    EXPECT_FALSE(testo.contains(QStringLiteral("t = 2,0 s")));

    // The header comes above the charts: the picture is taller than they are,
    // and its top band holds dark text on white.
    int altezzaGrafici = 0;
    for (int g = 1; g <= 3; ++g)
        altezzaGrafici += Vista(g)->height();
    const QImage immagine(png);
    ASSERT_FALSE(immagine.isNull());
    EXPECT_GT(immagine.height(), 2 * (altezzaGrafici + 40));
    int scuri = 0;
    for (int y = 0; y < 2 * 40; ++y)
        for (int x = 0; x < immagine.width(); ++x)
            scuri += qGray(immagine.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(scuri, 200);
    EXPECT_TRUE(errori.empty());
}

// Another lesson opened after a run leaves nothing of that run on screen: no
// curve, no cursor, no slider position or time, and the picture shows the new
// lesson's start with its own values.
TEST_F(FinestraGrafici, OpeningALessonAfterARunLeavesNothingOfIt)
{
    file->ChiediSeSalvare = [](const QString&) { return TFileScenario::TScelta::NonSalvare; };
    const struct {
        const char* nome;
        std::function<bool(TFileScenario&)> apri;
        const char* titolo;
    } casi[] = {
        {"example", [](TFileScenario& f) { return f.ApriEsempio("urto-frontale"); }, "Urto frontale fra masse uguali"},
        {"new", [](TFileScenario& f) { return f.NuovoScenario(); }, ""},
    };
    for (const auto& caso : casi) {
        Frontale(20);
        TFinestraGrafici& finestra = Finestra();
        FormAnteprima->Corsa().Pausa();
        FormAnteprima->SliderTempo->setValue(12);
        Grafici().Aggiorna();
        ASSERT_GT(finestra.PuntiDisegnati(TSerie::EnergiaCinetica1), 0) << caso.nome;
        ASSERT_NE(finestra.TestoCursore(0), QString()) << caso.nome;

        ASSERT_TRUE(caso.apri(*file)) << caso.nome;
        Grafici().Aggiorna();
        for (std::size_t i = 0; i < NumeroSerie; ++i)
            EXPECT_EQ(finestra.PuntiDisegnati(static_cast<TSerie>(i)), 0) << caso.nome << " series " << i;
        for (std::size_t g = 0; g < NumeroGrafici; ++g)
            EXPECT_EQ(finestra.TestoCursore(g), QString()) << caso.nome << " chart " << g;
        EXPECT_EQ(FormAnteprima->SliderTempo->value(), 0) << caso.nome;
        EXPECT_EQ(FormAnteprima->SliderTempo->maximum(), 0) << caso.nome;
        EXPECT_EQ(FormAnteprima->EtichettaTempo->text(), "t (corsa) = 0,0 s") << caso.nome;
        EXPECT_FALSE(FormAnteprima->Corsa().Attiva()) << caso.nome;
        EXPECT_EQ(FormImposta->BtnAvvia->text(), "Avvia") << caso.nome;
        ASSERT_TRUE(FormAnteprima->Disposizione()->Attiva()) << caso.nome;
        EXPECT_EQ(FormAnteprima->Disposizione()->Valori(), LeggiCampi(*FormImposta)) << caso.nome;
        EXPECT_EQ(FormAnteprima->PannelloOsservare->Titolo()->text(), caso.titolo) << caso.nome;
    }
}


// While the run goes on, a redraw adds the new display ticks to what the
// charts hold and leaves the earlier points as they were; a long run is
// thinned again now and then, never past the bound, without losing a peak.
// Going back and on from there draws the history as it is then.
TEST_F(FinestraGrafici, WhileTheRunGoesOnTheChartsGetOnlyTheNewPointsAndStayBounded)
{
    TFinestraGrafici& finestra = Finestra();
    Frontale(0);
    const TStoriaGrafici& storia = Grafici().Storia();
    QLineSeries* ek1 = PrimaSerie(1);
    ASSERT_NE(ek1, nullptr);
    ASSERT_EQ(ek1->count(), finestra.PuntiDisegnati(TSerie::EnergiaCinetica1));
    QSignalSpy rifatte(ek1, &QXYSeries::pointsReplaced);
    Grafici().Aggiorna();

    constexpr std::size_t Limite = TGrafici::MassimoPuntiSerie;
    int diradate = 0;
    for (std::size_t periodo = 0; periodo < 5 * Limite / 2; ++periodo) {
        const QList<QPointF> prima = ek1->points();
        const qsizetype rifattePrima = rifatte.count();
        const int piuPrima = PiuPunti();
        Periodo();
        Grafici().Aggiorna();
        const QList<QPointF> dopo = ek1->points();
        ASSERT_LE(static_cast<std::size_t>(PiuPunti()), Limite) << periodo;
        ASSERT_EQ(dopo.back().x(), storia.Tempi().back()) << periodo;
        if (rifatte.count() == rifattePrima) {
            ASSERT_EQ(dopo, prima + QList<QPointF>{dopo.back()}) << periodo;
        } else {
            // Thinned only when one more point would pass the bound.
            ASSERT_EQ(static_cast<std::size_t>(piuPrima), Limite) << periodo;
            ASSERT_LE(static_cast<std::size_t>(dopo.size()), 2 * TGrafici::ColonneDisegno + 2) << periodo;
            ++diradate;
        }
    }
    EXPECT_GE(diradate, 2);
    double minimo = storia.Valore(TSerie::EnergiaCinetica1, 0);
    double massimo = minimo;
    for (std::size_t i = 0; i < storia.Punti(); ++i) {
        minimo = std::min(minimo, storia.Valore(TSerie::EnergiaCinetica1, i));
        massimo = std::max(massimo, storia.Valore(TSerie::EnergiaCinetica1, i));
    }
    double minimoDisegnato = ek1->points().front().y();
    double massimoDisegnato = minimoDisegnato;
    for (const QPointF& p : ek1->points()) {
        minimoDisegnato = std::min(minimoDisegnato, p.y());
        massimoDisegnato = std::max(massimoDisegnato, p.y());
    }
    EXPECT_EQ(minimoDisegnato, minimo);
    EXPECT_EQ(massimoDisegnato, massimo);
    EXPECT_GT(massimo, minimo);

    // Back to 10 s: the plots end there, every point of it drawn; going on
    // from there, they go on from it.
    FormAnteprima->Corsa().Pausa();
    FormAnteprima->SliderTempo->setValue(100);
    Grafici().Aggiorna();
    ASSERT_EQ(finestra.PuntiDisegnati(TSerie::EnergiaCinetica1), 101);
    FormAnteprima->Corsa().Riprendi();
    for (int i = 0; i < 3; ++i)
        Periodo();
    Grafici().Aggiorna();
    ASSERT_EQ(ek1->count(), 104);
    for (qsizetype i = 0; i < ek1->count(); ++i) {
        EXPECT_EQ(ek1->at(i).x(), storia.Tempi()[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(ek1->at(i).y(), storia.Valore(TSerie::EnergiaCinetica1, static_cast<std::size_t>(i))) << i;
    }
    EXPECT_TRUE(errori.empty());
}

// A window out of sight costs the run nothing: its series are not touched
// while it is hidden or minimised, and it shows the whole run again as soon
// as it is back.
TEST_F(FinestraGrafici, AHiddenOrMinimisedWindowDoesNoSeriesWorkAndCatchesUpWhenBack)
{
    const struct {
        const char* nome;
        std::function<void(QWidget&)> togli;
        std::function<void(QWidget&)> rimetti;
    } casi[] = {
        {"hidden", [](QWidget& w) { w.hide(); }, [](QWidget&) { ASSERT_TRUE(Grafici().Mostra()); }},
        {"closed", [](QWidget& w) { w.close(); }, [](QWidget&) { ASSERT_TRUE(Grafici().Mostra()); }},
        {"minimised", [](QWidget& w) { w.showMinimized(); }, [](QWidget& w) { w.showNormal(); }},
    };
    TFinestraGrafici& finestra = Finestra();
    Frontale(10);
    const TStoriaGrafici& storia = Grafici().Storia();
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Grafici().Aggiorna();
        QWidget& w = *finestra.Finestra();
        QLineSeries* ek1 = PrimaSerie(1);
        ASSERT_NE(ek1, nullptr);
        QSignalSpy aggiunte(ek1, &QXYSeries::pointAdded);
        QSignalSpy rifatte(ek1, &QXYSeries::pointsReplaced);
        caso.togli(w);
        for (int i = 0; i < 5; ++i) {
            Periodo();
            Grafici().Aggiorna();
        }
        EXPECT_EQ(aggiunte.count() + rifatte.count(), 0);
        EXPECT_EQ(static_cast<std::size_t>(ek1->count()), storia.Punti() - 5);

        caso.rimetti(w);
        EXPECT_FALSE(w.isMinimized());
        ASSERT_EQ(static_cast<std::size_t>(ek1->count()), storia.Punti());
        EXPECT_EQ(ek1->points().back().x(), storia.Tempi().back());
    }
    EXPECT_TRUE(errori.empty());
}
