#include "function_vett.h"

#include "numeri.h"
#include "seno_coseno.h"
#include "vettore.h"

#include <cmath>

namespace tarvelo {

namespace {

struct Componenti {
    Esteso x;
    Esteso y;
};

// Only the intensity and the angle of an operand are read, never its points.
Componenti ComponentiDi(const TVettore& v)
{
    const TCosenoSeno cs = CosenoSenoGradi(v.Angolo());
    return {cs.coseno * v.Intensita(), cs.seno * v.Intensita()};
}

std::unique_ptr<TVettore> DaComponenti(Esteso sx, Esteso sy)
{
    auto r = std::make_unique<TVettore>();
    r->ImpostaPolare(static_cast<double>(std::sqrt(sx * sx + sy * sy)),
                     static_cast<double>(std::atan2(sy, sx) * RadInGradi));
    return r;
}

} // namespace

std::unique_ptr<TVettore> TFunctionVett::Somma(const TVettore& a, const TVettore& b)
{
    const Componenti ca = ComponentiDi(a);
    const Componenti cb = ComponentiDi(b);
    return DaComponenti(ca.x + cb.x, ca.y + cb.y);
}

std::unique_ptr<TVettore> TFunctionVett::Differenza(const TVettore& a, const TVettore& b)
{
    const Componenti ca = ComponentiDi(a);
    const Componenti cb = ComponentiDi(b);
    return DaComponenti(ca.x - cb.x, ca.y - cb.y);
}

double TFunctionVett::ProdottoScalare(const TVettore& a, const TVettore& b)
{
    const Esteso differenza = std::fabs(Esteso(a.Angolo()) - b.Angolo());
    return static_cast<double>(std::fabs(Esteso(a.Intensita())) * std::fabs(Esteso(b.Intensita()))
                               * std::cos(GradiInRad(differenza)));
}

std::unique_ptr<TVettore> TFunctionVett::MoltiplicaScalare(const TVettore& v, double k)
{
    auto r = std::make_unique<TVettore>();
    r->ImpostaPolare(static_cast<double>(Esteso(v.Intensita()) * k), v.Angolo());
    return r;
}

} // namespace tarvelo
