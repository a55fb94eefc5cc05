#pragma once

namespace tarvelo {

class TVettoreAnimato;

// What a body's tick tells when it changes a velocity abruptly: a wall met,
// or the contact with its partner. Velocities are the vectors' tips, px/s,
// x to the right and y downward.
struct TUrtoCorpo {
    bool Parete = false;    // a wall; otherwise the contact with the partner
    double Proprio[2][2]{}; // the ticking body's velocity: [prima, dopo][x, y]
    double Partner[2][2]{}; // the partner's, the same way
};

// Hears a body's abrupt changes as they happen. A wall gives, as "prima", the
// velocity the tick would have given without the wall (the displacement over
// the step) and, as "dopo", the one it ends with; the contact gives the two
// velocities handed to the collision and the two it gives. A tick that meets a
// wall and then finds the contact tells the wall first. A wall that turns
// nothing (a disc at rest against it, or sliding along it) is not told.
class TAscoltoUrti {
public:
    virtual ~TAscoltoUrti() = default;
    virtual void Urto(const TVettoreAnimato& corpo, const TUrtoCorpo& urto) = 0;
};

// One event of a system's run, as its listeners hear it.
struct TEventoUrto {
    enum class TTipo { Urto, Parete };
    TTipo Tipo = TTipo::Urto;
    int Oggetto = 1;                 // the body whose tick met it: 1 or 2
    unsigned long long Passo = 0;    // the step it happened in, counted from 1 at Avvia
    double Prima[2][2]{};            // [body 1, body 2][x, y], px/s
    double Dopo[2][2]{};
};

} // namespace tarvelo
