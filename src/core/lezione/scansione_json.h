#pragma once

// The scenario file's text read as JSON before its meaning: the bytes as
// UTF-8, the parser's complaint said where the user can find it, and the
// keys of the two top levels with their lines, each refused when JSON would
// not have it or when it comes twice.

#include <QJsonParseError>

#include <string>
#include <vector>

class QByteArray;
class QString;

namespace tarvelo::scenario {

// The offset of the first byte that does not belong to well-formed UTF-8
// (no overlong forms, no surrogates, nothing past U+10FFFF), or -1.
qsizetype PrimoErroreUtf8(const QByteArray& testo);

// The parser's fault as "riga 3, colonna 7: what is wrong", at the place
// where the user would look for it.
std::string ErroreSintassi(const QJsonParseError& errore, const QByteArray& testo);

// A key as the file has it: top-level keys have no section; the keys of the
// objects right under the top level have that object's key as section.
struct TChiaveLetta {
    std::string Sezione;
    std::string Chiave;
    int Riga = 0;

    std::string Percorso() const { return Sezione.empty() ? Chiave : Sezione + "." + Chiave; }
};

// Walks text that the parser has accepted. The parser lets through a few
// things that are not JSON ("\q", a line end inside quotes, ".5") and keeps
// the last of two equal keys without a word: all of these are refused here
// (EScenarioNonValido, naming nome). Lists the keys of the two top levels in
// the order of the file.
std::vector<TChiaveLetta> ChiaviNelFile(const QByteArray& testo, const QString& nome);

} // namespace tarvelo::scenario
