#include "aiuti.h"

#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cfloat>
#include <cmath>

using namespace tarvelo;
using namespace tarvelo::prova;

namespace {

struct Punto {
    double x;
    double y;
};

// Sets a vector from its components (tail at the origin).
void ScriviComponenti(TVettore& v, Punto p)
{
    const TRealPoint punta(p.x, p.y);
    v.SetVertice(&punta);
}

Punto Componenti(const TVettore& v)
{
    return {v.Vertice()->X(), v.Vertice()->Y()};
}

// The body whose Evolution found the contact, and its partner; radii 30.
class Urto : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An elastic pair: the restitution is the mean of the two coefficients.
        for (TVettAniCtrls* c : {&corpo, &partner}) {
            PreparaCorpo(*c);
            c->SetCoeffElastico(1);
        }
        corpo.SetControlledVettAni(&partner);
        partner.SetControlledVettAni(&corpo);
    }

    void Disponi(double massaCorpo, Punto posCorpo, Punto velCorpo, double massaPartner, Punto posPartner,
                 Punto velPartner)
    {
        corpo.SetMassa(massaCorpo);
        partner.SetMassa(massaPartner);
        ScriviComponenti(*corpo.Posizione(), posCorpo);
        ScriviComponenti(*corpo.Velocita(), velCorpo);
        ScriviComponenti(*partner.Posizione(), posPartner);
        ScriviComponenti(*partner.Velocita(), velPartner);
    }

    // The call that Evolution makes on contact.
    void Urta() { corpo.UrtoElastico(*partner.Velocita(), *corpo.Velocita(), partner.Massa(), corpo.Massa()); }

    TVettAniCtrls corpo;
    TVettAniCtrls partner;
};

struct CasoUrto {
    const char* nome;
    double massaCorpo;
    Punto posCorpo, velCorpo;
    double massaPartner;
    Punto posPartner, velPartner;
    // Expected afterwards.
    Punto posCorpoDopo, velCorpoDopo;
    Punto posPartnerDopo, velPartnerDopo;
};

void PrintTo(const CasoUrto& c, std::ostream* os) { *os << c.nome; }

class RispostaElastica : public Urto, public ::testing::WithParamInterface<CasoUrto> {};

TEST_P(RispostaElastica, VelocitiesAndPositions)
{
    const CasoUrto& c = GetParam();
    Disponi(c.massaCorpo, c.posCorpo, c.velCorpo, c.massaPartner, c.posPartner, c.velPartner);

    Urta();

    const auto vicino = [](const TVettore& v, Punto p) { return PuntaVicina(v, p.x, p.y, 1e-9); };
    EXPECT_TRUE(vicino(*corpo.Velocita(), c.velCorpoDopo));
    EXPECT_TRUE(vicino(*partner.Velocita(), c.velPartnerDopo));
    EXPECT_TRUE(vicino(*corpo.Posizione(), c.posCorpoDopo));
    EXPECT_TRUE(vicino(*partner.Posizione(), c.posPartnerDopo));

    // An elastic collision keeps the total momentum and kinetic energy.
    const Punto vc = Componenti(*corpo.Velocita());
    const Punto vp = Componenti(*partner.Velocita());
    const double mc = c.massaCorpo;
    const double mp = c.massaPartner;
    EXPECT_NEAR(mc * vc.x + mp * vp.x, mc * c.velCorpo.x + mp * c.velPartner.x, 1e-9);
    EXPECT_NEAR(mc * vc.y + mp * vp.y, mc * c.velCorpo.y + mp * c.velPartner.y, 1e-9);
    const auto energia = [](double m, Punto v) { return m * (v.x * v.x + v.y * v.y) / 2; };
    EXPECT_NEAR(energia(mc, vc) + energia(mp, vp), energia(mc, c.velCorpo) + energia(mp, c.velPartner), 1e-7);
}

const double k45 = 60 / M_SQRT2; // each component of 60 at 45 degrees

INSTANTIATE_TEST_SUITE_P(
    VettAniCtrls, RispostaElastica,
    ::testing::Values(
        // Touching (overlap 0): neither body moves.
        CasoUrto{"head-on-equal-masses", 20, {-30, 0}, {100, 0}, 20, {30, 0}, {0, 0},
                 {-30, 0}, {0, 0}, {30, 0}, {100, 0}},
        // d = -100, kA = -50, kB = -150: momentum 1000, energy 50000.
        CasoUrto{"masses-10-and-30", 10, {-30, 0}, {100, 0}, 30, {30, 0}, {0, 0},
                 {-30, 0}, {-50, 0}, {30, 0}, {50, 0}},
        CasoUrto{"at-45-degrees", 20, {0, 0}, {100, 0}, 20, {k45, k45}, {0, 0},
                 {0, 0}, {50, -50}, {k45, k45}, {50, 50}},
        // Overlap 10: each body goes back by the whole overlap.
        CasoUrto{"overlapping-at-50", 20, {-25, 0}, {0, 0}, 20, {25, 0}, {0, 0},
                 {-35, 0}, {0, 0}, {35, 0}, {0, 0}},
        // Already moving apart (d = 50 > 0): the exchange still happens.
        CasoUrto{"moving-apart", 20, {-25, 0}, {-50, 0}, 20, {25, 0}, {0, 0},
                 {-35, 0}, {0, 0}, {35, 0}, {-50, 0}},
        // Velocities across the line of centres (d = 0) stay as they were.
        CasoUrto{"tangential", 20, {-30, 0}, {0, 100}, 20, {30, 0}, {0, -50},
                 {-30, 0}, {0, 100}, {30, 0}, {0, -50}},
        // Discs still apart (a contact found on the way of a fast step): the
        // velocities are exchanged and neither disc is moved.
        CasoUrto{"apart", 20, {-50, 0}, {100, 0}, 20, {50, 0}, {0, 0},
                 {-50, 0}, {0, 0}, {50, 0}, {100, 0}},
        // Coinciding centres: the zero difference points along 0 degrees, and
        // each body is pushed by the whole sum of the radii.
        CasoUrto{"coinciding-centres", 20, {10, 20}, {0, 0}, 20, {10, 20}, {0, 0},
                 {-50, 20}, {0, 0}, {70, 20}, {0, 0}}),
    [](const auto& info) { return NomeCaso(info.param.nome); });

// Masses whose sum is zero (or too large to add) give no finite exchange.
// Whatever the masses, no body may end with a value that is not finite.
struct CasoMasse {
    const char* nome;
    double massaCorpo;
    double massaPartner;
    bool scambio; // whether the velocities change
};

void PrintTo(const CasoMasse& c, std::ostream* os) { *os << c.nome; }

class MasseEstreme : public Urto, public ::testing::WithParamInterface<CasoMasse> {};

bool TuttoFinito(const TVettAniCtrls& c)
{
    for (const TVettore* v : {c.Posizione(), c.Velocita()})
        if (!std::isfinite(v->Intensita()) || !std::isfinite(v->Angolo()) || !std::isfinite(v->Vertice()->X())
            || !std::isfinite(v->Vertice()->Y()))
            return false;
    return true;
}

TEST_P(MasseEstreme, NoNonFiniteValueAndBothPushedBack)
{
    const CasoMasse& c = GetParam();
    // Overlap 10, body moving into the partner, which moves across the line.
    Disponi(c.massaCorpo, {-25, 0}, {100, 0}, c.massaPartner, {25, 0}, {0, 30});
    const double intensitaCorpo = corpo.Velocita()->Intensita();
    const double angoloCorpo = corpo.Velocita()->Angolo();
    const double intensitaPartner = partner.Velocita()->Intensita();
    const double angoloPartner = partner.Velocita()->Angolo();

    Urta();

    EXPECT_TRUE(TuttoFinito(corpo));
    EXPECT_TRUE(TuttoFinito(partner));
    EXPECT_TRUE(PuntaVicina(*corpo.Posizione(), -35, 0));
    EXPECT_TRUE(PuntaVicina(*partner.Posizione(), 35, 0));
    if (!c.scambio) {
        EXPECT_EQ(corpo.Velocita()->Intensita(), intensitaCorpo);
        EXPECT_EQ(corpo.Velocita()->Angolo(), angoloCorpo);
        EXPECT_EQ(partner.Velocita()->Intensita(), intensitaPartner);
        EXPECT_EQ(partner.Velocita()->Angolo(), angoloPartner);
    }
}

INSTANTIATE_TEST_SUITE_P(
    VettAniCtrls, MasseEstreme,
    ::testing::Values(CasoMasse{"zero-and-zero", 0, 0, false}, CasoMasse{"one-and-minus-one", 1, -1, false},
                      CasoMasse{"minus-one-and-one", -1, 1, false}, CasoMasse{"huge-opposite", 1e308, -1e308, false},
                      CasoMasse{"tiniest-opposite", 5e-324, -5e-324, false},
                      CasoMasse{"huge-equal", 1e308, 1e308, true},
                      CasoMasse{"largest-equal", DBL_MAX, DBL_MAX, true},
                      CasoMasse{"huge-against-one", 1, 1e308, true}),
    [](const auto& info) { return NomeCaso(info.param.nome); });

TEST_F(Urto, EqualHugeMassesExchangeLikeAnyMasses)
{
    // The sum of the masses is formed at extended precision, so 1e308 + 1e308
    // is no overflow: equal huge masses exchange along the line like any pair.
    Disponi(1e308, {-25, 0}, {100, 0}, 1e308, {25, 0}, {0, 30});
    Urta();
    EXPECT_TRUE(PuntaVicina(*corpo.Velocita(), 0, 0));
    EXPECT_TRUE(PuntaVicina(*partner.Velocita(), 100, 30));

    // A body of mass 1 against one of 1e308 bounces back as off a wall.
    Disponi(1, {-25, 0}, {100, 0}, 1e308, {25, 0}, {0, 30});
    Urta();
    EXPECT_TRUE(PuntaVicina(*corpo.Velocita(), -100, 0));
    EXPECT_TRUE(PuntaVicina(*partner.Velocita(), 0, 30));
}

TEST_F(Urto, MassesSummingToZeroDuringAStep)
{
    // The same outcome when the contact is found by a tick.
    Disponi(1, {-25, 0}, {100, 0}, -1, {25, 0}, {0, 30});
    corpo.TimerOnTimer(nullptr);
    partner.TimerOnTimer(nullptr);
    EXPECT_TRUE(TuttoFinito(corpo));
    EXPECT_TRUE(TuttoFinito(partner));
    EXPECT_TRUE(PuntaVicina(*corpo.Posizione(), -35, 0));
    EXPECT_TRUE(PuntaVicina(*corpo.Velocita(), 100, 0));
}

} // namespace

// The restitution is the mean of the two coefficients: along the line of
// centres the relative velocity comes out reversed and scaled by it, across
// the line nothing changes, and momentum is kept in every case.
TEST_F(Urto, RestitutionIsTheMeanOfTheTwoCoefficients)
{
    struct Caso {
        double coeffCorpo;
        double coeffPartner;
        double e;
    };
    for (const Caso c : {Caso{0, 0, 0}, Caso{0.5, 0.8, 0.65}, Caso{1, 0, 0.5}, Caso{1, 1, 1}}) {
        SCOPED_TRACE(c.e);
        corpo.SetCoeffElastico(c.coeffCorpo);
        partner.SetCoeffElastico(c.coeffPartner);
        // Touching along x: body 1 moving at 100 along +x with a sideways 30, partner at rest.
        Disponi(10, {-30, 0}, {100, 30}, 30, {30, 0}, {0, 0});
        Urta();
        const Punto v = Componenti(*corpo.Velocita());
        const Punto w = Componenti(*partner.Velocita());
        EXPECT_NEAR(w.x - v.x, c.e * 100, 1e-9);
        EXPECT_NEAR(10 * v.x + 30 * w.x, 1000, 1e-9);
        EXPECT_NEAR(v.y, 30, 1e-9);
        EXPECT_NEAR(w.y, 0, 1e-9);
    }
}
