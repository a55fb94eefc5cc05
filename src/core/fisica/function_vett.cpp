#include "function_vett.h"

#include "memo.h"
#include "numeri.h"
#include "seno_coseno.h"
#include "vettore.h"

#include <cmath>
#include <optional>

namespace tarvelo {

namespace {

struct Componenti {
    Esteso x;
    Esteso y;
};

// The cosine and the sine of an angle in degrees, each replaced by 1 with its
// sign, when that sign is beyond doubt: the angle lies at least a hundredth
// of a degree from both axes (the pair, reduced in degrees, has its signs by
// the quadrant there), and is no larger than 1e6, where the checks below are
// cheap. A zero vector then needs no pair, nor a look in the memo: asking the
// memo instead made a run some 10% slower.
std::optional<TCosenoSeno> SegniCerti(double gradi)
{
    if (!(std::fabs(gradi) <= 1e6))
        return std::nullopt; // also NaN
    // Exact: the remainder by 360, and (Sterbenz) the distance from the start of the quadrant.
    double r = gradi;
    if (!(r >= 0.0 && r < 360.0)) {
        r = std::fmod(r, 360.0);
        if (r < 0.0)
            r += 360.0; // may round to 360, which the margin below refuses
    }
    const int quadrante = static_cast<int>(r / 90.0);
    const double nelQuadrante = r - 90.0 * quadrante;
    constexpr double margine = 0.01;
    if (!(nelQuadrante >= margine && nelQuadrante <= 90.0 - margine))
        return std::nullopt;
    return TCosenoSeno{quadrante == 0 || quadrante == 3 ? 1.0L : -1.0L, quadrante < 2 ? 1.0L : -1.0L};
}

Componenti ComponentiDi(const TPolare& v)
{
    // A zero intensity gives zero components with the signs of the cosine and
    // the sine, which often need not be worked out: the interaction term
    // along the line of centres is zero whenever the bodies do not attract
    // each other, and so is the acceleration of a body left alone.
    if (v.intensita == 0.0)
        if (const auto segni = SegniCerti(v.angolo))
            return {segni->coseno * v.intensita, segni->seno * v.intensita};
    const TCosenoSeno cs = CosenoSenoGradi(v.angolo);
    return {cs.coseno * v.intensita, cs.seno * v.intensita};
}

// The intensity of the polar form of (sx, sy).
double IntensitaDi(Esteso sx, Esteso sy)
{
    return static_cast<double>(std::sqrt(sx * sx + sy * sy));
}

// What a new vector stores when written with the polar form of (sx, sy).
TPolare PolareDi(Esteso sx, Esteso sy)
{
    return {IntensitaDi(sx, sy), TVettore::RegolaAngolo(static_cast<double>(std::atan2(sy, sx) * RadInGradi))};
}

using memo::TOperazione;

TPolare Calcola(TOperazione operazione, TPolare a, TPolare b)
{
    const Componenti ca = ComponentiDi(a);
    const Componenti cb = ComponentiDi(b);
    if (operazione == TOperazione::Somma)
        return PolareDi(ca.x + cb.x, ca.y + cb.y);
    return PolareDi(ca.x - cb.x, ca.y - cb.y);
}

// The result of two zero vectors: zero components (unless an angle is not
// finite), whose polar form is +0 at one of the few angles that the signs of
// the zeros decide, worked out once by the same arc tangent.
TPolare DiZeri(TOperazione operazione, const TPolare& a, const TPolare& b)
{
    static const double angoli[2][2] = {
        {PolareDi(+0.0L, +0.0L).angolo, PolareDi(-0.0L, +0.0L).angolo},
        {PolareDi(+0.0L, -0.0L).angolo, PolareDi(-0.0L, -0.0L).angolo},
    };
    const Componenti ca = ComponentiDi(a);
    const Componenti cb = ComponentiDi(b);
    const Esteso sx = operazione == TOperazione::Somma ? ca.x + cb.x : ca.x - cb.x;
    const Esteso sy = operazione == TOperazione::Somma ? ca.y + cb.y : ca.y - cb.y;
    if (sx == 0.0L && sy == 0.0L)
        return {0.0, angoli[std::signbit(sy)][std::signbit(sx)]};
    return PolareDi(sx, sy);
}

TPolare RisultatoSenzaMemo(TOperazione operazione, const TPolare& a, const TPolare& b)
{
    if (a.intensita == 0.0 && b.intensita == 0.0)
        return DiZeri(operazione, a, b);
    return Calcola(operazione, a, b);
}

TPolare Risultato(TOperazione operazione, const TPolare& a, const TPolare& b)
{
    // Results of two zero vectors cost little, and kept they would only push
    // others out of the memo.
    if (a.intensita == 0.0 && b.intensita == 0.0)
        return DiZeri(operazione, a, b);
    return memo::Operazione(operazione, a, b, &Calcola);
}

std::unique_ptr<TVettore> Nuovo(TPolare p)
{
    auto r = std::make_unique<TVettore>();
    r->AssegnaPolare(p);
    return r;
}

} // namespace

TPolare TFunctionVett::Somma(TPolare a, TPolare b)
{
    return Risultato(TOperazione::Somma, a, b);
}

TPolare TFunctionVett::Differenza(TPolare a, TPolare b)
{
    return Risultato(TOperazione::Differenza, a, b);
}

TPolare TFunctionVett::SommaSenzaMemo(TPolare a, TPolare b)
{
    return RisultatoSenzaMemo(TOperazione::Somma, a, b);
}

double TFunctionVett::IntensitaDifferenza(TPolare a, TPolare b)
{
    // Two zero vectors give +0 by either way (DiZeri's 0, or the root of +0).
    const Componenti ca = ComponentiDi(a);
    const Componenti cb = ComponentiDi(b);
    return IntensitaDi(ca.x - cb.x, ca.y - cb.y);
}

TPolare TFunctionVett::ComponenteRibaltata(TPolare v, bool suY, double k)
{
    Componenti c = ComponentiDi(v);
    Esteso& ribaltata = suY ? c.y : c.x;
    ribaltata = -(ribaltata * k);
    return PolareDi(c.x, c.y);
}

TPolare TFunctionVett::MoltiplicaScalare(TPolare v, double k)
{
    return {static_cast<double>(Esteso(v.intensita) * k), TVettore::RegolaAngolo(v.angolo)};
}

std::unique_ptr<TVettore> TFunctionVett::Somma(const TVettore& a, const TVettore& b)
{
    return Nuovo(Somma(a.Polare(), b.Polare()));
}

std::unique_ptr<TVettore> TFunctionVett::Differenza(const TVettore& a, const TVettore& b)
{
    return Nuovo(Differenza(a.Polare(), b.Polare()));
}

double TFunctionVett::ProdottoScalare(const TVettore& a, const TVettore& b)
{
    const Esteso differenza = std::fabs(Esteso(a.Angolo()) - b.Angolo());
    return static_cast<double>(std::fabs(Esteso(a.Intensita())) * std::fabs(Esteso(b.Intensita()))
                               * std::cos(GradiInRad(differenza)));
}

std::unique_ptr<TVettore> TFunctionVett::MoltiplicaScalare(const TVettore& v, double k)
{
    return Nuovo(MoltiplicaScalare(v.Polare(), k));
}

} // namespace tarvelo
