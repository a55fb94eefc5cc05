#pragma once

#include "scia.h"
#include "core/fisica/sistema.h"

namespace tarvelo {

// The trails of body 1, body 2 and the centre of mass, fed by the system's
// display ticks and emptied at every start of a run. They are kept whether or
// not they are shown, so that switching them on shows the last seconds at once.
class TScie : public TOsservatoreSistema {
public:
    static constexpr double DurataPredefinita = 4.0; // seconds

    explicit TScie(double durata = DurataPredefinita);

    void AvvioCorsa() override;
    void Osservazione(const TOsservazione& osservazione) override;

    const TScia& Corpo1() const { return corpo1_; }
    const TScia& Corpo2() const { return corpo2_; }
    const TScia& CentroDiMassa() const { return centro_; }
    // Changes whenever the trails do: a view may keep a picture of them
    // until it changes.
    unsigned long Versione() const { return versione_; }

private:
    TScia corpo1_;
    TScia corpo2_;
    TScia centro_;
    unsigned long versione_ = 0;
};

} // namespace tarvelo
