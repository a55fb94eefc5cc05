// The values on the picture, driven through the graphical window's menu:
// each arrow's value, the readout of the display tick, and both remembered
// between sessions. The display ticks are called directly.
#include "finestre.h"

#include "app/azioni_lezione.h"
#include "app/cstm_stat_bar_dg_clock.h"
#include "app/disposizione_anteprima.h"
#include "core/disegno/disposizione_vista.h"
#include "core/disegno/pannello_valori.h"
#include "core/disegno/scena_vista.h"
#include "core/disegno/valori_frecce.h"
#include "core/disegno/vista.h"

#include <QAction>
#include <QFontInfo>
#include <QImage>
#include <QPushButton>

#include <vector>

using namespace tarvelo;

namespace {

class ValoriSulDisegno : public FinestreConAzioni {
protected:
    // The picture at the window's first size.
    static QImage Immagine()
    {
        return FormAnteprima->Image1->Immagine(QSize(500, 400), 1.0).convertToFormat(QImage::Format_RGB32);
    }
    static QImage Ritaglio(const QImage& immagine, const TRiquadro& r)
    {
        return immagine.copy(QRectF(QPointF(r.Sinistra, r.Alto), QPointF(r.Destra, r.Basso)).toAlignedRect());
    }
    // Light as the notes' ground, far from the window's grey.
    static bool Chiaro(const QImage& immagine, double x, double y)
    {
        return qGray(immagine.pixel(static_cast<int>(x), static_cast<int>(y))) > 245;
    }

    // Where the core places the values of a scene's arrows, at the window's
    // first size.
    static std::vector<TEtichettaFreccia> EtichetteDi(TScenaVista scena)
    {
        scena.Guide = true;
        scena.Valori = true;
        return EtichetteFrecce(TVista(500, 400, 1), scena);
    }
};

TEST_F(ValoriSulDisegno, ValuesGoBesideTheArrowsAndBringTheGuidesAlong)
{
    ASSERT_TRUE(azioni->Valori->isCheckable());
    EXPECT_FALSE(azioni->Valori->isChecked());
    EXPECT_FALSE(FormAnteprima->ValoriVisibili());
    Scrivi("EditIntVel1", "150");
    Scrivi("EditIntVel2", "80");
    Scrivi("EditAngVel2", "90");
    FormImposta->BtnAvvia->click();
    Periodo();
    const QImage senza = Immagine();

    azioni->Valori->trigger();
    EXPECT_TRUE(FormAnteprima->ValoriVisibili());
    EXPECT_TRUE(FormAnteprima->Opzioni().Guide);
    EXPECT_TRUE(azioni->Guide->isChecked());
    EXPECT_EQ(FormAnteprima->Button4->text(), QStringLiteral("Togli guide sistema"));

    // Each value the core places is on the picture, on its light ground.
    const auto etichette = EtichetteDi(ScenaDelSistema(FormAnteprima->Sistema()));
    ASSERT_GE(etichette.size(), 4u);
    EXPECT_EQ(etichette[0].Testo, "v₁ = 150 px/s");
    const QImage con = Immagine();
    for (const TEtichettaFreccia& e : etichette) {
        SCOPED_TRACE(e.Testo);
        EXPECT_TRUE(Chiaro(con, e.Riquadro.Sinistra + 1.5, e.Riquadro.Alto + 1.5));
        EXPECT_NE(Ritaglio(con, e.Riquadro), Ritaglio(senza, e.Riquadro));
    }

    // Off again: the arrows stay, their values go.
    azioni->Valori->trigger();
    EXPECT_FALSE(FormAnteprima->ValoriVisibili());
    EXPECT_TRUE(FormAnteprima->Opzioni().Guide);
    EXPECT_FALSE(Chiaro(Immagine(), etichette[0].Riquadro.Sinistra + 1.5, etichette[0].Riquadro.Alto + 1.5));
}

TEST_F(ValoriSulDisegno, TheReadoutShowsTheDisplayTickAndFollowsIt)
{
    ASSERT_TRUE(azioni->PannelloValori->isCheckable());
    EXPECT_FALSE(azioni->PannelloValori->isChecked());
    Scrivi("EditIntVel1", "150");
    FormImposta->BtnAvvia->click();
    Periodo();
    EXPECT_FALSE(FormAnteprima->RiquadroPannelloMostrato().has_value());

    azioni->PannelloValori->trigger();
    EXPECT_TRUE(FormAnteprima->PannelloValoriVisibile());
    ASSERT_TRUE(FormAnteprima->RiquadroPannelloMostrato().has_value());
    const TRiquadro posto = *FormAnteprima->RiquadroPannelloMostrato();
    const QImage primo = Immagine();
    EXPECT_TRUE(Chiaro(primo, posto.Sinistra + 3, posto.Alto + 3));
    // The next display tick's time and energies replace the last ones, the
    // kept background drawn again for them.
    Periodo();
    EXPECT_NE(Ritaglio(Immagine(), posto), Ritaglio(primo, posto));

    azioni->PannelloValori->trigger();
    EXPECT_FALSE(Chiaro(Immagine(), posto.Sinistra + 3, posto.Alto + 3));
}

// While a lesson is prepared the start shows its values too; the readout
// waits for a run, which it would read.
TEST_F(ValoriSulDisegno, TheStartShowsItsValuesAndTheReadoutWaitsForARun)
{
    Scrivi("EditIntVel1", "150");
    azioni->Valori->trigger();
    ASSERT_FALSE(FormAnteprima->Corsa().Attiva());

    const auto etichette = EtichetteDi(ScenaDellaDisposizione(FormAnteprima->Disposizione()->Disposizione().Valori));
    ASSERT_GE(etichette.size(), 4u);
    EXPECT_EQ(etichette[0].Testo, "v₁ = 150 px/s");
    const QImage con = Immagine();
    for (const TEtichettaFreccia& e : etichette) {
        SCOPED_TRACE(e.Testo);
        EXPECT_TRUE(Chiaro(con, e.Riquadro.Sinistra + 1.5, e.Riquadro.Alto + 1.5));
    }
    // Nothing to read yet: the readout asked for changes nothing.
    azioni->PannelloValori->trigger();
    EXPECT_EQ(Immagine(), con);

    // At Avvia it comes, with the run's first figures.
    FormImposta->BtnAvvia->click();
    Periodo();
    ASSERT_TRUE(FormAnteprima->RiquadroPannelloMostrato().has_value());
    const TRiquadro posto = *FormAnteprima->RiquadroPannelloMostrato();
    EXPECT_TRUE(Chiaro(Immagine(), posto.Sinistra + 3, posto.Alto + 3));
}

// A head-on lesson in a picture narrowed to about half its first size: the
// values are written no smaller than the status bar's text, at either pixel
// ratio, where the core stacks them.
TEST_F(ValoriSulDisegno, InASmallPictureTheValuesAreAsLargeAsTheStatusBarsText)
{
    Scrivi("EditIntVel1", "150");
    Scrivi("EditIntVel2", "60");
    Scrivi("EditAngVel2", "180");
    FormImposta->BtnAvvia->click();
    Periodo();
    azioni->Valori->trigger();
    const double testoBarra = QFontInfo(FormAnteprima->CstmStatBarDgClock1->font()).pixelSize();
    ASSERT_GT(testoBarra, TVista(290, 232, 1).Lunghezza(AltezzaValori));
    for (double rapporto : {1.0, 2.0}) {
        SCOPED_TRACE(rapporto);
        TScenaVista scena = ScenaDelSistema(FormAnteprima->Sistema());
        scena.Guide = true;
        scena.Valori = true;
        scena.AltezzaMinimaValori = testoBarra * rapporto;
        const auto etichette = EtichetteFrecce(TVista(290, 232, rapporto), scena);
        ASSERT_GE(etichette.size(), 5u);
        const QImage immagine =
            FormAnteprima->Image1->Immagine(QSize(290, 232), rapporto).convertToFormat(QImage::Format_RGB32);
        for (const TEtichettaFreccia& e : etichette) {
            SCOPED_TRACE(e.Testo);
            EXPECT_GE(e.Riquadro.Altezza(), testoBarra * rapporto);
            // The light ground at its four corners.
            EXPECT_TRUE(Chiaro(immagine, e.Riquadro.Sinistra + 1.5, e.Riquadro.Alto + 1.5));
            EXPECT_TRUE(Chiaro(immagine, e.Riquadro.Destra - 1.5, e.Riquadro.Alto + 1.5));
            EXPECT_TRUE(Chiaro(immagine, e.Riquadro.Sinistra + 1.5, e.Riquadro.Basso - 1.5));
            EXPECT_TRUE(Chiaro(immagine, e.Riquadro.Destra - 1.5, e.Riquadro.Basso - 1.5));
        }
    }
}

TEST_F(ValoriSulDisegno, BothAreRememberedForTheNextSession)
{
    azioni->Valori->trigger();
    azioni->PannelloValori->trigger();
    NuovaSessione();
    EXPECT_TRUE(FormAnteprima->ValoriVisibili());
    EXPECT_TRUE(FormAnteprima->PannelloValoriVisibile());
    EXPECT_TRUE(azioni->Valori->isChecked());
    EXPECT_TRUE(azioni->PannelloValori->isChecked());

    azioni->PannelloValori->trigger();
    NuovaSessione();
    EXPECT_TRUE(azioni->Valori->isChecked());
    EXPECT_FALSE(azioni->PannelloValori->isChecked());
}

} // namespace
