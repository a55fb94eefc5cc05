#include "lingua_programma.h"

#include "platform/lingua.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace tarvelo {

namespace {

const QString ChiaveLingua = QStringLiteral("lingua");

// The program's own settings, whether or not its name is set yet: the
// language is read before the windows are made.
QSettings Impostazioni()
{
    return QSettings(QStringLiteral("Tarvelo"), QStringLiteral("Tarvelo"));
}

// The toolkit's translation in force, and its language.
std::unique_ptr<QTranslator> toolkit;
QString linguaToolkit;

void ImpostaToolkit(const QString& lingua)
{
    if (lingua == linguaToolkit && toolkit)
        return;
    auto nuova = std::make_unique<QTranslator>();
    const bool caricata =
        nuova->load(QStringLiteral("qtbase_") + lingua, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (toolkit)
        QCoreApplication::removeTranslator(toolkit.get());
    toolkit.reset();
    linguaToolkit.clear();
    // Without its translation the toolkit speaks English, its own language.
    if (caricata) {
        QCoreApplication::installTranslator(nuova.get());
        toolkit = std::move(nuova);
        linguaToolkit = lingua;
    }
}

} // namespace

QString LinguaDelProgramma()
{
    const QString scelta = Impostazioni().value(ChiaveLingua).toString();
    if (!scelta.isEmpty() && LingueDisponibili().contains(scelta))
        return scelta;
    return LinguaDelDesktop();
}

QString CambiaLingua(const QString& lingua)
{
    const QString attiva = ImpostaLingua(lingua);
    ImpostaToolkit(attiva);
    // The application posts the change to every window; delivered now, no
    // window shows the old language once the choice is made.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return attiva;
}

void RicordaLingua(const QString& lingua)
{
    Impostazioni().setValue(ChiaveLingua, lingua);
}

void TogliLingua()
{
    ImpostaLingua(LinguaOriginale);
    if (toolkit)
        QCoreApplication::removeTranslator(toolkit.get());
    toolkit.reset();
    linguaToolkit.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace tarvelo
