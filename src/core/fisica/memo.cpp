#include "memo.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace tarvelo::memo {

namespace {

std::atomic<bool> attivo{true};

// A small table of sets of two places, the more recent first; a new value
// takes the older place. With one place to a set, the few directions of a
// tick evict one another: over a long run 64 places gave a third more sines
// and cosines than 32 sets of two, and even 1024 places a few more than the
// 64 sets of two kept for them.
//
// A key is the bits of the operands, with what tells apart functions that
// share a table; its set comes from the top bits of a product that depends
// on every bit of the key (Fibonacci hashing).
template <std::size_t N>
using TChiave = std::array<std::uint64_t, N>;

template <std::size_t N>
std::uint64_t Miscela(const TChiave<N>& chiave)
{
    constexpr std::uint64_t fattori[] = {1, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull, 0xD6E8FEB86659FD93ull,
                                         0x27D4EB2F165667C5ull};
    static_assert(N <= std::size(fattori));
    std::uint64_t h = 0;
    for (std::size_t i = 0; i < N; ++i)
        h ^= chiave[i] * fattori[i];
    return h;
}

template <std::size_t N, class Valore, unsigned BitIndice>
class TMemoDueVie {
public:
    template <class Calcola>
    Valore Cerca(const TChiave<N>& chiave, Calcola&& calcola)
    {
        Insieme& insieme = insiemi_[(Miscela(chiave) * 0x9E3779B97F4A7C15ull) >> (64 - BitIndice)];
        if (insieme.recente.pieno && insieme.recente.chiave == chiave)
            return insieme.recente.valore;
        const Posto scalzato = insieme.recente;
        if (insieme.precedente.pieno && insieme.precedente.chiave == chiave)
            insieme.recente = insieme.precedente;
        else
            insieme.recente = {chiave, calcola(), true};
        insieme.precedente = scalzato;
        return insieme.recente.valore;
    }

private:
    struct Posto {
        TChiave<N> chiave{};
        Valore valore{};
        bool pieno = false;
    };
    struct Insieme {
        Posto recente;
        Posto precedente;
    };
    Insieme insiemi_[std::size_t{1} << BitIndice];
};

// Extended-precision sine and cosine are the dearest step of a body's tick,
// and within one tick the same direction comes back in several vectors: the
// separation of the two bodies and the interaction term along it, the
// tentative and the final position, a scaled copy of a velocity.
constinit thread_local TMemoDueVie<1, TCosenoSeno, 6> memoCosenoSeno;

// A square root and an extended-precision arc tangent for every sum and
// difference, and the same operation comes back: a velocity that does not
// change gives the same terms of the step tick after tick, and a collision
// forms the separation of the two bodies more than once. A moving body's
// tentative position and the contact test's distance never come back, and
// do not come here (TFunctionVett::SommaSenzaMemo, IntensitaDifferenza).
constinit thread_local TMemoDueVie<5, TPolare, 5> memoOperazioni;

// A body's momentum costs a pair, a square root and an arc tangent, and the
// finite-state check after every body tick asks for both bodies' momenta and
// their sum twice, though only one body moved; a body whose velocity does
// not change (no pull, no friction) has the same momentum tick after tick.
constinit thread_local TMemoDueVie<3, TQuantitaMoto, 3> memoQuantitaMoto;
constinit thread_local TMemoDueVie<4, TQuantitaMoto, 3> memoSommeQuantitaMoto;

std::uint64_t Bit(double valore)
{
    return std::bit_cast<std::uint64_t>(valore);
}

} // namespace

void Attiva(bool valore)
{
    attivo.store(valore, std::memory_order_relaxed);
}

bool Attivo()
{
    return attivo.load(std::memory_order_relaxed);
}

TCosenoSeno CosenoSeno(double gradi, TCosenoSeno (*calcola)(double gradi))
{
    if (!Attivo())
        return calcola(gradi);
    return memoCosenoSeno.Cerca({Bit(gradi)}, [&] { return calcola(gradi); });
}

TPolare Operazione(TOperazione operazione, TPolare a, TPolare b,
                   TPolare (*calcola)(TOperazione operazione, TPolare a, TPolare b))
{
    if (!Attivo())
        return calcola(operazione, a, b);
    return memoOperazioni.Cerca(
        {static_cast<std::uint64_t>(operazione), Bit(a.intensita), Bit(a.angolo), Bit(b.intensita), Bit(b.angolo)},
        [&] { return calcola(operazione, a, b); });
}

TQuantitaMoto QuantitaMoto(double massa, TPolare velocita, TQuantitaMoto (*calcola)(double massa, TPolare velocita))
{
    if (!Attivo())
        return calcola(massa, velocita);
    return memoQuantitaMoto.Cerca({Bit(massa), Bit(velocita.intensita), Bit(velocita.angolo)},
                                  [&] { return calcola(massa, velocita); });
}

TQuantitaMoto SommaQuantitaMoto(const TQuantitaMoto& a, const TQuantitaMoto& b,
                                TQuantitaMoto (*calcola)(const TQuantitaMoto& a, const TQuantitaMoto& b))
{
    if (!Attivo())
        return calcola(a, b);
    return memoSommeQuantitaMoto.Cerca({Bit(a.X), Bit(a.Y), Bit(b.X), Bit(b.Y)}, [&] { return calcola(a, b); });
}

} // namespace tarvelo::memo
