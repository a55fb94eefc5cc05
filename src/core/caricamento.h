#pragma once

#include "campi.h"

namespace tarvelo {

class TVettAniCtrls;
struct TImpostazioniInterazione;

// Where the loading reads the settings, field by field, as the table of the
// settings fields describes them. A field that does not hold a number makes
// Numero throw (the windows raise EConvertError, quoting the text).
class TSorgenteImpostazioni {
public:
    virtual ~TSorgenteImpostazioni() = default;
    virtual double Numero(const TDescrizioneCampo& campo) = 0;
    virtual bool Casella(const TDescrizioneCampo& campo) = 0;
};

// Reads a set of values, as a window would hold them.
class TSorgenteValori : public TSorgenteImpostazioni {
public:
    explicit TSorgenteValori(const TValoriImpostazioni& valori) : valori_(valori) {}
    double Numero(const TDescrizioneCampo& campo) override { return valori_[campo.Campo]; }
    bool Casella(const TDescrizioneCampo& campo) override;

private:
    const TValoriImpostazioni& valori_;
};

// Loads a run from the settings: body 1, Start := true, body 2, Start := true,
// then the interaction settings, in the order of "Avvia" after the display
// timer has been switched on (that step is the caller's). Each value is
// written as soon as it is read, so an error thrown by the source leaves every
// earlier write in place and none of the later ones.
void CaricaImpostazioni(TSorgenteImpostazioni& sorgente, TVettAniCtrls& corpo1, TVettAniCtrls& corpo2,
                        TImpostazioniInterazione& interazione);

} // namespace tarvelo
