// The values written beside the guides' arrows: their texts, and where they
// go: never over each other, the bodies, the arrows, the legend, the scale
// bar or the readout, never outside the box.
#include "canvas_reale_registratore.h"

#include "core/disegno/freccia_bordo.h"
#include "core/disegno/pannello_valori.h"
#include "core/disegno/scena.h"
#include "core/disegno/scena_vista.h"
#include "core/disegno/valori_frecce.h"
#include "core/disegno/vista.h"
#include "core/fisica/osservazione.h"
#include "platform/lingua.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

using Tipo = ChiamataReale::Tipo;

// Lays out the arrows' value labels for hand-made scenes and checks their texts, colours, heights
// and places, then checks that the foreground drawing writes the same labels. Scenes are built
// with guides and values on; EtichetteFrecce turns a view and a scene into labels, which are found
// by the start of their text and compared as rectangles with shafts, discs and fixed panels in
// device px. Numbers are expected in Italian, except where the last test switches the language and
// puts it back.
TScenaVista Scena(TCorpoVista a, TCorpoVista b)
{
    TScenaVista s;
    s.Corpo1 = a;
    s.Corpo2 = b;
    // The plain midpoint and mean velocity, as for two equal masses: velocities of 90 and -60 give
    // a vcm of 15.
    s.CmX = (a.X + b.X) / 2;
    s.CmY = (a.Y + b.Y) / 2;
    s.CmVx = (a.Vx + b.Vx) / 2;
    s.CmVy = (a.Vy + b.Vy) / 2;
    s.Guide = true;
    s.Valori = true;
    return s;
}

// Gives the first label whose text begins with inizio, or nullptr. The result points into e, so it
// can be read only while that vector lives.
const TEtichettaFreccia* Trova(const std::vector<TEtichettaFreccia>& e, const std::string& inizio)
{
    const auto i = std::find_if(e.begin(), e.end(),
                                [&](const TEtichettaFreccia& k) { return k.Testo.rfind(inizio, 0) == 0; });
    return i == e.end() ? nullptr : &*i;
}

// The shafts of the arrows the guides draw, as drawn, device px.
std::vector<TSegmento> Aste(const TVista& v, const TScenaVista& s)
{
    const TCorpoVista& a = s.Corpo1;
    const TCorpoVista& b = s.Corpo2;
    // Each row is start x, y and tip x, y in world px. A velocity or acceleration is added
    // straight to the body's place, so 150 px/s makes an arrow 150 px long; position arrows start
    // at the box's centre, (0, 0).
    const double frecce[][4] = {
        {a.X, a.Y, a.X + a.Vx, a.Y + a.Vy}, {b.X, b.Y, b.X + b.Vx, b.Y + b.Vy}, {a.X, a.Y, a.X + a.Ax, a.Y + a.Ay},
        {b.X, b.Y, b.X + b.Ax, b.Y + b.Ay}, {a.X, a.Y, b.X, b.Y},              {0, 0, a.X, a.Y},
        {0, 0, b.X, b.Y},                   {s.CmX, s.CmY, s.CmX + s.CmVx, s.CmY + s.CmVy},
    };
    std::vector<TSegmento> aste;
    for (const auto& f : frecce) {
        const TFrecciaNellaScatola n = FrecciaNellaScatola(f[0], f[1], f[2], f[3]);
        // The length is taken before the cut at the box. A body at the centre has a position arrow
        // of length 0, which leaves no shaft for a label to avoid.
        if (n.Visibile && std::hypot(f[2] - f[0], f[3] - f[1]) >= 0.5)
            aste.push_back({v.X(n.X1), v.Y(n.Y1), v.X(n.X2), v.Y(n.Y2)});
    }
    return aste;
}

// The disc goes through the view first, radius included, because labels are already in device px.
bool SuDisco(const TRiquadro& r, const TVista& v, const TCorpoVista& c)
{
    return Interseca(r, TCerchio{v.X(c.X), v.Y(c.Y), v.Lunghezza(c.Raggio)});
}

// Lessons whose arrows crowd: the one the class could not read (a head-on
// collision, every arrow on one line), a spring pulled short, arrows longer
// than the box, bodies in a corner; each at two sizes of the view.
TEST(ValoriFrecce, NoValueCoversAnotherABodyOrWhatTheBoxHoldsAndTheVelocitiesAlwaysShow)
{
    // Declared outside the loops because a scene with a readout holds only this object's address.
    TOsservazione lettura;
    lettura.Tick = 100;
    // The box spans -250..250 by -200..200. The touching pair has centres 62 apart and radii
    // summing to 60, so 2 px stay free between them; the first corner body ends 5 px from two
    // walls (215 + 30 = 245, -165 - 30 = -195).
    const struct {
        const char* nome;
        TScenaVista scena;
        bool pannello;
    } casi[] = {
        {"head_on", Scena({-60, 0, 30, 150, 0, 20, 0}, {60, 0, 30, -150, 0, -20, 0}), false},
        {"head_on_touching_with_readout", Scena({-31, 0, 30, 90, 0, 0, 0}, {31, 0, 30, -90, 0, 0, 0}), true},
        {"spring_short", Scena({-20, 10, 15, 40, -30, 50, 0}, {25, -5, 15, -40, 30, -50, 0}), false},
        {"beyond_the_box", Scena({0, 0, 30, 900, 300, 0, 0}, {-150, 100, 30, 0, -700, 0, 0}), true},
        {"in_a_corner", Scena({215, -165, 30, 80, -80, 0, 30}, {-200, 150, 40, -60, 60, 20, 20}), true},
    };
    for (const TVista& v : {TVista(500, 400, 1), TVista(1000, 800, 2)}) {
        for (const auto& c : casi) {
            SCOPED_TRACE(std::string(c.nome) + " at scale " + std::to_string(v.Scala()));
            TScenaVista s = c.scena;
            s.Pannello = c.pannello ? &lettura : nullptr;
            const auto etichette = EtichetteFrecce(v, s);
            // Only the two velocities are required here: another value missing from a crowded
            // scene does not fail the test, but a label that is present must pass the checks
            // below.
            ASSERT_NE(Trova(etichette, "v₁ = "), nullptr);
            ASSERT_NE(Trova(etichette, "v₂ = "), nullptr);
            const TRiquadro scatola{v.ScatolaSinistra(), v.ScatolaAlto(), v.ScatolaDestra(), v.ScatolaBasso()};
            std::vector<TRiquadro> tenuti = {RiquadroLegenda(v), RiquadroScala(v)};
            if (c.pannello)
                tenuti.push_back(RiquadroPannelloValori(v, RigheValori(lettura)));
            for (std::size_t i = 0; i < etichette.size(); ++i) {
                const TRiquadro& r = etichette[i].Riquadro;
                SCOPED_TRACE(etichette[i].Testo);
                EXPECT_TRUE(scatola.Contiene(r));
                EXPECT_FALSE(SuDisco(r, v, s.Corpo1));
                EXPECT_FALSE(SuDisco(r, v, s.Corpo2));
                for (const TRiquadro& t : tenuti)
                    EXPECT_FALSE(r.Interseca(t));
                // The label's own arrow is among these shafts, so a value must stand beside its
                // arrow and not on it.
                for (const TSegmento& asta : Aste(v, s))
                    EXPECT_FALSE(Interseca(r, asta));
                // Starting at i + 1 compares each pair once and never a label with itself.
                for (std::size_t j = i + 1; j < etichette.size(); ++j)
                    EXPECT_FALSE(r.Interseca(etichette[j].Riquadro)) << etichette[j].Testo;
            }
        }
    }
}

// Head-on lessons, every arrow on one line: r₁, r₂, d, v₁, v₂ and vcm are all
// written, stacked on either side of it, none over another, and never smaller
// than the least height the window asks for (its status bar's text), from a
// small window to a projector's full screen.
TEST(ValoriFrecce, OnOneLineEveryValueIsStackedClearOfTheOthersAndNeverTooSmall)
{
    const struct {
        const char* nome;
        TScenaVista scena;
    } casi[] = {
        {"apart", Scena({-100, 0, 30, 150, 0, 0, 0}, {100, 0, 30, -150, 0, 0, 0})},
        {"close", Scena({-40, 0, 30, 90, 0, 0, 0}, {40, 0, 30, -60, 0, 0, 0})},
        {"one_at_rest", Scena({-150, 0, 20, 200, 0, 0, 0}, {60, 0, 20, 0, 0, 0, 0})},
        {"off_centre", Scena({-200, 60, 25, 120, 0, 0, 0}, {30, 60, 25, -40, 0, 0, 0})},
        {"diagonal", Scena({-80, -60, 20, 80, 60, 0, 0}, {80, 60, 20, -40, -30, 0, 0})},
        {"vertical", Scena({0, -120, 30, 0, 100, 0, 0}, {0, 100, 30, 0, -100, 0, 0})},
        // Along a wall only one side has room.
        {"along_the_top_wall", Scena({-120, -170, 30, 100, 0, 0, 0}, {90, -170, 30, -70, 0, 0, 0})},
        {"along_the_bottom_wall_spring", [] {
             // Both discs touch the bottom wall (175 + 25 = 200), so there is room only above the
             // line. The spring is set afterwards because Scena leaves it alone, and it changes
             // the expected name of the line between the bodies.
             TScenaVista s = Scena({-180, 175, 25, 60, 0, 0, 0}, {150, 175, 25, -90, 0, 0, 0});
             s.Molla = true;
             return s;
         }()},
    };
    // The minimum is in device px, so it doubles from 13 to 26 when the view's last argument goes
    // from 1 to 2.
    const struct {
        const char* nome;
        TVista vista;
        double minimo; // device px
    } viste[] = {
        {"first_size", TVista(500, 340, 1), 13},
        // The first size with what to observe beside the picture.
        {"first_size_narrowed", TVista(290, 340, 1), 13},
        {"full_screen", TVista(1900, 960, 1), 13},
        {"full_screen_hidpi", TVista(1900, 960, 2), 26},
        {"large_scale_small_minimum", TVista(1000, 800, 1), 6},
    };
    for (const auto& w : viste) {
        for (const auto& c : casi) {
            SCOPED_TRACE(std::string(c.nome) + " in " + w.nome);
            TScenaVista s = c.scena;
            s.AltezzaMinimaValori = w.minimo;
            const TVista& v = w.vista;
            // The height has two floors, the window's minimum and AltezzaValori as scaled by the
            // view, and must reach the greater of them.
            const double altezza = AltezzaValoriVista(v, s);
            EXPECT_GE(altezza, w.minimo);
            EXPECT_GE(altezza, v.Lunghezza(AltezzaValori));
            const auto etichette = EtichetteFrecce(v, s);
            for (const char* nome : {"v₁ = ", "v₂ = ", "vcm = ", "r₁ = ", "r₂ = ", s.Molla ? "molla, d = " : "distanza d = "}) {
                // Each arrow that has a length to draw.
                const std::string n = nome;
                // Only v₂ and vcm can vanish in these scenes: v₂ in one_at_rest, vcm where the
                // velocities cancel, as 150 and -150 do in apart. A new scene with body 1 at rest,
                // or a body at the box's centre, would need its own condition here.
                const bool atteso = (n != "v₂ = " || std::hypot(s.Corpo2.Vx, s.Corpo2.Vy) >= 0.5)
                                    && (n != "vcm = " || std::hypot(s.CmVx, s.CmVy) >= 0.5);
                // Compared both ways: a missing value fails, and so does one written for an arrow
                // too short to draw.
                EXPECT_EQ(Trova(etichette, nome) != nullptr, atteso) << nome;
            }
            for (std::size_t i = 0; i < etichette.size(); ++i) {
                // The ground holds the text and its margins.
                EXPECT_GE(etichette[i].Riquadro.Altezza(), altezza) << etichette[i].Testo;
                for (std::size_t j = i + 1; j < etichette.size(); ++j)
                    EXPECT_FALSE(etichette[i].Riquadro.Interseca(etichette[j].Riquadro))
                        << etichette[i].Testo << " / " << etichette[j].Testo;
            }
            // Written at that height.
            TCanvasRealeRegistratore canvas;
            DisegnaValoriFrecce(canvas, v, s);
            // This covers all the texts drawn, so no single value may be shrunk to make it fit.
            for (const ChiamataReale& k : canvas.DiTipo(Tipo::Testo))
                EXPECT_DOUBLE_EQ(k.c, altezza) << k.testo;
        }
    }
}

TEST(ValoriFrecce, EachValueSaysWhatItIsWithItsUnitInTheArrowsColour)
{
    const TVista v(500, 400, 1);
    // The mean velocity is (75, -6.125), whose length 75.2497 is written as 75,2.
    const TScenaVista s = Scena({-100, 0, 20, 150, 0, 0, 20.04}, {100, 0, 20, 0, -12.25, 0, 0});
    const auto e = EtichetteFrecce(v, s);
    const struct {
        const char* testo;
        TColor colore;
    } attese[] = {
        {"v₁ = 150 px/s", ColoreOggetto1},        // from a hundred up, whole units
        {"v₂ = 12,3 px/s", ColoreOggetto2},       // below, one decimal, as Italian writes it
        {"a₁ = 20,0 px/s²", ColoreOggetto1},
        {"distanza d = 200 px", ColoreTraOggetti}, // nothing acts between them
        {"vcm = 75,2 px/s", ColoreCentroMassa},
        {"r₁ = 100 px", ColoreOggetto1},
        {"r₂ = 100 px", ColoreOggetto2},
    };
    for (const auto& a : attese) {
        const TEtichettaFreccia* k = Trova(e, a.testo);
        ASSERT_NE(k, nullptr) << a.testo;
        // Trova matches only the beginning, so the whole text is compared too; otherwise extra
        // characters after the unit would pass.
        EXPECT_EQ(k->Testo, a.testo);
        EXPECT_EQ(k->Colore, a.colore) << a.testo;
    }
    // Body 2 has no acceleration: no arrow, no value.
    EXPECT_EQ(Trova(e, "a₂"), nullptr);
}

TEST(ValoriFrecce, TheLineBetweenTheBodiesIsNamedByWhatActsAlongIt)
{
    // A positive verso is a pull and a negative one a push; one non-zero value is enough, and
    // opposite signs give the neutral word. A spring takes precedence over them all.
    const struct {
        const char* nome;
        bool molla;
        double verso1, verso2;
        const char* atteso;
    } casi[] = {
        {"nothing", false, 0, 0, "distanza d = 200 px"},
        {"spring", true, 0, 0, "molla, d = 200 px"},
        {"spring_and_pulls", true, 5, 5, "molla, d = 200 px"},
        {"pull", false, 0, 8, "attrazione, d = 200 px"},
        {"push", false, -3, -3, "repulsione, d = 200 px"},
        {"pull_and_push", false, 4, -4, "interazione, d = 200 px"},
    };
    const TVista v(500, 400, 1);
    for (const auto& c : casi) {
        // Both bodies move at right angles to the line between them, and the distance of 200 stays
        // the same in each case, so only the name changes.
        TScenaVista s = Scena({-100, 0, 20, 0, 50, 0, 0}, {100, 0, 20, 0, 50, 0, 0});
        s.Molla = c.molla;
        s.AccVerso1 = c.verso1;
        s.AccVerso2 = c.verso2;
        const TEtichettaFreccia* k = Trova(EtichetteFrecce(v, s), c.atteso);
        EXPECT_NE(k, nullptr) << c.nome;
    }
}

TEST(ValoriFrecce, ThePictureWritesThemOnlyWithTheGuidesAndTheValuesOn)
{
    const TVista v(1000, 800, 1);
    TScenaVista s = Scena({-100, 0, 20, 150, 0, 0, 0}, {100, 0, 20, -150, 0, 0, 0});
    // Keeps only texts with an equals sign between spaces, as each value has, so other words in
    // the foreground are not counted.
    const auto testi = [&](const TScenaVista& scena) {
        TCanvasRealeRegistratore canvas;
        DisegnaPrimoPianoVista(canvas, v, scena);
        std::vector<ChiamataReale> t;
        for (const ChiamataReale& k : canvas.DiTipo(Tipo::Testo))
            if (k.testo.find(" = ") != std::string::npos)
                t.push_back(k);
        return t;
    };
    const auto scritti = testi(s);
    const auto attese = EtichetteFrecce(v, s);
    ASSERT_EQ(scritti.size(), attese.size());
    // Compared index by index, so the drawing must write the labels in the order EtichetteFrecce
    // returns them.
    for (std::size_t i = 0; i < scritti.size(); ++i) {
        EXPECT_EQ(scritti[i].testo, attese[i].Testo);
        EXPECT_EQ(scritti[i].penna, attese[i].Colore);
        EXPECT_DOUBLE_EQ(scritti[i].c, v.Lunghezza(AltezzaValori));
        // Written inside its light ground.
        EXPECT_GT(scritti[i].a, attese[i].Riquadro.Sinistra);
        EXPECT_LT(scritti[i].b, attese[i].Riquadro.Basso);
        // The text's top is its bottom, b, less its height, c; it may rise above the ground by
        // less than one device px.
        EXPECT_GT(scritti[i].b - scritti[i].c, attese[i].Riquadro.Alto - 1);
    }
    // Each switch is turned off with the other on, which shows that neither is enough alone.
    s.Valori = false;
    EXPECT_TRUE(testi(s).empty());
    s.Valori = true;
    s.Guide = false;
    EXPECT_TRUE(testi(s).empty());
}

TEST(ValoriFrecce, NumbersFollowTheLanguageAndRoundingLeavesNoNegativeZero)
{
    // 12.25 is exact in binary, so it is a true tie and must go up to 12,3. -0.04 rounds to zero
    // and loses its sign, while -40 and minus infinity keep theirs.
    const struct {
        double valore;
        int decimali;
        const char* it;
        const char* en;
    } casi[] = {
        {150, 0, "150", "150"},
        {12.25, 1, "12,3", "12.3"},
        {-0.04, 1, "0,0", "0.0"},
        {-1e-15, 1, "0,0", "0.0"},
        {-40, 1, "-40,0", "-40.0"},
        {272000, 0, "272.000", "272,000"},
        {std::nan(""), 1, "Nan", "Nan"},
        {-HUGE_VAL, 1, "-Inf", "-Inf"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(TestoValore(c.valore, c.decimali), c.it) << c.valore;
    // The call returns the language now in use; if English was not taken, the comparisons below
    // would mean nothing, so the test stops here.
    ASSERT_EQ(ImpostaLingua(QStringLiteral("en")), QStringLiteral("en"));
    for (const auto& c : casi)
        EXPECT_EQ(TestoValore(c.valore, c.decimali), c.en) << c.valore;
    // The language is shared by the whole process: left in English, later tests that expect 12,3
    // would get 12.3.
    ImpostaLingua(LinguaOriginale);
}

} // namespace
