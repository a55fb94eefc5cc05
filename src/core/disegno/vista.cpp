/*
 * Fits the box by whichever direction is tighter, then centres it in the width the strip leaves.
 */
#include "vista.h"

#include <algorithm>
#include <cmath>

namespace tarvelo {

TVista::TVista(double larghezza, double altezza, double rapportoPixel) : TVista(larghezza, altezza, rapportoPixel, 0)
{
}

TVista::TVista(double larghezza, double altezza, double rapportoPixel, double riservaDestra)
    : larghezza_(std::max(0.0, larghezza * rapportoPixel)), altezza_(std::max(0.0, altezza * rapportoPixel))
{
    // A strip wider than the view leaves width 0, hence scale 0: 300 less 400 would otherwise give
    // −100 and mirror the box.
    const double usabile = std::max(0.0, larghezza_ - std::max(0.0, riservaDestra * rapportoPixel));
    scala_ = std::min(usabile / LarghezzaScatola, altezza_ / AltezzaScatola);
    centroX_ = usabile / 2;
    centroY_ = altezza_ / 2;
    if (!std::isfinite(scala_) || !std::isfinite(centroX_)) {
        scala_ = 0;
        centroX_ = larghezza_ / 2;
    }
}

} // namespace tarvelo
