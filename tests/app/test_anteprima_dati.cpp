#include "finestre.h"

#include "core/fisica/function_vett.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "platform/timer.h"

#include <QAccessible>
#include <QLabel>

using namespace tarvelo;

using Anteprima = Finestre;
using Dati = Finestre;

namespace {
// The focusable widgets of a window in their tab order, from the first one.
QStringList CatenaDelTab(QWidget* primo)
{
    QStringList nomi;
    QWidget* w = primo;
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            nomi << w->objectName();
        w = w->nextInFocusChain();
    } while (w != primo && nomi.size() < 50);
    return nomi;
}
} // namespace

TEST_F(Anteprima, TheBodiesAndTheTimersHaveTheDesignSettings)
{
    TVettAniCtrls* corpi[] = {FormAnteprima->VettAniCtrls1, FormAnteprima->VettAniCtrls2};
    for (int i = 0; i < 2; ++i) {
        TVettAniCtrls& c = *corpi[i];
        SCOPED_TRACE(c.Name());
        EXPECT_EQ(c.Name(), i == 0 ? "VettAniCtrls1" : "VettAniCtrls2");
        // The lesson holds them, not a window.
        EXPECT_EQ(c.Owner(), nullptr);
        EXPECT_EQ(c.ControlledVettAni(), corpi[1 - i]);
        EXPECT_EQ(c.Raggio(), 30.0);
        EXPECT_EQ(c.Massa(), 20.0);
        EXPECT_FALSE(c.Start());
        EXPECT_EQ(c.Colore(), 0u);
        EXPECT_EQ(c.AreaLeft(), 0);
        EXPECT_EQ(c.AreaTop(), 0);
        EXPECT_EQ(c.AreaRight(), 500);
        EXPECT_EQ(c.AreaBottom(), 400);
        EXPECT_FALSE(c.Timer()->Enabled());
        EXPECT_EQ(c.Timer()->Interval(), 10u);
        // The run's clock steps the bodies; their own timers are held.
        EXPECT_TRUE(c.Timer()->Sospeso());
    }
    EXPECT_EQ(FormAnteprima->FunctionVett1->Owner(), FormAnteprima);
    const TTimer& t = FormAnteprima->Corsa().Orologio();
    EXPECT_FALSE(t.Enabled());
    EXPECT_EQ(t.Interval(), 10u);
    EXPECT_TRUE(t.OnTimer().Assigned());
}

TEST_F(Anteprima, LayoutAndTabChain)
{
    // The client area, below the menu bar, has the layout's size; it may
    // grow (for a projector) but never shrink below it.
    EXPECT_EQ(FormAnteprima->AreaCliente->size(), QSize(500, 487));
    EXPECT_EQ(FormAnteprima->AreaCliente->minimumSize(), QSize(500, 487));
    EXPECT_GT(FormAnteprima->maximumSize().width(), 500);
    EXPECT_EQ(FormAnteprima->Image1->geometry(), QRect(0, 0, 500, 400));
    // The time of the run, in a row of its own between the picture and the
    // buttons; it moves the run only while paused.
    EXPECT_EQ(FormAnteprima->RigaTempo->geometry(), QRect(0, 400, 500, 26));
    EXPECT_FALSE(FormAnteprima->SliderTempo->isEnabled());
    EXPECT_EQ(FormAnteprima->EtichettaTempo->text(), "t (corsa) = 0.0 s");
    EXPECT_EQ(FormAnteprima->Button3->text(), " Dati evoluzione");
    // Before any run the drawing area shows the start the fields describe,
    // and takes the focus first.
    EXPECT_FALSE(FormAnteprima->Image1->Immagine().isNull());
    EXPECT_EQ(CatenaDelTab(FormAnteprima->Image1),
              (QStringList{"Image1", "Button1", "Button3", "Button2", "Button4", "SliderTempo"}));
}

TEST_F(Anteprima, TheGuidesButtonTurnsThemOnAndOff)
{
    ASSERT_FALSE(FormAnteprima->Opzioni().Guide);
    FormAnteprima->Button4->click();
    EXPECT_TRUE(FormAnteprima->Opzioni().Guide);
    EXPECT_EQ(FormAnteprima->Button4->text(), "Togli guide sistema");
    FormAnteprima->Button4->click();
    EXPECT_FALSE(FormAnteprima->Opzioni().Guide);
    EXPECT_EQ(FormAnteprima->Button4->text(), "Vedi guide sistema");
    // It only switches: nothing is shown or hidden.
    EXPECT_EQ(Visibili(), "S");
}

TEST_F(Dati, TheValueLabelsShowTheirName)
{
    const char* nomi[] = {
        "PosX1", "PosY1", "IntVelocita1", "AngVelocita1", "IntAcc1", "Massa1", "Raggio1",
        "CoeffAttritoViscoso1", "CoeffElastico1", "PosX2", "PosY2", "IntVelocita2", "AngVelocita2",
        "IntAcc2", "AngAcc2", "Massa2", "Raggio2", "CoeffAttritoViscoso2", "CoeffElastico2",
        "CmPosX", "CmPosY", "IntVelCm", "AngVelCm",
    };
    for (const char* nome : nomi) {
        auto* label = FormDati->findChild<QLabel*>(nome);
        ASSERT_NE(label, nullptr) << nome;
        EXPECT_EQ(label->text(), nome);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), nome);
    }
    EXPECT_EQ(FormDati->angAcc1->text(), "AngAcc1");
    FormDati->PosX1->setText("   3.14");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(FormDati->PosX1)->text(QAccessible::Name), "   3.14");
}

TEST_F(Dati, SwatchesFixedWindowAndTabChain)
{
    EXPECT_EQ(FormDati->Image1->Immagine().pixelColor(0, 0), QColor(0, 128, 0));
    EXPECT_EQ(FormDati->Image2->Immagine().pixelColor(16, 16), QColor(0, 0, 255));
    EXPECT_EQ(FormDati->Image3->Immagine().pixelColor(8, 8), QColor(255, 0, 0));
    EXPECT_EQ(FormDati->size(), QSize(426, 339));
    EXPECT_EQ(FormDati->minimumSize(), FormDati->maximumSize());
    EXPECT_FALSE(FormDati->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(FormDati->Dati1->accessibleName(), "Oggetto 1");
    EXPECT_EQ(FormDati->Dati2->accessibleName(), "Oggetto 2");
    EXPECT_EQ(CatenaDelTab(FormDati->Button1), (QStringList{"Button1", "Button2", "Button3"}));
}
