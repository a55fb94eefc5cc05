#include "storia_corsa.h"

#include <algorithm>

namespace tarvelo {

namespace {

// The newest snapshot at or before tick in a range sorted by tick.
template <typename C>
const TIstantanea* UltimaFinoA(const C& istantanee, unsigned long long tick)
{
    const auto dopo = std::upper_bound(istantanee.begin(), istantanee.end(), tick,
                                       [](unsigned long long t, const TIstantanea& s) { return t < s.Tick; });
    return dopo == istantanee.begin() ? nullptr : &*std::prev(dopo);
}

} // namespace

void TStoriaCorsa::Svuota()
{
    antiche_.clear();
    antiche_.shrink_to_fit();
    recenti_.clear();
    recenti_.shrink_to_fit();
    passoAntichi_ = PassoAntichiIniziale;
}

void TStoriaCorsa::Aggiungi(const TIstantanea& istantanea)
{
    recenti_.push_back(istantanea);
    if (recenti_.size() <= tickRecenti_)
        return;
    // The oldest of the last hour leaves it: kept among the older ones only on
    // their spacing (the first one, tick 0, is on every spacing).
    if (recenti_.front().Tick % passoAntichi_ == 0) {
        // Their room once and for all: grown by doubling, it would pass the bound.
        if (antiche_.capacity() == 0)
            antiche_.reserve(massimoAntichi_ + 1);
        antiche_.push_back(recenti_.front());
    }
    recenti_.pop_front();
    if (antiche_.size() <= massimoAntichi_)
        return;
    // Too many: every other one goes, and the spacing doubles.
    passoAntichi_ *= 2;
    std::erase_if(antiche_, [this](const TIstantanea& s) { return s.Tick % passoAntichi_ != 0; });
}

void TStoriaCorsa::TagliaDopo(unsigned long long tick)
{
    while (!recenti_.empty() && recenti_.back().Tick > tick)
        recenti_.pop_back();
    if (!recenti_.empty())
        return;
    while (!antiche_.empty() && antiche_.back().Tick > tick)
        antiche_.pop_back();
}

const TIstantanea& TStoriaCorsa::Inizio() const
{
    return antiche_.empty() ? recenti_.front() : antiche_.front();
}

const TIstantanea& TStoriaCorsa::Ultima() const
{
    return recenti_.empty() ? antiche_.back() : recenti_.back();
}

const TIstantanea* TStoriaCorsa::FinoA(unsigned long long tick) const
{
    if (const TIstantanea* recente = UltimaFinoA(recenti_, tick))
        return recente;
    return UltimaFinoA(antiche_, tick);
}

const TIstantanea* TStoriaCorsa::Precedente(unsigned long long tick) const
{
    return tick == 0 ? nullptr : FinoA(tick - 1);
}

} // namespace tarvelo
