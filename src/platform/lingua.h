#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

namespace tarvelo {

// Every text of Tarvelo is written in Italian and goes through the toolkit's
// translation, with the Italian text as the key. Each other language is a
// translation built into the programs (":/i18n/tarvelo_LINGUA.qm"); a
// language without one, and the "C" and "POSIX" locales, speak Italian.

// The language every text is written in.
inline const QString LinguaOriginale = QStringLiteral("it");

// The languages Tarvelo speaks: Italian first, then those it has a
// translation for, by their ISO 639 code ("en").
QStringList LingueDisponibili();

// The first of preferenze, most wanted first, that Tarvelo speaks; Italian
// when none is. Each may be a locale's name ("en_GB.UTF-8@euro"), a
// BCP 47 tag ("en-GB") or a bare language ("en"); "C" and "POSIX" stand for
// no language at all and choose Italian.
QString ScegliLingua(const QStringList& preferenze);

// The languages a command-line tool follows, most wanted first, as gettext
// reads them: LANGUAGE's colon-separated list, unless the locale is "C" or
// "POSIX", then the locale's own language, from the first of LC_ALL,
// LC_MESSAGES and LANG that is set. getenv gives "" for a variable that is
// not set.
QStringList PreferenzeDaAmbiente(const std::function<std::string(const char* nome)>& getenv);

// The batch runner's language: from this process's environment.
QString LinguaDelTerminale();

// The program's language: from the desktop's settings, QLocale::uiLanguages().
QString LinguaDelDesktop();

// Makes lingua the language of every text from now on: installs its
// translation in the application, taking out the one before. Italian, and a
// language Tarvelo does not speak, take it out. Returns the language now in
// force. Needs the application object (QCoreApplication or a subclass); a
// menu that lets the user choose calls it again.
QString ImpostaLingua(const QString& lingua);

// The language in force: Italian until ImpostaLingua chooses another.
QString LinguaAttiva();

// testo (marked with QT_TRANSLATE_NOOP(contesto, ...)) in lingua, read from
// its translation directly: for what is said before the application object
// exists, which ImpostaLingua needs. The text as written when lingua has no
// translation or the translation lacks it.
QString TraduciIn(const QString& lingua, const char* contesto, const char* testo);

} // namespace tarvelo
