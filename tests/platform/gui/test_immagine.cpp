#include "platform/gui/image_widget.h"

#include <gtest/gtest.h>

using namespace tarvelo;

namespace {
int ContaColore(const QImage& image, const QColor& colore)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colore;
    return n;
}
} // namespace

class Image : public ::testing::Test {
protected:
    Image() { image.resize(40, 30); }
    TImageWidget image;
};

TEST_F(Image, EmptyBeforeAnyDrawing)
{
    EXPECT_TRUE(image.Immagine().isNull());
    EXPECT_EQ(image.Width(), 40);
    EXPECT_EQ(image.Height(), 30);
}

TEST_F(Image, FillRectLeavesOutTheRightAndBottomEdges)
{
    TCanvas& c = image.Canvas();
    c.SetBrushColor(ColoreRGB(255, 0, 0));
    c.FillRect(2, 3, 6, 5);
    const QImage& im = image.Immagine();
    ASSERT_EQ(im.size(), QSize(40, 30));
    EXPECT_EQ(ContaColore(im, Qt::red), 4 * 2);
    EXPECT_EQ(im.pixelColor(2, 3), QColor(Qt::red));
    EXPECT_EQ(im.pixelColor(5, 4), QColor(Qt::red));
    EXPECT_NE(im.pixelColor(6, 4), QColor(Qt::red));
    EXPECT_EQ(im.pixelColor(20, 20).alpha(), 0);
}

TEST_F(Image, TheButtonColourIsTheWindowColour)
{
    EXPECT_EQ(image.Risolvi(clBtnFace), image.palette().color(QPalette::Window));
    EXPECT_EQ(image.Risolvi(ColoreRGB(128, 0, 0)), QColor(128, 0, 0));
    TCanvas& c = image.Canvas();
    c.SetBrushColor(clBtnFace);
    c.FillRect(0, 0, 40, 30);
    EXPECT_EQ(ContaColore(image.Immagine(), image.palette().color(QPalette::Window)), 40 * 30);
}

TEST_F(Image, EllipseInTheBoxWithThePenOutlineAndTheBrushInside)
{
    TCanvas& c = image.Canvas();
    c.SetBrushColor(ColoreRGB(255, 255, 255));
    c.FillRect(0, 0, 40, 30);
    c.SetPenColor(ColoreRGB(0, 0, 255));
    c.SetBrushColor(ColoreRGB(0, 255, 0));
    c.Ellipse(10, 5, 30, 25);
    const QImage& im = image.Immagine();
    EXPECT_EQ(im.pixelColor(20, 15), QColor(0, 255, 0));
    EXPECT_EQ(im.pixelColor(10, 15), QColor(0, 0, 255));
    EXPECT_EQ(im.pixelColor(20, 5), QColor(0, 0, 255));
    EXPECT_EQ(im.pixelColor(29, 15), QColor(0, 0, 255));
    EXPECT_EQ(im.pixelColor(30, 15), QColor(Qt::white));
    EXPECT_EQ(im.pixelColor(20, 25), QColor(Qt::white));
}

TEST_F(Image, LinesFromMoveToAndLineToEvenBeyondTheEdge)
{
    TCanvas& c = image.Canvas();
    c.SetPenColor(ColoreRGB(0, 0, 0));
    c.MoveTo(-10, 10);
    c.LineTo(5, 10);
    c.LineTo(5, 100);
    const QImage& im = image.Immagine();
    EXPECT_EQ(im.pixelColor(0, 10), QColor(Qt::black));
    EXPECT_EQ(im.pixelColor(4, 10), QColor(Qt::black));
    EXPECT_EQ(im.pixelColor(5, 29), QColor(Qt::black));
    EXPECT_EQ(im.pixelColor(6, 10).alpha(), 0);
}

TEST_F(Image, TheDrawingStaysWhenTheControlGrows)
{
    TCanvas& c = image.Canvas();
    c.SetBrushColor(ColoreRGB(255, 0, 0));
    c.FillRect(0, 0, 10, 10);
    image.resize(80, 60);
    c.FillRect(70, 50, 80, 60);
    EXPECT_EQ(image.Immagine().size(), QSize(80, 60));
    EXPECT_EQ(ContaColore(image.Immagine(), Qt::red), 200);
}
