#pragma once

namespace tarvelo {

class TVettAniCtrls;

// Gives a body the design settings that the graphical window gives its two
// bodies when it is created: Raggio 30, Massa 20, Start off, Colore 0, the box
// 0, 0, 500, 400 (world units), its own timer off with an Interval of 10 ms
// (the length of its step), and the partner. The component name is the
// caller's.
void ImpostaCorpoDiProgetto(TVettAniCtrls& corpo, TVettAniCtrls* partner);

} // namespace tarvelo
