#pragma once

#include "core/lezione/storia_grafici.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelo {

// The graphs window's charts, top to bottom.
inline constexpr std::size_t NumeroGrafici = 3;

// Which series each chart plots: the teacher's choice, a view setting that a
// scenario keeps and the program remembers between sessions. A series may be
// in several charts, a chart may be empty.
struct TSceltaGrafici {
    std::array<std::bitset<NumeroSerie>, NumeroGrafici> Grafici;

    bool Ha(std::size_t grafico, TSerie serie) const { return Grafici[grafico].test(static_cast<std::size_t>(serie)); }
    void Metti(std::size_t grafico, TSerie serie, bool si = true)
    {
        Grafici[grafico].set(static_cast<std::size_t>(serie), si);
    }
    // Whether any chart plots the series.
    bool Usata(TSerie serie) const
    {
        for (const auto& g : Grafici)
            if (g.test(static_cast<std::size_t>(serie)))
                return true;
        return false;
    }
    bool operator==(const TSceltaGrafici&) const = default;
};

// The charts as the window first showed them: the energies, the total
// momentum's components, the two speeds.
TSceltaGrafici SceltaGraficiIniziale();

// A series' name in files and settings, which no language changes: the batch
// runner's column where it has one ("ek1", "cm_x"), else a name in the same
// manner ("vx1", "qx2"). In the order of TSerie.
inline constexpr std::array<std::string_view, NumeroSerie> ChiaviSerie{
    "ek1", "ek2", "ek", "ep_molla", "e_mecc",
    "qx", "qy",
    "vel1", "vel2",
    "vx1", "vy1", "vx2", "vy2",
    "qx1", "qy1", "qx2", "qy2",
    "x1", "y1", "x2", "y2", "cm_x", "cm_y",
};
constexpr std::string_view ChiaveSerie(TSerie serie)
{
    return ChiaviSerie[static_cast<std::size_t>(serie)];
}
std::optional<TSerie> SerieDaChiave(std::string_view chiave);

// The choice as one line, the charts' series names separated by blanks and
// the charts by " | " ("ek1 ek | qx qy | vel1 vel2"), and back; a line that is
// not one of these gives nothing.
std::string TestoScelta(const TSceltaGrafici& scelta);
std::optional<TSceltaGrafici> SceltaDaTesto(std::string_view testo);

} // namespace tarvelo
