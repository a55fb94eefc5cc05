// "Che cosa osservare": a lesson's description beside the picture when it
// opens, closed by the teacher, back with the next lesson opened.
#include "finestre.h"

#include "app/file_scenario.h"
#include "app/pannello_osservare.h"
#include "core/lezione/esempi.h"
#include "core/lezione/scenario.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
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
