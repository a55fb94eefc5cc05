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

    static void Accelera(TVettAniCtrls& corpo, double intensita, double angolo)
    {
        corpo.Accelerazione()->SetIntensita(intensita);
        corpo.Accelerazione()->SetAngolo(angolo);
    }

    static double Ax(const TVettAniCtrls& c) { return c.Accelerazione()->Vertice()->X(); }
    static double Ay(const TVettAniCtrls& c) { return c.Accelerazione()->Vertice()->Y(); }

    TVettAniCtrls corpo1;
    TVettAniCtrls corpo2;
    TImpostazioniInterazione impostazioni;
};

} // namespace

TEST_F(Interazione, EachBodyIsPulledTowardItsPartnerByItsOwnIntensity)
{
    impostazioni.AccVerso2 = 10; // body 1 toward body 2
    impostazioni.AccVerso1 = 7;  // body 2 toward body 1
    AggiungiInterazione(corpo1, impostazioni);
    AggiungiInterazione(corpo2, impostazioni);
    EXPECT_NEAR(Ax(corpo1), 10, 1e-12);
    EXPECT_NEAR(Ay(corpo1), 0, 1e-12);
    EXPECT_NEAR(Ax(corpo2), -7, 1e-12);
    EXPECT_NEAR(Ay(corpo2), 0, 1e-12);
}

TEST_F(Interazione, TheTermAddsToTheBodysOwnAccelerationAndIsTakenAwayAfter)
{
    impostazioni.AccVerso2 = 10;
    impostazioni.MollaAttiva = true;
    impostazioni.LungMolla = 150;
    impostazioni.ConstMolla = 100;
    Accelera(corpo1, 30, 90);

    // Distance 200, stretched by 50: 50 * 100 / 50 = 100 toward the partner, plus the base 10.
    AggiungiInterazione(corpo1, impostazioni);
    EXPECT_NEAR(Ax(corpo1), 110, 1e-9);
    EXPECT_NEAR(Ay(corpo1), 30, 1e-9);

    TogliInterazione(corpo1, impostazioni);
    EXPECT_NEAR(corpo1.Accelerazione()->Intensita(), 30, 1e-9);
    EXPECT_NEAR(corpo1.Accelerazione()->Angolo(), 90, 1e-9);
}

TEST_F(Interazione, SpringTermTable)
{
    struct Caso {
        const char* nome;
        double distanza; // body 2 on the x axis at this distance from body 1 at the origin
        double massa1;
        double atteso;   // x of body 1's acceleration after the term is added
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
        Accelera(corpo1, 0, 0);
        corpo1.SetMassa(c.massa1);
        AggiungiInterazione(corpo1, impostazioni);
        EXPECT_NEAR(Ax(corpo1), c.atteso, 1e-9);
        EXPECT_NEAR(Ay(corpo1), 0, 1e-9);
        TogliInterazione(corpo1, impostazioni);
        EXPECT_TRUE(std::isfinite(corpo1.Accelerazione()->Intensita()));
        EXPECT_TRUE(std::isfinite(corpo1.Accelerazione()->Angolo()));
        EXPECT_NEAR(corpo1.Accelerazione()->Intensita(), 0, 1e-9);
    }
}

// With nothing to add, the acceleration is still rebuilt from its components.
TEST_F(Interazione, AZeroTermNormalisesTheStoredAcceleration)
{
    Accelera(corpo1, -5, 0);
    AggiungiInterazione(corpo1, impostazioni);
    EXPECT_NEAR(corpo1.Accelerazione()->Intensita(), 5, 1e-12);
    EXPECT_NEAR(corpo1.Accelerazione()->Angolo(), 180, 1e-9);

    Accelera(corpo2, 0, 45);
    AggiungiInterazione(corpo2, impostazioni);
    EXPECT_EQ(corpo2.Accelerazione()->Intensita(), 0);
    EXPECT_EQ(corpo2.Accelerazione()->Angolo(), 0);
}

// The adding handler picks AccVerso2 only for "VettAniCtrls1", the removing one
// AccVerso1 only for "VettAniCtrls2": any other name gets both, one each way.
TEST_F(Interazione, BaseIntensityChosenByComponentName)
{
    struct Caso {
        const char* nome;
        double aggiunto; // x after adding, body at the origin, partner along +x
        double tolto;    // x after taking away again
    };
    const Caso casi[] = {
        {"VettAniCtrls1", 2, 0},
        {"VettAniCtrls2", 3, 0},
        {"Altro", 3, 1},
    };
    impostazioni.AccVerso1 = 3;
    impostazioni.AccVerso2 = 2;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TVettAniCtrls corpo;
        corpo.SetName(c.nome);
        corpo.SetControlledVettAni(&corpo2);
        AggiungiInterazione(corpo, impostazioni);
        EXPECT_NEAR(Ax(corpo), c.aggiunto, 1e-12);
        TogliInterazione(corpo, impostazioni);
        EXPECT_NEAR(Ax(corpo), c.tolto, 1e-12);
    }
}

TEST_F(Interazione, ABodyWithoutPartnerFeelsNothing)
{
    impostazioni.AccVerso2 = 10;
    impostazioni.MollaAttiva = true;
    impostazioni.ConstMolla = 100;
    corpo1.SetControlledVettAni(nullptr);
    Accelera(corpo1, -5, 30);
    AggiungiInterazione(corpo1, impostazioni);
    EXPECT_EQ(corpo1.Accelerazione()->Intensita(), -5);
    EXPECT_EQ(corpo1.Accelerazione()->Angolo(), 30);
    TogliInterazione(corpo1, impostazioni);
    EXPECT_EQ(corpo1.Accelerazione()->Intensita(), -5);
}

// Coinciding centres: the direction is that of the zero separation (0 degrees).
TEST_F(Interazione, CoincidingCentresPullAlongTheZeroVectorsAngle)
{
    Colloca(corpo1, 0, 0);
    Colloca(corpo2, 0, 0);
    impostazioni.AccVerso2 = 4;
    AggiungiInterazione(corpo1, impostazioni);
    EXPECT_NEAR(Ax(corpo1), 4, 1e-12);
    EXPECT_NEAR(Ay(corpo1), 0, 1e-12);
}
