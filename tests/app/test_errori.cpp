/*
 * Checks that an exception thrown while the program runs ends up as a critical message in plain
 * text, and that the program goes on afterwards. The fixture puts a lambda in place of the showing
 * of the box; it copies the box into visti, so the tests can read what the user would have seen.
 * The failures come from a button's handler and from a tick of the run's clock. The last two tests
 * need no fixture: one builds the box directly, the other loads the toolkit's translations.
 */
#include "finestre.h"

#include "platform/errori.h"
#include "platform/gui/messaggio_errore.h"
#include "platform/timer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

using namespace tarvelo;

namespace {
struct MessaggioVisto {
    QString titolo;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    Qt::TextFormat formato = Qt::AutoText;
    QString testo;
};

// A window whose button handler fails, as a conversion would.
class FinestraCheFallisce : public TForm {
public:
    FinestraCheFallisce()
    {
        pulsante = new QPushButton(this);
        Collega(pulsante, &QPushButton::clicked, &FinestraCheFallisce::PulsanteClick);
    }
    // The tags in the text are deliberate: under Qt::AutoText they could be taken for markup and
    // vanish from the message, while plain text keeps them as typed.
    void PulsanteClick(QObject*) { throw EConvertError("'<b>1.5</b>' non è un valore numerico valido"); }
    QPushButton* pulsante = nullptr;
};
} // namespace

class Errori : public Finestre {
protected:
    void SetUp() override
    {
        // The base comes first, since application_ is used right after it.
        Finestre::SetUp();
        application_->SetPresentatoreErrori([this](QMessageBox& box) {
            visti.push_back({box.windowTitle(), box.icon(), box.textFormat(), box.text()});
        });
        application_->InstallaGestoreErroriGrafico();
    }

    std::vector<MessaggioVisto> visti;
};

TEST_F(Errori, AnErrorInAButtonBecomesAMessageAndLifeGoesOn)
{
    FinestraCheFallisce finestra;
    finestra.pulsante->click();

    ASSERT_EQ(visti.size(), 1u);
    EXPECT_EQ(visti[0].titolo, "Tarvelo");
    EXPECT_EQ(visti[0].icona, QMessageBox::Critical);
    EXPECT_EQ(visti[0].formato, Qt::PlainText);
    EXPECT_EQ(visti[0].testo, "'<b>1.5</b>' non è un valore numerico valido");

    // The program goes on: the next handler runs as usual.
    FormImposta->BtnDati->click();
    EXPECT_EQ(Visibili(), "D");
    finestra.pulsante->click();
    EXPECT_EQ(visti.size(), 2u);
}

// A step of the run's clock that would pass what a double holds.
TEST_F(Errori, AnErrorInATickBecomesAMessage)
{
    FormImposta->findChild<QLineEdit*>(QStringLiteral("EditMassa1"))->setText(QStringLiteral("1e20"));
    FormImposta->findChild<QLineEdit*>(QStringLiteral("EditAccVerso2"))->setText(QStringLiteral("1e300"));
    FormAnteprima->Avvia();
    // Calling Tick directly makes the step fail here and now, with no wait for an event loop.
    FormAnteprima->Corsa().Orologio().Tick();
    ASSERT_EQ(visti.size(), 1u);
    EXPECT_TRUE(visti[0].testo.startsWith("La simulazione si è fermata")) << visti[0].testo.toStdString();
    EXPECT_EQ(visti[0].icona, QMessageBox::Critical);
}

TEST(RiquadroErrore, TheBoxHasIconTitleAndPlainText)
{
    const auto box = CreaMessaggioErrore("<i>x</i> & y");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->windowTitle(), QApplication::applicationDisplayName());
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), "<i>x</i> & y");
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_FALSE(box->isVisible());
}

// The toolkit's own dialogs (choosing a file, their buttons) speak the
// program's language; an unknown one leaves them as they were.
TEST(LinguaDelToolkit, TheFileDialogsSpeakItalian)
{
    tarvelo::TApplication application;
    // The unknown language must be tried first: once Italian is loaded, "&Open" no longer comes
    // back unchanged.
    EXPECT_FALSE(application.CaricaTraduzioniToolkit(QStringLiteral("xx")));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Open");
    ASSERT_TRUE(application.CaricaTraduzioniToolkit(QStringLiteral("it")));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Apri");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annulla");
}
