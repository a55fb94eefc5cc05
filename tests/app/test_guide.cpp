// Which guides the picture draws, chosen in "Visualizza ▸ Guide", kept
// between sessions and in the lesson's file; and where the readout stands
// among them. The display ticks are called directly.
#include "finestre.h"

#include "app/avvio.h"
#include "app/azioni_lezione.h"
#include "app/file_scenario.h"
#include "app/lezione/lezione.h"
#include "app/pannello_osservare.h"
#include "core/disegno/etichette.h"
#include "core/disegno/scena_vista.h"
#include "core/disegno/vista.h"
#include "core/fisica/vettore.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/lezione/scenario.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tarvelo;

namespace {

class Guide : public FinestreConAzioni {
protected:
    void SetUp() override
    {
        FinestreConAzioni::SetUp();
        ASSERT_TRUE(cartella.isValid());
    }
    QAction* Voce(TGuida guida) const { return azioni->QualiGuide[static_cast<std::size_t>(guida)]; }
    static QImage Immagine()
    {
        return FormAnteprima->Image1->Immagine(QSize(500, 400), 1.0).convertToFormat(QImage::Format_RGB32);
    }
    // Body 1 below the box's centre going right at 150 px/s, body 2 above it
    // at rest: the velocity's arrow runs alone from (0, 100) to (150, 100).
    static void AvviaScena()
    {
        Scrivi("EditIntPos1", "100");
        Scrivi("EditAngPos1", "90");
        Scrivi("EditIntVel1", "150");
        Scrivi("EditAngVel1", "0");
        Scrivi("EditIntPos2", "100");
        Scrivi("EditAngPos2", "270");
        FormImposta->BtnAvvia->click();
        Periodo();
    }
    // The box's empty left middle.
    static QRgb Sfondo(const QImage& immagine) { return immagine.pixel(50, 200); }
    // Whether anything is drawn around three quarters of the way from body 2
    // to body 1, on the line between them.
    static bool TraOggetti(const QImage& immagine)
    {
        const TRealPoint& p1 = *FormAnteprima->Sistema().Corpo1().Posizione()->Vertice();
        const TRealPoint& p2 = *FormAnteprima->Sistema().Corpo2().Posizione()->Vertice();
        const int x = static_cast<int>(250 + p2.X() + 0.75 * (p1.X() - p2.X()));
        const int y = static_cast<int>(200 + p2.Y() + 0.75 * (p1.Y() - p2.Y()));
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (immagine.pixel(x + dx, y + dy) != Sfondo(immagine))
                    return true;
        return false;
    }
    // Whether body 1's green lies on the velocity's shaft, past the disc.
    static bool FrecciaVelocita(const QImage& immagine)
    {
        const double x = FormAnteprima->Sistema().Corpo1().Posizione()->Vertice()->X() + 60;
        const QRgb p = immagine.pixel(static_cast<int>(250 + x), 300);
        return qGreen(p) > 90 && qRed(p) < 60 && qBlue(p) < 60;
    }

    QTemporaryDir cartella;
};

TEST_F(Guide, TheSubmenuHoldsTheSwitchAndOneCheckItemPerGuide)
{
    auto* menu = FormAnteprima->findChild<QMenu*>(QStringLiteral("MenuGuide"));
    ASSERT_NE(menu, nullptr);
    QStringList voci;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            voci << a->text().remove('&') + (a->isChecked() ? QStringLiteral(" ✓") : QString());
    // The guides off at start, each of them chosen but the momenta, which
    // came later.
    EXPECT_EQ(voci, QStringList({"Mostra le guide", "Posizioni ✓", "Velocità ✓", "Accelerazioni ✓",
                                 "Linea fra gli oggetti ✓", "Centro di massa e sua velocità ✓", "Quantità di moto"}));
    for (QAction* a : azioni->QualiGuide) {
        EXPECT_TRUE(a->isCheckable());
        EXPECT_FALSE(a->statusTip().isEmpty()) << a->text().toStdString();
    }
}

TEST_F(Guide, AnItemUntickedLeavesItsGuideOutAndTheButtonStillShowsOrHidesThemAll)
{
    AvviaScena();
    FormAnteprima->Button4->click();
    ASSERT_TRUE(FormAnteprima->Opzioni().Guide);
    EXPECT_TRUE(FrecciaVelocita(Immagine()));

    Voce(TGuida::Velocita)->trigger();
    EXPECT_FALSE(FormAnteprima->Opzioni().Quali.Ha(TGuida::Velocita));
    EXPECT_TRUE(FormAnteprima->Opzioni().Quali.Ha(TGuida::Posizioni));
    EXPECT_FALSE(Voce(TGuida::Velocita)->isChecked());
    const QImage senza = Immagine();
    EXPECT_FALSE(FrecciaVelocita(senza));
    // The other guides stay: the line between the bodies.
    EXPECT_TRUE(TraOggetti(senza));

    // The button hides them all and shows the choice again.
    FormAnteprima->Button4->click();
    EXPECT_FALSE(FormAnteprima->Opzioni().Guide);
    EXPECT_FALSE(TraOggetti(Immagine()));
    FormAnteprima->Button4->click();
    EXPECT_FALSE(FrecciaVelocita(Immagine()));
    EXPECT_FALSE(Voce(TGuida::Velocita)->isChecked());

    // Ticking a guide while they are hidden shows them.
    FormAnteprima->Button4->click();
    Voce(TGuida::Velocita)->trigger();
    EXPECT_TRUE(FormAnteprima->Opzioni().Guide);
    EXPECT_EQ(FormAnteprima->Button4->text(), QStringLiteral("Togli guide sistema"));
    EXPECT_TRUE(FrecciaVelocita(Immagine()));
}

TEST_F(Guide, TheChoiceIsRememberedAndSavedInTheLessonsFile)
{
    Voce(TGuida::Posizioni)->trigger();
    Voce(TGuida::CentroMassa)->trigger();
    TSceltaGuide scelta;
    scelta.Metti(TGuida::Posizioni, false);
    scelta.Metti(TGuida::CentroMassa, false);
    ASSERT_EQ(FormAnteprima->Opzioni().Quali, scelta);
    // A lesson's own view: the file no longer holds it.
    EXPECT_TRUE(Programma->Lezione().Modificata());

    NuovaSessione();
    EXPECT_EQ(FormAnteprima->Opzioni().Quali, scelta);
    EXPECT_FALSE(Voce(TGuida::Posizioni)->isChecked());
    EXPECT_TRUE(Voce(TGuida::Velocita)->isChecked());

    TFileScenario* file = FileScenario(*Programma);
    ASSERT_NE(file, nullptr);
    const QString salvato = cartella.filePath(QStringLiteral("guide.tarvelo"));
    ASSERT_TRUE(file->SalvaIn(salvato));
    EXPECT_EQ(LeggiScenario(salvato).Guide, scelta);
    EXPECT_FALSE(Programma->Lezione().Modificata());

    // Changed after the save, and the file opened again: its choice comes back.
    Voce(TGuida::Posizioni)->trigger();
    EXPECT_TRUE(Programma->Lezione().Modificata());
    file->ChiediSeSalvare = [](const QString&) { return TFileScenario::TScelta::NonSalvare; };
    ASSERT_TRUE(file->ApriFile(salvato));
    EXPECT_EQ(FormAnteprima->Opzioni().Quali, scelta);
    EXPECT_FALSE(Voce(TGuida::Posizioni)->isChecked());
    EXPECT_FALSE(Programma->Lezione().Modificata());

    // A file from before the choice draws them all, as it did.
    TScenario vecchio;
    const QString senza = cartella.filePath(QStringLiteral("vecchio.tarvelo"));
    SalvaScenario(vecchio, senza);
    ASSERT_FALSE(LeggiScenario(senza).Guide.has_value());
    ASSERT_TRUE(file->ApriFile(senza));
    EXPECT_EQ(FormAnteprima->Opzioni().Quali, TSceltaGuide{});
    EXPECT_TRUE(Voce(TGuida::Posizioni)->isChecked());
}

// "Urto obliquo" at the window's first size, with the guides and the
// readout: the readout stands where the picture shows it, on none of the
// discs, at every display tick of its first ten seconds.
TEST_F(Guide, TheReadoutStandsClearOfTheDiscsInTheObliqueCollision)
{
    TFileScenario* file = FileScenario(*Programma);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->ApriEsempio("urto-obliquo"));
    FormAnteprima->Button4->click();
    azioni->PannelloValori->trigger();
    FormImposta->BtnAvvia->click();
    for (int tick = 0; tick < 100; ++tick) {
        // Half of it beside "Che cosa osservare", half after it is closed.
        if (tick == 50)
            FormAnteprima->PannelloOsservare->Chiudi();
        Periodo();
        const auto riquadro = FormAnteprima->RiquadroPannelloMostrato();
        ASSERT_TRUE(riquadro.has_value());
        SCOPED_TRACE(tick);
        const QSize dimensione = FormAnteprima->Image1->size();
        ASSERT_EQ(dimensione.width(), tick < 50 ? 330 : 500);
        const TVista v = FormAnteprima->VistaMostrata();
        for (const TVettAniCtrls* c : {&FormAnteprima->Sistema().Corpo1(), &FormAnteprima->Sistema().Corpo2()}) {
            const TCerchio disco{v.X(c->Posizione()->Vertice()->X()), v.Y(c->Posizione()->Vertice()->Y()),
                                 v.Lunghezza(c->Raggio() + SpessoreCorpo)};
            EXPECT_FALSE(Interseca(*riquadro, disco));
        }
        if (tick % 25 == 0) {
            // Its light ground is on the picture there.
            const QImage immagine = FormAnteprima->Image1->Immagine(dimensione, 1.0);
            EXPECT_GT(qGray(immagine.pixel(static_cast<int>(riquadro->Sinistra + 3),
                                           static_cast<int>(riquadro->Alto + 3))),
                      245);
        }
        if (HasFailure())
            return;
    }
}

} // namespace
