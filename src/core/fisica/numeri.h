#pragma once

// Stored reals are 64-bit; within one formula the intermediates are carried in
// extended precision (long double on x86-64: a 64-bit mantissa).
namespace tarvelo {

using Esteso = long double;

constexpr Esteso PiEsteso = 3.14159265358979323846264338327950288L;

// Radians to degrees: the factor 180/pi as the system writes it.
constexpr Esteso RadInGradi = 57.29577951308232L;

// Degrees to radians: multiplied by pi first, divided by 180 second.
inline Esteso GradiInRad(Esteso gradi)
{
    return gradi * PiEsteso / 180.0L;
}

} // namespace tarvelo
