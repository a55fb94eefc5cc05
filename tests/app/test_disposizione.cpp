// The start of a run shown and set in the picture before Avvia: through the
// mouse, the keys and the set-up's undo, as a teacher would.
#include "finestre.h"

#include "app/disposizione_anteprima.h"
#include "app/file_scenario.h"
#include "app/storia_disposizione.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"
#include "core/lezione/esempi.h"
#include "platform/gui/vista_widget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

using namespace tarvelo;
using enum TCampo;

namespace {

class Disposizione : public FinestreAllaProva {
protected:
    QLocale Locale() const override { return QLocale(QLocale::Italian, QLocale::Italy); }

    void SetUp() override
    {
        FinestreAllaProva::SetUp();
        storia = FormImposta->findChild<TStoriaDisposizione*>(QStringLiteral("StoriaDisposizione"));
        ASSERT_NE(storia, nullptr);
        ASSERT_NE(FormAnteprima->Disposizione(), nullptr);
        Attiva(FormAnteprima);
        // The box fills the picture at scale 1: a world point is 250 + x, 200 + y.
        ASSERT_EQ(Immagine()->size(), QSize(500, 400));
    }

    static void Attiva(QWidget* finestra)
    {
        finestra->show();
        finestra->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_TRUE(finestra->isActiveWindow());
    }
    static TVistaWidget* Immagine() { return FormAnteprima->Image1; }
    static const TDisposizioneAnteprima& Anteprima() { return *FormAnteprima->Disposizione(); }
    static QLineEdit* Campo(const char* nome) { return FormImposta->findChild<QLineEdit*>(QString::fromLatin1(nome)); }
    static QString Testo(const char* nome) { return Campo(nome)->text(); }
    static QPoint Punto(double x, double y) { return QPoint(static_cast<int>(250 + x), static_cast<int>(200 + y)); }

    // A move of the pointer with a button held, and keys held as it moves.
    static void Muovi(QPoint dove, Qt::KeyboardModifiers tasti = Qt::NoModifier)
    {
        QMouseEvent evento(QEvent::MouseMove, QPointF(dove), QPointF(Immagine()->mapToGlobal(dove)), Qt::NoButton,
                           Qt::LeftButton, tasti);
        QApplication::sendEvent(Immagine(), &evento);
    }
    // The pointer passing over the picture, no button held.
    static void Passa(QPoint dove)
    {
        QMouseEvent evento(QEvent::MouseMove, QPointF(dove), QPointF(Immagine()->mapToGlobal(dove)), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Immagine(), &evento);
    }
    static void Trascina(QPoint da, QPoint a, Qt::KeyboardModifiers tasti = Qt::NoModifier)
    {
        QTest::mousePress(Immagine(), Qt::LeftButton, Qt::NoModifier, da);
        // On the way, as a hand goes.
        Muovi((da + a) / 2, tasti);
        Muovi(a, tasti);
        QTest::mouseRelease(Immagine(), Qt::LeftButton, tasti, a);
    }
    static bool Verde(QPoint p)
    {
        return (Immagine()->Immagine().pixel(p) & 0xFFFFFF) == (qRgb(0, 128, 0) & 0xFFFFFF);
    }

    TStoriaDisposizione* storia = nullptr;
};

} // namespace

TEST_F(Disposizione, BeforeAvviaThePictureShowsTheFieldsAndFollowsEachEditThatConverts)
{
    EXPECT_TRUE(Anteprima().Attiva());
    // Body 1's ring at x = -100 - 30.
    EXPECT_TRUE(Verde(Punto(-130, 0)));
    Scrivi("EditIntPos1", "150");
    EXPECT_EQ(Anteprima().Valori()[IntPos1], 150);
    EXPECT_TRUE(Verde(Punto(-180, 0)));
    EXPECT_FALSE(Verde(Punto(-130, 0)));
    // Read in the user's locale, as a run reads it.
    Scrivi("EditIntPos1", "120,5");
    EXPECT_EQ(Anteprima().Valori()[IntPos1], 120.5);
    // A field that does not convert, or that a run would refuse, leaves the
    // last good start on show.
    for (const auto& [campo, testo] : {std::pair{"EditIntPos1", "12x"}, std::pair{"EditIntPos1", ""},
                                       std::pair{"EditMassa1", "-3"}, std::pair{"EditRaggio2", "300"}}) {
        Scrivi(campo, testo);
        EXPECT_EQ(Anteprima().Valori()[IntPos1], 120.5) << campo << " " << testo;
        EXPECT_TRUE(Verde(Punto(-150.5, 0))) << campo << " " << testo;
        Scrivi("EditIntPos1", "120,5");
        Scrivi("EditMassa1", "50");
        Scrivi("EditRaggio2", "30");
    }
    FormImposta->CheckMolla1->setChecked(true);
    EXPECT_TRUE(Anteprima().Valori().Molla());

    // A run shows itself; after Arresta the start is back.
    Scrivi("EditIntPos1", "100");
    FormImposta->BtnAvvia->click();
    EXPECT_FALSE(Anteprima().Attiva());
    FormImposta->BtnAvvia->click();
    EXPECT_TRUE(Anteprima().Attiva());
}

TEST_F(Disposizione, AvviaRunsFromExactlyWhatThePictureShows)
{
    Trascina(Punto(-100, 15), Punto(-60, 55));  // body 1's disc
    Trascina(Punto(100, 0), Punto(180, -33));   // body 2's velocity, from its centre
    const TValoriImpostazioni mostrati = Anteprima().Valori();
    ASSERT_NE(mostrati, TValoriImpostazioni());
    FormImposta->BtnAvvia->click();
    ASSERT_TRUE(FormAnteprima->Corsa().Attiva());
    const TPuntoMondo c1 = PuntoPresa(mostrati, TPresa::Corpo1);
    EXPECT_EQ(FormAnteprima->VettAniCtrls1->Posizione()->Vertice()->X(), c1.X);
    EXPECT_EQ(FormAnteprima->VettAniCtrls1->Posizione()->Vertice()->Y(), c1.Y);
    EXPECT_EQ(FormAnteprima->VettAniCtrls2->Velocita()->Intensita(), mostrati[IntVel2]);
    EXPECT_EQ(FormAnteprima->VettAniCtrls2->Velocita()->Angolo(), mostrati[AngVel2]);
}

TEST_F(Disposizione, DraggingADiscMovesItsStartWithinTheBoxAndOffTheOtherDisc)
{
    const struct {
        const char* nome;
        QPoint da, a;
        const char* campoIntensita;
        const char* intensita;
        const char* campoAngolo;
        const char* angolo;
    } casi[] = {
        // Taken 15 px below its centre, body 1 goes where the hand takes it.
        {"free", Punto(-100, 15), Punto(-50, 15), "EditIntPos1", "50", "EditAngPos1", "180"},
        {"up", Punto(-100, 15), Punto(-100, -85), "EditIntPos1", "141", "EditAngPos1", "225"},
        // Out of the box: against the wall.
        {"wall", Punto(100, 15), Punto(240, 15), "EditIntPos2", "220", "EditAngPos2", "0"},
        // Onto body 1: against it, on the side the hand came from.
        {"onto-other", Punto(100, 15), Punto(-80, 15), "EditIntPos2", "40", "EditAngPos2", "180"},
    };
    for (const auto& c : casi) {
        ScriviCampi(*FormImposta, StatoIniziale());
        Trascina(c.da, c.a);
        EXPECT_EQ(Testo(c.campoIntensita), c.intensita) << c.nome;
        EXPECT_EQ(Testo(c.campoAngolo), c.angolo) << c.nome;
        EXPECT_TRUE(DischiSeparati(Anteprima().Valori())) << c.nome;
    }
}

TEST_F(Disposizione, DraggingATipSetsItsVectorInFineOrShiftSteps)
{
    // Body 2 at rest: its velocity is pulled out from its centre.
    Trascina(Punto(100, 0), Punto(203, 4));
    EXPECT_EQ(Testo("EditIntVel2"), "103");
    EXPECT_EQ(Testo("EditAngVel2"), "2");
    Trascina(Punto(203, 4), Punto(203, 4 + 27), Qt::ShiftModifier);
    EXPECT_EQ(Testo("EditIntVel2"), "110"); // 107.4 px at 16.5°
    EXPECT_EQ(Testo("EditAngVel2"), "15");
    // Now the centre holds the acceleration.
    Trascina(Punto(100, 0), Punto(100, -50));
    EXPECT_EQ(Testo("EditIntAcc2"), "50");
    EXPECT_EQ(Testo("EditAngAcc2"), "270");
    // In Italian a value with decimals would take a comma: the fields read back.
    EXPECT_EQ(LeggiCampi(*FormImposta)[IntVel2], 110);
}

TEST_F(Disposizione, EscDuringADragPutsEverythingBackAndLeavesNoStep)
{
    QTest::mousePress(Immagine(), Qt::LeftButton, Qt::NoModifier, Punto(-100, 15));
    Muovi(Punto(-40, 65));
    ASSERT_NE(Testo("EditIntPos1"), "100");
    QTest::keyClick(Immagine(), Qt::Key_Escape);
    EXPECT_EQ(Testo("EditIntPos1"), "100");
    EXPECT_EQ(Testo("EditAngPos1"), "180");
    EXPECT_EQ(Anteprima().InMano(), TPresa::Nessuna);
    // The hand still down moves nothing any more.
    Muovi(Punto(0, 100));
    QTest::mouseRelease(Immagine(), Qt::LeftButton, Qt::NoModifier, Punto(0, 100));
    EXPECT_EQ(Testo("EditIntPos1"), "100");
    EXPECT_EQ(storia->Pila().count(), 0);
    EXPECT_FALSE(storia->Annulla->isEnabled());
}

TEST_F(Disposizione, ThePointerAndTheTooltipSayWhatCanBeDragged)
{
    const auto cursore = [] {
        return Immagine()->testAttribute(Qt::WA_SetCursor) ? Immagine()->cursor().shape() : Qt::ArrowCursor;
    };
    Passa(Punto(-100, 15));
    EXPECT_EQ(cursore(), Qt::OpenHandCursor);
    EXPECT_TRUE(Immagine()->toolTip().contains("spostare la posizione iniziale dell'oggetto 1"))
        << Immagine()->toolTip().toStdString();
    Passa(Punto(100, 2));
    EXPECT_EQ(cursore(), Qt::CrossCursor);
    EXPECT_TRUE(Immagine()->toolTip().contains("velocità dell'oggetto 2")) << Immagine()->toolTip().toStdString();
    Passa(Punto(0, -150));
    EXPECT_EQ(cursore(), Qt::ArrowCursor);
    EXPECT_TRUE(Immagine()->toolTip().isEmpty());
    QTest::mousePress(Immagine(), Qt::LeftButton, Qt::NoModifier, Punto(-100, 15));
    EXPECT_EQ(cursore(), Qt::ClosedHandCursor);
    QTest::mouseRelease(Immagine(), Qt::LeftButton, Qt::NoModifier, Punto(-100, 15));

    // While a run is on the picture is the run's: nothing to take.
    FormImposta->BtnAvvia->click();
    Attiva(FormAnteprima);
    EXPECT_EQ(cursore(), Qt::ArrowCursor);
    Trascina(Punto(-100, 15), Punto(0, 15));
    EXPECT_EQ(Testo("EditIntPos1"), "100");
}

TEST_F(Disposizione, ADragIsOneStepToUndoAndRedoFromEitherWindow)
{
    Trascina(Punto(-100, 15), Punto(-50, 15));
    ASSERT_EQ(Testo("EditIntPos1"), "50");
    EXPECT_EQ(storia->Pila().count(), 1);
    // From the picture, Ctrl+Z and Ctrl+Shift+Z.
    QTest::keyClick(Immagine(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Testo("EditIntPos1"), "100");
    EXPECT_EQ(Anteprima().Valori()[IntPos1], 100);
    QTest::keyClick(Immagine(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Testo("EditIntPos1"), "50");
    // From the settings window, through its menu's commands.
    Attiva(FormImposta);
    storia->Annulla->trigger();
    EXPECT_EQ(Testo("EditIntPos1"), "100");
    EXPECT_FALSE(storia->Annulla->isEnabled());
    EXPECT_TRUE(storia->Ripeti->isEnabled());
}

// Ctrl+Z in a field undoes the typing not yet committed, letter by letter,
// as in any field; once the edit is committed (Return, or the cursor leaving)
// it is a step of the set-up, and Ctrl+Z undoes the set-up.
TEST_F(Disposizione, InAFieldCtrlZIsTheFieldsUntilItsEditIsCommitted)
{
    Attiva(FormImposta);
    QLineEdit* massa = Campo("EditMassa1");
    massa->setFocus();
    massa->end(false);
    QTest::keyClicks(massa, "7");
    ASSERT_EQ(massa->text(), "507");
    QTest::keyClick(massa, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(massa->text(), "50");
    EXPECT_EQ(storia->Pila().count(), 0);

    QTest::keyClicks(massa, "8");
    QTest::keyClick(massa, Qt::Key_Return);
    EXPECT_EQ(storia->Pila().count(), 1);
    QTest::keyClicks(massa, "9"); // typed, not committed: a step of its own at the set-up's undo
    Campo("EditRaggio1")->setFocus();
    EXPECT_EQ(storia->Pila().count(), 2);
    QLineEdit* raggio = Campo("EditRaggio1");
    QTest::keyClick(raggio, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(massa->text(), "508");
    QTest::keyClick(raggio, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(massa->text(), "50");
    QTest::keyClick(raggio, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(massa->text(), "508");
    // The spring's box is a step at its click.
    FormImposta->CheckMolla1->click();
    EXPECT_EQ(storia->Pila().count(), 2);
    storia->AnnullaPasso();
    EXPECT_FALSE(FormImposta->CheckMolla1->isChecked());
    EXPECT_FALSE(Campo("EditConstMolla2")->isEnabled());
}

TEST_F(Disposizione, OpeningAnExampleIsAStepToo)
{
    TFileScenario* file = FileScenario(*Programma);
    ASSERT_NE(file, nullptr);
    const std::vector<std::string> esempi = NomiEsempi();
    ASSERT_FALSE(esempi.empty());
    ASSERT_TRUE(file->ApriEsempio(esempi[0]));
    const TStatoCampi esempio = StatoCampi(*FormImposta);
    ASSERT_NE(esempio, StatoIniziale());
    EXPECT_EQ(storia->Pila().count(), 1);
    EXPECT_EQ(Anteprima().Valori(), LeggiCampi(*FormImposta));
    storia->AnnullaPasso();
    EXPECT_EQ(StatoCampi(*FormImposta), StatoIniziale());
    storia->RipetiPasso();
    EXPECT_EQ(StatoCampi(*FormImposta), esempio);
}

TEST_F(Disposizione, WithoutAMouseTabChoosesAPartAndTheArrowKeysMoveIt)
{
    FormAnteprima->Button4->setFocus();
    Immagine()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Immagine()->hasFocus());
    EXPECT_EQ(Anteprima().Scelta(), TPresa::Corpo1);
    EXPECT_EQ(Immagine()->accessibleName(), "Oggetto 1, posizione: 100 px, 180°");

    QTest::keyClick(Immagine(), Qt::Key_Right);
    EXPECT_EQ(Testo("EditIntPos1"), "99");
    QTest::keyClick(Immagine(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Testo("EditIntPos1"), "89");
    EXPECT_EQ(Immagine()->accessibleName(), "Oggetto 1, posizione: 89 px, 180°");
    // The moves of one part are one step.
    EXPECT_EQ(storia->Pila().count(), 1);

    QTest::keyClick(Immagine(), Qt::Key_Tab);
    EXPECT_EQ(Anteprima().Scelta(), TPresa::Velocita1);
    QTest::keyClick(Immagine(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Testo("EditIntVel1"), "10");
    EXPECT_EQ(Testo("EditAngVel1"), "90");
    EXPECT_EQ(Immagine()->accessibleName(), "Oggetto 1, velocità: 10 px/s, 90°");
    EXPECT_EQ(storia->Pila().count(), 2);

    for (TPresa attesa : {TPresa::Accelerazione1, TPresa::Corpo2, TPresa::Velocita2, TPresa::Accelerazione2}) {
        QTest::keyClick(Immagine(), Qt::Key_Tab);
        EXPECT_EQ(Anteprima().Scelta(), attesa);
    }
    EXPECT_EQ(Immagine()->accessibleName(), "Oggetto 2, accelerazione: 0 px/s², 0°");
    QTest::keyClick(Immagine(), Qt::Key_Backtab);
    EXPECT_EQ(Anteprima().Scelta(), TPresa::Velocita2);
    QTest::keyClick(Immagine(), Qt::Key_Tab);
    // Past the last part, Tab goes on to the buttons.
    QTest::keyClick(Immagine(), Qt::Key_Tab);
    EXPECT_FALSE(Immagine()->hasFocus());
    EXPECT_EQ(FormAnteprima->focusWidget(), FormAnteprima->Button1);
    EXPECT_EQ(Immagine()->accessibleName(), "Area di disegno");

    // Ctrl+Z takes the key moves back, one part's at a time.
    Immagine()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Immagine(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Testo("EditIntVel1"), "0");
    QTest::keyClick(Immagine(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Testo("EditIntPos1"), "100");
}
