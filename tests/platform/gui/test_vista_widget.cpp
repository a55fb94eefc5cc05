// The lesson view's drawing area: a kept background drawn again only when it
// must be, and the box a frame repaints.
#include "platform/gui/canvas_ingombro.h"
#include "platform/gui/vista_widget.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tarvelo;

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
