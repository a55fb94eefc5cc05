#pragma once

#include "campi.h"
#include "controlli.h"

#include "platform/errori.h"

#include <string>
#include <utility>

namespace tarvelo {

class TSistema;
class TVettAniCtrls;
struct TImpostazioniInterazione;

// A settings field that cannot be loaded: not a number, or a value the run
// cannot take. The message names the field, quotes its text and says what is
// expected; the field lets a window put the cursor back on it.
class EImpostazioneNonValida : public EConvertError {
public:
    EImpostazioneNonValida(TCampo campo, const std::string& messaggio, std::string atteso = {})
        : EConvertError(messaggio), campo_(campo), atteso_(std::move(atteso))
    {
    }
    TCampo Campo() const { return campo_; }
    // What the field needs, as the checks say it ("serve una massa maggiore
    // di 0"); "" when its text is no number.
    const std::string& Atteso() const { return atteso_; }

private:
    TCampo campo_;
    std::string atteso_;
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

class TValoriControllati;

// Reads the settings from sorgente in the loading order, each value checked
// as it is read (ControllaCampo) in the box and with the step of limiti, its
// messages naming the fields as limiti.NomeCampo does (whose values read are
// not looked at): the first one a run would refuse
// throws EImpostazioneNonValida, and an error the source throws goes on.
// Body 2's copies of the spring's fields take body 1's values.
TValoriControllati ControllaImpostazioni(TSorgenteImpostazioni& sorgente,
                                         const TContestoControlli& limiti = TContestoControlli{});

// Settings that passed every check of a run: only ControllaImpostazioni makes
// them, so that a run loaded from them checks nothing again.
class TValoriControllati {
public:
    const TValoriImpostazioni& Valori() const { return valori_; }

private:
    explicit TValoriControllati(const TValoriImpostazioni& valori) : valori_(valori) {}
    friend TValoriControllati ControllaImpostazioni(TSorgenteImpostazioni& sorgente,
                                                    const TContestoControlli& limiti);

    TValoriImpostazioni valori_;
};

// The box and the step that a run of sistema checks its settings against.
TContestoControlli LimitiDi(const TSistema& sistema);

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

// A run loaded from settings checked already, in the same order, with
// nothing checked again: what "Avvia" and the batch runner do, once the
// settings are checked.
void CaricaImpostazioni(const TValoriControllati& valori, TSistema& sistema);

} // namespace tarvelo
