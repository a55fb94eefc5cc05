#pragma once

#include <string>

namespace tarvelo {

// A real as fixed-point text, the way every number of the windows is written:
// "." as separator whatever the locale, halves rounded away from zero at the
// last decimal, the minus sign of any negative value (-0.001 and -0.0 give
// "-0.00"), right-aligned in larghezza characters and never cut. Magnitudes
// from 2^120 up take the exponent form " 1.3E+0040"; NaN and the infinities
// are written "Nan", "+Inf" and "-Inf".
std::string TestoFisso(double valore, int larghezza, int decimali);

} // namespace tarvelo
