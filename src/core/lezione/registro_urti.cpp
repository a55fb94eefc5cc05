/*
 * Keeps the events in one list and, in a second, the indexes of the disc contacts among them, both
 * ascending. FinoA turns a step into a count of events by binary search, and the cut and the two
 * lookups work from that count. This needs events to arrive with steps that never go down.
 */
#include "registro_urti.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace tarvelo {

namespace {

bool PrimaDelPasso(const TEventoUrto& e, unsigned long long passo) { return e.Passo <= passo; }

} // namespace

void TRegistroUrti::AvvioCorsa()
{
    eventi_.clear();
    urti_.clear();
}

void TRegistroUrti::Urto(const TEventoUrto& evento)
{
    // The size before the push is the index the event is about to get.
    if (evento.Tipo == TEventoUrto::TTipo::Urto)
        urti_.push_back(eventi_.size());
    eventi_.push_back(evento);
}

std::size_t TRegistroUrti::FinoA(unsigned long long passo) const
{
    // The events come in the order of their steps.
    const auto fine = std::partition_point(eventi_.begin(), eventi_.end(),
                                           [passo](const TEventoUrto& e) { return PrimaDelPasso(e, passo); });
    return static_cast<std::size_t>(fine - eventi_.begin());
}

void TRegistroUrti::TagliaDopo(unsigned long long passo)
{
    const std::size_t resta = FinoA(passo);
    eventi_.resize(resta);
    std::erase_if(urti_, [resta](std::size_t i) { return i >= resta; });
}

// The pointer leads into eventi_, so a later Urto, cut or new run can invalidate it.
const TEventoUrto* TRegistroUrti::UltimoUrtoFinoA(unsigned long long passo) const
{
    const std::size_t fine = FinoA(passo);
    // With contacts at indexes 2 and 7 and fine 7, the search stops at 7, which is outside, and
    // the one before it, 2, is the answer.
    const auto dopo = std::lower_bound(urti_.begin(), urti_.end(), fine);
    return dopo == urti_.begin() ? nullptr : &eventi_[*std::prev(dopo)];
}

const TEventoUrto* TRegistroUrti::UltimoUrtoSenzaPareteFinoA(unsigned long long passo) const
{
    const TEventoUrto* urto = UltimoUrtoFinoA(passo);
    if (urto == nullptr)
        return nullptr;
    const auto dopo = eventi_.begin() + (urto - eventi_.data()) + 1;
    const auto fine = eventi_.begin() + static_cast<std::ptrdiff_t>(FinoA(passo));
    const bool parete =
        std::any_of(dopo, fine, [](const TEventoUrto& e) { return e.Tipo == TEventoUrto::TTipo::Parete; });
    return parete ? nullptr : urto;
}

} // namespace tarvelo
