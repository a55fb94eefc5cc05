#include "avvio.h"

#include "app/form_anteprima.h"
#include "app/form_dati.h"
#include "app/form_imposta.h"
#include "platform/gui/application.h"

#include <string_view>
#include <vector>

namespace tarvelo {

namespace {
std::vector<std::string> Piattaforme(const std::string& elenco)
{
    // "wayland;xcb" tries each in turn; ":arguments" follow a name.
    std::vector<std::string> nomi;
    std::size_t inizio = 0;
    while (inizio <= elenco.size()) {
        std::size_t fine = elenco.find(';', inizio);
        if (fine == std::string::npos)
            fine = elenco.size();
        std::string nome = elenco.substr(inizio, fine - inizio);
        nome = nome.substr(0, nome.find(':'));
        if (!nome.empty())
            nomi.push_back(nome);
        inizio = fine + 1;
    }
    return nomi;
}
} // namespace

bool SchermoDisponibile(const std::function<std::string(const char* name)>& getenv, int argc,
                        const char* const* argv)
{
    std::string piattaforma = getenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-platform" || arg == "--platform")
            piattaforma = argv[i + 1];
    }
    const bool x11 = !getenv("DISPLAY").empty();
    const bool wayland = !getenv("WAYLAND_DISPLAY").empty();

    const std::vector<std::string> nomi = Piattaforme(piattaforma);
    if (nomi.empty())
        return x11 || wayland;
    for (const std::string& nome : nomi) {
        if (nome == "xcb") {
            if (x11)
                return true;
        } else if (nome.rfind("wayland", 0) == 0) {
            if (wayland)
                return true;
        } else {
            return true;
        }
    }
    return false;
}

void CreaFinestre(TApplication& application)
{
    application.SetTitle(QStringLiteral("Tarvelo"));
    application.CreateForm(FormImposta);
    FormImposta->Show();
    application.CreateForm(FormAnteprima);
    application.CreateForm(FormDati);
}

} // namespace tarvelo
