#include "vista.h"

#include <algorithm>
#include <cmath>

namespace tarvelo {

TVista::TVista(double larghezza, double altezza, double rapportoPixel)
    : larghezza_(std::max(0.0, larghezza * rapportoPixel)), altezza_(std::max(0.0, altezza * rapportoPixel)),
      scala_(std::min(larghezza_ / LarghezzaScatola, altezza_ / AltezzaScatola)), centroX_(larghezza_ / 2),
      centroY_(altezza_ / 2)
{
    if (!std::isfinite(scala_))
        scala_ = 0;
}

} // namespace tarvelo
