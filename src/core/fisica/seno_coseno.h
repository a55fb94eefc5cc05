#pragma once

#include "numeri.h"

namespace tarvelo {

struct TCosenoSeno {
    Esteso coseno;
    Esteso seno;
};

// Cosine and sine of an angle in degrees, turned to radians by GradiInRad, at
// extended precision. The pair is exactly what std::cos and std::sin give for
// that angle; recent angles are remembered (see memo.h).
TCosenoSeno CosenoSenoGradi(double gradi);

} // namespace tarvelo
