#include "core/fisica/interazione.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tarvelo;

namespace {

// Two partner bodies on the x axis, body 1 at (-100, 0) and body 2 at (100, 0).
class Interazione : public ::testing::Test {
protected:
    Interazione()
    {
        corpo1.SetControlledVettAni(&corpo2);
        corpo2.SetControlledVettAni(&corpo1);
        corpo1.SetMassa(50);
        corpo2.SetMassa(50);
        Colloca(corpo1, 100, 180);
        Colloca(corpo2, 100, 0);
    }

    static void Colloca(TVettAniCtrls& corpo, double intensita, double angolo)
    {
        corpo.Posizione()->SetIntensita(intensita);
        corpo.Posizione()->SetAngolo(angolo);
    }

    // The term's components, px/s².
    struct Componenti {
        double x, y;
    };
    Componenti Termine(const TVettAniCtrls& corpo, int indice) const
    {
        const auto t = TermineInterazione(corpo, indice, impostazioni);
        EXPECT_TRUE(t.has_value());
        if (!t)
            return {NAN, NAN};
        TVettore v;
        v.ImpostaPolare(t->intensita, t->angolo);
        return {v.Vertice()->X(), v.Vertice()->Y()};
    }

    TVettAniCtrls corpo1;
    TVettAniCtrls corpo2;
    TImpostazioniInterazione impostazioni;
};

} // namespace

// Body 1 (index 0) feels AccVerso2, body 2 (index 1) AccVerso1, each toward
// its partner; the bodies are told apart by their index, not their names.
TEST_F(Interazione, EachBodyIsPulledTowardItsPartnerByItsOwnIntensity)
{
    impostazioni.AccVerso2 = 10; // body 1 toward body 2
    impostazioni.AccVerso1 = 7;  // body 2 toward body 1
    corpo1.SetName("Altro");
    const Componenti t1 = Termine(corpo1, 0);
    const Componenti t2 = Termine(corpo2, 1);
    EXPECT_NEAR(t1.x, 10, 1e-12);
    EXPECT_NEAR(t1.y, 0, 1e-12);
    EXPECT_NEAR(t2.x, -7, 1e-12);
    EXPECT_NEAR(t2.y, 0, 1e-12);
}

TEST_F(Interazione, SpringTermTable)
{
    struct Caso {
        const char* nome;
        double distanza; // body 2 on the x axis at this distance from body 1 at the origin
        double massa1;
        double atteso;   // x of body 1's term
    };
    const Caso casi[] = {
        {"stretched", 200, 50, 100 + 5},
        {"rest-length-only-the-base", 150, 50, 5},
        {"compressed-pushes-away", 100, 50, -100 + 5},
        {"each-body-divides-by-its-own-mass", 200, 20, 250 + 5},
        {"massless-body-feels-only-the-base", 200, 0, 5},
        {"massless-at-rest-length-only-the-base", 150, 0, 5},
    };
    impostazioni.AccVerso2 = 5;
    impostazioni.MollaAttiva = true;
    impostazioni.LungMolla = 150;
    impostazioni.ConstMolla = 100;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Colloca(corpo1, 0, 0);
        Colloca(corpo2, c.distanza, 0);
        corpo1.SetMassa(c.massa1);
        const Componenti t = Termine(corpo1, 0);
        EXPECT_NEAR(t.x, c.atteso, 1e-9);
        EXPECT_NEAR(t.y, 0, 1e-9);
    }
}

TEST_F(Interazione, ABodyWithoutPartnerFeelsNothing)
{
    impostazioni.AccVerso2 = 10;
    impostazioni.MollaAttiva = true;
    impostazioni.ConstMolla = 100;
    corpo1.SetControlledVettAni(nullptr);
    EXPECT_FALSE(TermineInterazione(corpo1, 0, impostazioni).has_value());
}

// A body is handed a term only when something acts on it: a pull toward its
// partner, or the spring (even at its rest length). Without either, it steps
// with its own acceleration as it stands.
TEST_F(Interazione, OnlyABodyThatIsPulledOrHeldGetsATerm)
{
    const struct {
        const char* nome;
        double accVerso1, accVerso2;
        bool molla;
        bool termine1, termine2;
    } casi[] = {
        {"nothing-set", 0, 0, false, false, false},
        {"only-body-2-is-pulled", 7, 0, false, false, true},
        {"only-body-1-is-pulled", 0, 10, false, true, false},
        {"negative-pull", 0, -3, false, true, false},
        {"spring-at-rest-length", 0, 0, true, true, true},
    };
    impostazioni.LungMolla = 200;
    impostazioni.ConstMolla = 100;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        impostazioni.AccVerso1 = c.accVerso1;
        impostazioni.AccVerso2 = c.accVerso2;
        impostazioni.MollaAttiva = c.molla;
        EXPECT_EQ(TermineInterazione(corpo1, 0, impostazioni).has_value(), c.termine1);
        EXPECT_EQ(TermineInterazione(corpo2, 1, impostazioni).has_value(), c.termine2);
    }
}

// Coinciding centres: the direction is that of the zero separation (0 degrees).
TEST_F(Interazione, CoincidingCentresPullAlongTheZeroVectorsAngle)
{
    Colloca(corpo1, 0, 0);
    Colloca(corpo2, 0, 0);
    impostazioni.AccVerso2 = 4;
    const Componenti t = Termine(corpo1, 0);
    EXPECT_NEAR(t.x, 4, 1e-12);
    EXPECT_NEAR(t.y, 0, 1e-12);
}
