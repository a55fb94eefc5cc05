#include "caricamento.h"

#include "controlli.h"
#include "core/fisica/definizione.h"
#include "core/fisica/interazione.h"
#include "core/fisica/sistema.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"

#include <QCoreApplication>

#include <charconv>

namespace tarvelo {

namespace {

// Puts one loaded value in the definition, where the physics takes it.
void Scrivi(TCampo campo, double v, TDefinizioneSistema& definizione)
{
    using enum TCampo;
    TDefinizioneCorpo& corpo = definizione.Corpi[Descrizione(campo).Corpo == 1 ? 0 : 1];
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
    case Molla: case Molla2: case ConstMolla2: case LungMolla2: break;
    }
}

// Reads the fields into definizione in the loading order, each checked as it
// is read: the first that fails throws, and definizione keeps what came
// before it.
void Leggi(TSorgenteImpostazioni& sorgente, const TVettAniCtrls& corpo1, TDefinizioneSistema& definizione)
{
    // The table lists the fields in the loading order. One spring for the
    // pair: only body 1's copy of its fields is read. The step is the
    // system's, whatever the bodies' own timers hold.
    TContestoControlli contesto;
    contesto.Larghezza = corpo1.AreaRight() - corpo1.AreaLeft();
    contesto.Altezza = corpo1.AreaBottom() - corpo1.AreaTop();
    for (const TDescrizioneCampo& campo : CampiImpostazione()) {
        if (!campo.Caricato)
            continue;
        if (campo.Casella) {
            const bool molla = sorgente.Casella(campo);
            definizione.Interazione.MollaAttiva = molla;
            contesto.Letti.SetMolla(molla);
            continue;
        }
        const double valore = sorgente.Numero(campo);
        if (const auto errore = ControllaCampo(campo.Campo, valore, contesto))
            throw EImpostazioneNonValida(
                errore->Campo, MessaggioCampo(errore->Campo, sorgente.Testo(Descrizione(errore->Campo)), errore->Atteso));
        Scrivi(campo.Campo, valore, definizione);
        contesto.Letto(campo.Campo, valore);
    }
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

void CaricaImpostazioni(TSorgenteImpostazioni& sorgente, TVettAniCtrls& corpo1, TVettAniCtrls& corpo2,
                        TImpostazioniInterazione& interazione)
{
    TDefinizioneSistema definizione;
    try {
        Leggi(sorgente, corpo1, definizione);
    } catch (...) {
        ScriviDefinizione(definizione, corpo1, corpo2, interazione);
        throw;
    }
    ScriviDefinizione(definizione, corpo1, corpo2, interazione);
}

void CaricaImpostazioni(TSorgenteImpostazioni& sorgente, TSistema& sistema)
{
    TDefinizioneSistema definizione;
    try {
        Leggi(sorgente, sistema.Corpo1(), definizione);
    } catch (...) {
        sistema.Carica(definizione);
        throw;
    }
    sistema.Carica(definizione);
}

} // namespace tarvelo
