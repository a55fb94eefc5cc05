// The momentum diagram: the arrows head to tail on one scale, the scale a
// run keeps, and the faint diagram from before the last contact.
#include "banco_sistema.h"
#include "canvas_reale_registratore.h"

#include "core/disegno/diagramma_quantita.h"
#include "core/disegno/scena.h"
#include "core/disegno/scena_vista.h"
#include "core/fisica/evento_urto.h"
#include "core/fisica/osservazione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

using Tipo = ChiamataReale::Tipo;

struct TFrecciaDisegnata {
    double X1, Y1, X2, Y2;
    double Opacita;
    double Lunghezza() const { return std::hypot(X2 - X1, Y2 - Y1); }
};

// Each arrow of a colour: its shaft is the first line, the two barbs follow
// from its tip.
std::vector<TFrecciaDisegnata> Frecce(const TCanvasRealeRegistratore& c, TColor colore)
{
    std::vector<TFrecciaDisegnata> frecce;
    const std::vector<ChiamataReale> linee = c.ConPenna(colore);
    for (std::size_t i = 0; i < linee.size(); ++i) {
        const ChiamataReale& l = linee[i];
        if (l.tipo != Tipo::Linea)
            continue;
        frecce.push_back({l.a, l.b, l.c, l.d, l.opacitaPenna});
        i += 2;
    }
    return frecce;
}

bool HaTesto(const TCanvasRealeRegistratore& c, const std::string& testo)
{
    const auto testi = c.DiTipo(Tipo::Testo);
    return std::any_of(testi.begin(), testi.end(), [&](const ChiamataReale& k) { return k.testo == testo; });
}

constexpr double Larghezza = 400;
constexpr double Altezza = 360;

TDiagrammaQuantita Obliquo()
{
    TDiagrammaQuantita d;
    d.Ora = {300, -100, 50, 200};
    d.Scala = 800;
    return d;
}

TEST(DiagrammaQuantita, DrawsThePairHeadToTailAndTheSumFromTheSameOrigin)
{
    TCanvasRealeRegistratore c;
    DisegnaDiagrammaQuantita(c, Larghezza, Altezza, 1, Obliquo());
    const auto p1 = Frecce(c, ColoreOggetto1);
    const auto p2 = Frecce(c, ColoreOggetto2);
    const auto p = Frecce(c, ColoreCentroMassa);
    ASSERT_EQ(p1.size(), 1u);
    ASSERT_EQ(p2.size(), 1u);
    ASSERT_EQ(p.size(), 1u);
    // p₂ starts where p₁ ends; p starts where p₁ does and ends where p₂ does.
    EXPECT_DOUBLE_EQ(p2[0].X1, p1[0].X2);
    EXPECT_DOUBLE_EQ(p2[0].Y1, p1[0].Y2);
    EXPECT_DOUBLE_EQ(p[0].X1, p1[0].X1);
    EXPECT_DOUBLE_EQ(p[0].Y1, p1[0].Y1);
    EXPECT_NEAR(p[0].X2, p2[0].X2, 1e-9);
    EXPECT_NEAR(p[0].Y2, p2[0].Y2, 1e-9);
    // One scale, y downward as on the picture.
    const double k = p1[0].Lunghezza() / std::hypot(300, -100);
    EXPECT_NEAR(p2[0].Lunghezza() / std::hypot(50, 200), k, 1e-9);
    EXPECT_NEAR((p1[0].X2 - p1[0].X1) / k, 300, 1e-9);
    EXPECT_NEAR((p1[0].Y2 - p1[0].Y1) / k, -100, 1e-9);
    // The magnitudes, as the language in force writes them.
    EXPECT_TRUE(HaTesto(c, "p₁ = 316"));
    EXPECT_TRUE(HaTesto(c, "p = 364")); // |(350, 100)|
    // Only the current diagram before any contact.
    EXPECT_FALSE(HaTesto(c, "prima"));
    EXPECT_FALSE(HaTesto(c, "dopo"));
}

TEST(DiagrammaQuantita, TheScaleFitsTheLongestPairInTheCircleAndTheBarReadsOnIt)
{
    TDiagrammaQuantita d = Obliquo();
    TCanvasRealeRegistratore uno;
    DisegnaDiagrammaQuantita(uno, Larghezza, Altezza, 1, d);
    d.Scala *= 2;
    TCanvasRealeRegistratore doppio;
    DisegnaDiagrammaQuantita(doppio, Larghezza, Altezza, 1, d);
    // Twice the scale, half the arrows.
    EXPECT_NEAR(Frecce(doppio, ColoreOggetto1)[0].Lunghezza() * 2, Frecce(uno, ColoreOggetto1)[0].Lunghezza(), 1e-9);

    // The circle's radius stands for the scale; the bar below is a round
    // length on the same scale, labelled with it.
    const auto cerchi = uno.DiTipo(Tipo::Ellisse);
    const auto cerchio = std::max_element(cerchi.begin(), cerchi.end(),
                                          [](const ChiamataReale& a, const ChiamataReale& b) { return a.c < b.c; });
    const double k = cerchio->c / 800;
    EXPECT_NEAR(Frecce(uno, ColoreOggetto1)[0].Lunghezza(), k * std::hypot(300, -100), 1e-9);
    EXPECT_TRUE(HaTesto(uno, "200")); // ValoreTondo(400)
    const auto linee = uno.ConPenna(ColoreNote);
    const bool barra = std::any_of(linee.begin(), linee.end(), [&](const ChiamataReale& l) {
        return l.tipo == Tipo::Linea && l.b == l.d && std::abs(std::abs(l.c - l.a) - 200 * k) < 1e-9;
    });
    EXPECT_TRUE(barra);
}

TEST(DiagrammaQuantita, AfterAContactThePrimaDiagramStandsFaintBesideTheDopoWithTheSameSum)
{
    TDiagrammaQuantita d;
    d.Prima = TQuantitaCoppia{400, 0, -100, 0};
    d.Ora = {-100, 50, 400, -50};
    d.Scala = 600;
    TCanvasRealeRegistratore c;
    DisegnaDiagrammaQuantita(c, Larghezza, Altezza, 1, d);
    EXPECT_TRUE(HaTesto(c, "prima"));
    EXPECT_TRUE(HaTesto(c, "dopo"));
    const auto somme = Frecce(c, ColoreCentroMassa);
    ASSERT_EQ(somme.size(), 2u);
    const TFrecciaDisegnata& prima = somme[0];
    const TFrecciaDisegnata& dopo = somme[1];
    EXPECT_DOUBLE_EQ(prima.Opacita, OpacitaPrima);
    EXPECT_DOUBLE_EQ(dopo.Opacita, 1.0);
    // Side by side, prima on the left; p is the same arrow in both.
    EXPECT_LT(prima.X1, Larghezza / 2);
    EXPECT_GT(dopo.X1, Larghezza / 2);
    EXPECT_NEAR(prima.X2 - prima.X1, dopo.X2 - dopo.X1, 1e-9);
    EXPECT_NEAR(prima.Y2 - prima.Y1, dopo.Y2 - dopo.Y1, 1e-9);
    for (TColor colore : {ColoreOggetto1, ColoreOggetto2})
        for (const TFrecciaDisegnata& f : Frecce(c, colore))
            EXPECT_EQ(f.Opacita == OpacitaPrima, f.X1 < Larghezza / 2 && f.X2 < Larghezza / 2);
}

TEST(DiagrammaQuantita, APanelTooSmallOrAScaleOfNothingDrawsNoArrow)
{
    for (double scala : {0.0, std::numeric_limits<double>::quiet_NaN()}) {
        TDiagrammaQuantita d = Obliquo();
        d.Scala = scala;
        TCanvasRealeRegistratore c;
        DisegnaDiagrammaQuantita(c, Larghezza, Altezza, 1, d);
        EXPECT_TRUE(Frecce(c, ColoreOggetto1).empty()) << scala;
    }
    TCanvasRealeRegistratore piccolo;
    DisegnaDiagrammaQuantita(piccolo, 20, 20, 1, Obliquo());
    EXPECT_TRUE(Frecce(piccolo, ColoreOggetto1).empty());
}

TEST(DiagrammaQuantita, ThePrimaMomentaAreTheContactsVelocitiesTimesTheMasses)
{
    TEventoUrto urto;
    urto.Prima[0][0] = 10;
    urto.Prima[0][1] = -2;
    urto.Prima[1][0] = -4;
    urto.Prima[1][1] = 3;
    urto.Dopo[0][0] = 999;
    const TQuantitaCoppia p = QuantitaMotoPrima(urto, 3, 5);
    EXPECT_EQ(p.P1x, 30);
    EXPECT_EQ(p.P1y, -6);
    EXPECT_EQ(p.P2x, -20);
    EXPECT_EQ(p.P2y, 15);
    EXPECT_EQ(p.Px(), 10);
    EXPECT_EQ(p.Py(), 9);
}

TEST(ScalaQuantitaMoto, BoundsEveryPairOfAnElasticRunWithASpringAndWalls)
{
    prova::TBancoSistema banco;
    TValoriImpostazioni v = prova::CorsaMovimentata();
    // No energy gained or lost: the bound must hold to the end.
    v[TCampo::IntAcc1] = 0;
    v[TCampo::AccVerso1] = 0;
    v[TCampo::AttVisc2] = 0;
    v[TCampo::CoeffElast1] = 1;
    banco.Avvia(v);
    const TOsservazione iniziale = banco.sistema.Osserva();
    const double scala = ScalaQuantitaMoto(iniziale, 30, 70);
    ASSERT_GT(scala, 0);
    double massimo = 0;
    for (int i = 0; i < 600; ++i) {
        const TQuantitaCoppia p = QuantitaMotoOsservata(banco.Periodo());
        massimo = std::max(massimo, std::hypot(p.P1x, p.P1y) + std::hypot(p.P2x, p.P2y));
    }
    EXPECT_LE(massimo, scala * (1 + 1e-6));
    // And not so loose that the arrows shrink to nothing.
    EXPECT_GT(massimo, scala / 2);
}

TEST(ScalaQuantitaMoto, ComesFromTheEnergyOrThePairWhicheverIsLarger)
{
    const struct {
        const char* nome;
        double energia, p1, p2, m1, m2, attesa;
    } casi[] = {
        // All the energy in the pair, split the way that makes it longest.
        {"energy", 100, 0, 0, 2, 2, std::sqrt(800.0)},
        {"spring-only", 50, 0, 0, 1, 4, 10 * std::sqrt(5.0)},
        {"pair-beyond-energy", 0, 3, 4, 1, 1, 7},
        {"nothing-moves", 0, 0, 0, 1, 1, 0},
        {"infinite", std::numeric_limits<double>::infinity(), 0, 0, 1, 1, 0},
    };
    for (const auto& caso : casi) {
        TOsservazione o;
        o.EnergiaMeccanica = caso.energia;
        o.Corpo1.QuantitaMotoX = caso.p1;
        o.Corpo2.QuantitaMotoY = caso.p2;
        EXPECT_DOUBLE_EQ(ScalaQuantitaMoto(o, caso.m1, caso.m2), caso.attesa) << caso.nome;
    }
}

TEST(ScalaQuantitaMoto, GrowsOnlyInDoublingsAndRoundsItsBar)
{
    const struct {
        const char* nome;
        double scala, valore, attesa;
    } crescite[] = {
        {"fits", 100, 80, 100},         {"just-fits", 100, 100, 100}, {"one-doubling", 100, 150, 200},
        {"three-doublings", 100, 750, 800}, {"from-nothing", 0, 37, 37}, {"nan-value", 100, NAN, 100},
    };
    for (const auto& c : crescite)
        EXPECT_DOUBLE_EQ(ScalaCresciuta(c.scala, c.valore), c.attesa) << c.nome;

    const struct {
        double massimo, attesa;
    } tondi[] = {{400, 200}, {999, 500}, {100, 100}, {0.3, 0.2}, {7, 5}, {0, 0}};
    for (const auto& t : tondi)
        EXPECT_DOUBLE_EQ(ValoreTondo(t.massimo), t.attesa) << t.massimo;
}

} // namespace
