#include "finestre.h"

#include "app/azioni_lezione.h"
#include "app/cstm_stat_bar_dg_clock.h"
#include "app/file_scenario.h"
#include "app/finestra_grafici.h"
#include "app/grafici.h"
#include "app/lingua_programma.h"
#include "app/registrazione.h"
#include "app/unita.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "platform/lingua.h"

#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QValueAxis>

#include <set>

using namespace tarvelo;

// Failures show the texts, not their bytes.
static void PrintTo(const QString& testo, std::ostream* os)
{
    *os << '"' << testo.toStdString() << '"';
}

namespace {

// One text the user can see or hear, and where it is.
struct TTesto {
    std::string Dove;
    QString Testo;
    bool operator==(const TTesto&) const = default;
};
using TTesti = std::vector<TTesto>;

std::ostream& operator<<(std::ostream& os, const TTesto& t)
{
    return os << t.Dove << ": \"" << t.Testo.toStdString() << '"';
}

// The windows of the lesson (the three, the graphs, the quick guide, the
// "about" box) as the tests look at them, each in the same state: an example
// opened and changed since, a run recorded into cartella, paused after one
// display tick, with the guides on.
class Lingue : public FinestreAllaProva {
protected:
    // An English-speaking teacher's numbers.
    QLocale Locale() const override { return QLocale(QLocale::English, QLocale::UnitedKingdom); }

    void TearDown() override
    {
        FinestreAllaProva::TearDown();
        TogliLingua();
    }

    TAzioniLezione& Azioni() { return *FormAnteprima->findChild<TAzioniLezione*>(QStringLiteral("AzioniLezione")); }

    void Prepara()
    {
        ASSERT_TRUE(FileScenario(*Programma)->ApriEsempio("oscillatore-a-molla"));
        Scrivi("EditMassa1", "3");
        FormAnteprima->Registrazione().Arma(cartella_.filePath(QStringLiteral("corsa.csv")));
        FormImposta->BtnAvvia->click();
        Periodo();
        Corsa().Pausa();
        FormAnteprima->Button4->click();
        ASSERT_TRUE(FormAnteprima->Grafici().Mostra()) << FormAnteprima->Grafici().Errore().toStdString();
        Azioni().GuidaRapida->trigger();
        Azioni().Informazioni->trigger();
    }

    // A program of its own in lingua, in the state above; its texts.
    TTesti TestiDiUnProgrammaIn(const QString& lingua)
    {
        Chiudi();
        // Nothing remembered from the program before: places, language.
        QSettings().clear();
        CambiaLingua(lingua);
        application_ = std::make_unique<TApplication>();
        Crea();
        Prepara();
        return Testi();
    }

    static TCorsa& Corsa() { return FormAnteprima->Corsa(); }

    std::vector<QWidget*> Tutte() { return {FormImposta, FormAnteprima, FormDati, Grafici(), Azioni().FinestraGuida(), Azioni().FinestraInformazioni()}; }
    QWidget* Grafici() { return FormAnteprima->Grafici().Finestra()->Finestra(); }

    // What is data rather than words: the values of the data window, the
    // time shown under the picture and the clock.
    std::set<const QWidget*> Dati()
    {
        std::set<const QWidget*> dati;
        for (const TLetturaDati& lettura : LettureDati())
            dati.insert(FormDati->findChild<QLabel*>(QString::fromUtf8(lettura.Nome)));
        dati.insert(FormAnteprima->EtichettaTempo);
        for (TCstmStatBarDgClock* barra : Programma->Barre())
            dati.insert(barra->Panels()[0]);
        return dati;
    }

    TTesti Testi()
    {
        TTesti testi;
        const std::set<const QWidget*> dati = Dati();
        for (QWidget* finestra : Tutte()) {
            QList<QWidget*> widget{finestra};
            widget += finestra->findChildren<QWidget*>();
            for (QWidget* w : widget) {
                const std::string dove = (finestra->objectName() + QLatin1Char('/') + w->objectName()
                                          + QLatin1Char('(') + QString::fromLatin1(w->metaObject()->className())
                                          + QLatin1Char(')'))
                                             .toStdString();
                const auto aggiungi = [&](const char* cosa, const QString& testo) {
                    if (!testo.isEmpty())
                        testi.push_back({dove + ' ' + cosa, testo});
                };
                if (w->isWindow())
                    aggiungi("title", w->windowTitle());
                if (!dati.contains(w)) {
                    if (auto* l = qobject_cast<QLabel*>(w))
                        aggiungi("text", l->text());
                    else if (auto* b = qobject_cast<QAbstractButton*>(w))
                        aggiungi("text", b->text());
                    else if (auto* g = qobject_cast<QGroupBox*>(w))
                        aggiungi("title", g->title());
                    else if (auto* t = qobject_cast<QTextBrowser*>(w))
                        aggiungi("text", t->toPlainText());
                }
                aggiungi("tooltip", w->toolTip());
                aggiungi("accessible name", w->accessibleName());
                aggiungi("accessible description", w->accessibleDescription());
                if (auto* barra = qobject_cast<QMenuBar*>(w))
                    for (QAction* a : barra->actions())
                        Menu(testi, dove, a);
                if (auto* vista = qobject_cast<QChartView*>(w)) {
                    QChart* chart = vista->chart();
                    aggiungi("chart title", chart->title());
                    for (QAbstractAxis* asse : chart->axes())
                        aggiungi("axis", asse->titleText());
                    for (QAbstractSeries* serie : chart->series())
                        aggiungi("series", serie->name());
                }
            }
        }
        return testi;
    }

    static void Menu(TTesti& testi, const std::string& dove, QAction* a)
    {
        if (a->isSeparator())
            return;
        const std::string qui = dove + " menu " + a->objectName().toStdString();
        testi.push_back({qui, a->text()});
        if (!a->toolTip().isEmpty())
            testi.push_back({qui + " tooltip", a->toolTip()});
        if (a->menu() != nullptr)
            for (QAction* voce : a->menu()->actions())
                Menu(testi, qui, voce);
    }

    QTemporaryDir cartella_;
};

// What reads the same in both languages.
bool Uguale(const QString& testo)
{
    static const QSet<QString> uguali = {
        "&File", "File", "&1×", "1×", "&2×", "2×", "&4×", "4×", "v (px/s)", "x, y (px)", "✕",
        // Each language by its own name.
        "&Italiano", "Italiano", "&English", "English",
    };
    return uguali.contains(testo) || testo.startsWith("<b>Tarvelo</b> ");
}

} // namespace

// Every caption, label, menu item, tooltip, accessible name and description,
// status text, graph title, axis and series name, and the quick guide: in
// English each one differs from its Italian, unless the two languages write
// it the same; and none keeps an Italian accented letter.
TEST_F(Lingue, InEnglishNoItalianTextIsLeft)
{
    const TTesti italiano = TestiDiUnProgrammaIn(QStringLiteral("it"));
    const TTesti inglese = TestiDiUnProgrammaIn(QStringLiteral("en"));
    ASSERT_GT(italiano.size(), 200u);
    ASSERT_EQ(inglese.size(), italiano.size());
    static const QRegularExpression accentate(QStringLiteral("[àèéìòù]"));
    for (std::size_t i = 0; i < italiano.size(); ++i) {
        ASSERT_EQ(inglese[i].Dove, italiano[i].Dove);
        if (!Uguale(italiano[i].Testo)) {
            EXPECT_NE(inglese[i].Testo, italiano[i].Testo) << italiano[i];
        }
        EXPECT_FALSE(inglese[i].Testo.contains(accentate)) << inglese[i];
    }
    // The few that must stay as they are, and a sample of the rest.
    EXPECT_EQ(FormImposta->BtnAvvia->text(), "Stop");
    EXPECT_EQ(FormImposta->windowTitle(), "oscillatore-a-molla (example)* — System settings");
    EXPECT_EQ(Azioni().Pausa->text(), "&Resume");
    EXPECT_EQ(FormImposta->CstmStatBarDgClock1->Panels()[1]->Text(), "Elapsed time (s):    0.10");
    EXPECT_EQ(FormImposta->CstmStatBarDgClock1->Panels()[3]->Text(), "● Rec.: 1 row");
    EXPECT_EQ(FormDati->PosX1->toolTip(), "Position x of Object 1, in px");
    EXPECT_EQ(FormImposta->EditCoeffElast1->toolTip(),
              "In collisions between the discs the mean of the two coefficients applies: 1 elastic collision, 0 "
              "perfectly inelastic collision (Object 1), in pure number.");
    // The walls are the lesson's, of no object.
    EXPECT_EQ(FormImposta->EditCoeffElastPareti->toolTip(),
              "Fraction of the velocity perpendicular to the wall that remains after each bounce: 1 elastic walls, "
              "0 the disc stays at rest against the wall, in pure number.");
    EXPECT_EQ(FormImposta->LabelCoeffElastPareti->text(), "Elastic coefficient of the walls:");
}

// At scale 1 every label, button, check box and frame title shows its whole
// text in English: the windows' places are fixed, so a longer word would be
// cut.
TEST_F(Lingue, InEnglishEveryTextFitsItsControl)
{
    TestiDiUnProgrammaIn(QStringLiteral("en"));
    // The states that change the captions, each one measured.
    std::vector<std::pair<std::string, QString>> tagliati;
    const auto misura = [&] {
        const std::set<const QWidget*> dati = Dati();
        for (QWidget* finestra : {static_cast<QWidget*>(FormImposta), static_cast<QWidget*>(FormAnteprima),
                                  static_cast<QWidget*>(FormDati)}) {
            for (QWidget* w : finestra->findChildren<QWidget*>()) {
                if (dati.contains(w))
                    continue;
                const QFontMetrics fm = w->fontMetrics();
                const QString nome = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                                : w->objectName();
                const auto taglia = [&](const QString& testo) {
                    tagliati.emplace_back(nome.toStdString(), testo);
                };
                if (auto* l = qobject_cast<QLabel*>(w)) {
                    const QString testo = QString(l->text()).remove(QLatin1Char('&'));
                    const QRect area = l->contentsRect().adjusted(l->indent() > 0 ? l->indent() : 0, 0, 0, 0);
                    if (l->wordWrap()) {
                        const QRect serve =
                            fm.boundingRect(QRect(0, 0, area.width(), 1000), Qt::TextWordWrap, testo);
                        if (serve.height() > area.height() || serve.width() > area.width())
                            taglia(testo);
                    } else if (fm.horizontalAdvance(testo) > area.width()) {
                        taglia(testo);
                    }
                } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
                    const int casella = c->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c)
                                        + c->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c);
                    if (casella + fm.horizontalAdvance(QString(c->text()).remove(QLatin1Char('&'))) > c->width())
                        taglia(c->text());
                } else if (auto* b = qobject_cast<QPushButton*>(w)) {
                    const int margine = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
                    if (margine + fm.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) > b->width())
                        taglia(b->text());
                } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                    if (fm.horizontalAdvance(g->title()) > g->width())
                        taglia(g->title());
                }
            }
        }
    };
    misura(); // running and paused, recording, the guides on
    Corsa().Riprendi();
    FormAnteprima->Registrazione().Ferma();
    FormAnteprima->Button4->click();
    FormImposta->BtnAvvia->click();
    misura(); // stopped, the guides off
    FormAnteprima->Registrazione().Arma(cartella_.filePath(QStringLiteral("dopo.csv")));
    misura(); // a recording armed
    for (const auto& [nome, testo] : tagliati)
        ADD_FAILURE() << nome << ": \"" << testo.toStdString() << "\" does not fit";
}

// "Aiuto ▸ Lingua" rewrites every open window at once, in the state it is
// in, exactly as a program started in that language shows it; the choice is
// remembered for the next start, and going back gives the Italian as it was.
TEST_F(Lingue, TheMenuChangesEveryOpenWindowAtOnceAndIsRemembered)
{
    const TTesti italiano = TestiDiUnProgrammaIn(QStringLiteral("it"));
    const TTesti inglese = TestiDiUnProgrammaIn(QStringLiteral("en"));
    const QImage disegnoInglese = FormAnteprima->Image1->Immagine();
    TestiDiUnProgrammaIn(QStringLiteral("it"));
    ASSERT_EQ(LinguaDelProgramma(), LinguaDelDesktop());
    // The picture's still part, kept for the next frames, drawn in Italian.
    FormAnteprima->Image1->Immagine();

    // Both menu bars carry the same items, Italian ticked.
    ASSERT_EQ(Azioni().Lingue.size(), 2u);
    QAction* english = Azioni().Lingue[1];
    EXPECT_EQ(english->text(), "&English");
    EXPECT_TRUE(Azioni().Lingue[0]->isChecked());
    english->trigger();
    EXPECT_EQ(LinguaAttiva(), "en");
    EXPECT_TRUE(english->isChecked());
    EXPECT_EQ(Testi(), inglese);
    // The legend of the picture, kept between frames, is drawn anew.
    EXPECT_EQ(FormAnteprima->Image1->Immagine(), disegnoInglese);
    EXPECT_EQ(QSettings().value("lingua").toString(), "en");
    EXPECT_EQ(LinguaDelProgramma(), "en");
    // The toolkit's own buttons follow.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");

    Azioni().Lingue[0]->trigger();
    EXPECT_EQ(LinguaAttiva(), "it");
    EXPECT_EQ(Testi(), italiano);
    EXPECT_EQ(QSettings().value("lingua").toString(), "it");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annulla");
    // The run went on being what it was: the captions only show it.
    EXPECT_TRUE(Corsa().InPausa());
    EXPECT_TRUE(FormAnteprima->Opzioni().Guide);
    EXPECT_TRUE(FormAnteprima->Registrazione().Attiva());
}

// Numbers are typed as the locale writes them, and a wrong one is told in
// the language in force, naming the field as the window does.
TEST_F(Lingue, ANumberIsTypedWithThePointAndAWrongOneIsToldInEnglish)
{
    TestiDiUnProgrammaIn(QStringLiteral("en"));
    FormImposta->BtnAvvia->click(); // stopped
    Scrivi("EditMassa1", "1.5");
    FormImposta->BtnAvvia->click();
    EXPECT_TRUE(errori.empty());
    EXPECT_EQ(FormAnteprima->Sistema().Corpo1().Massa(), 1.5);
    FormImposta->BtnAvvia->click();
    Scrivi("EditMassa1", "1,5");
    Scrivi("EditRaggio2", " ");
    FormImposta->BtnAvvia->click();
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_EQ(errori[0], "Mass (Object 1): \"1,5\" is not a valid number; use a point as the decimal separator.");
    Scrivi("EditMassa1", "1.5");
    FormImposta->BtnAvvia->click();
    ASSERT_EQ(errori.size(), 2u);
    EXPECT_EQ(errori[1], "Radius (Object 2): the field is empty.");
}

// A remembered choice wins over the desktop's languages; a choice the program
// no longer speaks does not count.
TEST_F(Lingue, TheRememberedChoiceComesFirst)
{
    for (const char* scelta : {"it", "en"}) {
        RicordaLingua(QString::fromLatin1(scelta));
        EXPECT_EQ(LinguaDelProgramma(), QString::fromLatin1(scelta));
    }
    RicordaLingua(QStringLiteral("xx"));
    EXPECT_EQ(LinguaDelProgramma(), LinguaDelDesktop());
}
