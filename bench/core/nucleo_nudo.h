#pragma once

#include <cstdint>

// The arithmetic of one body tick on plain extended-precision values: no
// objects, no allocation, no events. It is the yardstick for the cost of the
// core's objects, not a second implementation of the physics.
namespace tarvelo::banco {

// A vector as its tail, its tip and its polar form.
struct VettoreNudo {
    long double origineX = 0, origineY = 0;
    long double verticeX = 0, verticeY = 0;
    long double intensita = 0;
    long double angolo = 0; // degrees
};

struct CorpoNudo {
    VettoreNudo velocita;      // world units per second
    VettoreNudo accelerazione; // world units per second squared
    VettoreNudo posizione;
    long double raggio = 0;
    long double attrito = 0;
    std::int32_t areaLeft = 0, areaTop = 0, areaRight = 100, areaBottom = 100;
    unsigned interval = 100; // ms
    bool start = false;
    const CorpoNudo* partner = nullptr;
};

// Writes intensity and angle the way the objects do, tip recomputed.
void ImpostaNudo(VettoreNudo& v, long double intensita, long double angolo);

// One tick of an interacting body that meets no partner, written out plainly:
// the same tip recomputations, arc tangents, square roots and wall tests as
// TVettAniCtrls::TimerOnTimer, with a fresh sine and cosine at every tip and
// every operand (23 pairs a tick). The objects work out a tip only when it is
// read and remember pairs and whole results by their exact inputs, and so
// compute about one pair and two arc tangents a tick, with the same results.
// Returns false when the tick found a contact (which this kernel does not
// resolve).
bool PassoNudo(CorpoNudo& corpo);

} // namespace tarvelo::banco
