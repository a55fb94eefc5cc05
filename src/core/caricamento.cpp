/*
 * Copies the settings from a source into the two bodies and their interaction, one field at a
 * time. CaricaCorpo serves both bodies, told apart by the digit that ends the field names. Nothing
 * is gathered or checked beforehand, so the order of the statements decides what has changed when
 * a read throws.
 */
#include "caricamento.h"

#include "interazione.h"
#include "vett_ani_ctrls.h"
#include "vettore.h"

#include <string>

namespace tarvelo {

namespace {

void CaricaCorpo(TSorgenteImpostazioni& sorgente, TVettAniCtrls& corpo, char numero)
{
    // With numero '1', "EditRaggio" becomes "EditRaggio1".
    const auto campo = [numero](const char* nome) { return std::string(nome) + numero; };

    corpo.SetRaggio(sorgente.Numero(campo("EditRaggio")));
    corpo.SetMassa(sorgente.Numero(campo("EditMassa")));
    corpo.Posizione()->SetIntensita(sorgente.Numero(campo("EditIntPos")));
    corpo.Posizione()->SetAngolo(sorgente.Numero(campo("EditAngPos")));
    corpo.Velocita()->SetIntensita(sorgente.Numero(campo("EditIntVel")));
    corpo.Velocita()->SetAngolo(sorgente.Numero(campo("EditAngVel")));
    corpo.Accelerazione()->SetIntensita(sorgente.Numero(campo("EditIntAcc")));
    corpo.Accelerazione()->SetAngolo(sorgente.Numero(campo("EditAngAcc")));
    corpo.SetCoeffElastico(sorgente.Numero(campo("EditCoeffElast")));
    corpo.SetCoeffAttritoViscoso(sorgente.Numero(campo("EditAttVisc")));
    // Reached only once all ten numbers have been read, so a body with a bad field is not started
    // by this call.
    corpo.SetStart(true);
}

} // namespace

void CaricaImpostazioni(TSorgenteImpostazioni& sorgente, TVettAniCtrls& corpo1, TVettAniCtrls& corpo2,
                        TImpostazioniInterazione& interazione)
{
    CaricaCorpo(sorgente, corpo1, '1');
    // If EditMassa2 throws, body 1 is already loaded and started, body 2 has its new radius alone,
    // and the interaction is untouched.
    CaricaCorpo(sorgente, corpo2, '2');
    // One spring for the pair: only body 1's copy of its fields is read.
    interazione.AccVerso2 = sorgente.Numero("EditAccVerso2");
    interazione.AccVerso1 = sorgente.Numero("EditAccVerso1");
    interazione.MollaAttiva = sorgente.Casella("CheckMolla1");
    interazione.LungMolla = sorgente.Numero("EditLungMolla1");
    interazione.ConstMolla = sorgente.Numero("EditConstMolla1");
}

} // namespace tarvelo
