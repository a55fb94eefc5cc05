/*
 * Turns the choice of series for each chart into one line of text and back, and gives the choice
 * to start from. Names are written in the order of ChiaviSerie, so equal choices give equal lines,
 * while reading takes them in any order and counts the bars to know which chart a name belongs to.
 * One unknown name discards the whole line.
 */
#include "scelta_grafici.h"

#include <algorithm>

namespace tarvelo {

TSceltaGrafici SceltaGraficiIniziale()
{
    TSceltaGrafici scelta;
    for (TSerie s : {TSerie::EnergiaCinetica1, TSerie::EnergiaCinetica2, TSerie::EnergiaCinetica, TSerie::EnergiaMolla,
                     TSerie::EnergiaMeccanica})
        scelta.Metti(0, s);
    scelta.Metti(1, TSerie::QuantitaMotoX);
    scelta.Metti(1, TSerie::QuantitaMotoY);
    scelta.Metti(2, TSerie::Velocita1);
    scelta.Metti(2, TSerie::Velocita2);
    return scelta;
}

std::optional<TSerie> SerieDaChiave(std::string_view chiave)
{
    for (std::size_t i = 0; i < NumeroSerie; ++i)
        if (ChiaviSerie[i] == chiave)
            return static_cast<TSerie>(i);
    return std::nullopt;
}

std::string TestoScelta(const TSceltaGrafici& scelta)
{
    std::string testo;
    for (std::size_t g = 0; g < NumeroGrafici; ++g) {
        if (g > 0)
            testo.append(" |");
        // Only chart 0 starts without a blank before its first name, as the others follow a bar:
        // {ek1, ek}, none and {vel1} give "ek1 ek | | vel1".
        bool primo = g == 0;
        for (std::size_t i = 0; i < NumeroSerie; ++i) {
            if (!scelta.Grafici[g].test(i))
                continue;
            if (!primo)
                testo.push_back(' ');
            primo = false;
            testo.append(ChiaviSerie[i]);
        }
    }
    return testo;
}

std::optional<TSceltaGrafici> SceltaDaTesto(std::string_view testo)
{
    TSceltaGrafici scelta;
    std::size_t grafico = 0;
    std::size_t i = 0;
    while (i < testo.size()) {
        if (testo[i] == ' ') {
            ++i;
            continue;
        }
        if (testo[i] == '|') {
            if (++grafico >= NumeroGrafici)
                return std::nullopt;
            ++i;
            continue;
        }
        const std::size_t fine = std::min(testo.find_first_of(" |", i), testo.size());
        const auto serie = SerieDaChiave(testo.substr(i, fine - i));
        if (!serie)
            return std::nullopt;
        scelta.Metti(grafico, *serie);
        i = fine;
    }
    // Exactly two bars are needed, so an empty chart keeps its bar and an empty text is refused.
    if (grafico != NumeroGrafici - 1)
        return std::nullopt;
    return scelta;
}

} // namespace tarvelo
