#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelo {

// The system's guides that the teacher may show one by one.
enum class TGuida {
    Posizioni,     // each body's position, from the box's centre
    Velocita,      // each body's velocity
    Accelerazioni, // each body's acceleration
    TraOggetti,    // the line between the bodies
    CentroMassa,   // the centre of mass and its velocity
    QuantitaMoto,  // each body's momentum
};
inline constexpr std::size_t NumeroGuide = 6;

// Which guides the picture draws while the guides are shown: a view setting
// that a scenario keeps and the program remembers between sessions. At first
// all that the guides always drew; the momenta, added later, only when asked
// for, so that a lesson prepared before looks as it did.
struct TSceltaGuide {
    std::bitset<NumeroGuide> Guide =
        std::bitset<NumeroGuide>().set().reset(static_cast<std::size_t>(TGuida::QuantitaMoto));

    bool Ha(TGuida guida) const { return Guide.test(static_cast<std::size_t>(guida)); }
    void Metti(TGuida guida, bool si = true) { Guide.set(static_cast<std::size_t>(guida), si); }
    bool operator==(const TSceltaGuide&) const = default;
};

// A guide's name in files and settings, which no language changes. In the
// order of TGuida.
inline constexpr std::array<std::string_view, NumeroGuide> ChiaviGuide{
    "posizioni", "velocita", "accelerazioni", "tra_oggetti", "centro_massa", "quantita_moto",
};
constexpr std::string_view ChiaveGuida(TGuida guida)
{
    return ChiaviGuide[static_cast<std::size_t>(guida)];
}
std::optional<TGuida> GuidaDaChiave(std::string_view chiave);

// The choice as one line, the names of the guides drawn separated by blanks
// ("" when none is), and back; a line that is not such a list gives nothing.
std::string TestoSceltaGuide(const TSceltaGuide& scelta);
std::optional<TSceltaGuide> SceltaGuideDaTesto(std::string_view testo);

} // namespace tarvelo
