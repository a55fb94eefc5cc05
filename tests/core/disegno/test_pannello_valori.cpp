// The readout on the picture: what it says of a display tick, where it goes
// at the sizes a classroom uses, and how it is drawn.
#include "banco_sistema.h"
#include "canvas_reale_registratore.h"

#include "core/disegno/pannello_valori.h"
#include "core/disegno/scena.h"
#include "core/disegno/scena_vista.h"
#include "core/disegno/freccia_bordo.h"
#include "core/disegno/valori_frecce.h"
#include "core/disegno/vista.h"
#include "core/lezione/esempi.h"
#include "core/lezione/scenario.h"
#include "core/fisica/osservazione.h"
#include "platform/lingua.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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
        {"p = 800,0 u.m.·px/s", ColoreNote},
        {"px = -800,0  py = 0,0", ColoreNote},
        {"Ec = 272.000 u.m.·px²/s²", ColoreNote},
        {"Em = 272.512 u.m.·px²/s²", ColoreNote},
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
        const TRiquadroPannello posto = RiquadroPannello(v, righe);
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
        EXPECT_DOUBLE_EQ(testi[i].c, RiquadroPannello(v, righe).AltezzaTesto);
        // Each line below the last, its letters inside the ground.
        EXPECT_GT(testi[i].b - testi[i].c, ultima - 1e-9);
        EXPECT_LT(testi[i].b, r.Basso);
        ultima = testi[i].b;
    }
}


// Two discs at rest, radius r, world px.
TScenaVista DueDischi(double x1, double y1, double x2, double y2, double r = 30)
{
    TScenaVista s;
    s.Corpo1 = {x1, y1, r};
    s.Corpo2 = {x2, y2, r};
    s.CmX = (x1 + x2) / 2;
    s.CmY = (y1 + y2) / 2;
    return s;
}

TRiquadro Scatola(const TVista& v)
{
    return {v.ScatolaSinistra(), v.ScatolaAlto(), v.ScatolaDestra(), v.ScatolaBasso()};
}

// What the readout of a run must never cover, worked out from the scene
// apart from the placement's own bookkeeping: the rings where they are, the
// arrows' shafts as drawn, the values placed around it.
void NonCopreNiente(const TVista& v, const TScenaVista& s, const TRiquadro& r)
{
    for (const TCorpoVista* c : {&s.Corpo1, &s.Corpo2})
        EXPECT_FALSE(Interseca(r, TCerchio{v.X(c->X), v.Y(c->Y), v.Lunghezza(c->Raggio + SpessoreCorpo)}))
            << "disc at " << c->X << ", " << c->Y;
    if (s.Guide) {
        const auto freccia = [&](const char* nome, double x1, double y1, double x2, double y2) {
            const TFrecciaNellaScatola f = FrecciaNellaScatola(x1, y1, x2, y2);
            if (std::hypot(x2 - x1, y2 - y1) >= 0.5 && f.Visibile) {
                EXPECT_FALSE(Interseca(r, TSegmento{v.X(f.X1), v.Y(f.Y1), v.X(f.X2), v.Y(f.Y2)})) << nome;
            }
        };
        for (const TCorpoVista* c : {&s.Corpo1, &s.Corpo2}) {
            freccia("position", 0, 0, c->X, c->Y);
            freccia("velocity", c->X, c->Y, c->X + c->Vx, c->Y + c->Vy);
            freccia("acceleration", c->X, c->Y, c->X + c->Ax, c->Y + c->Ay);
        }
        freccia("between", s.Corpo1.X, s.Corpo1.Y, s.Corpo2.X, s.Corpo2.Y);
        freccia("centre of mass", s.CmX, s.CmY, s.CmX + s.CmVx, s.CmY + s.CmVy);
        for (const TEtichettaFreccia& e : EtichetteFrecce(v, s))
            EXPECT_FALSE(r.Interseca(e.Riquadro)) << e.Testo;
    }
    EXPECT_FALSE(r.Interseca(RiquadroScala(v)));
    if (s.Guide) {
        EXPECT_FALSE(r.Interseca(RiquadroLegenda(v)));
    }
}

} // namespace

// A window wider than the box's proportions leaves room on the right: the
// readout goes there whatever the bodies do, and the box keeps its size.
TEST(PostoPannello, AWideWindowPutsItBesideTheBox)
{
    const std::vector<TRigaValori> righe = RigheValori(UrtoFrontale());
    // A disc in each corner of the box, which would leave no corner free.
    TScenaVista pieno = DueDischi(-200, -150, 200, 150, 45);
    pieno.Guide = true;
    const struct {
        const char* nome;
        double larghezza, altezza;
    } casi[] = {{"full_hd", 1920, 990}, {"wide_window", 1000, 480}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const TStatoPannello stato = ScegliPostoPannello(c.larghezza, c.altezza, righe, pieno, nullptr);
        EXPECT_EQ(stato.Posto, TPostoPannello::Accanto);
        EXPECT_FALSE(stato.Riduce);
        for (double rapporto : {1.0, 2.0}) {
            const TVista v = VistaPannello(c.larghezza, c.altezza, rapporto, stato);
            EXPECT_DOUBLE_EQ(v.Scala(), TVista(c.larghezza, c.altezza, rapporto).Scala());
            const TRiquadro r = RiquadroPannelloValori(v, righe, stato);
            EXPECT_GE(r.Sinistra, v.ScatolaDestra());
            EXPECT_TRUE((TRiquadro{0, 0, v.LarghezzaDispositivo(), v.AltezzaDispositivo()}).Contiene(r));
        }
    }
}

// The two lessons a class sees first, run for half a minute in the window's
// first size with every guide and value shown: at every display tick the
// readout covers no disc, arrow or value, and it changes corner seldom.
TEST(PostoPannello, TheCollisionLessonsAtTheFirstSizeKeepItClearOfTheScene)
{
    for (const char* esempio : {"urto-obliquo", "urto-frontale"}) {
        SCOPED_TRACE(esempio);
        prova::TBancoSistema banco;
        banco.Avvia(LeggiEsempio(esempio).Valori);
        TStatoPannello stato;
        int spostamenti = 0;
        for (int tick = 0; tick < 300; ++tick) {
            const TOsservazione o = banco.Periodo();
            TScenaVista scena = ScenaDelSistema(banco.sistema);
            scena.Guide = true;
            scena.Valori = true;
            scena.Pannello = &o;
            const std::vector<TRigaValori> righe = RigheValori(o);
            const TStatoPannello prima = stato;
            stato = ScegliPostoPannello(500, 400, righe, scena, tick == 0 ? nullptr : &prima);
            if (tick > 0 && (stato.Posto != prima.Posto || stato.Riduce != prima.Riduce))
                ++spostamenti;
            scena.PostoPannello = stato;
            for (double rapporto : {1.0, 2.0}) {
                SCOPED_TRACE("display tick " + std::to_string(tick) + ", ratio " + std::to_string(rapporto));
                const TVista v = VistaPannello(500, 400, rapporto, stato);
                const TRiquadro r = RiquadroPannelloValori(v, righe, stato);
                EXPECT_TRUE((TRiquadro{0, 0, v.LarghezzaDispositivo(), v.AltezzaDispositivo()}).Contiene(r));
                NonCopreNiente(v, scena, r);
                if (::testing::Test::HasFailure())
                    return;
            }
        }
        EXPECT_LE(spostamenti, 6);
    }
}

// The corner stays while the scene moves within the others, even where a
// fresh choice would take another; it goes when a body comes into it.
TEST(PostoPannello, TheCornerStaysUntilTheSceneComesIntoIt)
{
    const std::vector<TRigaValori> righe = RigheValori(UrtoFrontale());
    const TVista v(500, 400, 1);

    // Body 2 in the top right: the bottom right is free and first.
    const TStatoPannello primo = ScegliPostoPannello(500, 400, righe, DueDischi(-150, 100, 150, -120), nullptr);
    ASSERT_EQ(primo.Posto, TPostoPannello::BassoDestra);

    // A small body 2 near the centre, in the bottom right's quarter but not
    // under the readout: afresh a top corner would hold less.
    const TScenaVista vicino = DueDischi(-150, 100, 20, 15, 10);
    ASSERT_NE(ScegliPostoPannello(500, 400, righe, vicino, nullptr).Posto, TPostoPannello::BassoDestra);
    const TStatoPannello secondo = ScegliPostoPannello(500, 400, righe, vicino, &primo);
    EXPECT_EQ(secondo, primo);

    // Body 2 under it: it moves to a free corner, and stays there.
    const TScenaVista sotto = DueDischi(-150, 100, 150, 100);
    const TStatoPannello terzo = ScegliPostoPannello(500, 400, righe, sotto, &secondo);
    EXPECT_NE(terzo.Posto, TPostoPannello::BassoDestra);
    EXPECT_FALSE(terzo.Riduce);
    NonCopreNiente(v, sotto, RiquadroPannelloValori(v, righe, terzo));
    EXPECT_EQ(ScegliPostoPannello(500, 400, righe, DueDischi(-150, 100, 150, 60), &terzo), terzo);

    // A choice made for another size counts for nothing.
    const TStatoPannello altra = ScegliPostoPannello(520, 400, righe, vicino, &primo);
    EXPECT_NE(altra.Posto, TPostoPannello::BassoDestra);
}

// No corner free: the box's picture shrinks to leave the readout room
// beside it, and stays so while the view keeps its size.
TEST(PostoPannello, WithNoCornerFreeTheBoxShrinksForIt)
{
    const std::vector<TRigaValori> righe = RigheValori(UrtoFrontale());
    TScenaVista pieno = DueDischi(-170, -130, 170, 130, 70);
    pieno.Corpo1.Vx = 400; // its arrow crosses the top right
    pieno.Corpo2.Ax = -350; // and this one the left, below the legend
    pieno.Corpo2.Ay = -40;
    pieno.Guide = true;
    const TStatoPannello stato = ScegliPostoPannello(500, 400, righe, pieno, nullptr);
    ASSERT_TRUE(stato.Riduce);
    for (double rapporto : {1.0, 2.0}) {
        SCOPED_TRACE(rapporto);
        const TVista v = VistaPannello(500, 400, rapporto, stato);
        EXPECT_LT(v.Scala(), 0.75 * TVista(500, 400, rapporto).Scala());
        const TRiquadro r = RiquadroPannelloValori(v, righe, stato);
        EXPECT_FALSE(r.Interseca(Scatola(v)));
        EXPECT_TRUE((TRiquadro{0, 0, v.LarghezzaDispositivo(), v.AltezzaDispositivo()}).Contiene(r));
        // Its text as large as the box's scale.
        EXPECT_DOUBLE_EQ(RiquadroPannello(v, righe, stato).AltezzaTesto, v.Lunghezza(AltezzaTestoPannello));
        NonCopreNiente(v, pieno, r);
    }
    // An empty scene next: the box does not grow back and forth.
    EXPECT_TRUE(ScegliPostoPannello(500, 400, righe, DueDischi(-50, 0, 50, 0), &stato).Riduce);
    // A new size chooses afresh.
    EXPECT_FALSE(ScegliPostoPannello(500, 401, righe, DueDischi(-50, 0, 50, 0), &stato).Riduce);
}

