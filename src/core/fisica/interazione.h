#pragma once

#include <memory>

namespace tarvelo {

class TVettAniCtrls;
class TVettore;

// The settings that act between the two bodies. They hold zero (the spring
// off) until a run is first loaded.
struct TImpostazioniInterazione {
    double AccVerso1 = 0;  // body 2's constant acceleration toward body 1, world units/s^2
    double AccVerso2 = 0;  // body 1's constant acceleration toward body 2, world units/s^2
    bool MollaAttiva = false;
    double LungMolla = 0;  // rest length of the spring, world units
    double ConstMolla = 0; // spring constant
};

// The interaction term of one body: its base intensity toward its partner
// (AccVerso2 for the body named "VettAniCtrls1", AccVerso1 for any other
// name), plus with the spring on ConstMolla * (distance - LungMolla) / Massa,
// along the direction from the body to its partner; nothing for a body
// without a partner. A spring term that is not a finite number (a body of mass
// zero) is left out.
std::unique_ptr<TVettore> TermineInterazione(const TVettAniCtrls& corpo, const TImpostazioniInterazione& impostazioni);

// Adds the mutual interaction to corpo's Accelerazione, in place, for the
// acceleration term of one tick: the body's base intensity toward its partner
// (AccVerso2 for the body named "VettAniCtrls1", AccVerso1 for any other name)
// plus, with the spring on, ConstMolla * (distance - LungMolla) / Massa. The
// caller raises it from PrimaIncrementoAccelerazione; the acceleration that
// the data window shows is corpo.Accelerazione() right after this call.
//
// A body without a partner feels no interaction: nothing is changed. A spring
// term that is not a finite number (a body of mass zero) is left out, so the
// body feels only its base intensity.
void AggiungiInterazione(TVettAniCtrls& corpo, const TImpostazioniInterazione& impostazioni);

// Takes the same term away again (raised from DopoIncrementoAccelerazione), so
// that the acceleration kept between ticks is the body's own. The base
// intensity is AccVerso1 for the body named "VettAniCtrls2", AccVerso2 for any
// other name: for the two bodies of the system the same choice as above.
void TogliInterazione(TVettAniCtrls& corpo, const TImpostazioniInterazione& impostazioni);

} // namespace tarvelo
