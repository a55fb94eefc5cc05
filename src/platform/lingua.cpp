/*
 * Chooses a language from an ordered list of preferences and keeps its translator installed in the
 * application. The environment or the desktop supplies the preferences, ScegliLingua matches them
 * against the built-in translations, and ImpostaLingua loads the one chosen. The file-scope
 * translator and the name of its language change together, only in ImpostaLingua, so LinguaAttiva
 * names what is really installed.
 */
#include "lingua.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <memory>

namespace tarvelo {

namespace {

const QString Cartella = QStringLiteral(":/i18n");
const QString Prefisso = QStringLiteral("tarvelo_");
const QString Estensione = QStringLiteral(".qm");

// The translation in force, and its language; none for Italian.
std::unique_ptr<QTranslator> traduzione;
QString attiva = LinguaOriginale;

// The language of a locale's name or a tag: "en_GB.UTF-8@euro", "en-GB" and
// "EN" all give "en".
QString Lingua(const QString& nome)
{
    qsizetype fine = 0;
    while (fine < nome.size() && nome[fine].isLetter())
        ++fine;
    return nome.left(fine).toLower();
}

bool SenzaLingua(const QString& locale)
{
    return locale == QStringLiteral("C") || locale == QStringLiteral("POSIX");
}

} // namespace

QStringList LingueDisponibili()
{
    QStringList lingue{LinguaOriginale};
    // The embedded file names are the list, so a new translation needs no change here:
    // "tarvelo_en.qm" has 13 characters, less 8 of prefix and 3 of extension, which leaves "en".
    const QStringList file =
        QDir(Cartella).entryList({Prefisso + QStringLiteral("*") + Estensione}, QDir::Files, QDir::Name);
    for (const QString& f : file)
        lingue.append(f.mid(Prefisso.size(), f.size() - Prefisso.size() - Estensione.size()));
    return lingue;
}

QString ScegliLingua(const QStringList& preferenze)
{
    const QStringList disponibili = LingueDisponibili();
    for (const QString& p : preferenze) {
        // "C" is the locale of no language: the texts as they are written.
        if (SenzaLingua(p.section(QLatin1Char('.'), 0, 0)))
            return LinguaOriginale;
        if (const QString lingua = Lingua(p); disponibili.contains(lingua))
            return lingua;
    }
    return LinguaOriginale;
}

QStringList PreferenzeDaAmbiente(const std::function<std::string(const char* nome)>& getenv)
{
    QString locale;
    // A variable set to the empty string counts as not set, so the next one is tried.
    for (const char* nome : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = QString::fromStdString(getenv(nome));
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty())
        locale = QStringLiteral("C");
    // gettext leaves LANGUAGE aside in the "C" locale, so that a script that
    // asks for it gets the same texts everywhere; "C.UTF-8" is not "C".
    QStringList preferenze;
    if (!SenzaLingua(locale))
        preferenze = QString::fromStdString(getenv("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // The locale comes last, as the fallback: LANGUAGE "fr:en" with LANG "it_IT.UTF-8" gives "fr",
    // "en", "it_IT.UTF-8".
    preferenze.append(locale);
    return preferenze;
}

QString LinguaDelTerminale()
{
    return ScegliLingua(PreferenzeDaAmbiente([](const char* nome) {
        const char* valore = std::getenv(nome);
        return std::string(valore != nullptr ? valore : "");
    }));
}

QString LinguaDelDesktop()
{
    return ScegliLingua(QLocale::system().uiLanguages());
}

QString ImpostaLingua(const QString& lingua)
{
    if (QCoreApplication::instance() == nullptr)
        return attiva;
    const QString scelta = ScegliLingua({lingua});
    if (scelta == attiva)
        return attiva;
    auto nuova = std::make_unique<QTranslator>();
    // Loaded before the old translator is taken out; if the load fails, the language in force
    // becomes Italian.
    const bool tradotta = scelta != LinguaOriginale && nuova->load(Cartella + QLatin1Char('/') + Prefisso + scelta + Estensione);
    if (traduzione)
        QCoreApplication::removeTranslator(traduzione.get());
    traduzione.reset();
    attiva = LinguaOriginale;
    if (tradotta) {
        // The application does not take ownership of an installed translator, so traduzione must
        // keep it alive until it is removed.
        QCoreApplication::installTranslator(nuova.get());
        traduzione = std::move(nuova);
        attiva = scelta;
    }
    return attiva;
}

QString LinguaAttiva()
{
    return attiva;
}

QString TraduciIn(const QString& lingua, const char* contesto, const char* testo)
{
    const QString scelta = ScegliLingua({lingua});
    // A local translator that is never installed: the language in force stays as it is, and no
    // application object is needed.
    QTranslator traduzione;
    if (scelta != LinguaOriginale && traduzione.load(Cartella + QLatin1Char('/') + Prefisso + scelta + Estensione)) {
        const QString tradotto = traduzione.translate(contesto, testo);
        if (!tradotto.isEmpty())
            return tradotto;
    }
    return QString::fromUtf8(testo);
}

} // namespace tarvelo
