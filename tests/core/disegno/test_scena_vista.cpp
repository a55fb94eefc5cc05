// The lesson picture, recorded call by call at scale 1: what is drawn, in
// which order and style.
#include "canvas_reale_registratore.h"

#include "core/fisica/osservazione.h"
#include "core/disegno/freccia_bordo.h"
#include "core/disegno/scena.h"
#include "core/disegno/scena_vista.h"
#include "core/disegno/scie.h"
#include "core/disegno/vista.h"

#include "platform/lingua.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

using Tipo = ChiamataReale::Tipo;

class ScenaVista : public ::testing::Test {
protected:
    // The bodies stand mirrored about the origin with opposite motions, and the centre of mass
    // lies midway. Guides, spring, trails and notes are left at their defaults, so each test turns
    // on just what it examines.
    ScenaVista()
    {
        scena.Corpo1 = {-100, 0, 30, 50, 0, 0, 20};
        scena.Corpo2 = {100, 0, 30, -50, 0, 0, -20};
        scena.CmX = 0;
        scena.CmY = 0;
    }

    // Calls are added to those already in canvas. A test that draws twice must empty the recorder
    // in between, or it would count the first picture again.
    void Disegna() { DisegnaScenaVista(canvas, vista, scena); }

    // Index of the first call matching, or the number of calls.
    std::size_t Primo(const std::function<bool(const ChiamataReale&)>& cerca) const
    {
        const auto& k = canvas.Chiamate();
        return static_cast<std::size_t>(std::find_if(k.begin(), k.end(), cerca) - k.begin());
    }
    std::size_t PrimaEllisse(TColor colore) const
    {
        return Primo([colore](const ChiamataReale& k) { return k.tipo == Tipo::Ellisse && k.penna == colore; });
    }
    // Counts lines only. Discs drawn with the same pen, such as a body's ring, are left out.
    std::size_t Linee(TColor colore) const
    {
        const auto k = canvas.ConPenna(colore);
        return static_cast<std::size_t>(
            std::count_if(k.begin(), k.end(), [](const ChiamataReale& c) { return c.tipo == Tipo::Linea; }));
    }
    // The whole text must match, not a part of it: "velocità" is not found inside a longer note.
    bool HaTesto(const std::string& testo) const
    {
        return Primo([&](const ChiamataReale& k) { return k.tipo == Tipo::Testo && k.testo == testo; })
               < canvas.Chiamate().size();
    }

    TVista vista{500, 400, 1};
    TScenaVista scena;
    TCanvasRealeRegistratore canvas;
};

TEST_F(ScenaVista, WithoutGuidesOnlyTheBoxTheBodiesAndTheScale)
{
    Disegna();
    // Background, then the box's edge inside the box.
    const auto rettangoli = canvas.DiTipo(Tipo::Rettangolo);
    // Stops the test here if the second rectangle is missing, since it is read by index below.
    ASSERT_GE(rettangoli.size(), 2u);
    EXPECT_EQ(rettangoli[1].penna, ColoreBordo);
    // A stroke spreads half its width to either side of its path, so insetting the path by
    // SpessoreBordo / 2 keeps the whole edge within 0 and 500. The edge is drawn after the
    // background and has no fill, which would otherwise cover it.
    EXPECT_DOUBLE_EQ(rettangoli[1].a, SpessoreBordo / 2);
    EXPECT_DOUBLE_EQ(rettangoli[1].c, 500 - SpessoreBordo / 2);
    EXPECT_EQ(rettangoli[1].opacitaPennello, 0);

    // Two rings: a disc of colour and a disc of background each.
    EXPECT_EQ(canvas.DiTipo(Tipo::Ellisse).size(), 4u);
    for (TColor guida : {ColoreTraOggetti, ColoreCentroMassa})
        EXPECT_TRUE(canvas.ConPenna(guida).empty());
    EXPECT_FALSE(HaTesto("velocità"));
    // The scale bar is always there, with the turn of the angles.
    EXPECT_TRUE(HaTesto("100 px"));
    EXPECT_TRUE(HaTesto("0°"));
    EXPECT_TRUE(HaTesto("90°"));
    const auto archi = canvas.DiTipo(Tipo::Arco);
    ASSERT_EQ(archi.size(), 1u);
    EXPECT_EQ(archi[0].d, 0);  // from 0°
    EXPECT_EQ(archi[0].e, 90); // through +90°, clockwise on screen
}

TEST_F(ScenaVista, TheScaleBarIsAHundredWorldPixelsAtAnyScale)
{
    for (const TVista& v : {TVista(500, 400, 1), TVista(1000, 800, 2)}) {
        TCanvasRealeRegistratore registro;
        DisegnaScenaVista(registro, v, scena);
        const auto linee = registro.DiTipo(Tipo::Linea);
        // The bar is recognised as the first level line in the notes' colour, the one whose two
        // ends have the same y. Another level line in that colour drawn earlier would be taken for
        // the bar.
        const auto barra = std::find_if(linee.begin(), linee.end(), [](const ChiamataReale& k) {
            return k.penna == ColoreNote && k.b == k.d;
        });
        ASSERT_NE(barra, linee.end());
        // The expected length goes through v.Lunghezza, so the bar has to grow with the view while
        // its label stays at 100 px.
        EXPECT_DOUBLE_EQ(barra->c - barra->a, v.Lunghezza(LunghezzaBarraScala));
    }
}

TEST_F(ScenaVista, GuidesTellTheQuantitiesApartByLineStyleAndHaveALegend)
{
    scena.Guide = true;
    Disegna();
    // Each body's arrows: position dotted from the origin, velocity solid,
    // acceleration dashed, all in the body's colour.
    const auto verdi = canvas.ConPenna(ColoreOggetto1);
    const auto conTratto = [&](TTratto tratto) {
        return std::count_if(verdi.begin(), verdi.end(),
                             [tratto](const ChiamataReale& k) { return k.tipo == Tipo::Linea && k.tratto == tratto; });
    };
    EXPECT_EQ(conTratto(TTratto::Punteggiato), 1);
    EXPECT_EQ(conTratto(TTratto::Tratteggiato), 1);
    // Three shafts' barbs are solid: 2 each, plus the velocity's shaft.
    EXPECT_EQ(conTratto(TTratto::Continuo), 7);
    // The pair's arrows (shaft and barbs each) and the centre of mass's marker.
    EXPECT_EQ(Linee(ColoreTraOggetti), 6u);
    EXPECT_LT(PrimaEllisse(ColoreCentroMassa), canvas.Chiamate().size());
    for (const char* voce : {"velocità", "accelerazione", "posizione", "Oggetto 1", "Oggetto 2", "centro di massa"})
        EXPECT_TRUE(HaTesto(voce)) << voce;
}

// In English the legend and the notes are English, and the speed takes a
// decimal point; the scale's labels are the same in every language.
TEST_F(ScenaVista, TheLegendAndTheNotesSpeakTheLanguageInForce)
{
    // The drawing code reads the language from shared state, not from an argument. It is checked
    // before drawing, because the texts below make sense only if English is in force.
    ASSERT_EQ(ImpostaLingua(QStringLiteral("en")), QStringLiteral("en"));
    scena.Guide = true;
    scena.InPausa = true;
    scena.Velocita = 0.25;
    Disegna();
    // Put back before the checks, so that later tests find the original language. The recorded
    // texts were fixed while drawing and don't change with it.
    ImpostaLingua(LinguaOriginale);
    for (const char* voce : {"velocity", "acceleration", "position", "Object 1", "Object 2", "between objects",
                             "centre of mass", "Paused · Speed 0.25×", "100 px", "0°", "90°"})
        EXPECT_TRUE(HaTesto(voce)) << voce;
    EXPECT_FALSE(HaTesto("velocità"));
}

TEST_F(ScenaVista, AnArrowWithoutLengthIsLeftOut)
{
    scena.Guide = true;
    // The arrow would be hypot(0.2, 0.2), about 0.28 px long, which is under the half pixel from
    // which arrows are shown.
    scena.CmVx = 0.2;
    scena.CmVy = -0.2;
    Disegna();
    // The centre of mass: its marker only.
    EXPECT_EQ(Linee(ColoreCentroMassa), 0u);
    EXPECT_LT(PrimaEllisse(ColoreCentroMassa), canvas.Chiamate().size());
}

TEST_F(ScenaVista, ACentreOfMassWithoutPlaceIsLeftOut)
{
    scena.Guide = true;
    // One coordinate that is not a number is enough to drop both marker and arrow; CmY is still 0.
    // The four ellipses that remain are the two discs of each body's ring.
    scena.CmX = std::numeric_limits<double>::quiet_NaN();
    Disegna();
    EXPECT_EQ(Linee(ColoreCentroMassa), 0u);
    EXPECT_EQ(canvas.DiTipo(Tipo::Ellisse).size(), 4u);
}

TEST_F(ScenaVista, TheSpringRunsBetweenTheCentresUnderTheBodies)
{
    Disegna();
    EXPECT_TRUE(canvas.ConPenna(ColoreMolla).empty());

    // Empties the recorder, so that the second picture is examined alone.
    canvas = {};
    scena.Molla = true;
    Disegna();
    const auto molla = canvas.ConPenna(ColoreMolla);
    ASSERT_GE(molla.size(), 3u);
    // The spring's calls come back in drawing order, so the first one's start and the last one's
    // end are the spring's two ends: the centres of the bodies, not their rims.
    EXPECT_DOUBLE_EQ(molla.front().a, vista.X(-100));
    EXPECT_DOUBLE_EQ(molla.front().b, vista.Y(0));
    EXPECT_DOUBLE_EQ(molla.back().c, vista.X(100));
    EXPECT_DOUBLE_EQ(molla.back().d, vista.Y(0));
    const auto& k = canvas.Chiamate();
    // Searching backwards finds the last spring line, and base() of a reverse iterator points one
    // element past it. The result is thus the index just after the spring, which must come before
    // body 1's first disc.
    const std::size_t fineMolla = static_cast<std::size_t>(
        std::find_if(k.rbegin(), k.rend(), [](const ChiamataReale& c) { return c.penna == ColoreMolla && c.tipo == Tipo::Linea; })
            .base() - k.begin());
    EXPECT_LT(fineMolla, PrimaEllisse(ColoreOggetto1));
}

TEST_F(ScenaVista, TrailsFadeWithAgeReachTheBodyAndLieUnderIt)
{
    TScie scie(4.0);
    // Eleven observations take body 1 from -150 to -100 in steps of 5, ending where the scene has
    // it. Body 2 stays at 100, its place in the scene.
    for (int i = 0; i <= 10; ++i) {
        TOsservazione o;
        o.Tempo = 0.1 * i;
        o.Corpo1.X = -150 + 5 * i;
        o.Corpo2.X = 100;
        scie.Osservazione(o);
    }
    scena.Scie = &scie;
    Disegna();

    std::vector<ChiamataReale> scia1;
    for (const ChiamataReale& k : canvas.ConPenna(ColoreOggetto1))
        if (k.tipo == Tipo::Linea)
            scia1.push_back(k);
    // Ten segments between eleven points, and one on to where the body is.
    ASSERT_EQ(scia1.size(), 11u);
    // Older segments come first, so the opacity must rise strictly along the trail. The last
    // segment, the one that joins the trail to the body, is left out of the comparison and only
    // has to stay within 1.
    for (std::size_t i = 1; i + 1 < scia1.size(); ++i)
        EXPECT_GT(scia1[i].opacitaPenna, scia1[i - 1].opacitaPenna) << i;
    EXPECT_DOUBLE_EQ(scia1.front().a, vista.X(-150));
    EXPECT_DOUBLE_EQ(scia1.back().c, vista.X(-100));
    EXPECT_LE(scia1.back().opacitaPenna, 1.0);
    // All three trails come before the first body.
    const std::size_t corpo = PrimaEllisse(ColoreOggetto1);
    // From body 1's first disc onward, a line that is partly transparent counts as a trail drawn
    // too late. Lines in the notes' colour are exempt, since they may be translucent and come
    // after the bodies.
    for (std::size_t i = corpo; i < canvas.Chiamate().size(); ++i) {
        const ChiamataReale& k = canvas.Chiamate()[i];
        EXPECT_FALSE(k.tipo == Tipo::Linea && k.opacitaPenna < 1.0 && k.penna != ColoreNote) << i;
    }
}

// A view keeps the still part and draws the trails again alone at each tick:
// the two together must be the background, and the still part must hold no
// trail, the trails nothing else.
TEST_F(ScenaVista, TheBackgroundIsTheStillPartThenTheTrailsAlone)
{
    // All three tracked points move: body 1 to the right, body 2 upward from y 40 to 10, and the
    // centre of mass from x 0 to 70. Each therefore leaves ten segments of real length.
    TScie scie(4.0);
    for (int i = 0; i <= 10; ++i) {
        TOsservazione o;
        o.Tempo = 0.1 * i;
        o.Corpo1.X = -150 + 5 * i;
        o.Corpo2.Y = 40 - 3 * i;
        o.CmX = 7 * i;
        scie.Osservazione(o);
    }
    TCanvasRealeRegistratore statico;
    TCanvasRealeRegistratore tracce;
    // The still part and the full background get the same flag, since they can match only if both
    // are asked for the same picture.
    DisegnaStaticoVista(statico, vista, true);
    DisegnaScieVista(tracce, vista, &scie);
    DisegnaFondoVista(canvas, vista, true, &scie);

    const auto& tutto = canvas.Chiamate();
    ASSERT_EQ(tutto.size(), statico.Chiamate().size() + tracce.Chiamate().size());
    for (std::size_t i = 0; i < tutto.size(); ++i) {
        // The expected call is taken from the still part while the index lies within it, and after
        // that from the trails, with the index shifted back by the still part's size. This also
        // fixes the order: nothing of the still part may follow a trail.
        const ChiamataReale& k = i < statico.Chiamate().size() ? statico.Chiamate()[i]
                                                               : tracce.Chiamate()[i - statico.Chiamate().size()];
        EXPECT_TRUE(k.tipo == tutto[i].tipo && k.a == tutto[i].a && k.b == tutto[i].b && k.c == tutto[i].c
                    && k.d == tutto[i].d && k.penna == tutto[i].penna && k.opacitaPenna == tutto[i].opacitaPenna)
            << i;
    }
    // The still part may use these colours, but not for lines, which are what trails are made of.
    // The trails have ten calls per colour and not eleven, because DisegnaScieVista is given no
    // scene and so has no body to run on to.
    for (TColor colore : {ColoreOggetto1, ColoreOggetto2, ColoreCentroMassa}) {
        for (const ChiamataReale& k : statico.ConPenna(colore))
            EXPECT_NE(k.tipo, Tipo::Linea);
        EXPECT_EQ(tracce.ConPenna(colore).size(), 10u);
    }
    EXPECT_EQ(tracce.DiTipo(Tipo::Linea).size(), 30u);

    TCanvasRealeRegistratore senza;
    // A null pointer stands for no trails and must leave the canvas untouched.
    DisegnaScieVista(senza, vista, nullptr);
    EXPECT_TRUE(senza.Chiamate().empty());
}

TEST_F(ScenaVista, APausedOrSlowRunSaysSo)
{
    // The pause comes first, then the speed, joined by a dot; at speed 1 no speed is given.
    // Rallentato changes the wording but not the figure: 0.25 reads "Velocità 0,25×" or
    // "Rallentato all'urto (0,25×)". A whole speed such as 4 is written without decimals.
    const struct {
        const char* nome;
        bool pausa;
        double velocita;
        const char* nota;
        bool rallentato = false;
    } casi[] = {
        {"real-time", false, 1.0, nullptr},
        {"paused", true, 1.0, "In pausa"},
        {"slow", false, 0.25, "Velocità 0,25×"},
        {"paused-fast", true, 4.0, "In pausa · Velocità 4×"},
        {"slowed-at-a-contact", false, 0.25, "Rallentato all'urto (0,25×)", true},
        {"paused-slowed", true, 0.25, "In pausa · Rallentato all'urto (0,25×)", true},
    };
    for (const auto& caso : casi) {
        canvas = {};
        scena.InPausa = caso.pausa;
        scena.Velocita = caso.velocita;
        scena.Rallentato = caso.rallentato;
        Disegna();
        const auto testi = canvas.DiTipo(Tipo::Testo);
        const bool trovata = std::any_of(testi.begin(), testi.end(), [&](const ChiamataReale& k) {
            // The null test must come first, since comparing a string with a null pointer is
            // undefined.
            return caso.nota != nullptr && k.testo == caso.nota;
        });
        EXPECT_EQ(trovata, caso.nota != nullptr) << caso.nome;
        // Without an expected note the search above finds nothing whatever was drawn, so the
        // number of texts is what shows that no note was added.
        if (caso.nota == nullptr) {
            EXPECT_EQ(testi.size(), 3u) << caso.nome; // the scale's three labels only
        }
    }
}

// An arrow's geometry at two scales: the shaft in the style asked for, from
// tail to tip, then two solid barbs of BarbaFreccia world px leaving the tip
// 30 degrees either side of the way back along the shaft, one on each side.
TEST(FrecciaVista, BarbsLeaveTheTipThirtyDegreesEitherSideOfTheShaft)
{
    // The directions differ so that a mistake in sign or axis shows in at least one of them. The
    // last row is exactly half a pixel long and must still be drawn.
    const struct {
        const char* nome;
        double x1, y1, x2, y2;
    } casi[] = {
        {"right", 0, 0, 100, 0},
        {"down_so_both_barbs_go_up", 100, 0, 100, 30},
        {"up_left", 10, 20, -30, -10},
        {"half_a_pixel_is_still_shown", -5, 7, -5.5, 7},
    };
    for (const TVista& v : {TVista(500, 400, 1), TVista(1000, 800, 1)}) {
        for (const auto& c : casi) {
            SCOPED_TRACE(std::string(c.nome) + " at scale " + std::to_string(v.Scala()));
            TCanvasRealeRegistratore canvas;
            DisegnaFrecciaVista(canvas, v, c.x1, c.y1, c.x2, c.y2, ColoreTraOggetti, TTratto::Tratteggiato);
            const auto linee = canvas.DiTipo(Tipo::Linea);
            ASSERT_EQ(linee.size(), 3u);
            for (const ChiamataReale& k : linee) {
                EXPECT_EQ(k.penna, ColoreTraOggetti);
                EXPECT_DOUBLE_EQ(k.spessore, v.Lunghezza(SpessoreFreccia));
            }
            const ChiamataReale& asta = linee[0];
            EXPECT_EQ(asta.tratto, TTratto::Tratteggiato);
            EXPECT_DOUBLE_EQ(asta.a, v.X(c.x1));
            EXPECT_DOUBLE_EQ(asta.b, v.Y(c.y1));
            EXPECT_DOUBLE_EQ(asta.c, v.X(c.x2));
            EXPECT_DOUBLE_EQ(asta.d, v.Y(c.y2));

            // Unit vector from the tip back toward the tail, in device px.
            const double lx = asta.a - asta.c;
            const double ly = asta.b - asta.d;
            const double l = std::hypot(lx, ly);
            double lati[2];
            for (int i = 0; i < 2; ++i) {
                const ChiamataReale& barba = linee[1 + i];
                EXPECT_EQ(barba.tratto, TTratto::Continuo);
                EXPECT_DOUBLE_EQ(barba.a, asta.c);
                EXPECT_DOUBLE_EQ(barba.b, asta.d);
                const double bx = barba.c - barba.a;
                const double by = barba.d - barba.b;
                EXPECT_NEAR(std::hypot(bx, by), v.Lunghezza(BarbaFreccia), 1e-9);
                // The dot product over the two lengths is the cosine of the angle between barb and
                // shaft, and cos 30° is √3 / 2, about 0.866. A cosine is the same for +30° and
                // -30°, so it can't tell the sides apart.
                EXPECT_NEAR((bx * lx + by * ly) / (l * std::hypot(bx, by)), std::sqrt(3.0) / 2, 1e-12);
                // The sign of this cross product tells on which side of the shaft the barb lies.
                // For the arrow to the right, lx is negative and ly is 0, so the sign is opposite
                // to that of by; two barbs on different sides give a negative product.
                lati[i] = lx * by - ly * bx;
            }
            EXPECT_LT(lati[0] * lati[1], 0) << "both barbs on one side";
            // Picks out the vertical arrow that points down. Since y grows downward, its tip is
            // the lowest point and both barbs must end above it, at a smaller y.
            if (c.x1 == c.x2 && c.y2 > c.y1) {
                EXPECT_LT(linee[1].d, asta.d);
                EXPECT_LT(linee[2].d, asta.d);
            }
        }
    }
}

TEST(FrecciaVista, AnArrowWithoutLengthOrPlaceDrawsNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The second row is about 0.42 px long although neither component is 0, so it is the length
    // that decides. In the third row a single NaN coordinate is enough to drop the arrow.
    const struct {
        const char* nome;
        double x1, y1, x2, y2;
    } casi[] = {
        {"zero", 10, 10, 10, 10},
        {"under_half_a_pixel", 0, 0, 0.3, 0.3},
        {"nan_tip", 0, 0, nan, 5},
        {"nan_tail", nan, nan, 5, 5},
    };
    const TVista v(500, 400, 1);
    for (const auto& c : casi) {
        TCanvasRealeRegistratore canvas;
        DisegnaFrecciaVista(canvas, v, c.x1, c.y1, c.x2, c.y2, ColoreOggetto1, TTratto::Continuo);
        EXPECT_TRUE(canvas.Chiamate().empty()) << c.nome;
    }
}

// An arrow longer than the box: the part inside, to the edge less the margin,
// and the tip's place given up for a mark that it goes on.
TEST(FrecciaVista, AnArrowBeyondTheBoxStopsAtTheEdgeWithADoubleHead)
{
    // The limits are half of the 500 by 400 box less the margin, in world pixels from the centre,
    // and they hold with either sign.
    constexpr double mx = 250 - MargineBordoFreccia;
    constexpr double my = 200 - MargineBordoFreccia;
    // Into the corner, x is 1.25 times y, so the lower limit my is met before mx and the arrow
    // ends at (1.25 my, my). Along the top, y goes from -150 to -my, a share of 46 / 150 of the
    // way; the 46 is my - 150 and holds for a margin of 4, so it must change together with
    // MargineBordoFreccia. A cut tail alone doesn't set continua; only a lost tip does.
    const struct {
        const char* nome;
        double x1, y1, x2, y2;
        bool visibile, continua;
        double ex1, ey1, ex2, ey2; // the part drawn
    } casi[] = {
        {"inside_unchanged", -100, 20, 100, -20, true, false, -100, 20, 100, -20},
        {"tip_beyond_the_right", 200, 0, 900, 0, true, true, 200, 0, mx, 0},
        {"tip_beyond_the_bottom", 0, 100, 0, 1000, true, true, 0, 100, 0, my},
        {"into_a_corner", 0, 0, 500, 400, true, true, 0, 0, my * 1.25, my},
        {"along_the_top", -100, -150, 100, -300, true, true, -100, -150, -100 + 200 * (46.0 / 150), -my},
        {"tail_beyond_tip_inside", -400, 0, 0, 0, true, false, -mx, 0, 0, 0},
        {"wholly_outside", 300, 0, 400, 50, false, false, 0, 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const TFrecciaNellaScatola f = FrecciaNellaScatola(c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(f.Visibile, c.visibile);
        const TVista v(1000, 800, 1);
        TCanvasRealeRegistratore canvas;
        DisegnaFrecciaVista(canvas, v, c.x1, c.y1, c.x2, c.y2, ColoreOggetto1, TTratto::Continuo);
        const auto linee = canvas.DiTipo(Tipo::Linea);
        // An arrow wholly outside draws nothing, and its row has only zeros for the drawn part, so
        // the remaining checks don't apply.
        if (!c.visibile) {
            EXPECT_TRUE(linee.empty());
            continue;
        }
        EXPECT_EQ(f.Continua, c.continua);
        EXPECT_NEAR(f.X1, c.ex1, 1e-9);
        EXPECT_NEAR(f.Y1, c.ey1, 1e-9);
        EXPECT_NEAR(f.X2, c.ex2, 1e-9);
        EXPECT_NEAR(f.Y2, c.ey2, 1e-9);
        // The shaft, one head, and a second head behind it when cut.
        ASSERT_EQ(linee.size(), c.continua ? 5u : 3u);
        // FrecciaNellaScatola works in world coordinates and the canvas in device ones. This ties
        // the two together: the shaft drawn must end at the cut tip, mapped through the view.
        EXPECT_NEAR(linee[0].c, v.X(c.ex2), 1e-9);
        EXPECT_NEAR(linee[0].d, v.Y(c.ey2), 1e-9);
        for (const ChiamataReale& k : linee) {
            EXPECT_GE(k.a, v.ScatolaSinistra());
            EXPECT_LE(k.a, v.ScatolaDestra());
            EXPECT_GE(k.d, v.ScatolaAlto());
            EXPECT_LE(k.d, v.ScatolaBasso());
        }
        if (c.continua) {
            const double l = std::hypot(c.x2 - c.x1, c.y2 - c.y1);
            EXPECT_NEAR(linee[3].a, linee[1].a - v.Lunghezza(DistanzaDoppiaPunta) * (c.x2 - c.x1) / l, 1e-9);
            EXPECT_NEAR(linee[3].b, linee[1].b - v.Lunghezza(DistanzaDoppiaPunta) * (c.y2 - c.y1) / l, 1e-9);
            EXPECT_NEAR(linee[4].c - linee[4].a, linee[2].c - linee[2].a, 1e-9);
        }
    }
}

} // namespace

// Two frames that would draw the same figures have one fingerprint; a change
// of any figure or switch the frame draws gives another.
TEST_F(ScenaVista, TheFingerprintChangesWithEveryFigureAndSwitchDrawn)
{
    // The same scene must give the same number twice, or the comparisons below would prove
    // nothing.
    const std::uint64_t base = ImprontaScena(scena);
    EXPECT_EQ(ImprontaScena(scena), base);
    TScie scie;
    TOsservazione osservazione;
    // Each change must differ from the fixture's value, which is why Riduce is flipped and
    // Larghezza increased rather than set. Even 1e-300 in place of 0 counts, so figures can't be
    // rounded first. Quali and AltezzaMinimaValori count although Guide and Valori are off. An
    // empty trail store or a default observation counts by being attached; both must outlive the
    // loop, since the scene holds only their addresses.
    const std::vector<std::function<void(TScenaVista&)>> cambi = {
        [](TScenaVista& s) { s.Corpo1.X += 0.5; },
        [](TScenaVista& s) { s.Corpo2.Y = 1e-300; },
        [](TScenaVista& s) { s.Corpo1.Raggio = 31; },
        [](TScenaVista& s) { s.Corpo2.Vx = 0; },
        [](TScenaVista& s) { s.Corpo1.Ay = -20; },
        [](TScenaVista& s) { s.CmVy = 1; },
        [](TScenaVista& s) { s.Molla = true; },
        [](TScenaVista& s) { s.Guide = true; },
        [](TScenaVista& s) { s.InPausa = true; },
        [](TScenaVista& s) { s.Velocita = 4; },
        [](TScenaVista& s) { s.Rallentato = true; },
        [](TScenaVista& s) { s.Valori = true; },
        [](TScenaVista& s) { s.AccVerso2 = 3; },
        [&scie](TScenaVista& s) { s.Scie = &scie; },
        [&osservazione](TScenaVista& s) { s.Pannello = &osservazione; },
        [](TScenaVista& s) { s.Quali.Metti(TGuida::Velocita, false); },
        [](TScenaVista& s) { s.AltezzaMinimaValori = 12; },
        [](TScenaVista& s) { s.PostoPannello.Riduce = !s.PostoPannello.Riduce; },
        [](TScenaVista& s) { s.PostoPannello.Larghezza += 1; },
    };
    for (std::size_t i = 0; i < cambi.size(); ++i) {
        // Every change starts from a fresh copy, so each is tested alone and can't be hidden by an
        // earlier one.
        TScenaVista altra = scena;
        cambi[i](altra);
        EXPECT_NE(ImprontaScena(altra), base) << "change " << i;
    }
}
