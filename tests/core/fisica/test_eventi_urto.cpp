// The walls and contacts that a system's steps tell their listeners.

#include "../banco_sistema.h"

#include "core/fisica/vettore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tarvelo {
namespace {

struct TRaccolta : TOsservatoreSistema {
    bool AscoltaUrti() const override { return true; }
    void Osservazione(const TOsservazione&) override {}
    void Urto(const TEventoUrto& e) override { eventi.push_back(e); }
    std::vector<TEventoUrto> eventi;
};

TValoriImpostazioni Frontale()
{
    TValoriImpostazioni v;
    v[TCampo::Massa1] = 20;
    v[TCampo::Massa2] = 60;
    v[TCampo::Raggio1] = 30;
    v[TCampo::Raggio2] = 30;
    v[TCampo::IntPos1] = 150;
    v[TCampo::AngPos1] = 180;
    v[TCampo::IntPos2] = 150;
    v[TCampo::AngPos2] = 0;
    v[TCampo::IntVel1] = 200;
    v[TCampo::AngVel1] = 0;
    v[TCampo::IntVel2] = 100;
    v[TCampo::AngVel2] = 180;
    v[TCampo::CoeffElast1] = 1;
    v[TCampo::CoeffElast2] = 1;
    return v;
}

double Px(const double (&v)[2][2], double m1, double m2, int asse) { return m1 * v[0][asse] + m2 * v[1][asse]; }
double Ek(const double (&v)[2][2], double m1, double m2)
{
    return 0.5 * m1 * (v[0][0] * v[0][0] + v[0][1] * v[0][1]) + 0.5 * m2 * (v[1][0] * v[1][0] + v[1][1] * v[1][1]);
}

TEST(EventiUrto, UnUrtoFrontaleElasticoConservaQuantitaDiMotoEdEnergia)
{
    prova::TBancoSistema banco;
    TRaccolta raccolta;
    banco.sistema.Iscrivi(&raccolta);
    banco.Avvia(Frontale());
    for (int i = 0; i < 20 && raccolta.eventi.empty(); ++i)
        banco.Periodo();
    ASSERT_FALSE(raccolta.eventi.empty());
    const TEventoUrto& e = raccolta.eventi.front();
    EXPECT_EQ(e.Tipo, TEventoUrto::TTipo::Urto);
    // The discs close 300 px a second over a gap of 240 px: the contact comes
    // in the step that would carry them into each other, 0.8 s in.
    EXPECT_NEAR(static_cast<double>(e.Passo), 80, 1);
    EXPECT_LE(e.Passo, banco.sistema.Passi());
    EXPECT_NEAR(e.Prima[0][0], 200, 1e-9);
    EXPECT_NEAR(e.Prima[1][0], -100, 1e-9);
    for (int asse = 0; asse < 2; ++asse)
        EXPECT_NEAR(Px(e.Dopo, 20, 60, asse), Px(e.Prima, 20, 60, asse), 1e-9 * 20 * 200);
    EXPECT_NEAR(Ek(e.Dopo, 20, 60), Ek(e.Prima, 20, 60), 1e-9 * Ek(e.Prima, 20, 60));
    // One dimension, elastic: the relative velocity reverses.
    EXPECT_NEAR(e.Dopo[1][0] - e.Dopo[0][0], -(e.Prima[1][0] - e.Prima[0][0]), 1e-9);
    banco.sistema.Disiscrivi(&raccolta);
}

TEST(EventiUrto, UnaPareteRiflettePrimaDellUrtoENeDaLaVelocitaLibera)
{
    prova::TBancoSistema banco;
    TRaccolta raccolta;
    banco.sistema.Iscrivi(&raccolta);
    TValoriImpostazioni v;
    v[TCampo::Raggio1] = 20;
    v[TCampo::IntPos1] = 100;
    v[TCampo::AngPos1] = 0;
    v[TCampo::IntVel1] = 300;
    v[TCampo::AngVel1] = 30;
    v[TCampo::IntPos2] = 150;
    v[TCampo::AngPos2] = 180;
    banco.Avvia(v);
    for (int i = 0; i < 100 && raccolta.eventi.empty(); ++i)
        banco.sistema.Passo();
    ASSERT_FALSE(raccolta.eventi.empty());
    const TEventoUrto& e = raccolta.eventi.front();
    EXPECT_EQ(e.Tipo, TEventoUrto::TTipo::Parete);
    EXPECT_EQ(e.Oggetto, 1);
    // The right wall: x turns, y stays; body 2, at rest, is the same on both sides.
    EXPECT_GT(e.Prima[0][0], 0);
    EXPECT_NEAR(e.Dopo[0][0], -e.Prima[0][0], 1e-9);
    EXPECT_NEAR(e.Dopo[0][1], e.Prima[0][1], 1e-9);
    EXPECT_EQ(e.Prima[1][0], e.Dopo[1][0]);
    EXPECT_EQ(e.Prima[1][1], e.Dopo[1][1]);
    // Told as the step ends, numbered as the steps are counted; the body's
    // velocity at the end of it is the "dopo".
    EXPECT_EQ(e.Passo, banco.sistema.Passi());
    EXPECT_EQ(banco.corpo1.Velocita()->Vertice()->X(), e.Dopo[0][0]);
    EXPECT_EQ(banco.corpo1.Velocita()->Vertice()->Y(), e.Dopo[0][1]);
    banco.sistema.Disiscrivi(&raccolta);
}

// Two discs that stick together and stop against a wall touch it at every
// step from then on: no wall is told that turned nothing.
TEST(EventiUrto, UnDiscoFermoControLaPareteNonLaIncontraAncora)
{
    prova::TBancoSistema banco;
    TRaccolta raccolta;
    banco.sistema.Iscrivi(&raccolta);
    TValoriImpostazioni v = Frontale();
    v[TCampo::Massa1] = 50;
    v[TCampo::Massa2] = 50;
    v[TCampo::IntPos2] = 50;
    v[TCampo::IntVel1] = 150;
    v[TCampo::IntVel2] = 0;
    v[TCampo::CoeffElast1] = 0;
    v[TCampo::CoeffElast2] = 0;
    banco.Avvia(v);
    for (int i = 0; i < 100; ++i)
        banco.Periodo();
    banco.sistema.Disiscrivi(&raccolta);
    // The contact that joins them, the wall that stops the front one, the
    // contact that stops the other; then nothing for the seven seconds at rest.
    ASSERT_EQ(raccolta.eventi.size(), 3u);
    EXPECT_EQ(raccolta.eventi[1].Tipo, TEventoUrto::TTipo::Parete);
    EXPECT_LT(raccolta.eventi.back().Passo, 400u);
    EXPECT_EQ(banco.corpo1.Velocita()->Intensita(), 0);
    EXPECT_EQ(banco.corpo2.Velocita()->Intensita(), 0);
}

// Listening reads the run and never changes it; without a listener the bodies
// have none, and the steps work nothing out for one.
TEST(EventiUrto, AscoltareNonCambiaLaCorsa)
{
    prova::TBancoSistema muto;
    prova::TBancoSistema ascoltato;
    TRaccolta raccolta;
    ascoltato.sistema.Iscrivi(&raccolta);
    EXPECT_EQ(muto.corpo1.AscoltoUrti(), nullptr);
    EXPECT_NE(ascoltato.corpo1.AscoltoUrti(), nullptr);
    muto.Avvia(prova::CorsaMovimentata());
    ascoltato.Avvia(prova::CorsaMovimentata());
    for (int i = 0; i < 600; ++i) {
        const TOsservazione a = muto.Periodo();
        const TOsservazione b = ascoltato.Periodo();
        ASSERT_EQ(a.Corpo1.X, b.Corpo1.X) << i;
        ASSERT_EQ(a.Corpo2.Velocita, b.Corpo2.Velocita) << i;
        ASSERT_EQ(a.Corpo2.AngoloVelocita, b.Corpo2.AngoloVelocita) << i;
    }
    EXPECT_FALSE(raccolta.eventi.empty());
    bool urti = false;
    unsigned long long ultimo = 0;
    for (const TEventoUrto& e : raccolta.eventi) {
        EXPECT_GE(e.Passo, ultimo);
        ultimo = e.Passo;
        urti = urti || e.Tipo == TEventoUrto::TTipo::Urto;
    }
    EXPECT_TRUE(urti);
    ascoltato.sistema.Disiscrivi(&raccolta);
    EXPECT_EQ(ascoltato.corpo1.AscoltoUrti(), nullptr);
    EXPECT_EQ(ascoltato.corpo2.AscoltoUrti(), nullptr);
}

} // namespace
} // namespace tarvelo
