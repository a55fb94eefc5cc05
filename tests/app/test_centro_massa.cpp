// The picture seen from the centre of mass, switched from the graphical
// window's menu while the run goes, steps and goes back. The display ticks
// are called directly.
#include "finestre.h"

#include "app/azioni_lezione.h"
#include "core/disegno/scena_vista.h"

#include <QAction>
#include <QImage>

#include <cstring>

using namespace tarvelo;

namespace {

class CentroDiMassa : public FinestreConAzioni {
protected:
    // A run whose centre of mass moves and, with a pull on body 2 and
    // friction, accelerates.
    static void AvviaCorsa()
    {
        ScriviCorsaDiProva();
        FormImposta->BtnAvvia->click();
    }
    static TScenaVista Scatola() { return ScenaDelSistema(FormAnteprima->Sistema()); }
    static void Attiva(bool on)
    {
        if (Finestre::FormAnteprima->Opzioni().CentroMassa != on)
            azioni_->SistemaCentroMassa->trigger();
    }
    // The picture draws each body at the held point plus where it is from
    // the centre of mass now.
    static void ControllaDisegnatiDa(double x0, double y0)
    {
        const TScenaVista scatola = Scatola();
        const TScenaVista mostrata = FormAnteprima->ScenaMostrata();
        EXPECT_TRUE(mostrata.SistemaCm);
        EXPECT_EQ(mostrata.CmX, x0);
        EXPECT_EQ(mostrata.CmY, y0);
        EXPECT_NEAR(mostrata.Corpo1.X, x0 + scatola.Corpo1.X - scatola.CmX, 1e-9);
        EXPECT_NEAR(mostrata.Corpo1.Y, y0 + scatola.Corpo1.Y - scatola.CmY, 1e-9);
        EXPECT_NEAR(mostrata.Corpo2.X, x0 + scatola.Corpo2.X - scatola.CmX, 1e-9);
        EXPECT_NEAR(mostrata.Corpo2.Vx, scatola.Corpo2.Vx - scatola.CmVx, 1e-9);
        EXPECT_NEAR(mostrata.ScatolaX, x0 - scatola.CmX, 1e-9);
    }
    void SetUp() override
    {
        FinestreConAzioni::SetUp();
        azioni_ = azioni;
    }
    inline static TAzioniLezione* azioni_ = nullptr;
};

TEST_F(CentroDiMassa, TheCentreOfMassStaysWhereItWasWhenTicked)
{
    ASSERT_TRUE(azioni->SistemaCentroMassa->isCheckable());
    EXPECT_FALSE(azioni->SistemaCentroMassa->isChecked());
    AvviaCorsa();
    for (int i = 0; i < 5; ++i)
        Periodo();
    const TScenaVista allora = Scatola();
    Attiva(true);
    EXPECT_TRUE(azioni->SistemaCentroMassa->isChecked());
    ControllaDisegnatiDa(allora.CmX, allora.CmY);
    for (int i = 0; i < 8; ++i) {
        Periodo();
        ControllaDisegnatiDa(allora.CmX, allora.CmY);
    }
    EXPECT_GT(std::hypot(Scatola().CmX - allora.CmX, Scatola().CmY - allora.CmY), 5)
        << "the centre of mass should have moved in the box";

    // The readout's values are relative: the momenta add up to nothing.
    const TOsservazione pannello = FormAnteprima->OsservazionePannello();
    EXPECT_EQ(pannello.QuantitaMoto, 0);
    EXPECT_EQ(pannello.CmX, allora.CmX);
    EXPECT_LT(pannello.EnergiaCinetica, FormAnteprima->Sistema().Osserva().EnergiaCinetica);

    // Unticked, the picture is the box's again.
    Attiva(false);
    const TScenaVista mostrata = FormAnteprima->ScenaMostrata();
    EXPECT_FALSE(mostrata.SistemaCm);
    EXPECT_EQ(mostrata.Corpo1.X, Scatola().Corpo1.X);
    EXPECT_EQ(mostrata.CmX, Scatola().CmX);
    EXPECT_EQ(FormAnteprima->OsservazionePannello().QuantitaMoto, FormAnteprima->Sistema().Osserva().QuantitaMoto);
}

TEST_F(CentroDiMassa, GoingBackAndSteppingKeepTheHeldPoint)
{
    AvviaCorsa();
    for (int i = 0; i < 4; ++i)
        Periodo();
    const TScenaVista allora = Scatola();
    Attiva(true);
    for (int i = 0; i < 6; ++i)
        Periodo();
    FormAnteprima->Corsa().Pausa();
    Periodo();
    azioni->PassoIndietro->trigger();
    azioni->PassoIndietro->trigger();
    ControllaDisegnatiDa(allora.CmX, allora.CmY);
    // Back before the moment it was ticked, and to the run's start.
    FormAnteprima->Corsa().VaiA(2);
    ControllaDisegnatiDa(allora.CmX, allora.CmY);
    FormAnteprima->Corsa().VaiA(0);
    ControllaDisegnatiDa(allora.CmX, allora.CmY);
    azioni->Passo->trigger();
    ControllaDisegnatiDa(allora.CmX, allora.CmY);

    // A new run is held where its own centre of mass starts.
    FormImposta->BtnAvvia->click(); // Arresta
    Scrivi("EditIntPos1", "180");
    FormImposta->BtnAvvia->click();
    const TScenaVista inizio = Scatola();
    EXPECT_NE(inizio.CmX, allora.CmX);
    ControllaDisegnatiDa(inizio.CmX, inizio.CmY);
    Periodo();
    ControllaDisegnatiDa(inizio.CmX, inizio.CmY);
}

// The frame is only a way of drawing: the same run with it on and off ends in
// the same state, bit for bit, and the picture does change with it.
TEST_F(CentroDiMassa, ThePhysicsIsTheSameInBothFrames)
{
    const auto corsa = [&](bool centro) {
        AvviaCorsa();
        Attiva(centro);
        for (int i = 0; i < 30; ++i)
            Periodo();
        const TOsservazione o = FormAnteprima->Sistema().Osserva();
        FormImposta->BtnAvvia->click(); // Arresta
        return o;
    };
    const TOsservazione senza = corsa(false);
    const TOsservazione con = corsa(true);
    EXPECT_EQ(std::memcmp(&senza.Corpo1, &con.Corpo1, sizeof senza.Corpo1), 0);
    EXPECT_EQ(std::memcmp(&senza.Corpo2, &con.Corpo2, sizeof senza.Corpo2), 0);
    EXPECT_EQ(std::memcmp(&senza.CmX, &con.CmX, sizeof senza.CmX), 0);
    EXPECT_EQ(senza.EnergiaMeccanica, con.EnergiaMeccanica);
}

TEST_F(CentroDiMassa, ThePictureRepaintsInTheFrameAndIsNotRemembered)
{
    AvviaCorsa();
    Attiva(false);
    azioni->Scie->trigger();
    azioni->PannelloValori->trigger();
    for (int i = 0; i < 12; ++i)
        Periodo();
    const QImage scatola = FormAnteprima->Image1->Immagine(QSize(500, 400), 1.0);
    Attiva(true);
    Periodo();
    const QImage centro1 = FormAnteprima->Image1->Immagine(QSize(500, 400), 1.0);
    EXPECT_NE(centro1, scatola);
    Periodo();
    EXPECT_NE(FormAnteprima->Image1->Immagine(QSize(500, 400), 1.0), centro1);

    NuovaSessione();
    EXPECT_FALSE(FormAnteprima->Opzioni().CentroMassa);
    EXPECT_FALSE(azioni->SistemaCentroMassa->isChecked());
    EXPECT_TRUE(FormAnteprima->Opzioni().Pannello);
}

} // namespace
