#include "finestre.h"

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

using Navigation = Finestre;

// Each row starts from the windows that make every step of the handler show:
// the ones it hides visible, the one it shows hidden.
TEST_F(Navigation, ButtonsAndClosingsShowAndHideInTheRightOrder)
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

TEST_F(Navigation, ShowingWhatIsAlreadyVisibleChangesNothing)
{
    Mostra("SGD");
    RegistroVisibilita registro;
    FormAnteprima->Button3->click(); // shows data (visible), hides settings
    EXPECT_EQ(registro.passi, (std::vector<std::string>{"S-"}));
    EXPECT_EQ(Visibili(), "GD");
}

TEST_F(Navigation, AClosedWindowCanBeShownAgain)
{
    Mostra("GD");
    FormAnteprima->close();
    ASSERT_EQ(Visibili(), "SD");
    FormImposta->BtnAnteprima->click();
    EXPECT_EQ(Visibili(), "G");
    EXPECT_NE(FormAnteprima, nullptr);
}
