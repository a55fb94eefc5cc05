// The picture of the start before Avvia, recorded call by call.
#include "canvas_reale_registratore.h"

#include "core/disegno/disposizione_vista.h"
#include "core/disegno/scena.h"
#include "core/disegno/scena_vista.h"
#include "core/disegno/vista.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace tarvelo;
using namespace tarvelo::test;
using enum TCampo;

namespace {

using Tipo = ChiamataReale::Tipo;

class DisposizioneVista : public ::testing::Test {
protected:
    DisposizioneVista()
    {
        d.Valori[IntVel1] = 150;
        d.Valori[AngVel1] = 0;
        d.Valori[IntAcc2] = 40;
        d.Valori[AngAcc2] = 270;
    }

    void Disegna(const TVista& v) { DisegnaDisposizioneVista(canvas, v, d); }

    // Lines of colore drawn in tratto from (x1, y1) to (x2, y2), world px at scale 1.
    long Linee(TColor colore, TTratto tratto, double x1, double y1, double x2, double y2) const
    {
        const auto k = canvas.ConPenna(colore);
        return std::count_if(k.begin(), k.end(), [&](const ChiamataReale& c) {
            return c.tipo == Tipo::Linea && c.tratto == tratto && std::fabs(c.a - vista.X(x1)) < 1e-9
                   && std::fabs(c.b - vista.Y(y1)) < 1e-9 && std::fabs(c.c - vista.X(x2)) < 1e-9
                   && std::fabs(c.d - vista.Y(y2)) < 1e-9;
        });
    }
    // Circles of this radius (device px) centred on a world point.
    std::vector<ChiamataReale> Cerchi(double x, double y, double raggio) const
    {
        std::vector<ChiamataReale> trovati;
        for (const ChiamataReale& c : canvas.DiTipo(Tipo::Ellisse))
            if (std::fabs(c.a - vista.X(x)) < 1e-9 && std::fabs(c.b - vista.Y(y)) < 1e-9
                && std::fabs(c.c - vista.Lunghezza(raggio)) < 1e-9)
                trovati.push_back(c);
        return trovati;
    }

    TVista vista{500, 400, 1};
    TDisposizioneVista d;
    TCanvasRealeRegistratore canvas;
};

} // namespace

TEST_F(DisposizioneVista, ShowsTheStartWithItsArrowsHandlesAndCaption)
{
    Disegna(vista);
    // The velocity solid from body 1's centre, the acceleration dashed from body 2's.
    EXPECT_EQ(Linee(ColoreOggetto1, TTratto::Continuo, -100, 0, 50, 0), 1);
    EXPECT_EQ(Linee(ColoreOggetto2, TTratto::Tratteggiato, 100, 0, 100, -40), 1);
    // A handle at each visible tip, in the body's colour, and beside the rim
    // for each arrow of zero length, at its angle (0°): none on a centre.
    const auto manigliaVelocita = Cerchi(50, 0, RaggioManiglia);
    ASSERT_EQ(manigliaVelocita.size(), 1u);
    EXPECT_EQ(manigliaVelocita[0].penna, ColoreOggetto1);
    EXPECT_EQ(Cerchi(100, -40, RaggioManiglia).size(), 1u);
    // Beside the rim each is in its arrow's line style: the acceleration's
    // dashed; at a visible tip, the arrow says it.
    const auto manigliaAccelerazione = Cerchi(-100 + 38, 0, RaggioManiglia);
    ASSERT_EQ(manigliaAccelerazione.size(), 1u);
    EXPECT_EQ(manigliaAccelerazione[0].tratto, TTratto::Tratteggiato);
    const auto manigliaVelocita2 = Cerchi(100 + 38, 0, RaggioManiglia);
    ASSERT_EQ(manigliaVelocita2.size(), 1u);
    EXPECT_EQ(manigliaVelocita2[0].tratto, TTratto::Continuo);
    EXPECT_EQ(Cerchi(100, -40, RaggioManiglia)[0].tratto, TTratto::Continuo);
    EXPECT_TRUE(Cerchi(-100, 0, RaggioManiglia).empty());
    EXPECT_TRUE(Cerchi(100, 0, RaggioManiglia).empty());
    // The caption, in the box's top-right corner, over its own background.
    const auto testi = canvas.DiTipo(Tipo::Testo);
    const auto didascalia = std::find_if(testi.begin(), testi.end(),
                                         [](const ChiamataReale& k) { return k.testo == "Disposizione iniziale"; });
    ASSERT_NE(didascalia, testi.end());
    EXPECT_GT(didascalia->a, vista.X(0));
    EXPECT_LT(didascalia->b, vista.Y(-150));
    // No pause or speed note: nothing runs.
    EXPECT_EQ(testi.size(), 1u);
}

TEST_F(DisposizioneVista, WithTheGuidesTheArrowsAreDrawnOnce)
{
    d.Guide = true;
    Disegna(vista);
    EXPECT_EQ(Linee(ColoreOggetto1, TTratto::Continuo, -100, 0, 50, 0), 1);
    EXPECT_EQ(Linee(ColoreOggetto2, TTratto::Tratteggiato, 100, 0, 100, -40), 1);
    // And the guides' own: body 1's position, dotted from the centre of the box.
    EXPECT_EQ(Linee(ColoreOggetto1, TTratto::Punteggiato, 0, 0, -100, 0), 1);
}

TEST_F(DisposizioneVista, TheChosenPartIsRingedAndTheTakenOneFilled)
{
    d.Scelta = TPresa::Corpo2;
    d.Evidenziata = TPresa::Velocita1;
    Disegna(vista);
    const auto anello = Cerchi(100, 0, 30 + 5);
    ASSERT_EQ(anello.size(), 1u);
    EXPECT_EQ(anello[0].tratto, TTratto::Punteggiato);
    EXPECT_EQ(anello[0].opacitaPennello, 0);
    const auto maniglia = Cerchi(50, 0, RaggioManiglia);
    ASSERT_EQ(maniglia.size(), 1u);
    EXPECT_EQ(maniglia[0].pennello, ColoreOggetto1);

    // A hidden tip chosen: the ring goes round its handle.
    canvas = TCanvasRealeRegistratore();
    d.Scelta = TPresa::Velocita2;
    Disegna(vista);
    EXPECT_EQ(Cerchi(100 + 38, 0, RaggioManiglia + 5).size(), 1u);
}

TEST_F(DisposizioneVista, ScalesWithTheView)
{
    const TVista doppia(1000, 800, 2);
    DisegnaDisposizioneVista(canvas, doppia, d);
    bool trovata = false;
    for (const ChiamataReale& c : canvas.DiTipo(Tipo::Ellisse))
        trovata = trovata || (std::fabs(c.a - doppia.X(50)) < 1e-9 && std::fabs(c.c - doppia.Lunghezza(RaggioManiglia)) < 1e-9);
    EXPECT_TRUE(trovata);
}

TEST(ScenaDellaDisposizione, BodiesAtTheirStartWithTheirOwnAccelerationAndTheCentreOfMass)
{
    TValoriImpostazioni v;
    v[Massa1] = 30;
    v[Massa2] = 10;
    v[IntVel2] = 40;
    v[AngVel2] = 180;
    v[IntAcc1] = 5;
    v[AngAcc1] = 90;
    v[AccVerso2] = 100; // the interaction acts only once a run steps
    v.SetMolla(true);
    const TScenaVista s = ScenaDellaDisposizione(v);
    EXPECT_DOUBLE_EQ(s.Corpo1.X, -100);
    EXPECT_DOUBLE_EQ(s.Corpo2.X, 100);
    EXPECT_DOUBLE_EQ(s.Corpo1.Raggio, 30);
    EXPECT_NEAR(s.Corpo1.Ax, 0, 1e-12);
    EXPECT_DOUBLE_EQ(s.Corpo1.Ay, 5);
    EXPECT_DOUBLE_EQ(s.Corpo2.Vx, -40);
    EXPECT_DOUBLE_EQ(s.CmX, -50);
    EXPECT_DOUBLE_EQ(s.CmVx, -10);
    EXPECT_TRUE(s.Molla);
}
