#pragma once

#include "platform/component.h"

#include <memory>

namespace tarvelo {

class TVettore;
struct TPolare;

// The operations that combine vectors. It has no state: every operation can be
// called without an instance, and every vector it returns belongs to the caller.
class TFunctionVett : public TComponent {
public:
    using TComponent::TComponent;

    // a + b: intensity never negative, angle from 0 to 360.
    static std::unique_ptr<TVettore> Somma(const TVettore& a, const TVettore& b);
    // a - b, the vector from b's tip to a's tip when both have their tail at the origin.
    static std::unique_ptr<TVettore> Differenza(const TVettore& a, const TVettore& b);
    // |Ia| * |Ib| * cos(|Aa - Ab|): the intensities enter as absolute values.
    static double ProdottoScalare(const TVettore& a, const TVettore& b);
    // v scaled by k with its angle unchanged; a negative k gives a negative intensity.
    static std::unique_ptr<TVettore> MoltiplicaScalare(const TVettore& v, double k);

    // The same operations on polar forms, for work that needs no vector
    // objects: each result is what the vector returned above would store.
    static TPolare Somma(TPolare a, TPolare b);
    static TPolare Differenza(TPolare a, TPolare b);
    static TPolare MoltiplicaScalare(TPolare v, double k);

    // The same sum for operands that do not come back, such as a position
    // plus a displacement that is not zero: worked out without a look in the
    // memo, which could only miss and push out values that do come back.
    static TPolare SommaSenzaMemo(TPolare a, TPolare b);
    // The intensity alone of Differenza(a, b), to the same bit, without the
    // arc tangent that only its angle needs: the distance of two points.
    static double IntensitaDifferenza(TPolare a, TPolare b);
    // v with one component (y when suY, else x) reversed and multiplied by k,
    // the other as it was: the polar form made from the new components the
    // way Somma makes its result.
    static TPolare ComponenteRibaltata(TPolare v, bool suY, double k);
};

} // namespace tarvelo
