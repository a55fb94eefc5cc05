/*
 * Copies a system definition onto the two bodies and the interaction settings, one value at a
 * time, making no call for a value that is absent. The bodies go first, each with its own start
 * decision, then the interaction, then the wall coefficient they share.
 */
#include "definizione.h"

#include "vett_ani_ctrls.h"
#include "vettore.h"

namespace tarvelo {

namespace {

template <typename T, typename F>
void SeDato(const std::optional<T>& valore, F&& scrivi)
{
    // Tests presence, not the value: a given 0 is still written, and a given false still switches
    // MollaAttiva off.
    if (valore)
        scrivi(*valore);
}

void ScriviCorpo(const TDefinizioneCorpo& d, TVettAniCtrls& corpo)
{
    SeDato(d.Raggio, [&](double v) { corpo.SetRaggio(v); });
    SeDato(d.Massa, [&](double v) { corpo.SetMassa(v); });
    SeDato(d.IntPosizione, [&](double v) { corpo.Posizione()->SetIntensita(v); });
    SeDato(d.AngPosizione, [&](double v) { corpo.Posizione()->SetAngolo(v); });
    SeDato(d.IntVelocita, [&](double v) { corpo.Velocita()->SetIntensita(v); });
    SeDato(d.AngVelocita, [&](double v) { corpo.Velocita()->SetAngolo(v); });
    SeDato(d.IntAccelerazione, [&](double v) { corpo.Accelerazione()->SetIntensita(v); });
    SeDato(d.AngAccelerazione, [&](double v) { corpo.Accelerazione()->SetAngolo(v); });
    SeDato(d.CoeffElastico, [&](double v) { corpo.SetCoeffElastico(v); });
    SeDato(d.CoeffAttritoViscoso, [&](double v) { corpo.SetCoeffAttritoViscoso(v); });
    // Comes after the setters, so the body has all ten values before it starts. With nine given,
    // those nine are written and the start state stays as it was; nothing here sets it to false.
    if (d.Completa())
        corpo.SetStart(true);
}

} // namespace

bool TDefinizioneCorpo::Completa() const
{
    // A value of 0 counts as given.
    return Raggio && Massa && IntPosizione && AngPosizione && IntVelocita && AngVelocita && IntAccelerazione &&
           AngAccelerazione && CoeffElastico && CoeffAttritoViscoso;
}

void ScriviDefinizione(const TDefinizioneSistema& definizione, TVettAniCtrls& corpo1, TVettAniCtrls& corpo2,
                       TImpostazioniInterazione& interazione)
{
    ScriviCorpo(definizione.Corpi[0], corpo1);
    ScriviCorpo(definizione.Corpi[1], corpo2);
    const TDefinizioneInterazione& i = definizione.Interazione;
    SeDato(i.AccVerso2, [&](double v) { interazione.AccVerso2 = v; });
    SeDato(i.AccVerso1, [&](double v) { interazione.AccVerso1 = v; });
    SeDato(i.MollaAttiva, [&](bool v) { interazione.MollaAttiva = v; });
    SeDato(i.LungMolla, [&](double v) { interazione.LungMolla = v; });
    SeDato(i.ConstMolla, [&](double v) { interazione.ConstMolla = v; });
    // One coefficient goes to both bodies, which keeps them equal; Completa() does not depend on
    // it.
    SeDato(definizione.CoeffElasticoPareti, [&](double v) {
        corpo1.SetCoeffElasticoPareti(v);
        corpo2.SetCoeffElasticoPareti(v);
    });
}

} // namespace tarvelo
