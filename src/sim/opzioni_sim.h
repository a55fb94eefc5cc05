#pragma once

#include "core/lezione/campi.h"

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvelo::sim {

// A command line that cannot be run; the message is the one line for
// standard error, in the language in force, naming the option and quoting the
// rejected text.
class EOpzioneNonValida : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the command line asks for. Every field of the settings window is
// present, holding its initial text's value unless an option gave another.
struct TOpzioniSim {
    bool Aiuto = false;                                 // --help: print the usage and do nothing else
    bool ElencoEsempi = false;                          // --elenco-esempi: list the examples, nothing else
    bool Versione = false;                              // --version: the name and version, nothing else
    TValoriImpostazioni Valori;                         // every field, the spring's check box too
    double Secondi = 10;                                // simulated seconds
    std::uint64_t TickVisualizzazione = 100;            // round(Secondi / 0.1): the CSV's rows
    std::string Titolo;                                 // of the scenario read, or --titolo (UTF-8)
    std::string Descrizione;                            // likewise
    std::string SalvaScenario;                          // --salva-scenario: write here and run nothing
    std::string Urti;                                   // --urti: the collision log goes here too
    std::map<TCampo, std::string> Testi;                // the fields' texts as the options gave them
};

// Reads the arguments after the program's name. Options take their value as
// the next argument or after "=" (--massa1=40). Numbers use "." whatever the
// locale; a vector is INTENSITA,ANGOLO. --scenario and --esempio read all the
// settings at once: the options after them change what they read, and one
// before them, which they would silently undo, is refused. Throws
// EOpzioneNonValida, also for a scenario that cannot be read.
TOpzioniSim LeggiOpzioni(std::span<const std::string_view> argomenti);

// The option that sets a settings field ("--massa1"; the vector's option for
// both of its fields); "" for the fields no option sets.
std::string_view OpzioneDelCampo(TCampo campo);

// The usage, in the language in force, with every option and its default.
std::string TestoAiuto();

// "tarvelo-sim 0.1.0": what --version prints, the project's version.
std::string TestoVersione();

// A decimal number with "." as separator, blanks around it allowed; nothing
// for any other text, and for NaN and the infinities.
bool LeggiNumeroFinito(std::string_view testo, double& valore);

// The same, telling a text that is no number from a number that a double
// cannot hold (it overflows, or underflows to zero).
enum class TLetturaNumero { Letto, NonNumero, FuoriIntervallo };
TLetturaNumero LeggiNumero(std::string_view testo, double& valore);

// The one line for a settings value a run cannot take: the option, the text
// as given (or the value, when it came from a scenario) and what is expected.
std::string MessaggioValoreNonValido(const TOpzioniSim& opzioni, TCampo campo, const std::string& atteso);

} // namespace tarvelo::sim
