// The real-coordinate canvas over a painter: a translucent colour painted
// opaque over the background must look as the blended one does there.
#include "platform/gui/canvas_painter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tarvelo;

namespace {

const QColor Tema(224, 220, 216);

// A 40 × 20 image in the theme's colour with a black square on its right
// half, crossed at mid-height by a line 6 px wide in colore at opacita.
QImage Riga(TCanvasPainter::TOpacita modo, double opacita)
{
    QImage immagine(40, 20, QImage::Format_RGB32);
    immagine.fill(Tema);
    QPainter painter(&immagine);
    painter.fillRect(20, 0, 20, 20, Qt::black);
    TCanvasPainter canvas(painter, Tema, modo);
    canvas.Penna(ColoreRGB(0, 128, 255), 6, TTratto::Continuo, opacita);
    canvas.Linea(0, 10, 40, 10);
    return immagine;
}

bool Vicini(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1
           && std::abs(a.blue() - b.blue()) <= 1;
}

} // namespace

TEST(CanvasPainter, OverTheBackgroundATranslucentPenPaintedOpaqueLooksTheSame)
{
    for (double opacita : {0.0, 0.05, 0.3, 0.6, 1.0}) {
        SCOPED_TRACE(opacita);
        const QImage blended = Riga(TCanvasPainter::TOpacita::Trasparente, opacita);
        const QImage opaque = Riga(TCanvasPainter::TOpacita::SulloSfondo, opacita);
        EXPECT_TRUE(Vicini(opaque.pixelColor(8, 10), blended.pixelColor(8, 10)))
            << opaque.pixelColor(8, 10).name().toStdString() << " vs "
            << blended.pixelColor(8, 10).name().toStdString();
        // Over anything else the opaque pen hides it, as over the background;
        // nothing at all still leaves it showing.
        const QColor sulNero = opaque.pixelColor(30, 10);
        EXPECT_TRUE(Vicini(sulNero, opacita > 0 ? opaque.pixelColor(8, 10) : QColor(Qt::black)))
            << sulNero.name().toStdString();
        // Away from the line both leave the image as it was.
        EXPECT_EQ(opaque.pixelColor(8, 2), Tema);
        EXPECT_EQ(opaque.pixelColor(30, 2), QColor(Qt::black));
    }
}
