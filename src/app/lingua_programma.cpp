#include "lingua_programma.h"

#include "platform/lingua.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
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

// The toolkit's translation in force belongs to the application, which
// holds it under this name with its language beside it.
const QString NomeToolkit = QStringLiteral("TraduzioneToolkit");
const char* const ProprietaLingua = "lingua";

QTranslator* Toolkit()
{
    QCoreApplication* applicazione = QCoreApplication::instance();
    return applicazione != nullptr ? applicazione->findChild<QTranslator*>(NomeToolkit, Qt::FindDirectChildrenOnly)
                                   : nullptr;
}

void TogliToolkit()
{
    if (QTranslator* attuale = Toolkit()) {
        QCoreApplication::removeTranslator(attuale);
        std::unique_ptr<QTranslator> vecchia(attuale);
    }
}

void ImpostaToolkit(const QString& lingua)
{
    QCoreApplication* applicazione = QCoreApplication::instance();
    if (applicazione == nullptr)
        return;
    if (const QTranslator* attuale = Toolkit(); attuale && attuale->property(ProprietaLingua).toString() == lingua)
        return;
    auto nuova = std::make_unique<QTranslator>();
    const bool caricata =
        nuova->load(QStringLiteral("qtbase_") + lingua, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    TogliToolkit();
    // Without its translation the toolkit speaks English, its own language.
    if (caricata) {
        nuova->setObjectName(NomeToolkit);
        nuova->setProperty(ProprietaLingua, lingua);
        QCoreApplication::installTranslator(nuova.get());
        nuova.release()->setParent(applicazione);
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
    // Every number the program writes or reads (the fields, the graphs, the
    // readout, its messages) follows its language, not the system's locale:
    // an Italian lesson on an English desktop writes 1.234,5 throughout.
    QLocale::setDefault(QLocale(attiva));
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
    TogliToolkit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace tarvelo
