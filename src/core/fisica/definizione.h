#pragma once

#include "interazione.h"

#include <optional>

namespace tarvelo {

class TVettAniCtrls;

// A run's start in physical terms alone: each body's size, its vectors as
// intensity and angle, its coefficients, and the interaction. A value left
// out is not written and the body keeps its own: a loading that stops at a
// bad value still writes everything given before it.
struct TDefinizioneCorpo {
    std::optional<double> Raggio;
    std::optional<double> Massa;
    std::optional<double> IntPosizione, AngPosizione; // world px, degrees
    std::optional<double> IntVelocita, AngVelocita;   // px/s
    std::optional<double> IntAccelerazione, AngAccelerazione; // px/s²
    std::optional<double> CoeffElastico;
    std::optional<double> CoeffAttritoViscoso;

    // Every value given: only such a body starts.
    bool Completa() const;
};

struct TDefinizioneInterazione {
    std::optional<double> AccVerso2;
    std::optional<double> AccVerso1;
    std::optional<bool> MollaAttiva;
    std::optional<double> LungMolla;
    std::optional<double> ConstMolla;
};

struct TDefinizioneSistema {
    TDefinizioneCorpo Corpi[2];
    TDefinizioneInterazione Interazione;
    // The lesson's walls, the same for both bodies.
    std::optional<double> CoeffElasticoPareti;
};

// Writes what the definition gives: body 1, started once it is complete,
// body 2 the same, then the interaction and the walls' coefficient, which
// both bodies take. Each vector takes its intensity
// before its angle, so that its tip is the one the two give together.
void ScriviDefinizione(const TDefinizioneSistema& definizione, TVettAniCtrls& corpo1, TVettAniCtrls& corpo2,
                       TImpostazioniInterazione& interazione);

} // namespace tarvelo
