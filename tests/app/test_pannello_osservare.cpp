// "Che cosa osservare": a lesson's description beside the picture when it
// opens, closed by the teacher, back with the next lesson opened.
#include "finestre.h"

#include "app/file_scenario.h"
#include "app/pannello_osservare.h"
#include "core/lezione/esempi.h"
#include "core/lezione/scenario.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace tarvelo;

namespace {

class CheCosaOsservare : public FinestreAllaProva {
protected:
    void SetUp() override
    {
        FinestreAllaProva::SetUp();
        file = FileScenario(*Programma);
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(cartella.isValid());
        file->ChiediSeSalvare = [](const QString&) { return TFileScenario::TScelta::NonSalvare; };
        pannello = FormAnteprima->PannelloOsservare;
        ASSERT_NE(pannello, nullptr);
        FormAnteprima->Show();
    }
    QString Scenario(const char* nome, const std::string& titolo, const std::string& descrizione) const
    {
        TScenario s;
        s.Titolo = titolo;
        s.Descrizione = descrizione;
        const QString percorso = cartella.filePath(QString::fromLatin1(nome));
        SalvaScenario(s, percorso);
        return percorso;
    }
    bool Aperto() const { return pannello->isVisibleTo(FormAnteprima); }
    // The picture gives the panel its right side, and takes it back.
    static int LarghezzaImmagine() { return FormAnteprima->Image1->width(); }
    static int LarghezzaArea() { return FormAnteprima->AreaCliente->width(); }

    TFileScenario* file = nullptr;
    TPannelloOsservare* pannello = nullptr;
    QTemporaryDir cartella;
};

TEST_F(CheCosaOsservare, ALessonsDescriptionOpensBesideThePictureAndTheTeacherClosesIt)
{
    EXPECT_FALSE(Aperto());
    EXPECT_EQ(LarghezzaImmagine(), LarghezzaArea());

    ASSERT_TRUE(file->ApriFile(Scenario("urto.tarvelo", "Urto frontale", "Prima riga.\nSeconda riga.")));
    ASSERT_TRUE(Aperto());
    EXPECT_EQ(pannello->Titolo()->text(), QStringLiteral("Urto frontale"));
    EXPECT_EQ(pannello->Testo()->text(), QStringLiteral("Prima riga.\nSeconda riga."));
    EXPECT_LT(LarghezzaImmagine(), LarghezzaArea());
    EXPECT_EQ(pannello->geometry().left(), LarghezzaImmagine());
    EXPECT_EQ(pannello->geometry().right(), LarghezzaArea() - 1);
    // Its button is reached with the keys, after the window's own controls.
    QWidget* dopo = FormAnteprima->SliderTempo->nextInFocusChain();
    while (dopo != FormAnteprima->SliderTempo && !(dopo->focusPolicy() & Qt::TabFocus))
        dopo = dopo->nextInFocusChain();
    EXPECT_EQ(dopo, pannello->BottoneChiudi());

    QTest::mouseClick(pannello->BottoneChiudi(), Qt::LeftButton);
    EXPECT_FALSE(Aperto());
    EXPECT_EQ(LarghezzaImmagine(), LarghezzaArea());

    // The next lesson opened brings it back: an example, then a file.
    ASSERT_TRUE(file->ApriEsempio("urto-frontale"));
    ASSERT_TRUE(Aperto());
    EXPECT_EQ(pannello->Testo()->text().toStdString(), LeggiEsempio("urto-frontale").Descrizione);
    pannello->Chiudi();
    ASSERT_TRUE(file->ApriFile(Scenario("altro.tarvelo", "", "Guarda il centro di massa.")));
    EXPECT_TRUE(Aperto());
    EXPECT_FALSE(pannello->Titolo()->isVisibleTo(pannello));
}

TEST_F(CheCosaOsservare, ALessonWithNothingToObserveLeavesThePictureWhole)
{
    ASSERT_TRUE(file->ApriEsempio("urto-frontale"));
    ASSERT_TRUE(Aperto());
    // A file without a description, and a new scenario, have nothing to say.
    ASSERT_TRUE(file->ApriFile(Scenario("vuoto.tarvelo", "Senza note", "")));
    EXPECT_FALSE(Aperto());
    ASSERT_TRUE(file->ApriEsempio("urto-frontale"));
    ASSERT_TRUE(file->NuovoScenario());
    EXPECT_FALSE(Aperto());
    EXPECT_EQ(LarghezzaImmagine(), LarghezzaArea());
}

TEST_F(CheCosaOsservare, ADescriptionChangedInPlaceShowsWhereThePanelIsOpen)
{
    ASSERT_TRUE(file->ApriFile(Scenario("urto.tarvelo", "Urto", "Prima.")));
    file->ChiediTitoloEDescrizione = [](QString& titolo, QString& descrizione) {
        titolo = QStringLiteral("Urto rivisto");
        descrizione = QStringLiteral("Dopo.");
        return true;
    };
    ASSERT_TRUE(file->ModificaTitoloEDescrizione());
    EXPECT_TRUE(Aperto());
    EXPECT_EQ(pannello->Titolo()->text(), QStringLiteral("Urto rivisto"));
    EXPECT_EQ(pannello->Testo()->text(), QStringLiteral("Dopo."));
    // Closed, it stays closed until the next lesson opens.
    pannello->Chiudi();
    file->ChiediTitoloEDescrizione = [](QString&, QString& descrizione) {
        descrizione = QStringLiteral("Ancora.");
        return true;
    };
    ASSERT_TRUE(file->ModificaTitoloEDescrizione());
    EXPECT_FALSE(Aperto());
    EXPECT_EQ(pannello->Testo()->text(), QStringLiteral("Ancora."));
}

// Where the teacher is: with only the settings window on screen, a bar above
// the fields says what to observe, until it is closed; the window keeps its
// size and its fields still scroll. The bar and the panel beside the picture
// close each on its own.
TEST_F(CheCosaOsservare, ALessonsDescriptionAlsoShowsAboveTheFields)
{
    Mostra("S");
    TPannelloOsservare* barra = BarraOsservare(*Programma);
    ASSERT_NE(barra, nullptr);
    const QSize dimensione = FormImposta->size();
    const auto aperta = [barra] { return barra->isVisibleTo(FormImposta); };
    EXPECT_FALSE(aperta());

    ASSERT_TRUE(file->ApriEsempio("urto-frontale"));
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(aperta());
    EXPECT_TRUE(barra->isVisible());
    EXPECT_EQ(barra->Testo()->text().toStdString(), LeggiEsempio("urto-frontale").Descrizione);
    EXPECT_EQ(barra->Titolo()->text().toStdString(), LeggiEsempio("urto-frontale").Titolo);
    // In the window's own font, above the fields, a few lines high.
    EXPECT_EQ(QFontInfo(barra->Testo()->font()).pixelSize(), QFontInfo(FormImposta->EditMassa1->font()).pixelSize());
    EXPECT_LE(barra->geometry().bottom(), FormImposta->ScrollBox->geometry().top());
    EXPECT_LE(barra->height(), FormImposta->height() / 3);
    EXPECT_GT(barra->height(), QFontMetrics(barra->Testo()->font()).lineSpacing() * 3);
    EXPECT_EQ(FormImposta->size(), dimensione);
    EXPECT_GT(FormImposta->ScrollBox->verticalScrollBar()->maximum(), 0);

    QTest::mouseClick(barra->BottoneChiudi(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(aperta());
    EXPECT_TRUE(Aperto());
    EXPECT_EQ(FormImposta->size(), dimensione);

    // The next lesson brings it back; one with nothing to observe does not.
    ASSERT_TRUE(file->ApriFile(Scenario("altro.tarvelo", "Altro", "Guarda il centro di massa.")));
    EXPECT_TRUE(aperta());
    pannello->Chiudi();
    EXPECT_TRUE(aperta());
    ASSERT_TRUE(file->NuovoScenario());
    EXPECT_FALSE(aperta());
}

// On a projector the panel's texts grow with the window, as the picture does.
TEST_F(CheCosaOsservare, ItsTextsGrowWithTheWindow)
{
    ASSERT_TRUE(file->ApriEsempio("urto-frontale"));
    // Larger than the window's own text from the start.
    const double prima = QFontInfo(pannello->Testo()->font()).pixelSize();
    EXPECT_GE(prima, QFontInfo(FormAnteprima->Button1->font()).pixelSize() * 1.2);
    FormAnteprima->resize(FormAnteprima->width() * 2, FormAnteprima->height() * 2);
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(QFontInfo(pannello->Testo()->font()).pixelSize(), prima * 1.5);
    EXPECT_LT(LarghezzaImmagine(), LarghezzaArea());
    EXPECT_GE(pannello->width(), LarghezzaArea() * 28 / 100 - 1);
}

} // namespace
