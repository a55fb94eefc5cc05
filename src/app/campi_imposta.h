#pragma once

#include "core/lezione/caricamento.h"
#include "core/lezione/campi.h"

#include <QLocale>
#include <QString>

#include <array>

namespace tarvelo {

class TFormImposta;

// The settings window's fields, read by name and converted with the user's
// locale at the moment the loading asks for them. A field that is not a
// number throws EImpostazioneNonValida, naming it and quoting its text, or
// saying that it is empty (blanks only count as empty).
class TCampiImposta : public TSorgenteImpostazioni {
public:
    explicit TCampiImposta(const TFormImposta& form) : form_(form) {}

    double Numero(const TDescrizioneCampo& campo) override;
    std::string Testo(const TDescrizioneCampo& campo) override;
    bool Casella(const TDescrizioneCampo& campo) override;

private:
    const TFormImposta& form_;
};

// What the fields hold: every text as shown (the check box's entry is ""),
// and the spring's box. Two states are equal when the window would load the
// same run from them and show the same texts.
struct TStatoCampi {
    std::array<QString, NumeroCampi> Testi;
    bool Molla = false;

    bool operator==(const TStatoCampi&) const = default;
};

TStatoCampi StatoCampi(const TFormImposta& form);

// The fields at program start: the initial texts, the spring off.
TStatoCampi StatoIniziale();

// The fields' texts for a set of values, as the user's locale writes them.
TStatoCampi StatoDaValori(const TValoriImpostazioni& valori, const QLocale& locale);

// Writes every field and the spring's box.
void ScriviCampi(TFormImposta& form, const TStatoCampi& stato);

// Every loaded field as a number, checked as a run would check it; throws
// EImpostazioneNonValida for the first field, in the loading order, that a
// run would refuse. Body 2's spring copies take body 1's values.
TValoriImpostazioni LeggiCampi(const TFormImposta& form);

} // namespace tarvelo
