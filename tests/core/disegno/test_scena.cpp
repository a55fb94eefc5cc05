/*
 * Compares the calls DisegnaScena leaves on a recording image with calls written out by hand or
 * made through TFunctionVett. The fixture keeps two bodies, a centre of mass and the image;
 * Disegna draws them once, and the tests then read the log back whole or filtered by kind. The
 * expected numbers rest on one mapping: the origin sits at half the image's width and height, y
 * grows downward, and reals are cut toward zero at the end. The SceneBody tests build their own
 * bodies for each table row and draw without guides, so that only the two body ellipses are
 * recorded.
 */
#include "canvas_registratore.h"

#include "core/fisica/function_vett.h"
#include "core/disegno/scena.h"
#include "core/fisica/vettore.h"
#include "core/fisica/vettore_animato.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

using Tipo = Chiamata::Tipo;

// SetVertice takes the point by address, so the coordinates need a named local that lives through
// the call; a temporary has no address to pass.
void Sposta(TVettore& v, double x, double y)
{
    const TRealPoint punto(x, y);
    v.SetVertice(&punto);
}

std::unique_ptr<TVettore> DaVertice(double x, double y)
{
    auto v = std::make_unique<TVettore>();
    Sposta(*v, x, y);
    return v;
}

// Two moving bodies and a centre of mass, every coordinate a few tenths off
// whole pixels so that no truncation sits on an edge.
class Scena : public ::testing::Test {
protected:
    // Sets every vector except the acceleration of corpo2, which stays as constructed. Its arrow
    // is still part of the expected picture and of the line count when guides are on.
    Scena()
    {
        corpo1.SetRaggio(30);
        Sposta(*corpo1.Posizione(), -100.3, 0.4);
        corpo1.Velocita()->ImpostaPolare(40, 30);
        corpo1.Accelerazione()->ImpostaPolare(15, 200);
        corpo2.SetRaggio(20);
        Sposta(*corpo2.Posizione(), 100.2, 50.3);
        corpo2.Velocita()->ImpostaPolare(25, 120);
    }

    void Disegna(bool guide) { DisegnaScena(immagine, corpo1, corpo2, *posizioneCm, *velocitaCm, guide); }

    // Clear, then the two bodies: the part every tick draws.
    static void Sfondo(TCanvasRegistratore& atteso)
    {
        // The boxes are literals, so they don't depend on the mapping under test. Body 1 has its
        // centre at 250 - 100.3 = 149.7 and 200 + 0.4 = 200.4; with radius 30 its real box is
        // 119.7, 170.4, 179.7, 230.4, cut to 119, 170, 179, 230.
        atteso.SetBrushColor(clBtnFace);
        atteso.FillRect(0, 0, 500, 400);
        atteso.SetPenColor(ColoreRGB(0, 128, 0));
        atteso.Ellipse(119, 170, 179, 230);
        atteso.SetPenColor(ColoreRGB(0, 0, 255));
        atteso.Ellipse(330, 230, 370, 270);
    }

    TVettoreAnimato corpo1;
    TVettoreAnimato corpo2;
    std::unique_ptr<TVettore> posizioneCm = DaVertice(20.6, 30.7);
    std::unique_ptr<TVettore> velocitaCm = TVettore::CreatePolare(nullptr, 12, 45);
    TImmagineRegistratore immagine{500, 400};
};

} // namespace

TEST_F(Scena, WithoutGuidesOnlyClearsAndDrawsTheTwoBodies)
{
    Disegna(false);

    TCanvasRegistratore atteso;
    Sfondo(atteso);
    EXPECT_EQ(immagine.Chiamate(), atteso.Chiamate());
}

TEST_F(Scena, WithGuidesDrawsEveryArrowInOrderAndColour)
{
    Disegna(true);

    // The arrows between the bodies, built here from the positions directly.
    const auto daUnoADue = DaVertice(100.2 - -100.3, 50.3 - 0.4);
    // The exact opposite of daUnoADue: (-200.5, -49.9) against (200.5, 49.9).
    const auto daDueAUno = DaVertice(-100.3 - 100.2, 0.4 - 50.3);

    const TColor verde = ColoreRGB(0, 128, 0);
    const TColor blu = ColoreRGB(0, 0, 255);
    const TColor marrone = ColoreRGB(128, 0, 0);
    const TColor rosso = ColoreRGB(255, 0, 0);
    TImmagineRegistratore atteso(500, 400);
    // The cast reaches the recorder behind the image's canvas, so that Sfondo's calls and the
    // arrows drawn through the image land in one log, in the order made here.
    TCanvasRegistratore& canvas = static_cast<TCanvasRegistratore&>(atteso.Canvas());
    Sfondo(canvas);
    TFunctionVett::DisegnaVettore(*corpo1.Posizione(), atteso, verde);
    TFunctionVett::DisegnaVettoreApplicato(*corpo1.Posizione(), *corpo1.Velocita(), atteso, verde);
    TFunctionVett::DisegnaVettoreApplicato(*corpo1.Posizione(), *corpo1.Accelerazione(), atteso, verde);
    TFunctionVett::DisegnaVettore(*corpo2.Posizione(), atteso, blu);
    TFunctionVett::DisegnaVettoreApplicato(*corpo2.Posizione(), *corpo2.Velocita(), atteso, blu);
    TFunctionVett::DisegnaVettoreApplicato(*corpo2.Posizione(), *corpo2.Accelerazione(), atteso, blu);
    TFunctionVett::DisegnaVettoreApplicato(*corpo1.Posizione(), *daUnoADue, atteso, marrone);
    TFunctionVett::DisegnaVettoreApplicato(*corpo2.Posizione(), *daDueAUno, atteso, marrone);
    canvas.SetPenColor(rosso);
    canvas.Ellipse(268, 228, 274, 234);
    TFunctionVett::DisegnaVettoreApplicato(*posizioneCm, *velocitaCm, atteso, rosso);

    EXPECT_EQ(immagine.Chiamate(), atteso.Chiamate());

    // The maroon pair covers one segment, from centre to centre both ways.
    const auto righe = immagine.DiTipo(Tipo::LineTo);
    const auto mosse = immagine.DiTipo(Tipo::MoveTo);
    ASSERT_EQ(righe.size(), 27u);
    EXPECT_EQ(std::pair(mosse[18].a, mosse[18].b), std::pair(149, 200));
    EXPECT_EQ(std::pair(righe[18].a, righe[18].b), std::pair(350, 250));
    EXPECT_EQ(std::pair(mosse[21].a, mosse[21].b), std::pair(350, 250));
    EXPECT_EQ(std::pair(righe[21].a, righe[21].b), std::pair(149, 200));
}

TEST_F(Scena, CentreOfMassMarkerIsSixPixelsWideAndOnePixelOff)
{
    Sposta(*posizioneCm, 10, -20); // pixel (260, 180)
    Disegna(true);

    const auto ellissi = immagine.DiTipo(Tipo::Ellipse);
    ASSERT_EQ(ellissi.size(), 3u);
    // The bodies' ellipses come first, so the marker is the third. Its box runs from 2 pixels
    // before the truncated centre to 4 after it: 260 gives 258 and 264, whose middle is 261.
    const Chiamata& marcatore = ellissi[2];
    EXPECT_EQ(marcatore.penna, ColoreRGB(255, 0, 0));
    EXPECT_EQ(marcatore.pennello, clBtnFace);
    EXPECT_EQ((std::array{marcatore.a, marcatore.b, marcatore.c, marcatore.d}), (std::array{258, 178, 264, 184}));
    EXPECT_EQ((marcatore.a + marcatore.c) / 2, 261);
    EXPECT_EQ((marcatore.b + marcatore.d) / 2, 181);
}

// With both masses zero the centre of mass is 0/0: its marker and arrow are
// left out, and the rest of the picture stays.
TEST_F(Scena, CentreOfMassWithoutPixelIsLeftOut)
{
    Sposta(*posizioneCm, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN());
    Disegna(true);

    EXPECT_EQ(immagine.DiTipo(Tipo::Ellipse).size(), 2u);
    EXPECT_EQ(immagine.DiTipo(Tipo::LineTo).size(), 24u);
    for (const Chiamata& k : immagine.Chiamate()) {
        // Setting the pen to red is tolerated; what may not appear is a drawing call made while
        // the pen is red.
        if (k.tipo != Tipo::Penna) {
            EXPECT_NE(k.penna, ColoreRGB(255, 0, 0));
        }
    }
}

// A body's box: its centre mapped to canvas reals, widened by the radius, and
// only then truncated toward zero.
TEST(SceneBody, BoxIsWidenedBeforeTruncation)
{
    // In the first row the centre is at -250.5 + 250 = -0.5, so the sides -30.5 and 29.5 become
    // -30 and 29; rounding down would give -31. In the last row the left side is 250.7 - 0.4 =
    // 250.3, hence 250, while truncating the centre first would give 249.6 and then 249.
    const struct {
        const char* nome;
        int larghezza, altezza;
        double x, y, raggio;
        std::array<int, 4> box;
    } casi[] = {
        {"left_truncates_toward_zero", 500, 400, -250.5, 0, 30, {-30, 170, 29, 230}},
        {"bottom_truncates_toward_zero", 500, 400, 0, -230.2, 30, {220, -60, 280, 0}},
        {"odd_size_real_halves", 501, 401, 0, 0, 10, {240, 190, 260, 210}},
        {"radius_added_to_the_reals", 500, 400, 0.7, -0.65, 0.4, {250, 198, 251, 199}},
    };
    for (const auto& caso : casi) {
        TVettoreAnimato corpo1;
        TVettoreAnimato corpo2;
        corpo1.SetRaggio(caso.raggio);
        Sposta(*corpo1.Posizione(), caso.x, caso.y);
        TVettore zero;
        TImmagineRegistratore immagine(caso.larghezza, caso.altezza);
        DisegnaScena(immagine, corpo1, corpo2, zero, zero, false);

        const auto ellissi = immagine.DiTipo(Tipo::Ellipse);
        ASSERT_EQ(ellissi.size(), 2u) << caso.nome;
        EXPECT_EQ((std::array{ellissi[0].a, ellissi[0].b, ellissi[0].c, ellissi[0].d}), caso.box) << caso.nome;
    }
}

TEST(SceneBody, BodyWithoutPixelIsLeftOut)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each row makes body 1 impossible to place in int pixels: 3e9 and 1e12 exceed the range of a
    // 32-bit int, and a NaN has no integer value. Body 2 must still be drawn, at the origin with
    // radius 5, hence 245 to 255 and 195 to 205.
    const struct {
        const char* nome;
        double x, y, raggio;
    } casi[] = {
        {"far_right", 3e9, 0, 30},
        {"nan_position", nan, 0, 30},
        {"huge_radius", 0, 0, 1e12},
    };
    for (const auto& caso : casi) {
        TVettoreAnimato corpo1;
        TVettoreAnimato corpo2;
        corpo1.SetRaggio(caso.raggio);
        Sposta(*corpo1.Posizione(), caso.x, caso.y);
        corpo2.SetRaggio(5);
        TVettore zero;
        TImmagineRegistratore immagine(500, 400);
        DisegnaScena(immagine, corpo1, corpo2, zero, zero, false);

        const auto ellissi = immagine.DiTipo(Tipo::Ellipse);
        ASSERT_EQ(ellissi.size(), 1u) << caso.nome;
        EXPECT_EQ(ellissi[0].penna, ColoreRGB(0, 0, 255)) << caso.nome;
        EXPECT_EQ((std::array{ellissi[0].a, ellissi[0].b, ellissi[0].c, ellissi[0].d}),
                  (std::array{245, 195, 255, 205}))
            << caso.nome;
    }
}
