#pragma once

#include "numeri.h"

namespace tarvelo {

struct TCosenoSeno {
    Esteso coseno;
    Esteso seno;
};

// Cosine and sine of an angle in degrees, at extended precision. The angle is
// reduced to within 45 degrees of an axis first, exactly, so the multiples of
// 90 give exact zeros and ones and angles a turn apart give the same pair; a
// zero sine has the sign of the angle, a zero cosine is +0; an angle that is
// not finite gives NaNs. Recent angles are remembered (see memo.h).
TCosenoSeno CosenoSenoGradi(double gradi);

// The x and y components of a vector of this intensity and angle (degrees),
// rounded once from extended precision: as the system's own vectors give
// them, so a multiple of 90° gives an exact zero.
struct TComponenti {
    double X;
    double Y;
};
TComponenti ComponentiPolari(double intensita, double gradi);

} // namespace tarvelo
