// Discs copied from kept images must look like discs drawn by the painter.
#include "platform/gui/dischi.h"

#include "differenza_immagini.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tarvelo;
using tarvelo::prove::MassimaDifferenza;

namespace {

QImage Fondo()
{
    QImage immagine(80, 60, QImage::Format_RGB32);
    immagine.fill(QColor(224, 220, 216));
    return immagine;
}

} // namespace

TEST(Dischi, ACopiedDiscIsTheDiscThePainterDraws)
{
    // Centres on whole pixels, on quarters and between them, under a move.
    const struct {
        double cx, cy, rx, ry;
        QPointF spostamento;
    } casi[] = {
        {40, 30, 12, 12, {}},     {40.25, 30.5, 12, 12, {}},   {40.3, 29.9, 17.5, 9.25, {}},
        {-3.6, 12.7, 10, 10, {}}, {20.75, 20.5, 6, 6, {7, -3}}, {78.1, 58.4, 20, 20, {}},
    };
    TDischi dischi;
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.cx << ',' << c.cy);
        QImage copiato = Fondo();
        QImage disegnato = Fondo();
        {
            QPainter painter(&copiato);
            painter.translate(c.spostamento);
            ASSERT_TRUE(dischi.Disegna(painter, c.cx, c.cy, c.rx, c.ry, qRgb(0, 128, 0)));
        }
        {
            QPainter painter(&disegnato);
            painter.translate(c.spostamento);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 128, 0));
            // Where the copy puts it: the centre to the nearest quarter.
            const QPointF centro = painter.deviceTransform().map(QPointF(c.cx, c.cy));
            const QPointF quarti(std::round(centro.x() * 4) / 4, std::round(centro.y() * 4) / 4);
            painter.drawEllipse(painter.deviceTransform().inverted().map(quarti), c.rx, c.ry);
        }
        EXPECT_LE(MassimaDifferenza(copiato, disegnato), 2);
    }
}

TEST(Dischi, KeepsOneImagePerDiscAndPlaceAndLeavesOtherCasesToThePainter)
{
    TDischi dischi;
    QImage immagine = Fondo();
    QPainter painter(&immagine);
    // The same disc moved by whole pixels is the same image.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(dischi.Disegna(painter, 10.0 + i, 20.5, 8, 8, qRgb(0, 0, 255)));
    EXPECT_EQ(dischi.Immagini(), 1u);
    EXPECT_TRUE(dischi.Disegna(painter, 10.25, 20.5, 8, 8, qRgb(0, 0, 255)));
    EXPECT_TRUE(dischi.Disegna(painter, 10.0, 20.5, 8, 8, qRgb(255, 0, 0)));
    EXPECT_EQ(dischi.Immagini(), 3u);

    // Translucent, scaled, without size, or without a place: not copied.
    EXPECT_FALSE(dischi.Disegna(painter, 10, 20, 8, 8, qRgba(0, 0, 255, 128)));
    EXPECT_FALSE(dischi.Disegna(painter, 10, 20, 0, 8, qRgb(0, 0, 255)));
    EXPECT_FALSE(dischi.Disegna(painter, std::nan(""), 20, 8, 8, qRgb(0, 0, 255)));
    painter.scale(2, 2);
    EXPECT_FALSE(dischi.Disegna(painter, 10, 20, 8, 8, qRgb(0, 0, 255)));
    EXPECT_EQ(dischi.Immagini(), 3u);
}
