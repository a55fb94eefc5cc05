#include "canvas_registratore.h"

#include "core/fisica/function_vett.h"
#include "core/disegno/pixel.h"
#include "core/fisica/vettore.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <optional>

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

constexpr TColor Colore = ColoreRGB(10, 20, 30);

struct Punto {
    int x;
    int y;
};

std::unique_ptr<TVettore> DaVertice(double x, double y)
{
    auto v = std::make_unique<TVettore>();
    const TRealPoint punto(x, y);
    v->SetVertice(&punto);
    return v;
}

// The calls one arrow makes when every end has a pixel.
std::vector<Chiamata> ChiamateFreccia(Punto coda, Punto punta, Punto barba1, Punto barba2)
{
    TCanvasRegistratore atteso;
    atteso.SetPenColor(Colore);
    atteso.MoveTo(coda.x, coda.y);
    atteso.LineTo(punta.x, punta.y);
    atteso.MoveTo(punta.x, punta.y);
    atteso.LineTo(barba1.x, barba1.y);
    atteso.MoveTo(punta.x, punta.y);
    atteso.LineTo(barba2.x, barba2.y);
    return atteso.Chiamate();
}

} // namespace

TEST(Pixel, TruncatesTowardZeroAndRefusesWhatDoesNotFitAnInt)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    const struct {
        long double reale;
        std::optional<int> pixel;
    } casi[] = {
        {0.99L, 0},
        {-0.5L, 0},
        {-0.99L, 0},
        {-1.0L, -1},
        {-1.5L, -1},
        {2147483647.9L, INT_MAX},
        {2147483648.0L, std::nullopt},
        {-2147483648.9L, INT_MIN},
        {-2147483649.0L, std::nullopt},
        {1e300L, std::nullopt},
        {inf, std::nullopt},
        {-inf, std::nullopt},
        {std::numeric_limits<long double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(Pixel(caso.reale), caso.pixel) << static_cast<double>(caso.reale);
}

// Tail and tip on the canvas, then the head: each barb end truncated from its
// own reals, so an odd image size shows whether the tip was truncated first.
struct CasoFreccia {
    const char* nome;
    int larghezza;
    int altezza;
    bool applicato;     // DisegnaVettoreApplicato at the base, else DisegnaVettore
    double baseX, baseY; // base's tip (applied arrows only)
    bool polare;        // the drawn vector from intensity and angle, else from its tip
    double p, q;
    Punto coda, punta, barba1, barba2;
};

void PrintTo(const CasoFreccia& c, std::ostream* os)
{
    *os << c.nome;
}

class ArrowPixels : public ::testing::TestWithParam<CasoFreccia> {};

TEST_P(ArrowPixels, DrawsShaftThenBothBarbsInItsColour)
{
    const CasoFreccia& c = GetParam();
    const auto v = c.polare ? TVettore::CreatePolare(nullptr, c.p, c.q) : DaVertice(c.p, c.q);
    TImmagineRegistratore immagine(c.larghezza, c.altezza);
    if (c.applicato)
        TFunctionVett::DisegnaVettoreApplicato(*DaVertice(c.baseX, c.baseY), *v, immagine, Colore);
    else
        TFunctionVett::DisegnaVettore(*v, immagine, Colore);

    EXPECT_EQ(immagine.Chiamate(), ChiamateFreccia(c.coda, c.punta, c.barba1, c.barba2));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowPixels,
    ::testing::Values(
        CasoFreccia{"tip_100_minus_50", 500, 400, false, 0, 0, false, 100, -50,
                    {250, 200}, {350, 150}, {340, 149}, {344, 158}},
        // The tip lies opposite the angle, the head still points along it.
        CasoFreccia{"negative_intensity", 500, 400, false, 0, 0, true, -40, 20,
                    {250, 200}, {212, 186}, {205, 178}, {202, 188}},
        CasoFreccia{"zero_intensity_full_head_at_tail", 500, 400, false, 0, 0, true, 0, 45,
                    {250, 200}, {250, 200}, {247, 190}, {240, 197}},
        // -0.5 on the canvas is pixel 0, not -1.
        CasoFreccia{"half_pixel_before_the_edge", 500, 400, false, 0, 0, false, -250.5, -200.5,
                    {250, 200}, {0, 0}, {3, 8}, {9, 1}},
        // Tip at 250.5: the barbs end at 241.8, while a truncated tip would give 242.
        CasoFreccia{"odd_size_barbs_from_reals", 501, 401, false, 0, 0, true, 0, 0,
                    {250, 200}, {250, 200}, {241, 195}, {241, 205}},
        CasoFreccia{"applied_odd_width", 501, 400, true, 100.7, -20.2, true, -40, 20,
                    {351, 179}, {313, 166}, {307, 158}, {303, 167}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Arrow, AppliedDownwardVectorHasBothBarbsGoingUp)
{
    const auto base = TVettore::CreatePolare(nullptr, 100, 0);
    const auto giu = TVettore::CreatePolare(nullptr, 30, 90);
    TImmagineRegistratore immagine(500, 400);
    TFunctionVett::DisegnaVettoreApplicato(*base, *giu, immagine, Colore);

    const auto righe = immagine.DiTipo(Chiamata::Tipo::LineTo);
    const auto mosse = immagine.DiTipo(Chiamata::Tipo::MoveTo);
    ASSERT_EQ(righe.size(), 3u);
    ASSERT_EQ(mosse.size(), 3u);
    EXPECT_EQ(std::pair(mosse[0].a, mosse[0].b), std::pair(350, 200));
    EXPECT_EQ(std::pair(righe[0].a, righe[0].b), std::pair(350, 230));
    for (int i : {1, 2}) {
        EXPECT_EQ(std::pair(mosse[i].a, mosse[i].b), std::pair(350, 230));
        EXPECT_EQ(righe[i].b, 221) << "barb " << i;
    }
    // One barb on each side of the shaft.
    EXPECT_GT(righe[1].a, 350);
    EXPECT_LT(righe[2].a, 350);
}

TEST(Arrow, EndWithoutPixelIsNeverDrawn)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* nome;
        double x, y;
    } casi[] = {{"huge", 1e10, 0}, {"huge_negative", 0, -3e9}, {"nan", nan, 0}, {"infinite", 0, inf}};
    for (const auto& caso : casi) {
        TImmagineRegistratore immagine(500, 400);
        TFunctionVett::DisegnaVettore(*DaVertice(caso.x, caso.y), immagine, Colore);

        TCanvasRegistratore atteso;
        atteso.SetPenColor(Colore);
        atteso.MoveTo(250, 200);
        EXPECT_EQ(immagine.Chiamate(), atteso.Chiamate()) << caso.nome;
    }
}

TEST(Arrow, TailWithoutPixelStillLeavesTheHeadAtTheTip)
{
    // Far off to the right, applied back to a tip at canvas (300.3, 200.4).
    const auto base = DaVertice(1e10, 0);
    const auto ritorno = DaVertice(-1e10 + 50.3, 0.4);
    TImmagineRegistratore immagine(500, 400);
    TFunctionVett::DisegnaVettoreApplicato(*base, *ritorno, immagine, Colore);

    TCanvasRegistratore atteso;
    atteso.SetPenColor(Colore);
    atteso.MoveTo(300, 200); // the shaft has no start: only the pen moves
    atteso.MoveTo(300, 200);
    atteso.LineTo(308, 205);
    atteso.MoveTo(300, 200);
    atteso.LineTo(308, 195);
    EXPECT_EQ(immagine.Chiamate(), atteso.Chiamate());
}

TEST(Penna, LostPenSkipsTheNextLineButEndsWhereTheLineWould)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    TCanvasRegistratore canvas;
    TPenna penna(canvas);
    penna.MoveTo(1.5L, 2.5L);
    penna.LineTo(10.9L, -0.9L);  // drawn
    penna.MoveTo(nan, 0);        // nothing sent, pen lost
    penna.LineTo(20, 20);        // no line: a move instead
    penna.LineTo(30, 30);        // drawn from (20, 20)
    penna.LineTo(5e9L, 0);       // nothing sent, pen lost
    penna.LineTo(40, 40);        // a move again

    TCanvasRegistratore atteso;
    atteso.MoveTo(1, 2);
    atteso.LineTo(10, 0);
    atteso.MoveTo(20, 20);
    atteso.LineTo(30, 30);
    atteso.MoveTo(40, 40);
    EXPECT_EQ(canvas.Chiamate(), atteso.Chiamate());
}
