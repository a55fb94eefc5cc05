#pragma once

#include "core/fisica/osservazione.h"
#include "scena_vista.h"

namespace tarvelo {

class TScie;

// The lesson seen by an observer who moves with the centre of mass and keeps
// it at (x0, y0), world px: where it was when the observer began to watch.
// Only the drawing and the readout change; the run itself stays the box's.
//
// Velocities are v − v_cm and accelerations a − a_cm: with no external force
// a_cm is zero and the two agree; under friction or a set acceleration the
// frame is not inertial, and the observer in it sees a − a_cm, which is what
// the picture must show for the frame to hold still.

// The scene in that frame: each body at (x0, y0) + (its position − the centre
// of mass's), its arrows relative, the centre of mass held at (x0, y0) at
// rest, the box's centre moved to (x0, y0) − the centre of mass's position,
// the position arrows drawn from the centre of mass.
TScenaVista ScenaNelCentroDiMassa(const TScenaVista& scena, double x0, double y0);

// The trails in that frame: each body's point less the centre of mass's
// point of the same display tick, plus (x0, y0). The centre of mass, which
// does not move there, leaves none. nelCentro is refilled.
void ScieNelCentroDiMassa(const TScie& scie, double x0, double y0, TScie& nelCentro);

// The observation in that frame: positions as in the scene; velocities and
// accelerations relative; momenta m (v − v_cm), equal and opposite, so that
// their sum is zero; kinetic energies from the relative velocities (the
// total is the box's less ½ M v_cm²); the spring's energy unchanged. Masses in
// mass units; with no total mass each body counts one half, as the centre of
// mass does.
TOsservazione OsservazioneNelCentroDiMassa(const TOsservazione& osservazione, double massa1, double massa2,
                                           double x0, double y0);

} // namespace tarvelo
