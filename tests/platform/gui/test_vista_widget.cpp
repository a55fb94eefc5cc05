// The lesson view's drawing area: a kept background drawn again only when it
// must be, and where it must be; the same picture without the cache.
#include "platform/gui/canvas_ingombro.h"
#include "platform/gui/vista_widget.h"

#include "differenza_immagini.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace tarvelo;
using tarvelo::prove::MassimaDifferenza;

// Before it has a drawing, the area shows the window's colour, not whatever
// the buffer beneath it held.
TEST(VistaWidget, WithoutADrawingTheWindowsBackgroundShows)
{
    TVistaWidget vista;
    vista.resize(50, 40);
    const QImage immagine = vista.grab().toImage();
    ASSERT_EQ(immagine.size(), QSize(50, 40));
    const QColor sfondo = vista.palette().color(QPalette::Window);
    for (const QPoint p : {QPoint(0, 0), QPoint(25, 20), QPoint(49, 39)})
        EXPECT_EQ(immagine.pixelColor(p), sfondo) << p.x() << ',' << p.y();
}

TEST(VistaWidget, KeepsItsBackgroundUntilTheKeyTheSizeOrAnOrderChangesIt)
{
    TVistaWidget vista;
    vista.resize(50, 40);
    EXPECT_TRUE(vista.Immagine().isNull()); // no drawing yet

    int fondi = 0;
    int primiPiani = 0;
    quint64 chiave = 1;
    vista.SetDisegno(
        [&](TCanvasReale& c, double w, double h, double) {
            ++fondi;
            c.Penna(ColoreRGB(0, 0, 0), 0);
            c.Pennello(ColoreRGB(255, 0, 0));
            c.Rettangolo(0, 0, w, h);
        },
        [&](TCanvasReale& c, double, double, double r) {
            ++primiPiani;
            c.Penna(ColoreRGB(0, 0, 0), 0);
            c.Pennello(ColoreRGB(0, 0, 255));
            c.Rettangolo(0, 0, 10 * r, 10 * r);
        },
        [&] { return chiave; });

    const QImage prima = vista.Immagine();
    ASSERT_EQ(prima.size(), QSize(50, 40));
    EXPECT_EQ(prima.pixelColor(5, 5), QColor(0, 0, 255));
    EXPECT_EQ(prima.pixelColor(30, 30), QColor(255, 0, 0));
    (void)vista.Immagine();
    EXPECT_EQ(fondi, 1);
    EXPECT_EQ(primiPiani, 2);

    chiave = 2;
    (void)vista.Immagine();
    EXPECT_EQ(fondi, 2);
    vista.DimenticaFondo();
    (void)vista.Immagine();
    EXPECT_EQ(fondi, 3);
    // Twice the pixels at ratio 2, the background drawn for them.
    const QImage doppia = vista.Immagine(QSize(50, 40), 2.0);
    EXPECT_EQ(doppia.size(), QSize(100, 80));
    EXPECT_EQ(doppia.pixelColor(15, 15), QColor(0, 0, 255));
    EXPECT_EQ(fondi, 4);
}

namespace {

// A view like the lesson's: a still frame, paths that change at a "tick" and a
// disc that moves at every frame. Positions in logical pixels.
struct Scena {
    std::vector<QPointF> percorso{{20, 20}, {60, 30}};
    quint64 versione = 0; // of the path
    QPointF disco{100, 60};
    bool cornice = false;

    void Imposta(TVistaWidget& vista)
    {
        vista.SetDisegno(
            [this](TCanvasReale& c, double w, double h, double r) {
                c.Penna(ColoreRGB(90, 90, 90), 2 * r);
                c.Pennello(ColoreRGB(255, 255, 255), cornice ? 1.0 : 0.0);
                c.Rettangolo(4 * r, 4 * r, (w - 4) * r, (h - 4) * r);
            },
            [this] { return quint64(cornice); },
            [this](TCanvasReale& c, double, double, double r) {
                for (std::size_t i = 1; i < percorso.size(); ++i) {
                    c.Penna(ColoreRGB(0, 128, 0), 3 * r, TTratto::Continuo, 0.2 + 0.8 * double(i) / percorso.size());
                    c.Linea(percorso[i - 1].x() * r, percorso[i - 1].y() * r, percorso[i].x() * r,
                            percorso[i].y() * r);
                }
            },
            [this] { return versione; },
            [this](TCanvasReale& c, double, double, double r) {
                c.Penna(ColoreRGB(0, 0, 255), 0);
                c.Pennello(ColoreRGB(0, 0, 255));
                c.Ellisse(disco.x() * r, disco.y() * r, 9 * r, 9 * r);
            });
    }
};

} // namespace

// The background is drawn again only where the path was, over the still part
// kept from before: after any number of ticks the picture is the one a new
// view draws from nothing, at either pixel ratio.
TEST(VistaWidget, TheBackgroundRedrawnWhereThePathWasEqualsOneDrawnAnew)
{
    for (double rapporto : {1.0, 2.0}) {
        SCOPED_TRACE(rapporto);
        TVistaWidget vista;
        Scena scena;
        scena.Imposta(vista);
        const QSize dimensione(160, 120);
        (void)vista.Immagine(dimensione, rapporto);
        for (int tick = 0; tick < 12; ++tick) {
            scena.percorso.push_back({20.0 + 11 * tick, 100.0 - 7 * tick});
            if (scena.percorso.size() > 4)
                scena.percorso.erase(scena.percorso.begin());
            ++scena.versione;
            (void)vista.Immagine(dimensione, rapporto);
        }
        vista.DimenticaFondo();
        const QImage passoPasso = vista.Immagine(dimensione, rapporto);

        TVistaWidget nuova;
        Scena stessa = scena;
        stessa.Imposta(nuova);
        EXPECT_EQ(passoPasso, nuova.Immagine(dimensione, rapporto));
    }
}

// Without the cache every repaint draws the whole picture, and it is the
// picture the cache gives (the discs, copied with it, may differ by a shade
// at their edges), whichever way the switch went last.
TEST(VistaWidget, WithoutTheCacheTheSamePictureIsDrawnWhole)
{
    TVistaWidget vista;
    vista.resize(160, 120);
    Scena scena;
    scena.Imposta(vista);
    EXPECT_TRUE(vista.Cache());
    const QImage conCache = vista.Immagine();

    vista.SetCache(false);
    EXPECT_LE(MassimaDifferenza(vista.Immagine(), conCache), 2);

    // A tick and a move while it is off: the cache, back on, shows them too.
    scena.percorso.push_back({90, 80});
    ++scena.versione;
    scena.disco = {110, 70};
    scena.cornice = true;
    const QImage senzaCache = vista.Immagine();
    EXPECT_GT(MassimaDifferenza(senzaCache, conCache), 2);
    vista.SetCache(true);
    EXPECT_LE(MassimaDifferenza(vista.Immagine(), senzaCache), 2);
    // And at twice the pixels.
    const QImage doppiaConCache = vista.Immagine(QSize(160, 120), 2.0);
    vista.SetCache(false);
    EXPECT_LE(MassimaDifferenza(vista.Immagine(QSize(160, 120), 2.0), doppiaConCache), 2);
}

TEST(CanvasIngombro, GrowsWithWhatWouldBeDrawnPenIncluded)
{
    TCanvasIngombro ingombro;
    TCanvasReale& c = ingombro;
    EXPECT_TRUE(ingombro.Ingombro().isNull());
    c.Penna(ColoreRGB(0, 0, 0), 4);
    c.Linea(10, 20, 30, 20);
    // Half the pen and a pixel of antialiasing on every side.
    EXPECT_EQ(ingombro.Ingombro(), QRectF(QPointF(7, 17), QPointF(33, 23)));
    c.Penna(ColoreRGB(0, 0, 0), 0);
    c.Ellisse(100, 100, 5, 8);
    EXPECT_EQ(ingombro.Ingombro(), QRectF(QPointF(7, 17), QPointF(106, 109)));
    // A point with no place adds nothing.
    c.Linea(std::nan(""), 0, 1, 1);
    EXPECT_EQ(ingombro.Ingombro().right(), 106);
}

namespace {

struct TContaDipinti : QObject {
    explicit TContaDipinti(int& conta) : conta_(conta) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++conta_;
        return false;
    }
    int& conta_;
};

} // namespace

// A step that moved nothing paints nothing: the area repaints when told only
// if a key differs from the last frame painted, and many calls before a paint
// make one frame.
TEST(VistaWidget, RepaintsWhenToldOnlyWhatChanged)
{
    TVistaWidget vista;
    vista.resize(50, 40);
    int primiPiani = 0;
    quint64 chiaveFondo = 1;
    quint64 chiavePrimoPiano = 10;
    vista.SetDisegno([](TCanvasReale&, double, double, double) {},
                     [&](TCanvasReale& c, double, double, double) {
                         c.Penna(ColoreRGB(0, 0, 0), 1);
                         c.Linea(5, 5, 20, 20);
                     },
                     [&] { return chiaveFondo; });
    vista.SetChiavePrimoPiano([&] { return chiavePrimoPiano; });
    TContaDipinti contatore(primiPiani);
    vista.installEventFilter(&contatore);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
    QCoreApplication::sendPostedEvents();
    const int dopoEsposizione = primiPiani;
    ASSERT_GT(dopoEsposizione, 0);

    const auto dipinti = [&](auto cambia) {
        const int prima = primiPiani;
        cambia();
        for (int i = 0; i < 3; ++i)
            vista.RidisegnaSeCambiata();
        QCoreApplication::sendPostedEvents();
        return primiPiani - prima;
    };
    EXPECT_EQ(dipinti([] {}), 0);
    EXPECT_EQ(dipinti([&] { ++chiavePrimoPiano; }), 1);
    EXPECT_EQ(dipinti([] {}), 0);
    EXPECT_EQ(dipinti([&] { ++chiaveFondo; }), 1);
    // Whatever else repaints it keeps the last frame's keys.
    vista.update();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(dipinti([] {}), 0);
}

// Repainting only where the foreground was and is leaves on screen exactly the
// picture drawn whole: no trace of where a moving figure stood.
TEST(VistaWidget, APartialRepaintLeavesTheWholePictureOnScreen)
{
    TVistaWidget vista;
    vista.resize(120, 90);
    double x = 10;
    vista.SetDisegno(
        [](TCanvasReale& c, double w, double h, double) {
            c.Penna(ColoreRGB(0, 128, 0), 3);
            c.Linea(0, 0, w, h);
            c.Linea(0, h, w, 0);
        },
        [&x](TCanvasReale& c, double, double, double r) {
            c.Penna(ColoreRGB(0, 0, 255), 2 * r);
            c.Pennello(ColoreRGB(255, 0, 0));
            c.Ellisse(x * r, 40 * r, 12 * r, 12 * r);
            c.Testo(x * r, 60 * r, "v", 11 * r, TAllineamentoTesto::Centro);
        },
        [] { return quint64(1); });
    vista.SetChiavePrimoPiano([&x] { return quint64(x * 1000); });
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
    QCoreApplication::sendPostedEvents();
    for (double passo : {7.0, 13.5, 25.0, -30.0, 41.0}) {
        x += passo;
        vista.RidisegnaSeCambiata();
        QCoreApplication::sendPostedEvents();
    }
    const QImage schermo = vista.screen()->grabWindow(vista.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage atteso = vista.Immagine();
    ASSERT_EQ(schermo.size(), atteso.size());
    EXPECT_EQ(MassimaDifferenza(schermo, atteso), 0);
}
