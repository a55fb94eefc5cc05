#include "finestre.h"

#include "app/azioni_lezione.h"

#include <QAction>
#include <QPushButton>

#include <functional>

using namespace tarvelo;

namespace {
struct Caso {
    const char* nome;
    const char* prima;                  // visible windows before
    std::function<void()> azione;       // a button pressed or a window closed
    std::vector<std::string> passi;     // what is shown and hidden, in order
    const char* dopo;                   // visible windows after
};
} // namespace

using Navigazione = Finestre;

// Each row starts from the windows that make every step of the handler show:
// the ones it hides visible, the one it shows hidden.
TEST_F(Navigazione, ButtonsAndClosingsShowAndHideInTheRightOrder)
{
    const Caso casi[] = {
        {"settings-dati", "SG", [] { FormImposta->BtnDati->click(); }, {"S-", "G-", "D+"}, "D"},
        {"settings-anteprima", "SD", [] { FormImposta->BtnAnteprima->click(); }, {"S-", "D-", "G+"}, "G"},
        {"graphical-chiudi", "GS", [] { FormAnteprima->Button1->click(); }, {"G-", "S-", "D+"}, "D"},
        {"graphical-imposta", "GD", [] { FormAnteprima->Button2->click(); }, {"G-", "D-", "S+"}, "S"},
        {"graphical-dati-evoluzione", "SG", [] { FormAnteprima->Button3->click(); }, {"D+", "S-"}, "GD"},
        {"data-chiudi", "SD", [] { FormDati->Button1->click(); }, {"D-", "S-", "G+"}, "G"},
        {"data-imposta", "GD", [] { FormDati->Button2->click(); }, {"D-", "G-", "S+"}, "S"},
        {"data-evoluzione-grafica", "SD", [] { FormDati->Button3->click(); }, {"D-", "S-", "G+"}, "G"},

        {"close-data-alone", "D", [] { FormDati->close(); }, {"G+", "D-"}, "G"},
        {"close-data-settings-hidden", "GD", [] { FormDati->close(); }, {"D-"}, "G"},
        {"close-data-graphical-hidden", "SD", [] { FormDati->close(); }, {"G+", "D-"}, "SG"},
        {"close-data-all-visible", "SGD", [] { FormDati->close(); }, {"D-"}, "SG"},
        {"close-graphical-alone", "G", [] { FormAnteprima->close(); }, {"S+", "G-"}, "S"},
        {"close-graphical-with-data", "GD", [] { FormAnteprima->close(); }, {"S+", "G-"}, "SD"},
        {"close-graphical-data-hidden", "SG", [] { FormAnteprima->close(); }, {"G-"}, "S"},
        {"close-graphical-all-visible", "SGD", [] { FormAnteprima->close(); }, {"G-"}, "SD"},
    };
    for (const Caso& caso : casi) {
        Mostra(caso.prima);
        RegistroVisibilita registro;
        caso.azione();
        EXPECT_EQ(registro.passi, caso.passi) << caso.nome;
        EXPECT_EQ(Visibili(), caso.dopo) << caso.nome;
    }
}

TEST_F(Navigazione, ShowingWhatIsAlreadyVisibleChangesNothing)
{
    Mostra("SGD");
    RegistroVisibilita registro;
    FormAnteprima->Button3->click(); // shows data (visible), hides settings
    EXPECT_EQ(registro.passi, (std::vector<std::string>{"S-"}));
    EXPECT_EQ(Visibili(), "GD");
}

TEST_F(Navigazione, AClosedWindowCanBeShownAgain)
{
    Mostra("GD");
    FormAnteprima->close();
    ASSERT_EQ(Visibili(), "SD");
    FormImposta->BtnAnteprima->click();
    EXPECT_EQ(Visibili(), "G");
    EXPECT_NE(FormAnteprima, nullptr);
}

// No command leaves the program running with no window on screen: every
// button and menu item that shows or hides a window, and closing the
// graphical or the data window, from every set of visible windows, with and
// without a run. (Closing the settings window ends the program.)
using FinestreSulloSchermo = FinestreAllaProva;

TEST_F(FinestreSulloSchermo, EveryCommandLeavesAWindowShown)
{
    auto* azioni = FormAnteprima->findChild<TAzioniLezione*>(QStringLiteral("AzioniLezione"));
    ASSERT_NE(azioni, nullptr);
    const struct {
        const char* nome;
        std::function<void()> azione;
    } comandi[] = {
        {"settings-avvia", [] { FormImposta->BtnAvvia->click(); }},
        {"settings-dati", [] { FormImposta->BtnDati->click(); }},
        {"settings-anteprima", [] { FormImposta->BtnAnteprima->click(); }},
        {"graphical-chiudi", [] { FormAnteprima->Button1->click(); }},
        {"graphical-imposta", [] { FormAnteprima->Button2->click(); }},
        {"graphical-dati-evoluzione", [] { FormAnteprima->Button3->click(); }},
        {"data-chiudi", [] { FormDati->Button1->click(); }},
        {"data-imposta", [] { FormDati->Button2->click(); }},
        {"data-evoluzione-grafica", [] { FormDati->Button3->click(); }},
        {"menu-avvia", [azioni] { azioni->Avvia->trigger(); }},
        {"menu-imposta", [azioni] { azioni->Imposta->trigger(); }},
        {"menu-anteprima", [azioni] { azioni->Anteprima->trigger(); }},
        {"menu-dati", [azioni] { azioni->Dati->trigger(); }},
        {"close-graphical", [] { FormAnteprima->close(); }},
        {"close-data", [] { FormDati->close(); }},
    };
    const char* schermi[] = {"S", "G", "D", "SG", "SD", "GD", "SGD"};
    for (const bool corsa : {false, true}) {
        for (const auto& comando : comandi) {
            for (const char* schermo : schermi) {
                if ((FormImposta->BtnAvvia->text() == QStringLiteral("Arresta")) != corsa)
                    FormImposta->BtnAvvia->click();
                Mostra(schermo);
                comando.azione();
                EXPECT_NE(Visibili(), "") << comando.nome << " from " << schermo << (corsa ? " running" : "");
            }
        }
    }
    EXPECT_TRUE(errori.empty());
}
