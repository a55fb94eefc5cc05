// The momentum diagram and the energy bars beside the picture, driven
// through the graphical window's menu: shown and hidden, remembered, and
// following the run's display ticks, its steps and going back across a
// collision. The display ticks are called directly.
#include "finestre.h"

#include "app/pannello_quantita.h"
#include "core/disegno/barre_energia.h"
#include "core/disegno/diagramma_quantita.h"
#include "core/lezione/registro_urti.h"

#include <QAction>
#include <QImage>
#include <QPushButton>

#include <cmath>

using namespace tarvelo;

namespace {

class QuantitaAccanto : public FinestreConAzioni {
protected:
    static TPannelloQuantita& Pannello() { return *FormAnteprima->PannelloQuantita; }

    // Body 1 runs into body 2, twice as heavy and at rest, along the x axis:
    // the contact comes within the first second, far from the walls.
    static void ScriviUrto()
    {
        Scrivi("EditIntVel1", "150");
        Scrivi("EditIntVel2", "0");
        Scrivi("EditMassa2", "100");
    }

    static unsigned long long TickPrimoUrto()
    {
        // The display tick whose period holds the first contact; 0 before it.
        const TEventoUrto* urto = Programma->Lezione().RegistroUrti().UltimoUrtoFinoA(~0ull);
        return urto == nullptr ? 0 : (urto->Passo + TSistema::PassiPerVisualizzazione - 1)
                                         / TSistema::PassiPerVisualizzazione;
    }
};

TEST_F(QuantitaAccanto, TheMenuItemsShowTheColumnBesideThePictureAndAreRemembered)
{
    ASSERT_NE(FormAnteprima->PannelloQuantita, nullptr);
    FormAnteprima->show();
    const int larghezzaSola = FormAnteprima->Image1->width();
    EXPECT_FALSE(azioni->DiagrammaQuantita->isChecked());
    EXPECT_FALSE(azioni->BarreEnergia->isChecked());
    EXPECT_FALSE(Pannello().isVisible());

    azioni->DiagrammaQuantita->trigger();
    EXPECT_TRUE(Pannello().isVisible());
    EXPECT_TRUE(Pannello().Diagramma());
    EXPECT_FALSE(Pannello().Barre());
    // Beside the picture, which gives it the room.
    EXPECT_LT(FormAnteprima->Image1->width(), larghezzaSola);
    EXPECT_GE(Pannello().geometry().left(), FormAnteprima->Image1->geometry().right());
    azioni->BarreEnergia->trigger();
    EXPECT_TRUE(Pannello().Barre());

    NuovaSessione();
    FormAnteprima->show();
    EXPECT_TRUE(azioni->DiagrammaQuantita->isChecked());
    EXPECT_TRUE(azioni->BarreEnergia->isChecked());
    EXPECT_TRUE(Pannello().isVisible());

    azioni->DiagrammaQuantita->trigger();
    azioni->BarreEnergia->trigger();
    EXPECT_FALSE(Pannello().isVisible());
    EXPECT_EQ(FormAnteprima->Image1->width(), larghezzaSola);
}

TEST_F(QuantitaAccanto, WhileHiddenItReadsNothingAndOpenedMidRunItShowsTheMomentShown)
{
    ScriviUrto();
    FormImposta->BtnAvvia->click();
    Periodo();
    Periodo();
    // Nothing read at the display ticks while off.
    EXPECT_EQ(Pannello().DiagrammaMostrato().Scala, 0);
    EXPECT_EQ(Pannello().BarreMostrate().Scala, 0);

    azioni->DiagrammaQuantita->trigger();
    azioni->BarreEnergia->trigger();
    const TOsservazione& o = FormAnteprima->Sistema().UltimaOsservazione();
    EXPECT_EQ(Pannello().DiagrammaMostrato().Ora.P1x, o.Corpo1.QuantitaMotoX);
    EXPECT_EQ(Pannello().DiagrammaMostrato().Ora.P2x, 0);
    // The scales come from the run's start: 50 u.m. at 150 px/s.
    const double energia = 0.5 * 50 * 150 * 150;
    EXPECT_NEAR(Pannello().BarreMostrate().Scala, energia, 1e-6);
    EXPECT_NEAR(Pannello().DiagrammaMostrato().Scala,
                std::sqrt(2 * (50 + 100) * energia), 1e-6);
    EXPECT_NEAR(Pannello().BarreMostrate().Valori.Variazione, 0, 1e-6);
}

TEST_F(QuantitaAccanto, ItFollowsTheStepsKeepsThePrimaAfterTheContactAndDropsItGoingBack)
{
    azioni->DiagrammaQuantita->trigger();
    azioni->BarreEnergia->trigger();
    ScriviUrto();
    FormImposta->BtnAvvia->click();
    const double scala = Pannello().DiagrammaMostrato().Scala;
    EXPECT_GT(scala, 0);
    for (int i = 0; i < 15 && TickPrimoUrto() == 0; ++i)
        Periodo();
    const unsigned long long urto = TickPrimoUrto();
    ASSERT_GT(urto, 1u) << "the discs must meet within 1.5 s";
    azioni->Pausa->trigger();
    azioni->Passo->trigger();

    // The moment shown, after the contact: the "prima" of the event beside it.
    const TDiagrammaQuantita& d = Pannello().DiagrammaMostrato();
    const TOsservazione& o = FormAnteprima->Sistema().UltimaOsservazione();
    EXPECT_EQ(d.Ora.P1x, o.Corpo1.QuantitaMotoX);
    EXPECT_EQ(d.Ora.P2x, o.Corpo2.QuantitaMotoX);
    ASSERT_TRUE(d.Prima.has_value());
    EXPECT_NEAR(d.Prima->P1x, 50 * 150, 1e-6);
    EXPECT_NEAR(d.Prima->P2x, 0, 1e-9);
    // The same total arrow before and after.
    EXPECT_NEAR(d.Prima->Px(), d.Ora.Px(), 1e-9 * 50 * 150);
    EXPECT_NEAR(d.Prima->Py(), d.Ora.Py(), 1e-9 * 50 * 150);
    EXPECT_EQ(d.Scala, scala) << "one scale for the run";
    EXPECT_EQ(Pannello().BarreMostrate().Valori.Cinetica2, o.Corpo2.EnergiaCinetica);
    EXPECT_GT(Pannello().BarreMostrate().Valori.Cinetica2, 0);

    // Back before the contact: only the current diagram.
    FormAnteprima->SliderTempo->setValue(static_cast<int>(urto - 1));
    EXPECT_FALSE(Pannello().DiagrammaMostrato().Prima.has_value());
    EXPECT_EQ(Pannello().BarreMostrate().Valori.Cinetica2, 0);
    EXPECT_EQ(Pannello().DiagrammaMostrato().Scala, scala);

    // What it paints: the faint diagram's caption is there only after.
    const QImage prima = Pannello().Immagine(QSize(300, 400), 1.0);
    azioni->Passo->trigger();
    azioni->Passo->trigger();
    EXPECT_TRUE(Pannello().DiagrammaMostrato().Prima.has_value());
    EXPECT_NE(Pannello().Immagine(QSize(300, 400), 1.0), prima);

    // Arresta: nothing to show.
    FormImposta->BtnAvvia->click();
    EXPECT_FALSE(FormAnteprima->Corsa().Attiva());
    EXPECT_EQ(Pannello().DiagrammaMostrato().Scala, 0);
}

// Seen from the centre of mass, the diagram's momenta are equal and opposite,
// before the contact and after it, and the bars show the energy relative to
// it; back in the box, the box's values return.
TEST_F(QuantitaAccanto, SeenFromTheCentreOfMassTheMomentaAreEqualAndOpposite)
{
    ScriviUrto();
    azioni->DiagrammaQuantita->trigger();
    azioni->BarreEnergia->trigger();
    FormImposta->BtnAvvia->click();
    while (TickPrimoUrto() == 0 && FormAnteprima->Corsa().UltimoTick() < 100)
        Periodo();
    ASSERT_NE(TickPrimoUrto(), 0u);
    Periodo();
    azioni->Pausa->trigger();
    const TDiagrammaQuantita scatola = Pannello().DiagrammaMostrato();
    ASSERT_TRUE(scatola.Prima.has_value());
    EXPECT_FALSE(scatola.SistemaCm);
    EXPECT_NEAR(scatola.Ora.Px(), 50 * 150, 1e-6);

    azioni->SistemaCentroMassa->trigger();
    const TDiagrammaQuantita cm = Pannello().DiagrammaMostrato();
    EXPECT_TRUE(cm.SistemaCm);
    EXPECT_TRUE(Pannello().BarreMostrate().SistemaCm);
    EXPECT_NEAR(cm.Ora.Px(), 0, 1e-9 * 50 * 150);
    EXPECT_NEAR(cm.Prima->Px(), 0, 1e-9 * 50 * 150);
    // The relative momentum reverses in an elastic head-on contact.
    EXPECT_NEAR(cm.Ora.P1x, -cm.Prima->P1x, 1e-9 * 50 * 150);
    EXPECT_EQ(cm.Scala, scatola.Scala);
    // ½ M v_cm² goes from the kinetic energy: here a third of it.
    const TEnergie& e = Pannello().BarreMostrate().Valori;
    EXPECT_NEAR(e.Cinetica1 + e.Cinetica2, 2.0 / 3.0 * 0.5 * 50 * 150 * 150, 1e-6);
    EXPECT_NEAR(e.Variazione, 0, 1e-6);

    azioni->SistemaCentroMassa->trigger();
    EXPECT_FALSE(Pannello().DiagrammaMostrato().SistemaCm);
    EXPECT_EQ(Pannello().DiagrammaMostrato().Ora.P1x, scatola.Ora.P1x);
}

// The faint "prima" stays only while the contact's total holds: once a wall
// turns a disc, it goes.
TEST_F(QuantitaAccanto, ThePrimaGoesOnceAWallTurnsADisc)
{
    ScriviUrto();
    azioni->DiagrammaQuantita->trigger();
    FormImposta->BtnAvvia->click();
    const TRegistroUrti& registro = Programma->Lezione().RegistroUrti();
    const auto pareteDopoUrto = [&registro] {
        const TEventoUrto* urto = registro.UltimoUrtoFinoA(~0ull);
        return urto != nullptr && registro.Eventi().back().Tipo == TEventoUrto::TTipo::Parete
               && registro.Eventi().back().Passo > urto->Passo;
    };
    while (TickPrimoUrto() == 0 && FormAnteprima->Corsa().UltimoTick() < 100)
        Periodo();
    ASSERT_NE(TickPrimoUrto(), 0u);
    EXPECT_TRUE(Pannello().DiagrammaMostrato().Prima.has_value());
    while (!pareteDopoUrto() && FormAnteprima->Corsa().UltimoTick() < 200)
        Periodo();
    ASSERT_TRUE(pareteDopoUrto());
    EXPECT_FALSE(Pannello().DiagrammaMostrato().Prima.has_value());
}

} // namespace
