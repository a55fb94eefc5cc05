/*
 * Measures a text once and answers repeats from two hash maps, a new generation and an old one. A
 * width found in the old map is copied into the new one, so texts still in use outlive the swap
 * that drops the rest.
 */
#include "larghezze_testi.h"

#include "canvas_painter.h"

#include <algorithm>
#include <cmath>

namespace tarvelo {

double TLarghezzeTesti::Larghezza(const QFont& base, std::string_view testo, double altezza)
{
    auto trovata = std::find(basi_.begin(), basi_.end(), base);
    if (trovata == basi_.end()) {
        // A window's font and the application's: a handful at most.
        if (basi_.size() >= 4) {
            // The keys hold a font's position in basi_, so emptying it makes the kept widths
            // meaningless: all three go together.
            basi_.clear();
            nuove_.clear();
            vecchie_.clear();
        }
        basi_.push_back(base);
        trovata = basi_.end() - 1;
    }
    // The key's height is in whole pixels, at least 1: 10.6 and 11.4 share the key 11.
    const TChiave chiave{{static_cast<int>(trovata - basi_.begin()), std::max(1, static_cast<int>(std::lround(altezza)))},
                         QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()))};
    if (const auto nuova = nuove_.constFind(chiave); nuova != nuove_.cend())
        return *nuova;
    double larghezza = 0;
    if (const auto vecchia = vecchie_.constFind(chiave); vecchia != vecchie_.cend())
        larghezza = *vecchia;
    else
        larghezza = TCanvasPainter::LarghezzaTesto(base, testo, altezza);
    // Two generations: what was asked for since the last one began stays.
    if (nuove_.size() >= Generazione) {
        vecchie_ = std::move(nuove_);
        nuove_.clear();
    }
    nuove_.insert(chiave, larghezza);
    return larghezza;
}

} // namespace tarvelo
