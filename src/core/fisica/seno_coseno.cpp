#include "seno_coseno.h"

#include "memo.h"

#include <cmath>

namespace tarvelo {

namespace {

TCosenoSeno Calcola(double gradi)
{
    const Esteso theta = GradiInRad(gradi);
    // An optimised build makes the pair one sincosl call, which gives the
    // same bits as the two calls apart.
    return {std::cos(theta), std::sin(theta)};
}

} // namespace

TCosenoSeno CosenoSenoGradi(double gradi)
{
    return memo::CosenoSeno(gradi, &Calcola);
}

} // namespace tarvelo
