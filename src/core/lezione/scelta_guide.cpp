/*
 * Writes the chosen guides as one line of names in the order of TGuida and reads such a line back,
 * giving nothing at the first unknown name.
 */
#include "scelta_guide.h"

#include <algorithm>

namespace tarvelo {

std::optional<TGuida> GuidaDaChiave(std::string_view chiave)
{
    for (std::size_t i = 0; i < NumeroGuide; ++i)
        if (ChiaviGuide[i] == chiave)
            return static_cast<TGuida>(i);
    return std::nullopt;
}

std::string TestoSceltaGuide(const TSceltaGuide& scelta)
{
    std::string testo;
    for (std::size_t i = 0; i < NumeroGuide; ++i) {
        if (!scelta.Ha(static_cast<TGuida>(i)))
            continue;
        if (!testo.empty())
            testo += ' ';
        testo += ChiaviGuide[i];
    }
    return testo;
}

std::optional<TSceltaGuide> SceltaGuideDaTesto(std::string_view testo)
{
    TSceltaGuide scelta;
    // A new choice starts with guides already on; unless cleared, those that the text leaves out
    // would stay chosen, and "" would not mean none.
    scelta.Guide.reset();
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        const std::size_t fine = std::min(testo.find(' ', inizio), testo.size());
        const std::string_view nome = testo.substr(inizio, fine - inizio);
        // After the last name this passes the end, which stops the loop.
        inizio = fine + 1;
        if (nome.empty())
            continue;
        const auto guida = GuidaDaChiave(nome);
        if (!guida)
            return std::nullopt;
        scelta.Metti(*guida);
    }
    return scelta;
}

} // namespace tarvelo
