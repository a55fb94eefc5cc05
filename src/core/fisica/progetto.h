#pragma once

#include "platform/notify_event.h"

namespace tarvelo {

class TVettAniCtrls;

// Gives a body the design settings that the graphical window gives its two
// bodies when it is created: Raggio 30, Massa 20, Start off, Colore 0, the box
// 0, 0, 500, 400 (world units), its own timer off with an Interval of 10 ms,
// the two interaction handlers (assigned as given, even when empty) and the
// partner. The component name is the caller's: the interaction tells the
// bodies apart by "VettAniCtrls1" and "VettAniCtrls2".
void ImpostaCorpoDiProgetto(TVettAniCtrls& corpo, TVettAniCtrls* partner,
                            TNotifyEvent primaIncrementoAccelerazione,
                            TNotifyEvent dopoIncrementoAccelerazione);

} // namespace tarvelo
