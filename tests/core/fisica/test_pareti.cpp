// Walls that give back only a share of the speed across them.

#include "../banco_sistema.h"

#include "core/fisica/function_vett.h"
#include "core/fisica/progetto.h"
#include "core/fisica/vettore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tarvelo {
namespace {

// The box is 500 × 400 px: a disc of radius 20 has its centre at most 180 px
// below the middle.
constexpr double Pavimento = AltezzaScatola / 2.0 - 20;
constexpr double Caduta = 500;   // px/s², straight down
constexpr double Partenza = 150; // px above the middle
constexpr double Dt = 0.01;      // s, one step

// A ball released at rest under a steady downward pull, with body 2 resting
// in a corner out of its way.
TValoriImpostazioni PallaCheCade(double pareti)
{
    TValoriImpostazioni v;
    v[TCampo::Raggio1] = 20;
    v[TCampo::IntPos1] = Partenza;
    v[TCampo::AngPos1] = 270;
    v[TCampo::IntAcc1] = Caduta;
    v[TCampo::AngAcc1] = 90;
    v[TCampo::Raggio2] = 10;
    v[TCampo::IntPos2] = 230;
    v[TCampo::AngPos2] = 0;
    v[TCampo::CoeffElastPareti] = pareti;
    return v;
}

// The height above the floor of each top of a bounce, read from the
// observation of every step: the first is the release height.
std::vector<double> Cime(prova::TBancoSistema& banco, int passi)
{
    std::vector<double> y;
    for (int p = 0; p < passi; ++p) {
        banco.sistema.Passo();
        y.push_back(banco.sistema.Osserva().Corpo1.Y);
    }
    std::vector<double> cime{Pavimento + Partenza};
    for (std::size_t i = 1; i + 1 < y.size(); ++i)
        if (y[i] <= y[i - 1] && y[i] < y[i + 1])
            cime.push_back(Pavimento - y[i]);
    return cime;
}

struct CasoRimbalzi {
    const char* nome;
    double pareti;
    std::size_t cime; // the bounces measured
};

class Rimbalzi : public ::testing::TestWithParam<CasoRimbalzi> {};

// Each bounce rises E² times as high as the one before. A step of the
// semi-implicit method ends a fall up to about v·dt/2 off the exact curve
// (v the speed at the floor) and the top is seen only at the steps, so each
// height is compared to E² times the last with a tolerance of v·dt, which is
// 6 px for the first fall of 330 px and shrinks with the bounces.
TEST_P(Rimbalzi, EachTopIsESquaredTimesTheLast)
{
    const CasoRimbalzi& c = GetParam();
    prova::TBancoSistema banco;
    banco.Avvia(PallaCheCade(c.pareti));
    const std::vector<double> cime = Cime(banco, 1500);
    ASSERT_GE(cime.size(), c.cime + 1);
    for (std::size_t k = 1; k <= c.cime; ++k) {
        const double attesa = c.pareti * c.pareti * cime[k - 1];
        const double tolleranza = std::sqrt(2 * Caduta * cime[k - 1]) * Dt;
        EXPECT_NEAR(cime[k], attesa, tolleranza) << "bounce " << k << ", after a top of " << cime[k - 1] << " px";
    }
    // The box stays whole: the ball never passes the floor.
    EXPECT_LE(banco.sistema.Osserva().Corpo1.Y, Pavimento);
}

INSTANTIATE_TEST_SUITE_P(Pareti, Rimbalzi,
                         ::testing::Values(CasoRimbalzi{"zero_point_eight", 0.8, 5},
                                           CasoRimbalzi{"half", 0.5, 3}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Walls that keep everything bounce back to the release height each time.
TEST(Pareti, ElasticWallsGiveTheReleaseHeightBack)
{
    prova::TBancoSistema banco;
    banco.Avvia(PallaCheCade(1));
    const std::vector<double> cime = Cime(banco, 1500);
    ASSERT_GE(cime.size(), 4u);
    for (std::size_t k = 1; k < cime.size(); ++k)
        EXPECT_NEAR(cime[k], cime[0], 6) << "bounce " << k;
}

// With E = 0 the ball that reaches the floor stays on it, at rest, however
// long the pull goes on.
TEST(Pareti, AWallOfZeroKeepsTheBallAtRestAgainstIt)
{
    prova::TBancoSistema banco;
    banco.Avvia(PallaCheCade(0));
    for (int p = 0; p < 20; ++p)
        banco.Periodo();
    for (int p = 0; p < 50; ++p) {
        banco.sistema.Passo();
        const TVettAniCtrls& palla = banco.corpo1;
        ASSERT_EQ(palla.Posizione()->Vertice()->Y(), Pavimento) << "step " << p;
        ASSERT_EQ(palla.Velocita()->Vertice()->Y(), 0.0) << "step " << p;
        ASSERT_TRUE(palla.Start());
    }
}

// A wall of zero stops only the motion across it: a disc that meets the
// right wall slantwise slides along it with its speed along the wall.
TEST(Pareti, AWallOfZeroLeavesTheMotionAlongIt)
{
    prova::TBancoSistema banco;
    TValoriImpostazioni v = PallaCheCade(0);
    v[TCampo::IntPos1] = 0;
    v[TCampo::IntAcc1] = 0;
    v[TCampo::IntVel1] = 200;
    v[TCampo::AngVel1] = 30;
    v[TCampo::IntPos2] = 180;
    v[TCampo::AngPos2] = 180;
    banco.Avvia(v);
    // 230 px to the wall at 173 px/s: the wall comes within 1.4 s.
    for (int p = 0; p < 14; ++p)
        banco.Periodo();
    const TVettAniCtrls& palla = banco.corpo1;
    EXPECT_EQ(palla.Posizione()->Vertice()->X(), LarghezzaScatola / 2.0 - 20);
    EXPECT_NEAR(palla.Velocita()->Vertice()->X(), 0, 1e-9);
    EXPECT_NEAR(palla.Velocita()->Vertice()->Y(), 100, 1e-9);
}

// A fast disc may meet both walls of an axis in one step: each bounce is
// taken with its share, and the disc ends inside the box.
TEST(Pareti, AStepAcrossTheBoxBouncesOnBothWallsAndEndsInside)
{
    prova::TBancoSistema banco;
    TValoriImpostazioni v = PallaCheCade(0.5);
    v[TCampo::IntPos1] = 0;
    v[TCampo::IntAcc1] = 0;
    v[TCampo::IntVel1] = 200000; // 2000 px a step, in a box of 460 px of room across
    v[TCampo::AngVel1] = 0;
    v[TCampo::IntPos2] = 180;
    v[TCampo::AngPos2] = 90;
    banco.Avvia(v);
    banco.sistema.Passo();
    const TVettAniCtrls& palla = banco.corpo1;
    const double limite = LarghezzaScatola / 2.0 - 20;
    // From 2000 px right: 1770 px past the right wall come back as 885 px,
    // which leave 425 past the left wall, brought back as 212.5 px.
    EXPECT_NEAR(palla.Posizione()->Vertice()->X(), -limite + 212.5, 1e-9);
    // The step reversed twice and halved twice, over the step's 0.01 s.
    EXPECT_NEAR(palla.Velocita()->Vertice()->X(), 50000, 1e-6);
    EXPECT_LE(std::fabs(palla.Posizione()->Vertice()->X()), limite);
}

struct TPareti : TOsservatoreSistema {
    bool AscoltaUrti() const override { return true; }
    void Osservazione(const TOsservazione&) override {}
    void Urto(const TEventoUrto& e) override { eventi.push_back(e); }
    std::vector<TEventoUrto> eventi;
};

// Who listens to the walls hears each bounce with the velocity the ball ends
// the step with, its speed across the floor E times the one it came with
// (up to the pull of one step, 5 px/s): the kinetic energy lost is there.
TEST(Pareti, AListenerHearsEachBounceWithTheSpeedItLeavesWith)
{
    prova::TBancoSistema banco;
    TPareti ascolto;
    banco.sistema.Iscrivi(&ascolto);
    banco.Avvia(PallaCheCade(0.5));
    while (ascolto.eventi.size() < 3 && banco.sistema.Passi() < 3000) {
        const std::size_t prima = ascolto.eventi.size();
        banco.sistema.Passo();
        if (ascolto.eventi.size() == prima)
            continue;
        const TEventoUrto& e = ascolto.eventi.back();
        ASSERT_EQ(e.Tipo, TEventoUrto::TTipo::Parete);
        ASSERT_EQ(e.Oggetto, 1);
        EXPECT_EQ(e.Dopo[0][0], banco.corpo1.Velocita()->Vertice()->X());
        EXPECT_EQ(e.Dopo[0][1], banco.corpo1.Velocita()->Vertice()->Y());
        EXPECT_GT(e.Prima[0][1], 0) << "falling";
        EXPECT_NEAR(e.Dopo[0][1], -0.5 * e.Prima[0][1], Caduta * Dt) << "bounce " << ascolto.eventi.size();
    }
    EXPECT_EQ(ascolto.eventi.size(), 3u);
    banco.sistema.Disiscrivi(&ascolto);
}

// The walls' coefficient is part of the state that going back restores.
TEST(Pareti, ASnapshotKeepsTheWallsCoefficient)
{
    prova::TBancoSistema banco;
    banco.Avvia(PallaCheCade(0.6));
    for (int p = 0; p < 3; ++p)
        banco.Periodo();
    const TIstantanea istantanea = banco.sistema.Istantanea();
    prova::TBancoSistema altro;
    altro.Avvia(TValoriImpostazioni());
    ASSERT_EQ(altro.corpo1.CoeffElasticoPareti(), 1);
    altro.sistema.Ripristina(istantanea);
    EXPECT_EQ(altro.corpo1.CoeffElasticoPareti(), 0.6);
    EXPECT_EQ(altro.corpo2.CoeffElasticoPareti(), 0.6);
    for (int p = 0; p < 100; ++p) {
        const TOsservazione a = banco.Periodo();
        const TOsservazione b = altro.Periodo();
        ASSERT_EQ(a.Corpo1.Y, b.Corpo1.Y) << "display tick " << p;
    }
}

// One component reversed and scaled, the other as it was.
TEST(Pareti, OneComponentReversedAndScaled)
{
    struct Caso {
        TPolare v;
        bool suY;
        double k;
        double x, y;
    };
    const Caso casi[] = {
        {{10, 90}, true, 0.5, 0, -5},   // straight down, back up at half the speed
        {{10, 0}, false, 0.8, -8, 0},   // right, back left
        {{10, 0}, true, 0.5, 10, 0},    // no y to reverse
        {{2, 45}, false, 0, 0, std::sqrt(2.0)},
        {{5, 323.13010235415598}, true, 1, 4, 3},
    };
    for (const Caso& c : casi) {
        TVettore r;
        r.AssegnaPolare(TFunctionVett::ComponenteRibaltata(c.v, c.suY, c.k));
        EXPECT_NEAR(r.Vertice()->X(), c.x, 1e-12) << c.v.intensita << " at " << c.v.angolo;
        EXPECT_NEAR(r.Vertice()->Y(), c.y, 1e-12) << c.v.intensita << " at " << c.v.angolo;
        EXPECT_GE(r.Intensita(), 0);
        EXPECT_GE(r.Angolo(), 0);
        EXPECT_LT(r.Angolo(), 360);
    }
}

} // namespace
} // namespace tarvelo
