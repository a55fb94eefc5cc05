// The real-coordinate canvas over a painter: a translucent colour painted
// opaque over the background must look as the blended one does there.
#include "platform/gui/canvas_painter.h"
#include "platform/gui/larghezze_testi.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

// The widths kept from one frame to the next are the ones measured, for every
// base font and height; a picture drawn with them is the same, centred and
// right-aligned texts included; and a run of ever new texts keeps a bounded
// number of them.
TEST(LarghezzeTesti, KeptWidthsAreTheMeasuredOnesAndThePictureStaysTheSame)
{
    QFont grassetto;
    grassetto.setBold(true);
    TLarghezzeTesti larghezze;
    for (const QFont& base : {QFont(), grassetto})
        for (const double altezza : {9.6, 12.0, 30.0})
            for (const char* testo : {"", "v = 120 px/s", "Ek = 1.234 u.m.·px²/s²"}) {
                const double misurata = TCanvasPainter::LarghezzaTesto(base, testo, altezza);
                EXPECT_EQ(larghezze.Larghezza(base, testo, altezza), misurata) << testo << " " << altezza;
                EXPECT_EQ(larghezze.Larghezza(base, testo, altezza), misurata) << testo << " " << altezza;
            }

    const auto disegna = [](TLarghezzeTesti* tenute) {
        QImage immagine(160, 60, QImage::Format_RGB32);
        immagine.fill(Tema);
        QPainter painter(&immagine);
        TCanvasPainter canvas(painter, Tema);
        canvas.SetLarghezze(tenute);
        for (int volta = 0; volta < 2; ++volta) {
            canvas.Testo(80, 15, "p = 3.200 u.m.·px/s", 11, TAllineamentoTesto::Centro);
            canvas.Testo(150, 35, "v = 95 px/s", 13, TAllineamentoTesto::Destra);
            canvas.Testo(5, 55, "t = 1,5 s", 12, TAllineamentoTesto::Sinistra);
        }
        return immagine;
    };
    TLarghezzeTesti perDisegnare;
    EXPECT_EQ(disegna(&perDisegnare), disegna(nullptr));
    EXPECT_EQ(disegna(&perDisegnare), disegna(nullptr));

    for (int i = 0; i < 5000; ++i)
        larghezze.Larghezza(QFont(), "t = " + std::to_string(i), 12);
    EXPECT_LE(larghezze.Tenute(), 1024u);
    EXPECT_EQ(larghezze.Larghezza(QFont(), "t = 4999", 12), TCanvasPainter::LarghezzaTesto(QFont(), "t = 4999", 12));
}
