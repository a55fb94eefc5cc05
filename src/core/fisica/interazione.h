#pragma once

#include "vettore.h"

#include <optional>

namespace tarvelo {

class TVettAniCtrls;

// The settings that act between the two bodies. They hold zero (the spring
// off) until a run is first loaded.
struct TImpostazioniInterazione {
    double AccVerso1 = 0;  // body 2's constant acceleration toward body 1, world units/s^2
    double AccVerso2 = 0;  // body 1's constant acceleration toward body 2, world units/s^2
    bool MollaAttiva = false;
    double LungMolla = 0;  // rest length of the spring, world units
    double ConstMolla = 0; // spring constant
};

// The interaction term of one body of the system, px/s²: its base intensity
// toward its partner (AccVerso2 for body 1, index 0; AccVerso1 for body 2,
// index 1), plus with the spring on ConstMolla * (distance - LungMolla) /
// Massa, along the direction from the body to its partner; nothing for a body
// without a partner, nor for one with no base intensity while the spring is
// off. A spring term that is not a finite number (a body of mass zero) is
// left out.
std::optional<TPolare> TermineInterazione(const TVettAniCtrls& corpo, int indice,
                                          const TImpostazioniInterazione& impostazioni);

} // namespace tarvelo
