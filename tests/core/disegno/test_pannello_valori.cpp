// The readout on the picture: what it says of a display tick, where it goes
// at the sizes a classroom uses, and how it is drawn.
#include "canvas_reale_registratore.h"

#include "core/disegno/pannello_valori.h"
#include "core/disegno/scena.h"
#include "core/disegno/scena_vista.h"
#include "core/disegno/vista.h"
#include "core/fisica/osservazione.h"
#include "platform/lingua.h"

#include <gtest/gtest.h>

#include <string>

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

using Tipo = ChiamataReale::Tipo;

// A head-on pair: body 1 stored with a negative intensity, body 2 moving
// left along 180°, as the data window's observation holds them.
TOsservazione UrtoFrontale()
{
    TOsservazione o;
    o.Tick = 123;
    o.Tempo = 99.9; // the system's own clock, not the run's
    o.Corpo1.Velocita = -150;
    o.Corpo1.AngoloVelocita = 0;
    o.Corpo2.Velocita = 40;
    o.Corpo2.AngoloVelocita = 180;
    o.QuantitaMoto = 800;
    o.QuantitaMotoX = -800;
    o.QuantitaMotoY = 1e-13;
    o.EnergiaCinetica = 272000;
    o.EnergiaMeccanica = 272512.4;
    return o;
}

TEST(PannelloValori, ItSaysTheRunsTimeTheSignedVelocitiesTheMomentumAndTheEnergies)
{
    const std::vector<TRigaValori> righe = RigheValori(UrtoFrontale());
    const struct {
        const char* testo;
        TColor colore;
    } attese[] = {
        {"t (corsa) = 12,3 s", ColoreNote},
        {"v₁ = 150,0 px/s", ColoreOggetto1},
        {"vx = -150,0  vy = 0,0", ColoreOggetto1},
        {"v₂ = 40,0 px/s", ColoreOggetto2},
        {"vx = -40,0  vy = 0,0", ColoreOggetto2},
        {"p = 800,0 m·px/s", ColoreNote},
        {"px = -800,0  py = 0,0", ColoreNote},
        {"Ec = 272.000 m·px²/s²", ColoreNote},
        {"Em = 272.512 m·px²/s²", ColoreNote},
    };
    ASSERT_EQ(righe.size(), std::size(attese));
    for (std::size_t i = 0; i < righe.size(); ++i) {
        EXPECT_EQ(righe[i].Testo, attese[i].testo);
        EXPECT_EQ(righe[i].Colore, attese[i].colore) << attese[i].testo;
    }
    ASSERT_EQ(ImpostaLingua(QStringLiteral("en")), QStringLiteral("en"));
    const std::vector<TRigaValori> inglese = RigheValori(UrtoFrontale());
    ImpostaLingua(LinguaOriginale);
    EXPECT_EQ(inglese[0].Testo, "t (run) = 12.3 s");
    EXPECT_EQ(inglese[2].Testo, "vx = -150.0  vy = 0.0");
}

// A window of the default size, one twice as large at pixel ratio 2, and a
// projector's full screen at ratio 1 and 2 (the picture below the time row,
// the buttons and the status bar).
TEST(PannelloValori, ItScalesWithTheViewAndGoesBesideTheBoxWhereThereIsRoom)
{
    const std::vector<TRigaValori> righe = RigheValori(UrtoFrontale());
    const struct {
        const char* nome;
        TVista vista;
        bool fuori;
    } casi[] = {
        {"default_window", TVista(500, 400, 1), false},
        {"large_window_ratio_2", TVista(1000, 720, 2), false},
        {"full_hd", TVista(1920, 990, 1), true},
        {"full_hd_ratio_2", TVista(960, 445, 2), true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const TVista& v = c.vista;
        const TRiquadro r = RiquadroPannelloValori(v, righe);
        const TRiquadro scatola{v.ScatolaSinistra(), v.ScatolaAlto(), v.ScatolaDestra(), v.ScatolaBasso()};
        const TRiquadro tutto{0, 0, v.LarghezzaDispositivo(), v.AltezzaDispositivo()};
        EXPECT_TRUE(tutto.Contiene(r));
        if (c.fuori) {
            EXPECT_GE(r.Sinistra, scatola.Destra);
        } else {
            EXPECT_TRUE(scatola.Contiene(r));
            EXPECT_FALSE(r.Interseca(RiquadroScala(v)));
            EXPECT_FALSE(r.Interseca(RiquadroLegenda(v)));
        }
        // Every line fits; the text follows the box's scale, a little smaller
        // beside it: on a full-HD projector more than 20 device px.
        const TPostoPannello posto = PostoPannelloValori(v, righe);
        for (const TRigaValori& riga : righe)
            EXPECT_LE(LarghezzaStimata(riga.Testo, posto.AltezzaTesto), r.Larghezza());
        EXPECT_LE(posto.AltezzaTesto, v.Lunghezza(AltezzaTestoPannello));
        EXPECT_GE(posto.AltezzaTesto, RiduzioneMassimaPannello * v.Lunghezza(AltezzaTestoPannello));
        if (v.AltezzaDispositivo() >= 890) {
            EXPECT_GT(posto.AltezzaTesto, 20);
        }
    }
}

TEST(PannelloValori, ItIsDrawnOnItsGroundLineByLineInItsColours)
{
    const TVista v(1000, 800, 1);
    const TOsservazione o = UrtoFrontale();
    TCanvasRealeRegistratore canvas;
    DisegnaPannelloValori(canvas, v, o);
    const TRiquadro r = RiquadroPannelloValori(v, RigheValori(o));
    const auto fondi = canvas.DiTipo(Tipo::Rettangolo);
    ASSERT_EQ(fondi.size(), 1u);
    EXPECT_EQ(fondi[0].pennello, ColoreFondoNote);
    EXPECT_DOUBLE_EQ(fondi[0].a, r.Sinistra);
    EXPECT_DOUBLE_EQ(fondi[0].d, r.Basso);
    const auto testi = canvas.DiTipo(Tipo::Testo);
    const auto righe = RigheValori(o);
    ASSERT_EQ(testi.size(), righe.size());
    double ultima = r.Alto;
    for (std::size_t i = 0; i < testi.size(); ++i) {
        EXPECT_EQ(testi[i].testo, righe[i].Testo);
        EXPECT_EQ(testi[i].penna, righe[i].Colore);
        EXPECT_DOUBLE_EQ(testi[i].c, PostoPannelloValori(v, righe).AltezzaTesto);
        // Each line below the last, its letters inside the ground.
        EXPECT_GT(testi[i].b - testi[i].c, ultima - 1e-9);
        EXPECT_LT(testi[i].b, r.Basso);
        ultima = testi[i].b;
    }
}

} // namespace
