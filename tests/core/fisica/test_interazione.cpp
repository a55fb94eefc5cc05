#include "core/fisica/interazione.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace tarvelo;

namespace {

// Two partner bodies on the x axis, body 1 at (-100, 0) and body 2 at (100, 0).
class Interazione : public ::testing::Test {
protected:
    Interazione()
    {
        corpo1.SetName("VettAniCtrls1");
        corpo2.SetName("VettAniCtrls2");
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

    // The term's components.
    static double Tx(const std::unique_ptr<TVettore>& t) { return t->Vertice()->X(); }
    static double Ty(const std::unique_ptr<TVettore>& t) { return t->Vertice()->Y(); }

    TVettAniCtrls corpo1;
    TVettAniCtrls corpo2;
    TImpostazioniInterazione impostazioni;
};

} // namespace

TEST_F(Interazione, EachBodyIsPulledTowardItsPartnerByItsOwnIntensity)
{
    impostazioni.AccVerso2 = 10; // body 1 toward body 2
    impostazioni.AccVerso1 = 7;  // body 2 toward body 1
    const auto t1 = TermineInterazione(corpo1, impostazioni);
    const auto t2 = TermineInterazione(corpo2, impostazioni);
    ASSERT_TRUE(t1 && t2);
    EXPECT_NEAR(Tx(t1), 10, 1e-12);
    EXPECT_NEAR(Ty(t1), 0, 1e-12);
    EXPECT_NEAR(Tx(t2), -7, 1e-12);
    EXPECT_NEAR(Ty(t2), 0, 1e-12);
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
        const auto t = TermineInterazione(corpo1, impostazioni);
        ASSERT_TRUE(t);
        EXPECT_TRUE(std::isfinite(t->Intensita()));
        EXPECT_NEAR(Tx(t), c.atteso, 1e-9);
        EXPECT_NEAR(Ty(t), 0, 1e-9);
    }
}

// AccVerso2 for "VettAniCtrls1", AccVerso1 for any other name.
TEST_F(Interazione, BaseIntensityChosenByComponentName)
{
    struct Caso {
        const char* nome;
        double atteso; // x of the term, body at the origin, partner along +x
    };
    const Caso casi[] = {
        {"VettAniCtrls1", 2},
        {"VettAniCtrls2", 3},
        {"Altro", 3},
    };
    impostazioni.AccVerso1 = 3;
    impostazioni.AccVerso2 = 2;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TVettAniCtrls corpo;
        corpo.SetName(c.nome);
        corpo.SetControlledVettAni(&corpo2);
        const auto t = TermineInterazione(corpo, impostazioni);
        ASSERT_TRUE(t);
        EXPECT_NEAR(Tx(t), c.atteso, 1e-12);
    }
}

TEST_F(Interazione, ABodyWithoutPartnerFeelsNothing)
{
    impostazioni.AccVerso2 = 10;
    impostazioni.MollaAttiva = true;
    impostazioni.ConstMolla = 100;
    corpo1.SetControlledVettAni(nullptr);
    EXPECT_EQ(TermineInterazione(corpo1, impostazioni), nullptr);
}

// Coinciding centres: the direction is that of the zero separation (0 degrees).
TEST_F(Interazione, CoincidingCentresPullAlongTheZeroVectorsAngle)
{
    Colloca(corpo1, 0, 0);
    Colloca(corpo2, 0, 0);
    impostazioni.AccVerso2 = 4;
    const auto t = TermineInterazione(corpo1, impostazioni);
    ASSERT_TRUE(t);
    EXPECT_NEAR(Tx(t), 4, 1e-12);
    EXPECT_NEAR(Ty(t), 0, 1e-12);
}
