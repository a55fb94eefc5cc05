#include "function_vett.h"

#include "numeri.h"
#include "seno_coseno.h"
#include "vettore.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace tarvelo {

namespace {

struct Componenti {
    Esteso x;
    Esteso y;
};

Componenti ComponentiDi(const TPolare& v)
{
    const TCosenoSeno cs = CosenoSenoGradi(v.angolo);
    return {cs.coseno * v.intensita, cs.seno * v.intensita};
}

// The bits of an extended real: the 64-bit mantissa, then the sign with the
// exponent. The other bytes of its storage are padding, with any content.
static_assert(std::numeric_limits<Esteso>::digits == 64, "an x87 extended real is assumed");

struct TBitEsteso {
    std::uint64_t mantissa;
    std::uint16_t segnoEsponente;
};

TBitEsteso BitDi(Esteso x)
{
    TBitEsteso b;
    std::memcpy(&b.mantissa, &x, sizeof b.mantissa);
    std::memcpy(&b.segnoEsponente, reinterpret_cast<const unsigned char*>(&x) + sizeof b.mantissa,
                sizeof b.segnoEsponente);
    return b;
}

// Two components by their bits; all zero is +0, +0.
struct TChiaveComponenti {
    std::uint64_t mantissaX = 0;
    std::uint64_t mantissaY = 0;
    std::uint32_t segniEsponenti = 0;

    static TChiaveComponenti Di(Esteso sx, Esteso sy)
    {
        const TBitEsteso x = BitDi(sx);
        const TBitEsteso y = BitDi(sy);
        return {x.mantissa, y.mantissa, x.segnoEsponente | std::uint32_t{y.segnoEsponente} << 16};
    }

    bool operator==(const TChiaveComponenti&) const = default;
};

// A square root and an arc tangent for every sum and difference, and the same
// components come back within a tick: the separation of the two bodies is
// formed when the interaction is added, when it is taken away and for the
// contact test; the tentative position is formed again as the final one; a
// zero term added to a zero vector gives +0, +0 again and again. Results are
// kept by the exact bits of the components, so a repeated operation gives the
// same polar form without working it out again. Two results to a set, the
// more recent first, as for the sine and cosine.
struct TMemoPolari {
    static constexpr unsigned BitIndice = 5;

    struct Posto {
        TChiaveComponenti chiave;
        TPolare polare; // the polar form of +0, +0
    };
    struct Insieme {
        Posto recente;
        Posto precedente;
    };
    Insieme insiemi[std::size_t{1} << BitIndice];

    Insieme& Di(const TChiaveComponenti& c)
    {
        const std::uint64_t h = c.mantissaX * 0x9E3779B97F4A7C15ull + c.mantissaY * 0xC2B2AE3D27D4EB4Full
                                + c.segniEsponenti * 0x165667B19E3779F9ull;
        return insiemi[h >> (64 - BitIndice)];
    }
};

constinit thread_local TMemoPolari memoPolari;

TPolare PolareDi(Esteso sx, Esteso sy)
{
    const TChiaveComponenti chiave = TChiaveComponenti::Di(sx, sy);
    TMemoPolari::Insieme& insieme = memoPolari.Di(chiave);
    if (insieme.recente.chiave == chiave)
        return insieme.recente.polare;
    const TMemoPolari::Posto scalzato = insieme.recente;
    if (insieme.precedente.chiave == chiave) {
        insieme.recente = insieme.precedente;
    } else {
        insieme.recente.chiave = chiave;
        // What a new vector stores when written with this polar form.
        insieme.recente.polare = {static_cast<double>(std::sqrt(sx * sx + sy * sy)),
                                  TVettore::RegolaAngolo(static_cast<double>(std::atan2(sy, sx) * RadInGradi))};
    }
    insieme.precedente = scalzato;
    return insieme.recente.polare;
}

TPolare SommaDi(const TPolare& a, const TPolare& b)
{
    const Componenti ca = ComponentiDi(a);
    const Componenti cb = ComponentiDi(b);
    return PolareDi(ca.x + cb.x, ca.y + cb.y);
}

TPolare DifferenzaDi(const TPolare& a, const TPolare& b)
{
    const Componenti ca = ComponentiDi(a);
    const Componenti cb = ComponentiDi(b);
    return PolareDi(ca.x - cb.x, ca.y - cb.y);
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
    return SommaDi(a, b);
}

TPolare TFunctionVett::Differenza(TPolare a, TPolare b)
{
    return DifferenzaDi(a, b);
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
