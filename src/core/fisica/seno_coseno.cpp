#include "seno_coseno.h"

#include "memo.h"

#include <cmath>
#include <limits>

namespace tarvelo {

namespace {

// The angle is reduced in degrees, where the reduction is exact: the
// remainder by 360 is exact, and so is the distance from the nearest multiple
// of 90 (that multiple is within a factor of two of the angle). Only an angle
// of at most 45 degrees is then turned to radians, and sinl and cosl take it
// as it is, without the long argument reduction they do for a radian beyond
// pi/4: far cheaper, and the axes come out exact (sin 180 is 0, not the sine
// of pi rounded).
TCosenoSeno Calcola(double gradi)
{
    if (!std::isfinite(gradi)) {
        const Esteso nan = std::numeric_limits<Esteso>::quiet_NaN();
        return {nan, nan};
    }
    const double giro = std::fmod(gradi, 360.0); // (-360, 360), the sign of gradi
    const double quarti = std::nearbyint(giro / 90.0);
    const double resto = giro - 90.0 * quarti; // [-45, 45]
    const Esteso theta = GradiInRad(resto);
    // An optimised build makes the pair one sincosl call.
    const Esteso c = std::cos(theta);
    const Esteso s = std::sin(theta);
    TCosenoSeno cs;
    switch (static_cast<int>(quarti) & 3) { // two's complement: -1 is the fourth quarter
    case 0: cs = {c, s}; break;
    case 1: cs = {-s, c}; break;
    case 2: cs = {-c, -s}; break;
    default: cs = {s, -c}; break;
    }
    // A zero has one sign whichever quarter it came from: a sine's is the
    // angle's, as sin x is for small x; a cosine's is always +.
    if (cs.seno == 0)
        cs.seno = std::copysign(0.0L, Esteso(gradi));
    if (cs.coseno == 0)
        cs.coseno = 0.0L;
    return cs;
}

} // namespace

TCosenoSeno CosenoSenoGradi(double gradi)
{
    return memo::CosenoSeno(gradi, &Calcola);
}

TComponenti ComponentiPolari(double intensita, double gradi)
{
    const TCosenoSeno cs = CosenoSenoGradi(gradi);
    return {static_cast<double>(intensita * cs.coseno), static_cast<double>(intensita * cs.seno)};
}

} // namespace tarvelo
