#pragma once

#include "campi.h"

#include "platform/errori.h"

#include <string>

namespace tarvelo {

class TSistema;
class TVettAniCtrls;
struct TImpostazioniInterazione;

// A settings field that cannot be loaded: not a number, or a value the run
// cannot take. The message names the field, quotes its text and says what is
// expected; the field lets a window put the cursor back on it.
class EImpostazioneNonValida : public EConvertError {
public:
    EImpostazioneNonValida(TCampo campo, const std::string& messaggio) : EConvertError(messaggio), campo_(campo) {}
    TCampo Campo() const { return campo_; }

private:
    TCampo campo_;
};

// Where the loading reads the settings, field by field, as the table of the
// settings fields describes them. A field that does not hold a number makes
// Numero throw (the windows raise EImpostazioneNonValida, quoting the text).
class TSorgenteImpostazioni {
public:
    virtual ~TSorgenteImpostazioni() = default;
    virtual double Numero(const TDescrizioneCampo& campo) = 0;
    virtual bool Casella(const TDescrizioneCampo& campo) = 0;
    // The field's text as the user gave it, for messages.
    virtual std::string Testo(const TDescrizioneCampo& campo);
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

// A number as the shortest text that reads back to it, with ".".
std::string TestoNumero(double valore);

// "Massa (Oggetto 2): "-3" non è accettabile: serve una massa maggiore di 0.",
// in the language in force.
std::string MessaggioCampo(TCampo campo, const std::string& testo, const std::string& atteso);

// Loads a run from the settings: body 1, Start := true, body 2, Start := true,
// then the interaction settings, in the order of "Avvia" after the display
// timer has been switched on (that step is the caller's). Each value is
// checked as it is read (ControllaValore); one the run cannot take, or an
// error thrown by the source, ends the loading there: every earlier value is
// written, none of the later ones, and a body starts only once all its
// fields are in (then EImpostazioneNonValida, or the source's error, goes on
// to the caller).
void CaricaImpostazioni(TSorgenteImpostazioni& sorgente, TVettAniCtrls& corpo1, TVettAniCtrls& corpo2,
                        TImpostazioniInterazione& interazione);

// The same into a system, as a run starts (TSistema::Carica, with what was
// read: its listeners hear of the start even when a field fails).
void CaricaImpostazioni(TSorgenteImpostazioni& sorgente, TSistema& sistema);

} // namespace tarvelo
