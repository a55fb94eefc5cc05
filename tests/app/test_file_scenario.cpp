// The settings window as a lesson's document: opening, saving and the
// examples from the "File" menu, the title's mark, the question on closing,
// the recent files and a scenario named on the command line.
#include "finestre.h"

#include "app/file_scenario.h"
#include "app/menu_file.h"
#include "app/grafici.h"
#include "core/lezione/esempi.h"
#include "core/lezione/scenario.h"
#include "platform/errori.h"
#include "platform/timer.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>

#include <optional>

using namespace tarvelo;

namespace {

const QString Didascalia = QStringLiteral("Inserimento dati del sistema");

// Joins the real windows to a temporary folder and replaces the dialogs with lambdas. A test sets
// risposta and nomeDaSalvare before it acts, then counts domande and proposte to learn whether the
// user would have been asked something. Files are prepared with Scenario or Scrivi and read back
// with LeggiScenario or Leggi, so what is on disk is checked apart from what the window shows.
class Documento : public FinestreAllaProva {
protected:
    // Fixes the decimal comma whatever the machine's settings: 1.5 is shown as "1,5", and "2,25"
    // typed in a field is saved as 2.25.
    QLocale Locale() const override { return QLocale(QLocale::Italian, QLocale::Italy); }

    void SetUp() override
    {
        FinestreAllaProva::SetUp();
        file = FileScenario(*Programma);
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(cartella.isValid());
        // Every question is answered here; an unexpected one fails.
        file->ChiediFileDaAprire = [] { return QString(); };
        // Keeps the proposed path and returns the name chosen by the test. The length of proposte
        // therefore tells a save that asked for a name from one that wrote to the known file.
        file->ChiediFileDaSalvare = [this](const QString& proposto) {
            proposte.push_back(proposto);
            return nomeDaSalvare;
        };
        // The name handed over is kept so that a test can check which document the question was
        // about, and how often it was put.
        file->ChiediSeSalvare = [this](const QString& nome) {
            domande.push_back(nome);
            return risposta;
        };
    }
    static QLineEdit* Campo(const char* nome) { return FormImposta->findChild<QLineEdit*>(QString::fromLatin1(nome)); }
    QString Percorso(const char* nome) const { return cartella.filePath(QString::fromLatin1(nome)); }
    // A scenario file with a few values away from the initial ones.
    QString Scenario(const char* nome, double massa1 = 1.5, bool molla = true) const
    {
        TScenario s;
        s.Titolo = "Prova";
        s.Valori[TCampo::Massa1] = massa1;
        s.Valori[TCampo::IntVel1] = 0.1;
        s.Valori[TCampo::AngVel2] = -45;
        // The spring's constant has a copy for each body; both get 20, so the file agrees with
        // fields that mirror each other.
        s.Valori[TCampo::ConstMolla] = s.Valori[TCampo::ConstMolla2] = 20;
        s.Valori.SetMolla(molla);
        const QString percorso = Percorso(nome);
        // This is the free function, which takes the values and a path; the window's fields play
        // no part in it.
        SalvaScenario(s, percorso);
        return percorso;
    }
    // A failed ASSERT here leaves this helper but not the test that called it, which goes on to
    // its own checks.
    static void Scrivi(const QString& percorso, const QByteArray& testo)
    {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
    // A file that cannot be opened reads as empty, the same result as an empty file.
    static QByteArray Leggi(const QString& percorso)
    {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Obtained from Programma in SetUp; the fixture does not delete it.
    TFileScenario* file = nullptr;
    QTemporaryDir cartella;
    std::vector<QString> domande;
    std::vector<QString> proposte;
    // With Annulla as the default, an unexpected question makes ApriFile or NuovoScenario return
    // false, so the test that did not foresee it fails.
    TFileScenario::TScelta risposta = TFileScenario::TScelta::Annulla;
    QString nomeDaSalvare;
};

} // namespace

TEST_F(Documento, OpeningFillsTheFieldsInTheUsersLocaleAndStartsNoRun)
{
    const QString percorso = Scenario("lezione.tarvelo");
    ASSERT_TRUE(file->ApriFile(percorso));

    EXPECT_EQ(Campo("EditMassa1")->text(), "1,5");
    EXPECT_EQ(Campo("EditIntVel1")->text(), "0,1");
    EXPECT_EQ(Campo("EditAngVel2")->text(), "-45");
    EXPECT_TRUE(FormImposta->CheckMolla1->isChecked());
    // The file was written with a single SetMolla(true), yet both boxes must be ticked: they show
    // the same setting.
    EXPECT_TRUE(FormImposta->CheckMolla2->isChecked());
    EXPECT_TRUE(Campo("EditConstMolla1")->isEnabled());
    EXPECT_EQ(Campo("EditConstMolla2")->text(), "20");
    // The fields read back as the file's values.
    EXPECT_EQ(LeggiCampi(*FormImposta), LeggiScenario(percorso).Valori);

    EXPECT_EQ(FormImposta->BtnAvvia->text(), "Avvia");
    EXPECT_FALSE(FormAnteprima->Corsa().Attiva());
    EXPECT_FALSE(FormAnteprima->Visible());
    EXPECT_EQ(FormImposta->windowTitle(), "lezione.tarvelo — " + Didascalia);
    EXPECT_FALSE(file->Modificato());
    EXPECT_EQ(file->Percorso(), QFileInfo(percorso).absoluteFilePath());
    EXPECT_TRUE(errori.empty());
    EXPECT_TRUE(domande.empty());
}

// The mark follows a comparison of values, not the mere fact that a field was touched. The radius
// starts at 30: typing 25 adds the asterisk, and typing 30 again takes it away along with "Senza
// nome".
TEST_F(Documento, TheTitleIsMarkedExactlyWhileTheFieldsDiffer)
{
    // No file: the window's own caption, until a field changes.
    EXPECT_EQ(FormImposta->windowTitle(), Didascalia);
    Campo("EditRaggio2")->setText("25");
    EXPECT_EQ(FormImposta->windowTitle(), "Senza nome* — " + Didascalia);
    Campo("EditRaggio2")->setText("30");
    EXPECT_EQ(FormImposta->windowTitle(), Didascalia);
    EXPECT_FALSE(file->Modificato());

    ASSERT_TRUE(file->ApriFile(Scenario("a.tarvelo")));
    // The two boxes mirror each other. Unticking the second makes the window differ from the file,
    // and ticking the first restores both, so the asterisk goes.
    FormImposta->CheckMolla2->setChecked(false);
    EXPECT_EQ(FormImposta->windowTitle(), "a.tarvelo* — " + Didascalia);
    FormImposta->CheckMolla1->setChecked(true);
    EXPECT_EQ(FormImposta->windowTitle(), "a.tarvelo — " + Didascalia);
    // Body 2's copy of the spring is a field like the others.
    Campo("EditLungMolla2")->setText("90");
    EXPECT_TRUE(file->Modificato());
    EXPECT_EQ(Campo("EditLungMolla1")->text(), "90");
}

// One unreadable file and the name it is written under. A null testo means that no file is created
// at all, which differs from an empty one.
struct FileRifiutato {
    const char* nome;
    QByteArray testo;
};
// GoogleTest finds this through the parameter's type, so it must stay in the same namespace as the
// struct. It prints the short name in place of the contents, one of which is over a megabyte long.
void PrintTo(const FileRifiutato& f, std::ostream* os)
{
    *os << f.nome;
}

class FileRifiutati : public Documento, public ::testing::WithParamInterface<FileRifiutato> {};

// Whatever is wrong with a file, one message names it, and the fields, the
// title, the file the window holds, the recent files and the run are as they
// were.
TEST_P(FileRifiutati, ChangesNothing)
{
    const QString buono = Scenario("buono.tarvelo");
    ASSERT_TRUE(file->ApriFile(buono));
    // This unsaved change gives weight to the last check. Opening a good file now would raise the
    // question, so an empty domande shows that a bad file is refused before the user is asked
    // anything.
    Campo("EditIntVel2")->setText("75");
    FormImposta->BtnAvvia->click();
    ASSERT_EQ(FormImposta->BtnAvvia->text(), "Arresta");
    Periodo();
    // Everything that must survive is recorded after the run has started and before the bad file
    // is tried, so later differences can come only from the attempt.
    const TStatoCampi prima = StatoCampi(*FormImposta);
    const QString titolo = FormImposta->windowTitle();
    const QStringList recenti = file->Recenti();
    const double tempo = FormAnteprima->Sistema().TempoTrascorso();

    const QString cattivo = Percorso(GetParam().nome);
    if (!GetParam().testo.isNull())
        Scrivi(cattivo, GetParam().testo);
    EXPECT_FALSE(file->ApriFile(cattivo));

    ASSERT_EQ(errori.size(), 1u);
    EXPECT_NE(errori[0].find(QFileInfo(cattivo).fileName().toStdString()), std::string::npos) << errori[0];
    EXPECT_EQ(StatoCampi(*FormImposta), prima);
    EXPECT_EQ(FormImposta->windowTitle(), titolo);
    EXPECT_EQ(file->Percorso(), QFileInfo(buono).absoluteFilePath());
    EXPECT_EQ(file->Recenti(), recenti);
    EXPECT_EQ(FormImposta->BtnAvvia->text(), "Arresta");
    // The comparison is exact on purpose: a refused file must neither reset the run nor move it by
    // a step.
    EXPECT_EQ(FormAnteprima->Sistema().TempoTrascorso(), tempo);
    EXPECT_EQ(FormAnteprima->Corsa().Stato(), TCorsa::TStato::InCorsa);
    // Nothing was asked: there was nothing to lose.
    EXPECT_TRUE(domande.empty());
}

// Most cases are one fault away from a valid scenario: "truncated" lacks its closing braces,
// "newer_version" has 2 where the others have 1. The large one is 1024 * 1024 + 1 = 1,048,577
// bytes, one past the megabyte. "missing" passes a null array, so nothing is written. The names
// end up in the test names, where GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, FileRifiutati,
    ::testing::Values(
        FileRifiutato{"not_json", "oggetto1: massa = 2"},
        FileRifiutato{"truncated", R"({"formato": "tarvelo-scenario", "versione": 1, "oggetto1": {"massa": 2)"},
        FileRifiutato{"unknown_key", R"({"formato": "tarvelo-scenario", "versione": 1, "oggetto1": {"mass": 2}})"},
        FileRifiutato{"number_as_text", R"({"formato": "tarvelo-scenario", "versione": 1, "oggetto1": {"massa": "2"}})"},
        FileRifiutato{"newer_version", R"({"formato": "tarvelo-scenario", "versione": 2})"},
        FileRifiutato{"negative_mass", R"({"formato": "tarvelo-scenario", "versione": 1, "oggetto2": {"massa": -1}})"},
        FileRifiutato{"over_one_megabyte", QByteArray(1024 * 1024 + 1, ' ')},
        FileRifiutato{"missing", QByteArray()}),
    [](const ::testing::TestParamInfo<FileRifiutato>& info) { return std::string(info.param.nome); });

TEST_F(Documento, SavingWritesTheFieldsAndTheFileBecomesTheWindows)
{
    Campo("EditMassa2")->setText("2,25");
    Campo("EditAngAcc1")->setText("90");
    // Ticking the first body's box is enough for Molla() to be true in the saved file.
    FormImposta->CheckMolla1->setChecked(true);
    nomeDaSalvare = Percorso("nuovo.tarvelo");
    ASSERT_TRUE(file->SalvaScenario());

    // A window without a file asks for a name.
    ASSERT_EQ(proposte.size(), 1u);
    EXPECT_TRUE(proposte[0].endsWith("/scenario.tarvelo")) << proposte[0].toStdString();
    const TScenario salvato = LeggiScenario(nomeDaSalvare);
    EXPECT_EQ(salvato.Valori[TCampo::Massa2], 2.25);
    EXPECT_EQ(salvato.Valori[TCampo::AngAcc1], 90);
    EXPECT_TRUE(salvato.Valori.Molla());
    EXPECT_EQ(FormImposta->windowTitle(), "nuovo.tarvelo — " + Didascalia);
    EXPECT_EQ(file->Recenti().value(0), QFileInfo(nomeDaSalvare).absoluteFilePath());

    // From now on Salva writes to it without asking.
    Campo("EditMassa2")->setText("3");
    ASSERT_TRUE(file->SalvaScenario());
    // Still one proposal after two saves: the second went to the path taken from the first.
    EXPECT_EQ(proposte.size(), 1u);
    EXPECT_EQ(LeggiScenario(nomeDaSalvare).Valori[TCampo::Massa2], 3);
    EXPECT_FALSE(file->Modificato());
}

TEST_F(Documento, AnExampleSavedAgainKeepsItsTitleAndDescription)
{
    const std::vector<std::string> nomi = NomiEsempi();
    ASSERT_FALSE(nomi.empty());
    ASSERT_TRUE(file->ApriEsempio(nomi[0]));
    EXPECT_EQ(FormImposta->windowTitle(), QString::fromStdString(nomi[0]) + " (esempio) — " + Didascalia);
    // An example has no path of its own, which is why the save below asks for a name, proposing
    // the example's, and does not write over anything.
    EXPECT_TRUE(file->Percorso().isEmpty());

    nomeDaSalvare = Percorso("copia.tarvelo");
    ASSERT_TRUE(file->SalvaScenario());
    ASSERT_EQ(proposte.size(), 1u);
    EXPECT_TRUE(proposte[0].endsWith("/" + QString::fromStdString(nomi[0]) + ".tarvelo")) << proposte[0].toStdString();
    const TScenario esempio = LeggiEsempio(nomi[0]);
    TScenario copia = LeggiScenario(nomeDaSalvare);
    // The program's file also keeps which series the graphs plot.
    EXPECT_EQ(copia.Grafici, FormAnteprima->Grafici().Scelta());
    EXPECT_EQ(copia.Guide, FormAnteprima->Opzioni().Quali);
    // The saved copy carries the graph and guide choices that the example lacks. Once they are
    // checked and cleared, the two scenarios can be compared whole, title and description
    // included.
    copia.Grafici.reset();
    copia.Guide.reset();
    EXPECT_EQ(copia, esempio);
}

TEST_F(Documento, TheTitleAndDescriptionAreShownChangedAndSaved)
{
    const QString percorso = Scenario("lezione.tarvelo");
    ASSERT_TRUE(file->ApriFile(percorso));
    QString mostrati[2];
    const auto risponde = [&](const QString& titolo, const QString& descrizione, bool conferma) {
        // The dialog's replacement is called after risponde has returned, so it copies the three
        // parameters and holds a reference only to mostrati, which lives as long as the test.
        file->ChiediTitoloEDescrizione = [&mostrati, titolo, descrizione, conferma](QString& t, QString& d) {
            mostrati[0] = t;
            mostrati[1] = d;
            // The new texts are written even when conferma is false. The cancelled case thus
            // proves that the caller discards what the dialog left in its arguments.
            t = titolo;
            d = descrizione;
            return conferma;
        };
    };

    // Cancelled: nothing changes.
    risponde("Altro", "", false);
    MenuFile(*Programma)->TitoloEDescrizione->trigger();
    EXPECT_EQ(mostrati[0], "Prova");
    EXPECT_EQ(file->Titolo(), "Prova");
    EXPECT_FALSE(file->Modificato());

    // Control characters pasted in go; the title keeps to one line.
    risponde(" Urto\nfrontale\x01 ", "Guarda le velocità.\r\n\tPoi\x07 l'energia.", true);
    MenuFile(*Programma)->TitoloEDescrizione->trigger();
    // Traced: the outer spaces go, the line break becomes a space and \x01 is dropped, so "
    // Urto\nfrontale\x01 " gives "Urto frontale".
    EXPECT_EQ(file->Titolo(), "Urto frontale");
    // The description may have several lines: "\r\n" becomes "\n", the tab stays and \x07 is
    // dropped.
    EXPECT_EQ(file->DescrizioneScenario(), "Guarda le velocità.\n\tPoi l'energia.");
    // No field has changed here; the title and description alone are enough to count as a change.
    EXPECT_TRUE(file->Modificato());
    EXPECT_EQ(FormImposta->windowTitle(), "lezione.tarvelo* — " + Didascalia);

    ASSERT_TRUE(file->SalvaScenario());
    const TScenario salvato = LeggiScenario(percorso);
    EXPECT_EQ(salvato.Titolo, "Urto frontale");
    EXPECT_EQ(salvato.Descrizione, "Guarda le velocità.\n\tPoi l'energia.");
    EXPECT_FALSE(file->Modificato());

    // A new scenario starts without them.
    ASSERT_TRUE(file->NuovoScenario());
    EXPECT_EQ(file->Titolo(), "");
    EXPECT_EQ(file->DescrizioneScenario(), "");
}

TEST_F(Documento, AFieldARunWouldRefuseIsNotSavedAndGetsTheCursor)
{
    FormImposta->Show();
    FormImposta->activateWindow();
    // The same text is a good number in a mass field, so it is the value that is refused here, not
    // the way it is written.
    Campo("EditCoeffElast2")->setText("1,5");
    EXPECT_FALSE(file->SalvaIn(Percorso("no.tarvelo")));
    EXPECT_FALSE(QFileInfo::exists(Percorso("no.tarvelo")));
    ASSERT_EQ(errori.size(), 1u);
    // The message must name the body and quote the text as typed, comma included.
    EXPECT_NE(errori[0].find("(Oggetto 2): \"1,5\""), std::string::npos) << errori[0];
    EXPECT_EQ(FormImposta->focusWidget(), Campo("EditCoeffElast2"));
    EXPECT_TRUE(file->Modificato());
}

TEST_F(Documento, AFailedSaveSaysWhyAndLosesNothing)
{
    const QString vecchio = Scenario("vecchio.tarvelo");
    ASSERT_TRUE(file->ApriFile(vecchio));
    // The bytes are kept, not the parsed values, so that even a partial rewrite of the old file
    // would be noticed.
    const QByteArray contenuto = Leggi(vecchio);
    Campo("EditMassa1")->setText("4");

    // A folder in the way of the file cannot be replaced.
    QDir(cartella.path()).mkdir(QStringLiteral("cartella.tarvelo"));
    EXPECT_FALSE(file->SalvaIn(Percorso("cartella.tarvelo")));
    // Nor can a file below a file.
    EXPECT_FALSE(file->SalvaIn(vecchio + QStringLiteral("/dentro.tarvelo")));

    ASSERT_EQ(errori.size(), 2u);
    EXPECT_EQ(Leggi(vecchio), contenuto);
    // A failed save under another name must not adopt that name: the window still belongs to the
    // old file and its change is still pending.
    EXPECT_EQ(file->Percorso(), QFileInfo(vecchio).absoluteFilePath());
    EXPECT_TRUE(file->Modificato());
    EXPECT_EQ(Campo("EditMassa1")->text(), "4");
}

// One way of closing the window. The fields modifica, risposta and salvaRiesce set the scene;
// chiusa and salvato are the outcome expected from it.
struct Chiusura {
    const char* nome;
    bool modifica;
    TFileScenario::TScelta risposta;
    bool salvaRiesce;
    bool chiusa;
    bool salvato;
};
void PrintTo(const Chiusura& c, std::ostream* os)
{
    *os << c.nome;
}

class ChiusuraDelDocumento : public Documento, public ::testing::WithParamInterface<Chiusura> {};

TEST_P(ChiusuraDelDocumento, AsksOnceOnlyWhenTheFieldsDiffer)
{
    const Chiusura& c = GetParam();
    const QString percorso = Scenario("chiudi.tarvelo");
    ASSERT_TRUE(file->ApriFile(percorso));
    FormImposta->Show();
    if (c.modifica)
        Campo("EditRaggio1")->setText("12");
    risposta = c.risposta;
    // A file that has become a folder cannot be saved over.
    if (!c.salvaRiesce) {
        // The file has to go before a folder can take its path. The window was loaded earlier, so
        // it still holds the scenario.
        QFile::remove(percorso);
        QDir().mkdir(percorso);
    }

    // close() returns false when the window refuses to close, which is how a cancelled question or
    // a failed save shows itself.
    EXPECT_EQ(FormImposta->close(), c.chiusa);
    EXPECT_EQ(domande.size(), c.modifica ? 1u : 0u);
    if (!domande.empty()) {
        EXPECT_EQ(domande[0], "chiudi.tarvelo");
    }
    EXPECT_EQ(FormImposta->Visible(), !c.chiusa);
    // When the save was made to fail, the path is a folder and there is no scenario to read back.
    if (c.salvaRiesce) {
        // Scenario does not set this radius, so an unsaved file still has the initial value, while
        // a saved one has the 12 typed above.
        EXPECT_EQ(LeggiScenario(percorso).Valori[TCampo::Raggio1], c.salvato ? 12 : ValoreIniziale(TCampo::Raggio1));
    }
}

// "unchanged" carries the answer Annulla, which would keep the window open if the question were
// put; closing all the same shows that it was not. "save_fails" expects the window to stay, since
// closing after a failed save would lose the changes.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChiusuraDelDocumento,
    ::testing::Values(Chiusura{"unchanged", false, TFileScenario::TScelta::Annulla, true, true, false},
                      Chiusura{"cancel", true, TFileScenario::TScelta::Annulla, true, false, false},
                      Chiusura{"discard", true, TFileScenario::TScelta::NonSalvare, true, true, false},
                      Chiusura{"save", true, TFileScenario::TScelta::Salva, true, true, true},
                      Chiusura{"save_fails", true, TFileScenario::TScelta::Salva, false, false, false}),
    [](const ::testing::TestParamInfo<Chiusura>& info) { return std::string(info.param.nome); });

TEST_F(Documento, NewAndOpenAskBeforeLosingChanges)
{
    const QString altro = Scenario("altro.tarvelo");
    Campo("EditMassa1")->setText("7");

    risposta = TFileScenario::TScelta::Annulla;
    EXPECT_FALSE(file->NuovoScenario());
    EXPECT_FALSE(file->ApriFile(altro));
    EXPECT_EQ(Campo("EditMassa1")->text(), "7");
    // Each refused action asked once: one question for the new scenario, one for the file.
    EXPECT_EQ(domande.size(), 2u);

    risposta = TFileScenario::TScelta::NonSalvare;
    EXPECT_TRUE(file->NuovoScenario());
    EXPECT_EQ(StatoCampi(*FormImposta), StatoIniziale());
    EXPECT_EQ(FormImposta->windowTitle(), Didascalia);
    // Nothing differs now: no question.
    EXPECT_TRUE(file->ApriFile(altro));
    // The count goes from 2 to 3 with the new scenario, which discards the change; opening the
    // file afterwards adds nothing.
    EXPECT_EQ(domande.size(), 3u);
}

TEST_F(Documento, TheRecentFilesKeepTheLatestEightAndTheMenuOpensThem)
{
    std::vector<QString> percorsi;
    // The mass is 1 + i, so the field tells which file is open: r8 shows 9.
    for (int i = 0; i < 10; ++i)
        percorsi.push_back(Scenario(QStringLiteral("r%1.tarvelo").arg(i).toLatin1().constData(), 1 + i));
    for (const QString& p : percorsi)
        ASSERT_TRUE(file->ApriFile(p));
    ASSERT_TRUE(file->ApriFile(percorsi[5]));

    // After r0 to r9 and then r5 again, the list reads r5, r9, r8, r7, r6, r4, r3, r2. Reopening
    // moves r5 to the front without a second entry, and r0 and r1 fall off the end.
    const QStringList recenti = file->Recenti();
    ASSERT_EQ(recenti.size(), TFileScenario::MassimoRecenti);
    EXPECT_EQ(recenti[0], percorsi[5]);
    EXPECT_EQ(recenti[1], percorsi[9]);
    EXPECT_FALSE(recenti.contains(percorsi[1]));
    // Kept with the user's settings, for the next session.
    EXPECT_EQ(QSettings().value("scenari/recenti").toStringList(), recenti);

    auto* menu = FormImposta->findChild<QMenu*>(QStringLiteral("MenuRecenti"));
    ASSERT_NE(menu, nullptr);
    // Stands in for the user opening the menu, so that its entries can be looked up without
    // showing it.
    emit menu->aboutToShow();
    // Object names count from zero and the visible numbers from one: "Recente2" is the third
    // entry, labelled 3, and holds r8.
    auto* terzo = menu->findChild<QAction*>(QStringLiteral("Recente2"));
    ASSERT_NE(terzo, nullptr);
    EXPECT_EQ(terzo->text(), "&3 r8.tarvelo");
    terzo->trigger();
    EXPECT_EQ(Campo("EditMassa1")->text(), "9");

    // A file that has gone is told, and leaves the list.
    QFile::remove(percorsi[7]);
    EXPECT_FALSE(file->ApriFile(percorsi[7]));
    EXPECT_EQ(errori.size(), 1u);
    // r7 was still among the eight, so it is the failed opening that removed it. A rejected file
    // that was not in the list leaves it alone, as FileRifiutati checks.
    EXPECT_FALSE(file->Recenti().contains(percorsi[7]));
}

TEST_F(Documento, EveryExampleOpensFromTheMenu)
{
    auto* menu = FormImposta->findChild<QMenu*>(QStringLiteral("MenuEsempi"));
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    const std::vector<std::string> nomi = NomiEsempi();
    ASSERT_GE(nomi.size(), 8u);
    // One entry for each example, with no separators or extra items, or the counts would differ.
    ASSERT_EQ(menu->actions().size(), static_cast<qsizetype>(nomi.size()));
    for (const std::string& nome : nomi) {
        // Read without going through the window, to have something independent to compare with
        // what the menu puts in the fields.
        const TScenario esempio = LeggiEsempio(nome);
        QAction* voce = menu->findChild<QAction*>(QStringLiteral("Esempio-%1").arg(QString::fromStdString(nome)));
        ASSERT_NE(voce, nullptr) << nome;
        EXPECT_EQ(voce->text(), QString::fromStdString(esempio.Titolo));
        voce->trigger();
        EXPECT_EQ(LeggiCampi(*FormImposta), esempio.Valori) << nome;
        // This matters for the next turn too: a leftover change would raise the question, whose
        // default answer cancels the opening.
        EXPECT_FALSE(file->Modificato()) << nome;
    }
    EXPECT_TRUE(errori.empty());
    // Ten or more openings may have taken place, but examples are not files of the user and stay
    // out of the list.
    EXPECT_TRUE(file->Recenti().isEmpty());
}

TEST_F(Documento, TheCommandLineOpensTheFirstFileItNames)
{
    const QString percorso = Scenario("-meno.tarvelo", 6);
    // With no file named there is nothing to open, and the result is false without an error; a
    // missing file below also gives false, but with a message.
    EXPECT_FALSE(ApriDallaRigaDiComando(*Programma, {"tarvelo"}));
    EXPECT_TRUE(ApriDallaRigaDiComando(*Programma, {"tarvelo", "--", percorso}));
    EXPECT_EQ(Campo("EditMassa1")->text(), "6");
    EXPECT_EQ(FormImposta->windowTitle(), "-meno.tarvelo — " + Didascalia);

    const QString altro = Scenario("lezione.tarvelo", 8);
    // The masses differ, 8 against 6, so the field shows that the first name was taken and the
    // second ignored.
    EXPECT_TRUE(ApriDallaRigaDiComando(*Programma, {"tarvelo", altro, percorso}));
    EXPECT_EQ(Campo("EditMassa1")->text(), "8");

    EXPECT_FALSE(ApriDallaRigaDiComando(*Programma, {"tarvelo", Percorso("manca.tarvelo")}));
    EXPECT_EQ(errori.size(), 1u);
    // The file that was open stays in place when the one named cannot be read.
    EXPECT_EQ(Campo("EditMassa1")->text(), "8");
}
