#pragma once

#include <string_view>

namespace tarvelo {

class TVettAniCtrls;
struct TImpostazioniInterazione;

// Where the loading reads the settings, field by field, by the names of the
// settings window's fields ("EditRaggio1", "EditMassa1", ..., "CheckMolla1").
// A field that does not hold a number makes Numero throw (the windows raise
// EConvertError, quoting the text).
class TSorgenteImpostazioni {
public:
    virtual ~TSorgenteImpostazioni() = default;
    virtual double Numero(std::string_view campo) = 0;
    virtual bool Casella(std::string_view campo) = 0;
};

// Loads a run from the settings: body 1, Start := true, body 2, Start := true,
// then the interaction settings, in the order of "Avvia" after the display
// timer has been switched on (that step is the caller's). Each value is
// written as soon as it is read, so an error thrown by the source leaves every
// earlier write in place and none of the later ones.
void CaricaImpostazioni(TSorgenteImpostazioni& sorgente, TVettAniCtrls& corpo1, TVettAniCtrls& corpo2,
                        TImpostazioniInterazione& interazione);

} // namespace tarvelo
