// The world seen in views of different sizes and pixel ratios: the box fits
// whole, keeps its proportions and sits in the middle, and the picture's
// bodies and lines follow it.
#include "canvas_reale_registratore.h"

#include "core/disegno/scena.h"
#include "core/disegno/scena_vista.h"
#include "core/disegno/vista.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#include <string>

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

struct CasoVista {
    const char* nome;
    double larghezza; // logical px
    double altezza;
    double rapporto;  // device px per logical px
    double scala;     // device px per world px
    double sinistra;  // the box's edges, device px
    double alto;
};

void PrintTo(const CasoVista& c, std::ostream* os)
{
    *os << c.nome;
}

class Vista : public ::testing::TestWithParam<CasoVista> {};

TEST_P(Vista, TheBoxFitsWholeCentredAndKeepsItsProportions)
{
    const CasoVista& c = GetParam();
    const TVista v(c.larghezza, c.altezza, c.rapporto);
    EXPECT_DOUBLE_EQ(v.Scala(), c.scala);
    EXPECT_DOUBLE_EQ(v.ScatolaSinistra(), c.sinistra);
    EXPECT_DOUBLE_EQ(v.ScatolaAlto(), c.alto);
    // Symmetric margins: the box is centred both ways.
    EXPECT_DOUBLE_EQ(v.LarghezzaDispositivo() - v.ScatolaDestra(), c.sinistra);
    EXPECT_DOUBLE_EQ(v.AltezzaDispositivo() - v.ScatolaBasso(), c.alto);
    EXPECT_DOUBLE_EQ((v.ScatolaDestra() - v.ScatolaSinistra()) / (v.ScatolaBasso() - v.ScatolaAlto()), 500.0 / 400.0);
    // The world origin is the view's centre; y grows downward.
    EXPECT_DOUBLE_EQ(v.X(0), c.larghezza * c.rapporto / 2);
    EXPECT_DOUBLE_EQ(v.Y(10) - v.Y(0), 10 * c.scala);
}

// A body of radius 30 at (-100, 20) with a velocity of (40, 0), guides on:
// its circle and its velocity arrow land where the mapping says, with line
// widths that scale with the box.
TEST_P(Vista, TheRecordedPictureFollowsTheMapping)
{
    const CasoVista& c = GetParam();
    const TVista v(c.larghezza, c.altezza, c.rapporto);
    TScenaVista scena;
    scena.Corpo1 = {-100, 20, 30, 40, 0, 0, 0};
    scena.Corpo2 = {150, -50, 20, 0, 0, 0, 0};
    scena.CmX = 0;
    scena.CmY = 0;
    scena.Guide = true;
    TCanvasRealeRegistratore canvas;
    DisegnaScenaVista(canvas, v, scena);

    const auto ellissi = canvas.DiTipo(ChiamataReale::Tipo::Ellisse);
    ASSERT_GE(ellissi.size(), 4u);
    // Body 1's ring: a disc in its colour, then one of background inside,
    // SpessoreCorpo apart and centred on the radius.
    const ChiamataReale& corpo1 = ellissi[0];
    const ChiamataReale& dentro = ellissi[1];
    EXPECT_EQ(corpo1.pennello, ColoreOggetto1);
    EXPECT_EQ(dentro.pennello, ColoreSfondo);
    EXPECT_DOUBLE_EQ(corpo1.a, c.sinistra + (250 - 100) * c.scala);
    EXPECT_DOUBLE_EQ(corpo1.b, c.alto + (200 + 20) * c.scala);
    EXPECT_DOUBLE_EQ(dentro.a, corpo1.a);
    EXPECT_DOUBLE_EQ(dentro.b, corpo1.b);
    EXPECT_DOUBLE_EQ(corpo1.c, (30 + SpessoreCorpo / 2) * c.scala);
    EXPECT_DOUBLE_EQ(corpo1.d, corpo1.c);
    EXPECT_DOUBLE_EQ(dentro.c, (30 - SpessoreCorpo / 2) * c.scala);

    // The velocity's shaft: the solid green line that leaves the body's centre
    // straight to the right (the position arrow's barbs leave it too, aslant).
    std::vector<ChiamataReale> uscenti;
    for (const ChiamataReale& k : canvas.ConPenna(ColoreOggetto1))
        if (k.tipo == ChiamataReale::Tipo::Linea && k.tratto == TTratto::Continuo && k.a == corpo1.a
            && k.b == corpo1.b && k.c > k.a && k.d == k.b)
            uscenti.push_back(k);
    ASSERT_EQ(uscenti.size(), 1u);
    EXPECT_DOUBLE_EQ(uscenti[0].c, corpo1.a + 40 * c.scala);
    EXPECT_DOUBLE_EQ(uscenti[0].d, corpo1.b);
    EXPECT_DOUBLE_EQ(uscenti[0].spessore, SpessoreFreccia * c.scala);

    // The first call clears the whole view.
    const ChiamataReale sfondo = canvas.DiTipo(ChiamataReale::Tipo::Rettangolo).front();
    EXPECT_EQ((std::array{sfondo.a, sfondo.b, sfondo.c, sfondo.d}),
              (std::array{0.0, 0.0, c.larghezza * c.rapporto, c.altezza * c.rapporto}));
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndRatios, Vista,
    ::testing::Values(CasoVista{"box_size_ratio_1", 500, 400, 1, 1, 0, 0},
                      CasoVista{"box_size_ratio_2", 500, 400, 2, 2, 0, 0},
                      CasoVista{"double_size_ratio_1", 1000, 800, 1, 2, 0, 0},
                      CasoVista{"double_size_ratio_2", 1000, 800, 2, 4, 0, 0},
                      CasoVista{"wide_view_bars_left_and_right", 1000, 400, 1, 1, 250, 0},
                      CasoVista{"tall_view_bars_above_and_below", 500, 800, 1.5, 1.5, 0, 300}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(VistaVuota, AViewWithoutAreaDrawsOnlyItsBackground)
{
    for (const TVista& v : {TVista(0, 400, 1), TVista(500, -3, 1), TVista(500, 400, 0)}) {
        TCanvasRealeRegistratore canvas;
        TScenaVista scena;
        scena.Guide = true;
        DisegnaScenaVista(canvas, v, scena);
        EXPECT_EQ(v.Scala(), 0);
        EXPECT_EQ(canvas.DiTipo(ChiamataReale::Tipo::Rettangolo).size(), 1u);
        EXPECT_TRUE(canvas.DiTipo(ChiamataReale::Tipo::Ellisse).empty());
        EXPECT_TRUE(canvas.DiTipo(ChiamataReale::Tipo::Linea).empty());
    }
}

} // namespace
