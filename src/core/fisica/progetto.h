#pragma once

#include <cstdint>

namespace tarvelo {

class TVettAniCtrls;

// The box the bodies move in, world px, centred on the origin, and the length
// of one step of the bodies, ms. Every part of the program that needs the box
// or the step (the system, the checks of the settings, the pictures) reads
// them from here.
inline constexpr std::int32_t LarghezzaScatola = 500;
inline constexpr std::int32_t AltezzaScatola = 400;
inline constexpr unsigned IntervalloPasso = 10;

// Gives a body the design settings that the graphical window gives its two
// bodies when it is created: Raggio 30, Massa 20, Start off, Colore 0, the box
// 0, 0, LarghezzaScatola, AltezzaScatola, its own timer off with an Interval
// of IntervalloPasso, and the partner. The component name is the caller's.
void ImpostaCorpoDiProgetto(TVettAniCtrls& corpo, TVettAniCtrls* partner);

} // namespace tarvelo
