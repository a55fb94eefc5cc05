#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvelo {

// The unit of a settings field. World lengths are pixels of the drawing area,
// times are seconds and angles are degrees, clockwise on screen from +x.
enum class TUnita : std::uint8_t { Nessuna, Px, PxS, PxS2, Gradi };

// "px", "px/s", "px/s²", "gradi" (translated: the other symbols are the
// same in every language); "" for a field without a unit.
std::string SimboloUnita(TUnita unita);

// Every field of the settings window, in the order in which a run loads them
// (the walls' coefficient, the lesson's own, after the pair's spring),
// followed by body 2's copies of the spring, which the window keeps equal to
// body 1's and which are never loaded.
enum class TCampo : std::uint8_t {
    Raggio1, Massa1, IntPos1, AngPos1, IntVel1, AngVel1, IntAcc1, AngAcc1, CoeffElast1, AttVisc1,
    Raggio2, Massa2, IntPos2, AngPos2, IntVel2, AngVel2, IntAcc2, AngAcc2, CoeffElast2, AttVisc2,
    AccVerso2, AccVerso1, Molla, LungMolla, ConstMolla, CoeffElastPareti,
    Molla2, ConstMolla2, LungMolla2,
};

inline constexpr std::size_t NumeroCampi = static_cast<std::size_t>(TCampo::LungMolla2) + 1;

// The column of a field that belongs to neither body but to the whole lesson.
inline constexpr int CorpoLezione = 0;

struct TDescrizioneCampo {
    TCampo Campo;
    std::string_view Nome;          // the settings window's control, "EditRaggio1"
    std::string_view Etichetta;     // the label beside it, or the check box's caption, in Italian
    int Corpo;                      // the column it stands in: 1 or 2, or CorpoLezione
    std::string_view TestoIniziale; // the field's text at start; "" for a check box (not ticked)
    TUnita Unita;
    bool Casella;                   // a check box rather than a number
    bool Caricato;                  // read by the loading (body 2's spring copies are not)
    std::string_view Chiave;        // its key in a scenario file, "oggetto1.massa"; "" for the copies
};

// The table, indexed by TCampo.
const std::array<TDescrizioneCampo, NumeroCampi>& CampiImpostazione();

inline const TDescrizioneCampo& Descrizione(TCampo campo)
{
    return CampiImpostazione()[static_cast<std::size_t>(campo)];
}

// The number that a numeric field's initial text stands for.
double ValoreIniziale(TCampo campo);

// The label in the language in force: "Massa:", "Mass:".
std::string EtichettaCampo(TCampo campo);

// The label without its colon, and with the body: "Massa (Oggetto 2)", in the
// language in force. For the messages that name a field.
std::string NomeLeggibile(TCampo campo);

// A value for every field: what a run is loaded from when no window is there
// (the batch runner, a scenario file). Starts from the initial texts.
class TValoriImpostazioni {
public:
    TValoriImpostazioni();

    double operator[](TCampo campo) const { return numeri_[static_cast<std::size_t>(campo)]; }
    double& operator[](TCampo campo) { return numeri_[static_cast<std::size_t>(campo)]; }

    bool Molla() const { return molla_; }
    void SetMolla(bool value) { molla_ = value; }

    bool operator==(const TValoriImpostazioni&) const = default;

private:
    std::array<double, NumeroCampi> numeri_{};
    bool molla_ = false;
};

} // namespace tarvelo
