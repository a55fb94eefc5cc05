#include "caricamento.h"

#include "controlli.h"
#include "core/fisica/interazione.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"

#include <QCoreApplication>

#include <charconv>

namespace tarvelo {

namespace {

// Writes one loaded value where it belongs.
void Scrivi(TCampo campo, double v, TVettAniCtrls& corpo1, TVettAniCtrls& corpo2,
            TImpostazioniInterazione& interazione)
{
    using enum TCampo;
    TVettAniCtrls& corpo = Descrizione(campo).Corpo == 1 ? corpo1 : corpo2;
    switch (campo) {
    case Raggio1: case Raggio2: corpo.SetRaggio(v); break;
    case Massa1: case Massa2: corpo.SetMassa(v); break;
    case IntPos1: case IntPos2: corpo.Posizione()->SetIntensita(v); break;
    case AngPos1: case AngPos2: corpo.Posizione()->SetAngolo(v); break;
    case IntVel1: case IntVel2: corpo.Velocita()->SetIntensita(v); break;
    case AngVel1: case AngVel2: corpo.Velocita()->SetAngolo(v); break;
    case IntAcc1: case IntAcc2: corpo.Accelerazione()->SetIntensita(v); break;
    case AngAcc1: case AngAcc2: corpo.Accelerazione()->SetAngolo(v); break;
    case CoeffElast1: case CoeffElast2: corpo.SetCoeffElastico(v); break;
    case AttVisc1: case AttVisc2:
        corpo.SetCoeffAttritoViscoso(v);
        // The last field of a body: it starts at once.
        corpo.SetStart(true);
        break;
    case AccVerso2: interazione.AccVerso2 = v; break;
    case AccVerso1: interazione.AccVerso1 = v; break;
    case LungMolla: interazione.LungMolla = v; break;
    case ConstMolla: interazione.ConstMolla = v; break;
    case Molla: case Molla2: case ConstMolla2: case LungMolla2: break;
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
            interazione.MollaAttiva = sorgente.Casella(campo);
            contesto.Letti.SetMolla(interazione.MollaAttiva);
            continue;
        }
        const double valore = sorgente.Numero(campo);
        if (const auto atteso = ControllaValore(campo.Campo, valore, contesto))
            throw EImpostazioneNonValida(campo.Campo, MessaggioCampo(campo.Campo, sorgente.Testo(campo), *atteso));
        Scrivi(campo.Campo, valore, corpo1, corpo2, interazione);
        contesto.Letto(campo.Campo, valore);
    }
}

} // namespace tarvelo
