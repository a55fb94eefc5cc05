#pragma once

#include "vettore_animato.h"

namespace tarvelo {

// A body that knows one partner body: it bounces off the walls like any body,
// and when it touches its partner it resolves the collision for both, with
// the mean of their elastic coefficients as restitution.
class TVettAniCtrls : public TVettoreAnimato {
public:
    explicit TVettAniCtrls(TComponent* owner = nullptr);

    // The arithmetic object for this body's operations; the operations need no
    // instance, so it may stay empty.
    TFunctionVett* functionVett = nullptr;

    // The partner body, not owned.
    const TVettoreAnimato* ControlledVettAni() const { return controlledVettAni_; }
    TVettoreAnimato* ControlledVettAni() { return controlledVettAni_; }
    void SetControlledVettAni(TVettoreAnimato* partner) { controlledVettAni_ = partner; }

    // From 0 (the pair moves on together along the line of centres) to 1
    // (elastic); a collision takes the mean of the two bodies' coefficients.
    double CoeffElastico() const { return coeffElastico_; }
    void SetCoeffElastico(double value) { coeffElastico_ = value; }

    // Walls without events, then either the collision with the partner or the
    // move. The step is a contact step when the discs overlap where they are,
    // or when the straight way from where this body is to where the step
    // would end it (after the walls) passes closer to the partner's centre
    // than the sum of the radii at a point the step reaches: a step that
    // still approaches the partner at its end is left to the next one. On a
    // contact step the body stays where it is and takes the velocity that
    // the step gives (the displacement over the step's length) into the
    // collision, so that its own acceleration, its friction and its share of
    // the interaction act on that step as on any other.
    using TVettoreAnimato::Evolution;
    void Evolution(TVettore& spostamento, unsigned intervallo) override;

    // The collision along the line of centres, with the mean elastic
    // coefficient as restitution: vA and mA are the partner's velocity and
    // mass, vB and mB this body's. Sets both velocities and pushes the bodies
    // apart by the whole overlap each, when they overlap.
    virtual void UrtoElastico(TVettore& vA, TVettore& vB, double mA, double mB);

private:
    TVettoreAnimato* controlledVettAni_ = nullptr;
    double coeffElastico_ = 0.0;
};

} // namespace tarvelo
