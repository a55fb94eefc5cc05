#include "platform/gui/image_widget.h"

#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// The swatch as a repaint shows it, over a background no swatch uses.
QImage Dipinto(TImageWidget& campione)
{
    QImage immagine(campione.size(), QImage::Format_RGB32);
    immagine.fill(QColor(1, 2, 3));
    campione.render(&immagine, QPoint(), QRegion(), QWidget::DrawChildren);
    return immagine;
}

int ContaColore(const QImage& image, const QColor& colore)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colore;
    return n;
}

} // namespace

TEST(Campione, PaintsNothingUntilGivenAColour)
{
    TImageWidget campione;
    campione.resize(40, 30);
    EXPECT_FALSE(campione.Colore().has_value());
    EXPECT_TRUE(campione.Immagine().isNull());
    EXPECT_EQ(ContaColore(Dipinto(campione), QColor(1, 2, 3)), 40 * 30);
}

// The whole control, at whatever size it takes after the colour was given.
TEST(Campione, FillsTheWholeControlAtAnySize)
{
    TImageWidget campione;
    campione.resize(40, 30);
    Riempi(campione, ColoreRGB(0, 0, 255));
    EXPECT_EQ(campione.Colore(), ColoreRGB(0, 0, 255));
    EXPECT_EQ(ContaColore(Dipinto(campione), Qt::blue), 40 * 30);
    campione.resize(80, 60);
    EXPECT_EQ(ContaColore(Dipinto(campione), Qt::blue), 80 * 60);
    EXPECT_EQ(Dipinto(campione), campione.Immagine());
}

// The button colour is the window's, as it stands when the swatch paints.
TEST(Campione, TheButtonColourIsTheWindowColourOfTheMoment)
{
    TImageWidget campione;
    campione.resize(10, 10);
    EXPECT_EQ(campione.Risolvi(clBtnFace), campione.palette().color(QPalette::Window));
    EXPECT_EQ(campione.Risolvi(ColoreRGB(128, 0, 0)), QColor(128, 0, 0));
    Riempi(campione, clBtnFace);
    QPalette tavolozza = campione.palette();
    tavolozza.setColor(QPalette::Window, QColor(200, 100, 50));
    campione.setPalette(tavolozza);
    EXPECT_EQ(ContaColore(Dipinto(campione), QColor(200, 100, 50)), 10 * 10);
}
