// The lesson seen from the centre of mass: the same run, drawn in another
// frame, and its readout's relative values.
#include "banco_sistema.h"
#include "canvas_reale_registratore.h"

#include "core/disegno/pannello_valori.h"
#include "core/disegno/scena.h"
#include "core/disegno/scena_vista.h"
#include "core/disegno/scie.h"
#include "core/disegno/sistema_centro_massa.h"
#include "core/disegno/vista.h"
#include "core/fisica/seno_coseno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

using Tipo = ChiamataReale::Tipo;

// The centre of each ring of colore, in the order drawn (device px).
std::vector<std::pair<double, double>> Anelli(const TCanvasRealeRegistratore& canvas, TColor colore)
{
    std::vector<std::pair<double, double>> centri;
    for (const ChiamataReale& k : canvas.Chiamate())
        if (k.tipo == Tipo::Ellisse && k.penna == colore && k.pennello == colore)
            centri.emplace_back(k.a, k.b);
    return centri;
}

// A run in which the centre of mass itself accelerates (a set acceleration,
// friction) and the discs meet, pull and hit the walls: both frames draw it
// tick by tick, and taking the frame's shift back off the drawing gives the
// box's drawing; the bodies' weighted mean in the new frame stays where the
// centre of mass was held, at rest.
TEST(SistemaCentroMassa, BothFramesDrawTheSameRun)
{
    prova::TBancoSistema banco;
    banco.Avvia(prova::CorsaMovimentata());
    const double m1 = banco.sistema.Corpo1().Massa();
    const double m2 = banco.sistema.Corpo2().Massa();
    const TScenaVista inizio = ScenaDelSistema(banco.sistema);
    const double x0 = inizio.CmX;
    const double y0 = inizio.CmY;
    const TVista vista(500, 400, 1);
    bool accelera = false;
    for (int tick = 0; tick < 120; ++tick) {
        banco.Periodo();
        TScenaVista scatola = ScenaDelSistema(banco.sistema);
        scatola.Guide = true;
        const TScenaVista centro = ScenaNelCentroDiMassa(scatola, x0, y0);
        accelera = accelera || std::hypot(scatola.CmAx, scatola.CmAy) > 1;

        const double dx = x0 - scatola.CmX;
        const double dy = y0 - scatola.CmY;
        for (const auto& [c, s] : {std::pair{&centro.Corpo1, &scatola.Corpo1}, std::pair{&centro.Corpo2, &scatola.Corpo2}}) {
            EXPECT_NEAR(c->X - dx, s->X, 1e-9) << tick;
            EXPECT_NEAR(c->Y - dy, s->Y, 1e-9) << tick;
            EXPECT_NEAR(c->Vx + scatola.CmVx, s->Vx, 1e-9) << tick;
            EXPECT_NEAR(c->Vy + scatola.CmVy, s->Vy, 1e-9) << tick;
            EXPECT_NEAR(c->Ax + scatola.CmAx, s->Ax, 1e-9) << tick;
        }
        EXPECT_NEAR((m1 * centro.Corpo1.X + m2 * centro.Corpo2.X) / (m1 + m2), x0, 1e-9);
        EXPECT_NEAR((m1 * centro.Corpo1.Y + m2 * centro.Corpo2.Y) / (m1 + m2), y0, 1e-9);
        EXPECT_NEAR(m1 * centro.Corpo1.Vx + m2 * centro.Corpo2.Vx, 0, 1e-9 * (m1 + m2) * 400);
        EXPECT_NEAR(m1 * centro.Corpo1.Ax + m2 * centro.Corpo2.Ax, 0, 1e-9 * (m1 + m2) * 400);

        // The drawing: each ring and the centre of mass's marker, shifted
        // back, are where the box's frame draws them.
        TCanvasRealeRegistratore inScatola;
        TCanvasRealeRegistratore inCentro;
        DisegnaPrimoPianoVista(inScatola, vista, scatola);
        DisegnaPrimoPianoVista(inCentro, vista, centro);
        for (TColor colore : {ColoreOggetto1, ColoreOggetto2, ColoreCentroMassa}) {
            const auto a = Anelli(inScatola, colore);
            const auto b = Anelli(inCentro, colore);
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_NEAR(b[i].first - vista.Lunghezza(dx), a[i].first, 1e-9);
                EXPECT_NEAR(b[i].second - vista.Lunghezza(dy), a[i].second, 1e-9);
            }
        }
        const auto marcatore = Anelli(inCentro, ColoreCentroMassa);
        ASSERT_EQ(marcatore.size(), 1u);
        EXPECT_DOUBLE_EQ(marcatore[0].first, vista.X(x0));
        EXPECT_DOUBLE_EQ(marcatore[0].second, vista.Y(y0));
    }
    EXPECT_TRUE(accelera) << "the run should test a centre of mass that accelerates";
}

// The box is drawn where it is in the frame, each side cut at the picture:
// moved 100 px right and 150 px up, its left and bottom sides show,
// shortened, and its right and top sides lie beyond the picture. A side that
// would cross the scale bar or the readout, drawn under it, leaves them clear.
TEST(SistemaCentroMassa, TheBoxMovesAndIsCutAtThePicture)
{
    const TVista vista(500, 400, 1);
    TScenaVista scena;
    scena.Corpo1 = {-100, 0, 20, 0, 0, 0, 0};
    scena.Corpo2 = {100, 0, 20, 0, 0, 0, 0};
    const auto lati = [&vista](const TScenaVista& s) {
        TCanvasRealeRegistratore canvas;
        DisegnaPrimoPianoVista(canvas, vista, s);
        std::vector<ChiamataReale> linee;
        for (const ChiamataReale& k : canvas.ConPenna(ColoreBordo))
            if (k.tipo == Tipo::Linea)
                linee.push_back(k);
        return linee;
    };

    TCanvasRealeRegistratore statico;
    DisegnaStaticoVista(statico, vista, false, {}, false);
    for (const ChiamataReale& k : statico.DiTipo(Tipo::Rettangolo))
        EXPECT_NE(k.penna, ColoreBordo) << "the still part must leave the moving box out";
    // In the box's frame the box is the still part's, not the foreground's.
    EXPECT_TRUE(lati(scena).empty());

    const TScenaVista centro = ScenaNelCentroDiMassa(scena, 100, -150);
    EXPECT_EQ(centro.ScatolaX, 100);
    EXPECT_EQ(centro.ScatolaY, -150);
    const auto spostata = lati(centro);
    ASSERT_EQ(spostata.size(), 2u);
    const double mezzo = SpessoreBordo / 2;
    // The left side at world x = -250 + 100 + 1, from the picture's top to
    // the box's bottom, now 200 - 150.
    EXPECT_DOUBLE_EQ(spostata[0].a, vista.X(-250 + 100 + mezzo));
    EXPECT_DOUBLE_EQ(spostata[0].b, vista.Y(-200));
    EXPECT_DOUBLE_EQ(spostata[0].d, vista.Y(200 - 150));
    // The bottom side from the box's left to the picture's right.
    EXPECT_DOUBLE_EQ(spostata[1].b, vista.Y(200 - 150 - mezzo));
    EXPECT_DOUBLE_EQ(spostata[1].a, vista.X(-150));
    EXPECT_DOUBLE_EQ(spostata[1].c, vista.X(250));

    // Lower down, the left side would cross the scale bar: it stops above it.
    const auto sullaScala = lati(ScenaNelCentroDiMassa(scena, 100, -30));
    ASSERT_FALSE(sullaScala.empty());
    EXPECT_DOUBLE_EQ(sullaScala[0].d, RiquadroScala(vista).Alto);

    // The readout in the top-right corner: the right side of a box moved
    // left runs down past it, not through it.
    TOsservazione o;
    TScenaVista conPannello = scena;
    conPannello.Pannello = &o;
    conPannello.PostoPannello.Posto = TPostoPannello::AltoDestra;
    const TScenaVista sinistra = ScenaNelCentroDiMassa(conPannello, -60, 0);
    const TRiquadro pannello =
        RiquadroPannelloValori(vista, RigheValori(o, true), conPannello.PostoPannello);
    const auto intorno = lati(sinistra);
    bool sotto = false;
    for (const ChiamataReale& k : intorno) {
        if (k.a != k.c || k.a < pannello.Sinistra || k.a > pannello.Destra)
            continue;
        EXPECT_TRUE(k.d <= pannello.Alto || k.b >= pannello.Basso) << k.b << ".." << k.d;
        sotto = sotto || k.b >= pannello.Basso;
    }
    EXPECT_TRUE(sotto) << "the right side should go on below the readout";
}

// The arrows are relative, the centre of mass's own velocity vanishes, the
// positions are drawn from the centre of mass, and the picture says which
// frame it is in; the fingerprint tells the frames apart.
TEST(SistemaCentroMassa, ArrowsAreRelativeAndThePictureSaysSo)
{
    const TVista vista(500, 400, 1);
    TScenaVista scena;
    scena.Corpo1 = {-100, 0, 20, 80, 0, 0, 0};
    scena.Corpo2 = {100, 0, 20, 0, 0, 0, 0};
    scena.CmX = 0;
    scena.CmY = 0;
    scena.CmVx = 40;
    scena.Guide = true;
    const TScenaVista centro = ScenaNelCentroDiMassa(scena, 0, 0);
    EXPECT_EQ(centro.Corpo1.Vx, 40);
    EXPECT_EQ(centro.Corpo2.Vx, -40);
    EXPECT_EQ(centro.CmVx, 0);
    EXPECT_NE(ImprontaScena(centro), ImprontaScena(scena));

    TCanvasRealeRegistratore canvas;
    DisegnaPrimoPianoVista(canvas, vista, centro);
    const auto testi = canvas.DiTipo(Tipo::Testo);
    EXPECT_TRUE(std::any_of(testi.begin(), testi.end(),
                            [](const ChiamataReale& k) { return k.testo.find("Sistema del centro di massa") == 0; }));
    // The dotted position arrow of body 1 runs from the centre of mass.
    const ChiamataReale* posizione = nullptr;
    for (const ChiamataReale& k : canvas.Chiamate())
        if (k.tipo == Tipo::Linea && k.penna == ColoreOggetto1 && k.tratto == TTratto::Punteggiato)
            posizione = &k;
    ASSERT_NE(posizione, nullptr);
    EXPECT_DOUBLE_EQ(posizione->a, vista.X(0));

    TScenaVista spostata = scena;
    spostata.CmX = 30;
    const TScenaVista altrove = ScenaNelCentroDiMassa(spostata, 0, 0);
    EXPECT_EQ(altrove.Corpo1.X, -130);
    EXPECT_NE(ImprontaScena(altrove), ImprontaScena(centro));
}

// The trails in the frame: each body's point less the centre of mass's of
// the same tick, plus the held point; the centre of mass leaves no path.
TEST(SistemaCentroMassa, TrailsAreRelativeToTheCentreOfMassOfTheSameTick)
{
    TScie scie;
    for (int i = 0; i < 5; ++i) {
        TOsservazione o;
        o.Tempo = 0.1 * i;
        o.Corpo1.X = 10.0 * i;
        o.Corpo1.Y = -3.0 * i;
        o.Corpo2.X = 100 - 5.0 * i;
        o.Corpo2.Y = 7;
        o.CmX = 2.0 * i;
        o.CmY = 1;
        scie.Osservazione(o);
    }
    TScie nelCentro;
    ScieNelCentroDiMassa(scie, 50, 60, nelCentro);
    ASSERT_EQ(nelCentro.Corpo1().Punti().size(), 5u);
    ASSERT_EQ(nelCentro.Corpo2().Punti().size(), 5u);
    EXPECT_TRUE(nelCentro.CentroDiMassa().Punti().empty());
    for (std::size_t i = 0; i < 5; ++i) {
        const double k = static_cast<double>(i);
        EXPECT_DOUBLE_EQ(nelCentro.Corpo1().Punti()[i].X, 50 + 10 * k - 2 * k);
        EXPECT_DOUBLE_EQ(nelCentro.Corpo1().Punti()[i].Y, 60 - 3 * k - 1);
        EXPECT_DOUBLE_EQ(nelCentro.Corpo2().Punti()[i].X, 50 + 100 - 5 * k - 2 * k);
        EXPECT_DOUBLE_EQ(nelCentro.Corpo2().Punti()[i].Tempo, 0.1 * k);
    }
    // Refilled, not added to.
    const unsigned long prima = nelCentro.Versione();
    ScieNelCentroDiMassa(scie, 50, 60, nelCentro);
    EXPECT_EQ(nelCentro.Corpo1().Punti().size(), 5u);
    EXPECT_NE(nelCentro.Versione(), prima);
}

// One observation in the frame, as the readout shows it, against the sums
// worked out by hand: named cases of masses and velocities.
struct CasoOsservazione {
    const char* nome;
    double m1, m2;
    double v1, angolo1, v2, angolo2; // px/s, degrees
    double a1, angoloA1, a2, angoloA2;
};

class OsservazioneNelCentro : public ::testing::TestWithParam<CasoOsservazione> {};

TEST_P(OsservazioneNelCentro, RelativeValuesWithMomentaSummingToZero)
{
    const CasoOsservazione& c = GetParam();
    TOsservazione o;
    o.Tempo = 1.5;
    o.Tick = 15;
    o.Corpo1 = {-40, 10, c.v1, c.angolo1, c.a1, c.angoloA1};
    o.Corpo2 = {60, -20, c.v2, c.angolo2, c.a2, c.angoloA2};
    const double m = c.m1 + c.m2;
    o.CmX = (c.m1 * -40 + c.m2 * 60) / m;
    o.CmY = (c.m1 * 10 + c.m2 * -20) / m;
    o.EnergiaMolla = 123;
    const TComponenti v1 = ComponentiPolari(c.v1, c.angolo1);
    const TComponenti v2 = ComponentiPolari(c.v2, c.angolo2);
    const TComponenti a1 = ComponentiPolari(c.a1, c.angoloA1);
    const TComponenti a2 = ComponentiPolari(c.a2, c.angoloA2);
    const double vcmX = (c.m1 * v1.X + c.m2 * v2.X) / m;
    const double vcmY = (c.m1 * v1.Y + c.m2 * v2.Y) / m;
    const double ek = 0.5 * c.m1 * (v1.X * v1.X + v1.Y * v1.Y) + 0.5 * c.m2 * (v2.X * v2.X + v2.Y * v2.Y);

    const TOsservazione r = OsservazioneNelCentroDiMassa(o, c.m1, c.m2, 5, 6);
    EXPECT_EQ(r.Tick, 15u);
    EXPECT_EQ(r.CmX, 5);
    EXPECT_EQ(r.CmY, 6);
    EXPECT_NEAR(r.Corpo1.X, -40 - o.CmX + 5, 1e-12);
    EXPECT_NEAR(r.Corpo2.Y, -20 - o.CmY + 6, 1e-12);
    EXPECT_EQ(r.VelocitaCm, 0);

    const TComponenti r1 = ComponentiPolari(r.Corpo1.Velocita, r.Corpo1.AngoloVelocita);
    const TComponenti r2 = ComponentiPolari(r.Corpo2.Velocita, r.Corpo2.AngoloVelocita);
    EXPECT_NEAR(r1.X, v1.X - vcmX, 1e-9);
    EXPECT_NEAR(r1.Y, v1.Y - vcmY, 1e-9);
    EXPECT_NEAR(r2.X, v2.X - vcmX, 1e-9);
    EXPECT_NEAR(r2.Y, v2.Y - vcmY, 1e-9);
    EXPECT_GE(r.Corpo1.Velocita, 0);
    EXPECT_GE(r.Corpo1.AngoloVelocita, 0);
    EXPECT_LT(r.Corpo1.AngoloVelocita, 360);

    const TComponenti ra1 = ComponentiPolari(r.Corpo1.Accelerazione, r.Corpo1.AngoloAccelerazione);
    const TComponenti ra2 = ComponentiPolari(r.Corpo2.Accelerazione, r.Corpo2.AngoloAccelerazione);
    EXPECT_NEAR(ra1.X, a1.X - (c.m1 * a1.X + c.m2 * a2.X) / m, 1e-9);
    EXPECT_NEAR(ra2.Y, a2.Y - (c.m1 * a1.Y + c.m2 * a2.Y) / m, 1e-9);

    // Equal and opposite momenta: their sum is zero, exactly.
    EXPECT_NEAR(r.Corpo1.QuantitaMotoX, c.m1 * (v1.X - vcmX), 1e-9 * c.m1 * 1000);
    EXPECT_EQ(r.Corpo1.QuantitaMotoX, -r.Corpo2.QuantitaMotoX);
    EXPECT_EQ(r.Corpo1.QuantitaMotoY, -r.Corpo2.QuantitaMotoY);
    EXPECT_EQ(r.QuantitaMotoX, 0);
    EXPECT_EQ(r.QuantitaMotoY, 0);
    EXPECT_EQ(r.QuantitaMoto, 0);

    // König: the box's kinetic energy less that of the whole mass moving
    // with the centre of mass.
    const double relativa = ek - 0.5 * m * (vcmX * vcmX + vcmY * vcmY);
    EXPECT_NEAR(r.EnergiaCinetica, relativa, 1e-9 * std::max(1.0, ek));
    EXPECT_NEAR(r.Corpo1.EnergiaCinetica + r.Corpo2.EnergiaCinetica, r.EnergiaCinetica, 1e-9 * std::max(1.0, ek));
    EXPECT_EQ(r.EnergiaMolla, 123);
    EXPECT_NEAR(r.EnergiaMeccanica, r.EnergiaCinetica + 123, 1e-9 * std::max(1.0, ek));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, OsservazioneNelCentro,
    ::testing::Values(CasoOsservazione{"frontale_masse_uguali", 1, 1, 200, 0, 200, 180, 0, 0, 0, 0},
                      CasoOsservazione{"leggero_contro_pesante_fermo", 1, 10, 300, 0, 0, 0, 0, 0, 0, 0},
                      CasoOsservazione{"obliquo_con_attrito", 30, 70, 310, 17, 230, 203, 50, 90, 12, 23},
                      CasoOsservazione{"insieme_stessa_velocita", 2, 5, 150, 45, 150, 45, 9.81, 90, 9.81, 90},
                      CasoOsservazione{"velocita_segnata_negativa", 3, 4, -120, 30, 80, 300, 0, 0, 5, 180}),
    [](const ::testing::TestParamInfo<CasoOsservazione>& info) { return std::string(info.param.nome); });

// The readout says which frame it is in, under the time.
TEST(SistemaCentroMassa, TheReadoutSaysItsFrame)
{
    TOsservazione o;
    const auto scatola = RigheValori(o);
    const auto centro = RigheValori(o, true);
    ASSERT_EQ(centro.size(), scatola.size() + 1);
    EXPECT_EQ(centro[1].Testo, "Sistema del centro di massa");
    EXPECT_EQ(centro[1].Colore, ColoreCentroMassa);
    for (const TRigaValori& r : scatola)
        EXPECT_EQ(r.Testo.find("centro di massa"), std::string::npos);
}

} // namespace
