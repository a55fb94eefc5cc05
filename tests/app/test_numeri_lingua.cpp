// Numbers follow the program's language (Italian 1.234,5, English 1,234.5),
// whatever the system's locale: the fields, the slider, the readout and the
// values, the graphs and their cursor, the messages. The status bars' figures
// are data and keep their point.
#include "finestre.h"

#include "app/azioni_lezione.h"
#include "app/finestra_grafici.h"
#include "app/grafici.h"
#include "app/lingua_programma.h"
#include "core/disegno/valori_frecce.h"
#include "core/lezione/scenario.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QSlider>

using namespace tarvelo;

namespace {

class NumeriDellaLingua : public FinestreAllaProva {
protected:
    void TearDown() override
    {
        FinestreAllaProva::TearDown();
        TogliLingua();
    }

    static QString Testo(const char* campo)
    {
        return FormImposta->findChild<QLineEdit*>(QString::fromLatin1(campo))->text();
    }
    static QString Barra(int pannello) { return FormImposta->CstmStatBarDgClock1->Panels()[pannello]->Text(); }
    static TAzioniLezione& Azioni() { return *FormAnteprima->findChild<TAzioniLezione*>(QStringLiteral("AzioniLezione")); }
};

struct CasoNumeri {
    const char* nome;
    QLocale sistema;       // the desktop's locale, which must not count
    const char* lingua;    // the program's language
    const char* decimale;  // 7.5 as the fields write it
    const char* scritto;   // 2.5 as the user types it
    const char* tempo;     // the slider at 2.5 s
    const char* migliaia;  // 1234.5 among the values
    const char* cursore;   // the cursor's first line at 2.5 s
    const char* energia;   // 250000 under the cursor
    const char* messaggio; // a bound in a refused value's message
};

} // namespace

TEST_F(NumeriDellaLingua, NumbersAreWrittenAsTheProgramsLanguageWritesThemWhateverTheSystemsLocale)
{
    const CasoNumeri casi[] = {
        {"italian-on-a-french-desktop", QLocale(QLocale::French, QLocale::France), "it", "7,5", "2,5",
         "t (corsa) = 2,5 s", "1.234,5", "t = 2,5 s", "= 250.000 ", "minore di 117,544 px"},
        {"italian-on-a-swiss-german-desktop", QLocale(QLocale::German, QLocale::Switzerland), "it", "7,5", "2,5",
         "t (corsa) = 2,5 s", "1.234,5", "t = 2,5 s", "= 250.000 ", "minore di 117,544 px"},
        {"english-on-a-german-desktop", QLocale(QLocale::German, QLocale::Germany), "en", "7.5", "2.5",
         "t (run) = 2.5 s", "1,234.5", "t = 2.5 s", "= 250,000 ", "less than 117.544 px"},
        {"english-on-a-french-desktop", QLocale(QLocale::French, QLocale::France), "en", "7.5", "2.5",
         "t (run) = 2.5 s", "1,234.5", "t = 2.5 s", "= 250,000 ", "less than 117.544 px"},
    };
    for (const CasoNumeri& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Chiudi();
        application_ = std::make_unique<TApplication>();
        Crea();
        QLocale::setDefault(caso.sistema);
        ASSERT_EQ(CambiaLingua(QString::fromLatin1(caso.lingua)), QString::fromLatin1(caso.lingua));

        // A lesson opened writes its numbers in the fields; what is typed the
        // same way loads. The spring is off: its fields change no motion.
        TScenario scenario;
        scenario.Valori[TCampo::LungMolla] = 7.5;
        Programma->Lezione().Apri(scenario);
        EXPECT_EQ(Testo("EditLungMolla1"), caso.decimale);
        Scrivi("EditConstMolla1", caso.scritto);
        // Equal masses head-on: body 2 leaves at 100 px/s after 0.4 s.
        Scrivi("EditIntPos1", "100");
        Scrivi("EditIntPos2", "0");
        Scrivi("EditIntVel1", "100");
        FormImposta->BtnAvvia->click();
        ASSERT_TRUE(errori.empty()) << errori.front();
        EXPECT_EQ(FormAnteprima->Sistema().Interazione().ConstMolla, 2.5);
        for (int i = 0; i < 25; ++i)
            Periodo();
        FormAnteprima->Corsa().Pausa();

        EXPECT_EQ(FormAnteprima->EtichettaTempo->text(), caso.tempo);
        EXPECT_EQ(TestoValore(1234.5, 1), caso.migliaia);
        // The data keep their point in every language.
        EXPECT_EQ(Barra(1).right(5), QStringLiteral(" 2.50"));

        TGrafici& grafici = FormAnteprima->Grafici();
        ASSERT_TRUE(grafici.Mostra()) << grafici.Errore().toStdString();
        grafici.Aggiorna();
        const QString cursore = grafici.Finestra()->TestoCursore(0);
        EXPECT_TRUE(cursore.startsWith(QString::fromUtf8(caso.cursore) + QLatin1Char('\n'))) << cursore.toStdString();
        EXPECT_TRUE(cursore.contains(QString::fromUtf8(caso.energia))) << cursore.toStdString();
        for (const QChartView* vista : grafici.Finestra()->Finestra()->findChildren<QChartView*>()) {
            EXPECT_TRUE(vista->chart()->localizeNumbers());
            EXPECT_EQ(vista->chart()->locale().decimalPoint(), QLocale(QString::fromLatin1(caso.lingua)).decimalPoint());
        }

        // A message's numbers can be typed back as they stand.
        FormImposta->BtnAvvia->click(); // stop
        Scrivi("EditRaggio1", "150");
        Scrivi("EditRaggio2", "118");
        FormImposta->BtnAvvia->click();
        ASSERT_EQ(errori.size(), 1u);
        EXPECT_NE(errori[0].find(caso.messaggio), std::string::npos) << errori[0];
        errori.clear();
    }
}

// Another language chosen in the menu rewrites the numbers typed so far, in
// the fields and in the steps of the set-up, so that they still load.
TEST_F(NumeriDellaLingua, ChoosingAnotherLanguageRewritesTheNumbersTyped)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    CambiaLingua(QStringLiteral("it"));
    Scrivi("EditMassa1", "2,5");
    Programma->Lezione().Registra();
    Scrivi("EditMassa1", "1,25e3");
    Scrivi("EditMassa2", "tre");
    Programma->Lezione().Registra();

    QAction* inglese = nullptr;
    for (QAction* a : Azioni().Lingue)
        if (a->data().toString() == QStringLiteral("en"))
            inglese = a;
    ASSERT_NE(inglese, nullptr);
    inglese->trigger();
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
    EXPECT_EQ(Testo("EditMassa1"), "1.25e3");
    // What does not read as a number stays as typed.
    EXPECT_EQ(Testo("EditMassa2"), "tre");
    Programma->Lezione().Annulla();
    EXPECT_EQ(Testo("EditMassa1"), "2.5");
    Scrivi("EditMassa2", "50");
    FormImposta->BtnAvvia->click();
    EXPECT_TRUE(errori.empty()) << errori.front();
    EXPECT_EQ(FormAnteprima->VettAniCtrls1->Massa(), 2.5);
}
