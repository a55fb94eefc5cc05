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

TCampo CampoDaNome(std::string_view nome)
{
    for (const TDescrizioneCampo& d : CampiImpostazione())
        if (d.Nome == nome)
            return d.Campo;
    ADD_FAILURE() << nome;
    return TCampo::IntPos1;
}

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
    Trascina(Punto(138, 0), Punto(180, -33));   // body 2's velocity, from its handle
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
    // Body 2 at rest: its velocity is pulled out from its handle, beside
    // the rim at 0°, and its tip follows the hand.
    Trascina(Punto(138, 0), Punto(203, 4));
    EXPECT_EQ(Testo("EditIntVel2"), "103");
    EXPECT_EQ(Testo("EditAngVel2"), "2");
    Trascina(Punto(203, 4), Punto(203, 4 + 27), Qt::ShiftModifier);
    EXPECT_EQ(Testo("EditIntVel2"), "110"); // 107.4 px at 16.5°
    EXPECT_EQ(Testo("EditAngVel2"), "15");
    // The acceleration's handle is where the velocity's was.
    Trascina(Punto(138, 0), Punto(100, -50));
    EXPECT_EQ(Testo("EditIntAcc2"), "50");
    EXPECT_EQ(Testo("EditAngAcc2"), "270");
    // In Italian a value with decimals would take a comma: the fields read back.
    EXPECT_EQ(LeggiCampi(*FormImposta)[IntVel2], 110);
}

// What a press takes: the disc wherever inside it the hand lands, a hidden
// arrow from its handle beside the rim, a visible tip over a disc; each drag
// one step that Annulla takes back.
TEST_F(Disposizione, APressInsideADiscMovesItAndAnArrowOfZeroLengthComesOutOfItsHandle)
{
    const struct {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> prima; // fields set before
        QPoint da, a;
        const char* campoIntensita;
        const char* intensita;
        const char* campoAngolo;
        const char* angolo;
    } casi[] = {
        {"disc-at-its-centre", {}, Punto(-100, 0), Punto(-60, 0), "EditIntPos1", "60", "EditAngPos1", "180"},
        {"disc-at-its-centre-moving", {{"EditIntVel1", "80"}}, Punto(-100, 0), Punto(-60, 0), "EditIntPos1", "60",
         "EditAngPos1", "180"},
        {"disc-off-centre", {}, Punto(-80, -10), Punto(-80, 30), "EditIntPos1", "108", "EditAngPos1", "158"},
        {"disc-over-a-short-arrow", {{"EditIntAcc2", "12"}}, Punto(112, 0), Punto(112, -50), "EditIntPos2", "112",
         "EditAngPos2", "333"},
        {"velocity-handle", {}, Punto(-62, 0), Punto(-40, 0), "EditIntVel1", "60", "EditAngVel1", "0"},
        {"acceleration-handle", {}, Punto(-51, 0), Punto(-100, 60), "EditIntAcc1", "60", "EditAngAcc1", "90"},
        {"handle-at-its-angle", {{"EditAngAcc2", "270"}}, Punto(100, -38), Punto(100, -100), "EditIntAcc2", "100",
         "EditAngAcc2", "270"},
        // Body 1's velocity reaches into body 2: its tip wins over the disc.
        {"tip-over-other-disc", {{"EditIntVel1", "180"}}, Punto(80, 0), Punto(80, 30), "EditIntVel1", "182",
         "EditAngVel1", "9"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ScriviCampi(*FormImposta, StatoIniziale());
        for (const auto& [campo, testo] : c.prima)
            Scrivi(campo, testo);
        const TStatoCampi primaDelTrascinare = StatoCampi(*FormImposta);
        Trascina(c.da, c.a);
        EXPECT_EQ(Testo(c.campoIntensita), c.intensita);
        EXPECT_EQ(Testo(c.campoAngolo), c.angolo);
        // Nothing else moved: only the two fields of what was taken.
        TStatoCampi atteso = primaDelTrascinare;
        atteso.Testo(CampoDaNome(c.campoIntensita)) = c.intensita;
        atteso.Testo(CampoDaNome(c.campoAngolo)) = c.angolo;
        EXPECT_EQ(StatoCampi(*FormImposta), atteso);
        // One step: one Annulla, and the drag is gone whole.
        storia->AnnullaPasso();
        EXPECT_EQ(StatoCampi(*FormImposta), primaDelTrascinare);
    }
}

TEST_F(Disposizione, AHandleHasItsOwnPointerAndTooltipAndShowsOnlyBeforeAvvia)
{
    const auto cursore = [] {
        return Immagine()->testAttribute(Qt::WA_SetCursor) ? Immagine()->cursor().shape() : Qt::ArrowCursor;
    };
    Passa(Punto(-62, 1));
    EXPECT_EQ(cursore(), Qt::PointingHandCursor);
    EXPECT_TRUE(Immagine()->toolTip().contains("estrarre la velocità dell'oggetto 1"))
        << Immagine()->toolTip().toStdString();
    Passa(Punto(-51, 0));
    EXPECT_TRUE(Immagine()->toolTip().contains("estrarre l'accelerazione dell'oggetto 1"))
        << Immagine()->toolTip().toStdString();
    // The disc under it, at its centre, is a disc.
    Passa(Punto(-100, 0));
    EXPECT_EQ(cursore(), Qt::OpenHandCursor);

    // Something is drawn around the handle before Avvia, nothing once the
    // run shows (the bodies at rest stay where they were).
    const auto disegnato = [] {
        const QImage immagine = Immagine()->Immagine();
        const QColor sfondo = immagine.pixelColor(Punto(-40, -60));
        int diversi = 0;
        for (int dx = -6; dx <= 6; ++dx)
            for (int dy = -6; dy <= 6; ++dy)
                diversi += immagine.pixelColor(Punto(-62, 0) + QPoint(dx, dy)) != sfondo ? 1 : 0;
        return diversi;
    };
    EXPECT_GT(disegnato(), 0);
    FormImposta->BtnAvvia->click();
    ASSERT_TRUE(FormAnteprima->Corsa().Attiva());
    EXPECT_EQ(disegnato(), 0);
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
    // Its centre too.
    Passa(Punto(100, 2));
    EXPECT_EQ(cursore(), Qt::OpenHandCursor);
    EXPECT_TRUE(Immagine()->toolTip().contains("dell'oggetto 2")) << Immagine()->toolTip().toStdString();
    Scrivi("EditIntVel2", "80");
    Passa(Punto(180, 1));
    EXPECT_EQ(cursore(), Qt::CrossCursor);
    EXPECT_TRUE(Immagine()->toolTip().contains("velocità dell'oggetto 2")) << Immagine()->toolTip().toStdString();
    Scrivi("EditIntVel2", "0");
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
