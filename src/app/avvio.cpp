#include "avvio.h"

#include "app/azioni_lezione.h"
#include "app/cstm_stat_bar_dg_clock.h"
#include "app/disposizione_anteprima.h"
#include "app/file_scenario.h"
#include "app/form_anteprima.h"
#include "app/form_dati.h"
#include "app/form_imposta.h"
#include "app/pannello_osservare.h"
#include "app/lezione/lezione.h"
#include "app/lingua_programma.h"
#include "app/menu_file.h"
#include "app/programma.h"
#include "app/storia_disposizione.h"
#include "platform/errori.h"
#include "platform/gui/application.h"

#include <QCoreApplication>
#include <QStringList>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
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

TProgramma& CreaFinestre(TApplication& application)
{
    application.SetTitle(QStringLiteral("Tarvelo"));
    // Where the windows' sizes and places are remembered.
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo"));
    // The lesson first: the windows show it.
    auto programma = std::make_unique<TProgramma>();
    TFormImposta* imposta = application.CreateForm<TFormImposta>();
    imposta->Show();
    TFormAnteprima* anteprima = application.CreateForm<TFormAnteprima>();
    TFormDati* dati = application.CreateForm<TFormDati>();
    // From here on the settings window owns it.
    programma->SetFinestre(*imposta, *anteprima, *dati);
    TProgramma& creato = *programma.release();
    InstallaMenu(creato);
    return creato;
}

TProgramma& PreparaProgramma(TApplication& application)
{
    application.InstallaGestoreErroriGrafico();
    // The language chosen in "Aiuto ▸ Lingua", else the desktop's, before
    // the first window: the toolkit's dialogs speak it too.
    CambiaLingua(LinguaDelProgramma());
    return CreaFinestre(application);
}

void InstallaMenu(TProgramma& programma)
{
    TFormImposta& imposta = programma.Imposta();
    TFormAnteprima& anteprima = programma.Anteprima();
    TLezione& lezione = programma.Lezione();
    auto* azioni = new TAzioniLezione(programma, anteprima.SceltaVista(), anteprima.Grafici(), anteprima.Registrazione(),
                                      anteprima, &anteprima);
    QMenuBar* barraImposta = azioni->CreaBarra(&imposta);
    // The settings window is the lesson's document: its "File" menu comes first.
    auto* file = new TFileScenario(imposta, lezione);
    auto* menuFile = new TMenuFile(*file, imposta);
    barraImposta->insertMenu(barraImposta->actions().value(0), menuFile->CreaMenu(barraImposta));
    // The lesson's description beside the picture, for the class, and above
    // the settings' fields, where the teacher opens and prepares a lesson
    // while the picture may not be shown at all; each shown again with every
    // lesson opened. The bar takes its height from the fields' scrolled view,
    // so the window keeps its size.
    auto* barraOsservare = new TPannelloOsservare(&imposta, TPannelloOsservare::TForma::Barra);
    imposta.SetBarraSopraCampi(barraOsservare);
    const auto testi = [&lezione] {
        return std::pair(QString::fromStdString(lezione.Titolo()), QString::fromStdString(lezione.Descrizione()));
    };
    for (TPannelloOsservare* pannello : {anteprima.PannelloOsservare, barraOsservare}) {
        QObject::connect(&lezione, &TLezione::LezioneAperta, pannello, [pannello, testi] {
            const auto [titolo, descrizione] = testi();
            pannello->Mostra(titolo, descrizione);
        });
        QObject::connect(&lezione, &TLezione::DescrizioneCambiata, pannello, [pannello, testi] {
            const auto [titolo, descrizione] = testi();
            pannello->Aggiorna(titolo, descrizione);
        });
    }
    // Each window's status bar tells of the recording while it lasts or is armed.
    for (TCstmStatBarDgClock* barra : programma.Barre())
        QObject::connect(&lezione, &TLezione::RegistrazioneCambiata, barra,
                         [barra](const QString& testo, const QString& descrizione) {
                             if (testo.isEmpty())
                                 TogliPannelloRegistrazione(*barra);
                             else
                                 MostraPannelloRegistrazione(*barra, testo, descrizione);
                         });
    imposta.SetBarraMenu(barraImposta);
    // The menu bar sits above the client area, which keeps its size.
    QMenuBar* barra = azioni->CreaBarra(&anteprima);
    anteprima.SetBarraMenu(barra);
    // The set-up's steps, from the fields and the picture alike.
    auto* storia = new TStoriaDisposizione(lezione, &imposta);
    barraImposta->insertMenu(barraImposta->actions().value(1), storia->CreaMenu(barraImposta));
    barra->insertMenu(barra->actions().value(0), storia->CreaMenu(barra));
    anteprima.resize(anteprima.AreaCliente->width(), anteprima.AreaCliente->height() + barra->sizeHint().height());
}

TFileScenario* FileScenario(const TProgramma& programma)
{
    return programma.Imposta().findChild<TFileScenario*>(QStringLiteral("FileScenario"));
}

TPannelloOsservare* BarraOsservare(const TProgramma& programma)
{
    return programma.Imposta().findChild<TPannelloOsservare*>(QStringLiteral("BarraOsservare"));
}

TMenuFile* MenuFile(const TProgramma& programma)
{
    return programma.Imposta().findChild<TMenuFile*>(QStringLiteral("MenuFileScenario"));
}

bool ApriDallaRigaDiComando(TProgramma& programma, const QStringList& argomenti)
{
    // The first argument after the program's name that is not an option;
    // "--" ends the options, so that a file named "-x" can be given too.
    QString percorso;
    bool opzioni = true;
    for (int i = 1; i < argomenti.size() && percorso.isEmpty(); ++i) {
        const QString& a = argomenti[i];
        if (opzioni && a == QStringLiteral("--"))
            opzioni = false;
        else if (!opzioni || !a.startsWith(QLatin1Char('-')))
            percorso = a;
    }
    TFileScenario* file = FileScenario(programma);
    if (percorso.isEmpty() || file == nullptr)
        return false;
    bool aperto = false;
    EseguiGestore([&] { aperto = file->ApriFile(percorso); });
    return aperto;
}

std::optional<QPoint> AccantoA(const QWidget& finestra, QSize cornice)
{
    const QScreen* schermo = finestra.screen();
    if (!finestra.isVisible() || schermo == nullptr)
        return std::nullopt;
    return Accanto(finestra.frameGeometry(), cornice, schermo->availableGeometry());
}

QPoint Accanto(const QRect& finestra, QSize cornice, const QRect& area)
{
    constexpr int Spazio = 8;
    const QPoint candidati[] = {
        {finestra.right() + 1 + Spazio, finestra.top()},
        {finestra.left() - Spazio - cornice.width(), finestra.top()},
        {finestra.left(), finestra.bottom() + 1 + Spazio},
    };
    for (const QPoint& p : candidati)
        if (area.contains(QRect(p, cornice)))
            return p;
    // No room anywhere: the place, kept on the screen, that covers the least.
    QPoint migliore = candidati[0];
    qint64 coperto = -1;
    for (QPoint p : candidati) {
        p.setX(std::clamp(p.x(), area.left(), std::max(area.left(), area.right() + 1 - cornice.width())));
        p.setY(std::clamp(p.y(), area.top(), std::max(area.top(), area.bottom() + 1 - cornice.height())));
        const QRect comune = QRect(p, cornice).intersected(finestra);
        const qint64 area2 = comune.isEmpty() ? 0 : qint64(comune.width()) * comune.height();
        if (coperto < 0 || area2 < coperto) {
            coperto = area2;
            migliore = p;
        }
    }
    return migliore;
}

} // namespace tarvelo
