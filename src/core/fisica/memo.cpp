#include "memo.h"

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
template <class Chiave, class Valore, unsigned BitIndice>
class TMemoDueVie {
public:
    // hash: any 64 bits that depend on the whole key; its top bits choose the set.
    template <class Calcola>
    Valore Cerca(const Chiave& chiave, std::uint64_t hash, Calcola&& calcola)
    {
        Insieme& insieme = insiemi_[(hash * 0x9E3779B97F4A7C15ull) >> (64 - BitIndice)];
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
        Chiave chiave{};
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
constinit thread_local TMemoDueVie<std::uint64_t, TCosenoSeno, 6> memoCosenoSeno;

// An operation by the exact bits of its operands, all that its result
// depends on.
struct TChiaveOperazione {
    TOperazione operazione = TOperazione::Somma;
    std::uint64_t intensitaA = 0;
    std::uint64_t angoloA = 0;
    std::uint64_t intensitaB = 0;
    std::uint64_t angoloB = 0;

    bool operator==(const TChiaveOperazione&) const = default;
};

// A square root and an extended-precision arc tangent for every sum and
// difference, and the same operation comes back within a tick: the
// separation of the two bodies is formed for the interaction and for the
// contact test; the tentative position is formed again as the final one; a
// velocity that does not change gives the same terms tick after tick.
constinit thread_local TMemoDueVie<TChiaveOperazione, TPolare, 5> memoOperazioni;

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
    const auto bit = std::bit_cast<std::uint64_t>(gradi);
    return memoCosenoSeno.Cerca(bit, bit, [&] { return calcola(gradi); });
}

TPolare Operazione(TOperazione operazione, TPolare a, TPolare b,
                   TPolare (*calcola)(TOperazione operazione, TPolare a, TPolare b))
{
    if (!Attivo())
        return calcola(operazione, a, b);
    const TChiaveOperazione chiave{operazione, std::bit_cast<std::uint64_t>(a.intensita),
                                   std::bit_cast<std::uint64_t>(a.angolo), std::bit_cast<std::uint64_t>(b.intensita),
                                   std::bit_cast<std::uint64_t>(b.angolo)};
    const std::uint64_t hash = (chiave.intensitaA * 0x9E3779B97F4A7C15ull) ^ (chiave.angoloA * 0xC2B2AE3D27D4EB4Full)
                               ^ (chiave.intensitaB * 0x165667B19E3779F9ull)
                               ^ (chiave.angoloB * 0xD6E8FEB86659FD93ull) ^ static_cast<std::uint64_t>(operazione);
    return memoOperazioni.Cerca(chiave, hash, [&] { return calcola(operazione, a, b); });
}

} // namespace tarvelo::memo
