/*
 * Checks the settings window through its live widgets, reached by object name or by member of the
 * global FormImposta. The first tests compare fields, labels and panels with a literal table and
 * with the core's own description of the fields, in both directions, so that an extra widget fails
 * as surely as a lacking one. The later ones drive the controls with simulated clicks and keys and
 * read back what the spring fields do to one another. The last walks the focus chain round from
 * the first mass field and compares the names met with the expected order.
 */
#include "finestre.h"

#include "core/lezione/campi.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

using namespace tarvelo;

using Imposta = Finestre;

TEST_F(Imposta, FieldsWithTextsAndInitialStates)
{
    // Written out by hand, so that a wrong initial value is caught here even if the layout and the
    // core's table agree on it. The four spring fields are the only ones that begin disabled, as
    // both spring boxes begin unticked.
    const struct {
        const char* campo;
        const char* testo;
        bool abilitato;
    } casi[] = {
        {"EditMassa1", "50", true},      {"EditRaggio1", "30", true},     {"EditAttVisc1", "0", true},
        {"EditCoeffElast1", "1", true},  {"EditIntPos1", "100", true},    {"EditAngPos1", "180", true},
        {"EditIntVel1", "0", true},      {"EditAngVel1", "0", true},      {"EditIntAcc1", "0", true},
        {"EditAngAcc1", "0", true},      {"EditAccVerso2", "0", true},    {"EditConstMolla1", "100", false},
        {"EditLungMolla1", "150", false}, {"EditMassa2", "50", true},     {"EditRaggio2", "30", true},
        {"EditAttVisc2", "0", true},     {"EditCoeffElast2", "1", true},  {"EditIntPos2", "100", true},
        {"EditAngPos2", "0", true},      {"EditIntVel2", "0", true},      {"EditAngVel2", "0", true},
        {"EditIntAcc2", "0", true},      {"EditAngAcc2", "0", true},      {"EditAccVerso1", "0", true},
        {"EditConstMolla2", "100", false}, {"EditLungMolla2", "150", false},
        {"EditCoeffElastPareti", "1", true},
    };
    for (const auto& caso : casi) {
        const auto* edit = FormImposta->findChild<QLineEdit*>(caso.campo);
        ASSERT_NE(edit, nullptr) << caso.campo;
        EXPECT_EQ(edit->text(), caso.testo) << caso.campo;
        EXPECT_EQ(edit->isEnabled(), caso.abilitato) << caso.campo;
    }
    // The loop proves that the 27 listed fields exist; the equal count proves there is no other. A
    // new line edit in the window needs a row here.
    EXPECT_EQ(FormImposta->findChildren<QLineEdit*>().size(), std::size(casi));
    // Body 1's acceleration toward body 2 sits in body 1's column.
    EXPECT_TRUE(FormImposta->Dati1->isAncestorOf(FormImposta->EditAccVerso2));
    EXPECT_TRUE(FormImposta->Dati2->isAncestorOf(FormImposta->EditAccVerso1));
    // The walls are the lesson's: their field stands below both columns.
    EXPECT_TRUE(FormImposta->DatiPareti->isAncestorOf(FormImposta->EditCoeffElastPareti));
    // bottom() is the last row inside the column, y + height - 1, so a panel placed directly under
    // it starts at bottom() + 1. Both columns are checked because either may be the taller.
    EXPECT_GE(FormImposta->DatiPareti->y(), FormImposta->Dati1->geometry().bottom());
    EXPECT_GE(FormImposta->DatiPareti->y(), FormImposta->Dati2->geometry().bottom());
    EXPECT_FALSE(FormImposta->CheckMolla1->isChecked());
    EXPECT_FALSE(FormImposta->CheckMolla2->isChecked());
    EXPECT_EQ(FormImposta->BtnAvvia->text(), "Avvia");
    EXPECT_EQ(FormImposta->BtnDati->text(), "Evoluzione Dati");
    EXPECT_EQ(FormImposta->BtnAnteprima->text(), "Evoluzione Grafica");
}

// The window's layout and the core's table of the settings fields describe the
// same fields: names, labels, initial texts and columns can never drift apart.
TEST_F(Imposta, TheLayoutMatchesTheTableOfTheSettingsFields)
{
    // Counts the table's rows that are text fields, for the comparison after the loop; the check
    // boxes leave the loop before reaching it.
    std::size_t numerici = 0;
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        // Built from pointer and length, so the table's texts need no terminating null. The length
        // is in UTF-8 bytes, not in characters.
        const QString nome = QString::fromUtf8(d.Nome.data(), static_cast<qsizetype>(d.Nome.size()));
        const QString etichetta = QString::fromUtf8(d.Etichetta.data(), static_cast<qsizetype>(d.Etichetta.size()));
        SCOPED_TRACE(nome.toStdString());
        // Three values decide the column: CorpoLezione for the walls, 1 for the first body,
        // anything else for the second.
        QWidget* colonna = d.Corpo == CorpoLezione ? FormImposta->DatiPareti
                           : d.Corpo == 1          ? FormImposta->Dati1
                                                   : FormImposta->Dati2;
        if (d.Casella) {
            const auto* box = FormImposta->findChild<QCheckBox*>(nome);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), etichetta);
            EXPECT_FALSE(box->isChecked());
            EXPECT_TRUE(colonna->isAncestorOf(box));
            continue;
        }
        ++numerici;
        auto* edit = FormImposta->findChild<QLineEdit*>(nome);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text().toStdString(), d.TestoIniziale);
        EXPECT_TRUE(colonna->isAncestorOf(edit));
        // A label is tied to its field by its buddy, not by its name or place, so the search goes
        // through them all and stays null if none points at this field.
        const QLabel* label = nullptr;
        for (const QLabel* l : FormImposta->findChildren<QLabel*>())
            if (l->buddy() == edit)
                label = l;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), etichetta);
    }
    // The loop goes from table to window; these counts close the other direction, so a field or
    // box added to the layout alone fails too.
    EXPECT_EQ(static_cast<std::size_t>(FormImposta->findChildren<QLineEdit*>().size()), numerici);
    EXPECT_EQ(FormImposta->findChildren<QCheckBox*>().size(), 2);
}

TEST_F(Imposta, EveryFieldHasItsLabelForAssistiveTechnologies)
{
    const QList<QLineEdit*> edits = FormImposta->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        const QLabel* etichetta = nullptr;
        for (const QLabel* label : FormImposta->findChildren<QLabel*>())
            if (label->buddy() == edit)
                etichetta = label;
        ASSERT_NE(etichetta, nullptr) << edit->objectName().toStdString();
        // The interface belongs to Qt's accessibility cache and must not be deleted here. With no
        // accessible name of its own, a line edit takes the text of its buddy label, which is what
        // a screen reader would speak.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), etichetta->text()) << edit->objectName().toStdString();
    }
    EXPECT_EQ(FormImposta->Dati1->accessibleName(), "Oggetto 1");
    EXPECT_EQ(FormImposta->Dati2->accessibleName(), "Oggetto 2");
    EXPECT_EQ(FormImposta->DatiPareti->accessibleName(), "Pareti");
    EXPECT_EQ(FormImposta->LabelAccVerso2->text(), "Intensità accelerazione verso oggetto 2:");
    EXPECT_EQ(FormImposta->LabelCoeffElast1->text(), "Coefficente elastico:");
}

TEST_F(Imposta, TheContentScrollsAndTheSwatchesArePainted)
{
    EXPECT_EQ(FormImposta->size(), QSize(600, 366));
    EXPECT_EQ(FormImposta->Contenuto->size(), QSize(583, 628));
    // Lets pending layout events run first, so that the viewport's height read below is the
    // settled one. It must be less than the content's 628 for there to be anything to scroll.
    QCoreApplication::processEvents();
    EXPECT_LT(FormImposta->ScrollBox->viewport()->height(), 628);
    EXPECT_EQ(FormImposta->Image1->Immagine().pixelColor(8, 8), QColor(0, 128, 0));
    EXPECT_EQ(FormImposta->Image2->Immagine().pixelColor(16, 16), QColor(0, 0, 255));
}

TEST_F(Imposta, TheTwoSpringCheckBoxesGoTogetherAndEnableTheFourFields)
{
    QLineEdit* campi[] = {FormImposta->EditConstMolla1, FormImposta->EditConstMolla2,
                          FormImposta->EditLungMolla1, FormImposta->EditLungMolla2};
    QCheckBox* caselle[] = {FormImposta->CheckMolla1, FormImposta->CheckMolla2};
    // Each box is clicked on and then off, so the second one starts from the same unticked state
    // as the first, and both are proved able to lead the other.
    for (QCheckBox* cliccata : caselle) {
        for (bool spunta : {true, false}) {
            QTest::mouseClick(cliccata, Qt::LeftButton);
            const std::string nome = cliccata->objectName().toStdString() + (spunta ? " on" : " off");
            EXPECT_EQ(FormImposta->CheckMolla1->isChecked(), spunta) << nome;
            EXPECT_EQ(FormImposta->CheckMolla2->isChecked(), spunta) << nome;
            for (QLineEdit* campo : campi)
                EXPECT_EQ(campo->isEnabled(), spunta) << nome << " " << campo->objectName().toStdString();
        }
    }
    // Set from code, a box acts as if clicked.
    FormImposta->CheckMolla2->setChecked(true);
    // The loop left both boxes off, so setChecked(true) is a real change; setting the state a box
    // already has emits no signal and would prove nothing.
    EXPECT_TRUE(FormImposta->CheckMolla1->isChecked());
    EXPECT_TRUE(FormImposta->EditLungMolla1->isEnabled());
}

TEST_F(Imposta, TheSpringFieldsAreCopiedIntoTheOtherColumn)
{
    // The fields start disabled and would not take the typed keys, so the springs are switched on
    // first.
    FormImposta->CheckMolla1->setChecked(true);
    const struct {
        QLineEdit* scritto;
        QLineEdit* gemello;
        const char* testo;
    } casi[] = {
        {FormImposta->EditLungMolla2, FormImposta->EditLungMolla1, "7"},
        {FormImposta->EditLungMolla1, FormImposta->EditLungMolla2, "80"},
        {FormImposta->EditConstMolla1, FormImposta->EditConstMolla2, "2,5"},
        {FormImposta->EditConstMolla2, FormImposta->EditConstMolla1, "non un numero"},
    };
    for (const auto& caso : casi) {
        // With the old text selected, the first key replaces it: "150" becomes "7" and not "1507".
        caso.scritto->selectAll();
        QTest::keyClicks(caso.scritto, caso.testo);
        // The written field is checked as well as its twin, since a copy coming back from the twin
        // while typing could spoil the text.
        EXPECT_EQ(caso.scritto->text(), caso.testo);
        EXPECT_EQ(caso.gemello->text(), caso.testo) << caso.scritto->objectName().toStdString();
        EXPECT_EQ(FormImposta->EditConstMolla1->text(), FormImposta->EditConstMolla2->text());
        EXPECT_EQ(FormImposta->EditLungMolla1->text(), FormImposta->EditLungMolla2->text());
    }
    // Each pair was written from both sides and keeps the last text: 7 gave way to 80, and "2,5"
    // to words, which are copied without being checked as a number.
    EXPECT_EQ(FormImposta->EditLungMolla1->text(), "80");
    EXPECT_EQ(FormImposta->EditConstMolla2->text(), "non un numero");
}

TEST_F(Imposta, TheTabChainGoesDownTheFirstColumnThenTheSecondThenTheWallsThenTheButtons)
{
    QStringList attesa;
    for (const char* n : {"1", "2"}) {
        // The pull field carries the number of the body it points to, so column 1 ends with
        // EditAccVerso2 and column 2 with EditAccVerso1.
        const QString o = n[0] == '1' ? "2" : "1";
        for (const char* campo : {"EditMassa", "EditRaggio", "EditAttVisc", "EditCoeffElast", "EditIntPos",
                                  "EditAngPos", "EditIntVel", "EditAngVel", "EditIntAcc", "EditAngAcc"})
            attesa << QString(campo) + n;
        attesa << "EditAccVerso" + o << QString("CheckMolla") + n << QString("EditConstMolla") + n
               << QString("EditLungMolla") + n;
    }
    attesa << "EditCoeffElastPareti" << "BtnAvvia" << "BtnDati" << "BtnAnteprima";

    QStringList catena;
    // The focus chain is a ring, so the walk ends on coming back to its start; the limit of 100
    // names keeps a broken ring from looping for ever. Going by focus policy leaves out labels and
    // keeps the spring fields, which are in the chain even while disabled.
    QWidget* w = FormImposta->EditMassa1;
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            catena << w->objectName();
        w = w->nextInFocusChain();
    } while (w != FormImposta->EditMassa1 && catena.size() < 100);
    // The scroll area itself may take focus; it is not part of the layout's order.
    catena.removeAll("ScrollBox");
    EXPECT_EQ(catena, attesa);
}

