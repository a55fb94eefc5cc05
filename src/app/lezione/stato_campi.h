#pragma once

#include "core/lezione/caricamento.h"
#include "core/lezione/campi.h"

#include <QLocale>
#include <QString>

#include <array>
#include <string>

namespace tarvelo {

// The settings as the teacher typed them: every field's text (the check
// boxes' entries are "") and the spring's box. Two states are equal when they
// load the same run and show the same texts.
struct TStatoCampi {
    std::array<QString, NumeroCampi> Testi;
    bool Molla = false;

    const QString& Testo(TCampo campo) const { return Testi[static_cast<std::size_t>(campo)]; }
    QString& Testo(TCampo campo) { return Testi[static_cast<std::size_t>(campo)]; }

    bool operator==(const TStatoCampi&) const = default;
};

// The fields at program start: the initial texts, the spring off.
TStatoCampi StatoIniziale();

// The fields' texts for a set of values, as the locale writes them.
TStatoCampi StatoDaValori(const TValoriImpostazioni& valori, const QLocale& locale);

// The same settings with every number written as the locale a writes it,
// where da read it (TestoInAltroLocale).
TStatoCampi StatoInAltroLocale(const TStatoCampi& stato, const QLocale& da, const QLocale& a);

// The typed texts as the loading reads them, converted with the user's locale
// when asked for. A text that is not a number throws EImpostazioneNonValida,
// naming the field and quoting its text, or saying that it is empty (blanks
// only count as empty).
class TSorgenteTesti : public TSorgenteImpostazioni {
public:
    explicit TSorgenteTesti(const TStatoCampi& stato) : stato_(stato) {}

    double Numero(const TDescrizioneCampo& campo) override;
    std::string Testo(const TDescrizioneCampo& campo) override;
    bool Casella(const TDescrizioneCampo& campo) override;

private:
    const TStatoCampi& stato_;
};

// Every loaded field as a number, each checked as it is read, in the loading
// order, against the box and the step in limiti; throws
// EImpostazioneNonValida for the first one a run would refuse.
TValoriControllati ControllaCampi(const TStatoCampi& stato, const TContestoControlli& limiti);

} // namespace tarvelo
