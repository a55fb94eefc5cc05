#pragma once

#include "core/fisica/sistema.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <vector>

namespace tarvelo {

// The snapshots of a run, one per display tick, for going back in it. Every
// tick of the last hour is kept; older ones are thinned as the run goes on,
// first to one a second, then to one every two seconds, and so on, so that
// however long the run, the history never holds more than
// TickRecenti + MassimoAntichi snapshots (about 45 MB). The run's first
// snapshot, the state as loaded, always stays.
class TStoriaCorsa {
public:
    // An hour of display ticks, each kept.
    static constexpr std::size_t TickRecenti = 36000;
    // At most so many snapshots older than that.
    static constexpr std::size_t MassimoAntichi = 12000;
    // Display ticks between two older snapshots kept, at first: one a second.
    static constexpr unsigned long long PassoAntichiIniziale = 10;

    // How many recent ticks are kept whole, and how many older ones at most.
    explicit TStoriaCorsa(std::size_t tickRecenti = TickRecenti, std::size_t massimoAntichi = MassimoAntichi)
        : tickRecenti_(tickRecenti), massimoAntichi_(massimoAntichi)
    {
    }

    void Svuota();
    // Kept as the newest; its Tick must be greater than the newest one's.
    void Aggiungi(const TIstantanea& istantanea);
    // Drops every snapshot of a later display tick.
    void TagliaDopo(unsigned long long tick);

    bool Vuota() const { return recenti_.empty() && antiche_.empty(); }
    std::size_t Numero() const { return recenti_.size() + antiche_.size(); }
    // The oldest and the newest kept; the history must not be empty.
    const TIstantanea& Inizio() const;
    const TIstantanea& Ultima() const;
    // The newest snapshot kept at or before tick, and the newest strictly
    // before it; null when there is none.
    const TIstantanea* FinoA(unsigned long long tick) const;
    const TIstantanea* Precedente(unsigned long long tick) const;
    // The display ticks between two older snapshots now kept.
    unsigned long long PassoAntichi() const { return passoAntichi_; }

    // Every snapshot kept from display tick da to a, both included, oldest
    // first.
    template <typename F>
    void PerOgni(unsigned long long da, unsigned long long a, F&& f) const
    {
        for (auto it = DaTick(antiche_, da); it != antiche_.end() && it->Tick <= a; ++it)
            f(*it);
        for (auto it = DaTick(recenti_, da); it != recenti_.end() && it->Tick <= a; ++it)
            f(*it);
    }

private:
    // The first snapshot at or after tick in a range sorted by tick.
    template <typename C>
    static typename C::const_iterator DaTick(const C& istantanee, unsigned long long tick)
    {
        return std::lower_bound(istantanee.begin(), istantanee.end(), tick,
                                [](const TIstantanea& s, unsigned long long t) { return s.Tick < t; });
    }

    // Older than the last hour, thinned; then the last hour, whole.
    std::size_t tickRecenti_;
    std::size_t massimoAntichi_;
    std::vector<TIstantanea> antiche_;
    std::deque<TIstantanea> recenti_;
    unsigned long long passoAntichi_ = PassoAntichiIniziale;
};

} // namespace tarvelo
