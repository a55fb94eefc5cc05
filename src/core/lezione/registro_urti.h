#pragma once

#include "core/fisica/evento_urto.h"
#include "core/fisica/sistema.h"

#include <cstddef>
#include <vector>

namespace tarvelo {

// Every wall met and every contact of the discs since Avvia, in the order
// they happened: what the collision log shows, and what the pictures that
// look back to the last collision read. A new run starts it empty.
class TRegistroUrti : public TOsservatoreSistema {
public:
    bool AscoltaUrti() const override { return true; }
    void AvvioCorsa() override;
    void Osservazione(const TOsservazione& /*osservazione*/) override {}
    void Urto(const TEventoUrto& evento) override;

    const std::vector<TEventoUrto>& Eventi() const { return eventi_; }

    // The run goes on from the end of this step: what came after it goes.
    void TagliaDopo(unsigned long long passo);
    // How many events happened in the steps up to and including passo.
    std::size_t FinoA(unsigned long long passo) const;
    // The last contact of the discs in a step up to and including passo;
    // none before the first.
    const TEventoUrto* UltimoUrtoFinoA(unsigned long long passo) const;
    // The same, while no wall has turned a disc since it up to passo: the
    // total momentum is still the one that contact kept.
    const TEventoUrto* UltimoUrtoSenzaPareteFinoA(unsigned long long passo) const;

private:
    std::vector<TEventoUrto> eventi_;
    // Where the contacts of the discs are among them: a long run has many
    // walls between two contacts.
    std::vector<std::size_t> urti_;
};

} // namespace tarvelo
