#pragma once

#include "campi.h"
#include "scelta_grafici.h"
#include "scelta_guide.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class QByteArray;
class QString;

namespace tarvelo {

// A lesson's set-up as a scenario file (.tarvelo) keeps it: every settings
// field, and what the teacher says about them.
struct TScenario {
    std::string Titolo;      // UTF-8, one line; may be empty
    std::string Descrizione; // UTF-8, what to observe; lines end with '\n' between them; may be empty
    TValoriImpostazioni Valori;
    // How the lesson is viewed, beside the fields (the key "vista"): the
    // graphs' series and the guides drawn. None when the file does not say;
    // the batch runner reads them and leaves them.
    std::optional<TSceltaGrafici> Grafici;
    std::optional<TSceltaGuide> Guide;

    bool operator==(const TScenario&) const = default;
};

// What the file says it is. A reader refuses a version newer than its own,
// since the keys it does not know would otherwise be lost without a word.
inline constexpr std::string_view FormatoScenario = "tarvelo-scenario";
inline constexpr int VersioneScenario = 1;

// Anything larger is not a scenario written by hand or by the program.
inline constexpr std::int64_t DimensioneMassimaScenario = 1024 * 1024; // bytes

// A scenario that cannot be read; the message is one line, in the language
// in force, that names the file and the key or the line at fault.
class EScenarioNonValido : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A scenario that was not saved; the message is one line, in the language in
// force, that names the file and says why.
class EScenarioNonSalvato : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole scenario file, or nothing: any fault throws
// EScenarioNonValido, and the caller's state stays as it was. A key that is
// missing takes the field's initial value; body 2's copies of the spring take
// body 1's values, as the settings window keeps them.
TScenario LeggiScenario(const QString& percorso);

// The same from the file's bytes; nome is how the message calls the source
// (a path, or "esempio ..." for a built-in one).
TScenario LeggiScenarioDaTesto(const QByteArray& testo, const QString& nome);

// The file's bytes: UTF-8 JSON, every loaded field under its key, numbers in
// the shortest form that reads back to the same double, whatever the locale.
// Zero is written without its sign. JSON has no NaN or infinity: the values
// are those that SalvaScenario checks first.
QByteArray TestoScenario(const TScenario& scenario);

// Writes the file through a temporary copy that replaces the old file only
// once it is whole, so a failed or interrupted save leaves the old file as it
// was. Values that a run would refuse are not saved: a file that cannot be
// opened again is worth nothing in class. Throws EScenarioNonSalvato.
void SalvaScenario(const TScenario& scenario, const QString& percorso);

} // namespace tarvelo
