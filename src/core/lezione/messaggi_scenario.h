#pragma once

// The scenario files' messages: one line each, in the language in force,
// naming the file and the place at fault, with the file's own text made fit
// to show.

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

class QByteArray;

namespace tarvelo::scenario {

QString Q(std::string_view testo);

// Text from a file or a path, fit for a one-line message: control characters
// become '?', and text longer than massimo bytes is cut at a character
// boundary.
std::string PerMessaggio(std::string_view testo, std::size_t massimo = 60);

// A file's name as a message shows it.
std::string NomeFile(const QString& nome);

// The shortest text that reads back to v.
std::string Numero(double v);

// A message's text in the language in force; its placeholders take the
// arguments in one pass, so a file's name holding "%1" stays as it is.
std::string Tradotto(const char* testo);

template <typename... T>
std::string Tradotto(const char* testo, const T&... argomenti)
{
    return QCoreApplication::translate("Scenario", testo).arg(Q(argomenti)...).toStdString();
}

// Throws EScenarioNonValido: "Lo scenario "nome" non si può aprire: dettaglio".
[[noreturn]] void Rifiuta(const QString& nome, const std::string& dettaglio);
// Throws EScenarioNonSalvato: "Lo scenario "percorso" non si può salvare: perche".
[[noreturn]] void NonSalvato(const QString& percorso, const std::string& perche);

// Line and column (in characters) of a byte offset.
struct TPosizione {
    int Riga = 1;
    int Colonna = 1;
};

TPosizione PosizioneDi(const QByteArray& testo, qsizetype offset);
// "riga 3"; "riga 3, colonna 7".
std::string Riga(const TPosizione& p);
std::string RigaColonna(const TPosizione& p);

} // namespace tarvelo::scenario
