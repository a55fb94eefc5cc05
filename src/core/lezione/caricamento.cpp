#include "caricamento.h"

#include "controlli.h"
#include "core/fisica/definizione.h"
#include "core/fisica/interazione.h"
#include "core/fisica/sistema.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"

#include <QCoreApplication>

#include <charconv>
#include <cstddef>
#include <limits>

namespace tarvelo {

namespace {

// Puts one loaded value in the definition, where the physics takes it.
void Scrivi(TCampo campo, double v, TDefinizioneSistema& definizione)
{
    using enum TCampo;
    TDefinizioneCorpo& corpo = definizione.Corpi[Descrizione(campo).Corpo == 2 ? 1 : 0];
    TDefinizioneInterazione& interazione = definizione.Interazione;
    switch (campo) {
    case Raggio1: case Raggio2: corpo.Raggio = v; break;
    case Massa1: case Massa2: corpo.Massa = v; break;
    case IntPos1: case IntPos2: corpo.IntPosizione = v; break;
    case AngPos1: case AngPos2: corpo.AngPosizione = v; break;
    case IntVel1: case IntVel2: corpo.IntVelocita = v; break;
    case AngVel1: case AngVel2: corpo.AngVelocita = v; break;
    case IntAcc1: case IntAcc2: corpo.IntAccelerazione = v; break;
    case AngAcc1: case AngAcc2: corpo.AngAccelerazione = v; break;
    case CoeffElast1: case CoeffElast2: corpo.CoeffElastico = v; break;
    case AttVisc1: case AttVisc2: corpo.CoeffAttritoViscoso = v; break;
    case AccVerso2: interazione.AccVerso2 = v; break;
    case AccVerso1: interazione.AccVerso1 = v; break;
    case LungMolla: interazione.LungMolla = v; break;
    case ConstMolla: interazione.ConstMolla = v; break;
    case CoeffElastPareti: definizione.CoeffElasticoPareti = v; break;
    case Molla: case Molla2: case ConstMolla2: case LungMolla2: break;
    }
}

// The box of body 1, and the step of the system.
TContestoControlli LimitiDel(const TVettAniCtrls& corpo1)
{
    TContestoControlli limiti;
    limiti.Larghezza = corpo1.AreaRight() - corpo1.AreaLeft();
    limiti.Altezza = corpo1.AreaBottom() - corpo1.AreaTop();
    limiti.Dt = TSistema::IntervalloCorpi / 1000.0;
    return limiti;
}

// Reads the loaded fields in the loading order, each checked as it is read:
// the first that fails throws, and so does an error of the source. Either
// way, contesto.Letti keeps the values read before it, and letti counts them.
void Leggi(TSorgenteImpostazioni& sorgente, TContestoControlli& contesto, std::size_t& letti)
{
    // One spring for the pair: only body 1's copy of its fields is read.
    for (const TDescrizioneCampo& campo : CampiImpostazione()) {
        if (!campo.Caricato)
            continue;
        if (campo.Casella) {
            contesto.Letti.SetMolla(sorgente.Casella(campo));
        } else {
            const double valore = sorgente.Numero(campo);
            // The field to name may be another than the one read: the one
            // that, with it, makes a figure overflow, or the intensity that
            // puts a disc outside the box.
            if (const auto errore = ControllaCampo(campo.Campo, valore, contesto))
                throw EImpostazioneNonValida(
                    errore->Campo,
                    MessaggioCampo(errore->Campo, sorgente.Testo(Descrizione(errore->Campo)), errore->Atteso),
                    errore->Atteso);
            contesto.Letto(campo.Campo, valore);
        }
        ++letti;
    }
}

// The first letti loaded fields of valori, in the loading order, as the
// physics takes them.
TDefinizioneSistema Definizione(const TValoriImpostazioni& valori, std::size_t letti)
{
    TDefinizioneSistema definizione;
    for (const TDescrizioneCampo& campo : CampiImpostazione()) {
        if (!campo.Caricato)
            continue;
        if (letti == 0)
            break;
        --letti;
        if (campo.Casella)
            definizione.Interazione.MollaAttiva = valori.Molla();
        else
            Scrivi(campo.Campo, valori[campo.Campo], definizione);
    }
    return definizione;
}

// Reads and checks as Leggi, then gives the definition of what was read,
// also when a field ends the reading.
template <typename F>
void Carica(TSorgenteImpostazioni& sorgente, const TVettAniCtrls& corpo1, F scrivi)
{
    TContestoControlli contesto = LimitiDel(corpo1);
    std::size_t letti = 0;
    try {
        Leggi(sorgente, contesto, letti);
    } catch (...) {
        scrivi(Definizione(contesto.Letti, letti));
        throw;
    }
    scrivi(Definizione(contesto.Letti, letti));
}

} // namespace

std::string TSorgenteImpostazioni::Testo(const TDescrizioneCampo& campo)
{
    return TestoNumero(Numero(campo));
}

std::string TestoNumero(double valore)
{
    char testo[40];
    const auto r = std::to_chars(testo, testo + sizeof testo, valore);
    return std::string(testo, r.ptr);
}

std::string MessaggioCampo(TCampo campo, const std::string& testo, const std::string& atteso)
{
    //: The field, the text the user gave it, and what it needs: "Massa (Oggetto 2): "-3" non è accettabile:
    //: serve una massa maggiore di 0."
    return QCoreApplication::translate("Campi", "%1: \"%2\" non è accettabile: %3.")
        .arg(QString::fromStdString(NomeLeggibile(campo)), QString::fromStdString(testo), QString::fromStdString(atteso))
        .toStdString();
}

bool TSorgenteValori::Casella(const TDescrizioneCampo& campo)
{
    return (campo.Campo == TCampo::Molla || campo.Campo == TCampo::Molla2) && valori_.Molla();
}

TValoriControllati ControllaImpostazioni(TSorgenteImpostazioni& sorgente, const TContestoControlli& limiti)
{
    TContestoControlli contesto;
    contesto.Larghezza = limiti.Larghezza;
    contesto.Altezza = limiti.Altezza;
    contesto.Dt = limiti.Dt;
    contesto.NomeCampo = limiti.NomeCampo;
    std::size_t letti = 0;
    Leggi(sorgente, contesto, letti);
    TValoriImpostazioni valori = contesto.Letti;
    valori[TCampo::ConstMolla2] = valori[TCampo::ConstMolla];
    valori[TCampo::LungMolla2] = valori[TCampo::LungMolla];
    return TValoriControllati(valori);
}

TContestoControlli LimitiDi(const TSistema& sistema)
{
    return LimitiDel(sistema.Corpo1());
}

void CaricaImpostazioni(TSorgenteImpostazioni& sorgente, TVettAniCtrls& corpo1, TVettAniCtrls& corpo2,
                        TImpostazioniInterazione& interazione)
{
    Carica(sorgente, corpo1, [&](const TDefinizioneSistema& definizione) {
        ScriviDefinizione(definizione, corpo1, corpo2, interazione);
    });
}

void CaricaImpostazioni(TSorgenteImpostazioni& sorgente, TSistema& sistema)
{
    Carica(sorgente, sistema.Corpo1(), [&](const TDefinizioneSistema& definizione) { sistema.Carica(definizione); });
}

void CaricaImpostazioni(const TValoriControllati& valori, TSistema& sistema)
{
    sistema.Carica(Definizione(valori.Valori(), std::numeric_limits<std::size_t>::max()));
}

} // namespace tarvelo
