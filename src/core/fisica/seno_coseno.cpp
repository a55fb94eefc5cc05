#include "seno_coseno.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace tarvelo {

namespace {

// Extended-precision sine and cosine are the dearest step of a body's tick,
// and within one tick the same direction comes back in several vectors: the
// separation of the two bodies and the interaction term along it, the
// tentative and the final position, a scaled copy of a velocity.
//
// Keyed by bits, not values: -0 and +0 have sines of opposite sign, and a NaN
// is not equal to itself as a value.
//
// Each set keeps two angles, the more recent first. With one angle to a
// slot, the few directions of a tick evict one another: over a long run 64
// slots gave a third more evaluations than 32 sets of two, and even 1024
// slots a few more than the 64 sets of two used here.
struct TMemo {
    static constexpr unsigned BitIndice = 6;
    static constexpr std::size_t Insiemi = std::size_t{1} << BitIndice;

    struct Posto {
        std::uint64_t bit = std::bit_cast<std::uint64_t>(0.0);
        TCosenoSeno coppia{1.0L, 0.0L};
    };
    struct Insieme {
        Posto recente;
        Posto precedente;
    };
    Insieme insiemi[Insiemi];

    static Insieme& Di(TMemo& memo, std::uint64_t bit)
    {
        // Fibonacci hashing: the top bits of the product depend on every bit of the key.
        return memo.insiemi[(bit * 0x9E3779B97F4A7C15ull) >> (64 - BitIndice)];
    }
};

// Constant-initialised, so reaching it costs no guard on any thread.
constinit thread_local TMemo memo;

TCosenoSeno Calcola(double gradi)
{
    const Esteso theta = GradiInRad(gradi);
    // An optimised build makes the pair one sincosl call, which gives the
    // same bits as the two calls apart.
    return {std::cos(theta), std::sin(theta)};
}

} // namespace

TCosenoSeno CosenoSenoGradi(double gradi)
{
    const auto bit = std::bit_cast<std::uint64_t>(gradi);
    TMemo::Insieme& insieme = TMemo::Di(memo, bit);
    if (insieme.recente.bit == bit)
        return insieme.recente.coppia;
    const TMemo::Posto scalzato = insieme.recente;
    if (insieme.precedente.bit == bit) {
        insieme.recente = insieme.precedente;
    } else {
        insieme.recente.bit = bit;
        insieme.recente.coppia = Calcola(gradi);
    }
    insieme.precedente = scalzato;
    return insieme.recente.coppia;
}

} // namespace tarvelo
