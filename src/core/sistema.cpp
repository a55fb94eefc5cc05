/*
 * Ties two bodies into one system: it steps them, adds their interaction around the acceleration
 * step, and sends the display figures to its listeners. PassoCorpi moves the bodies, while
 * TickVisualizzazione only measures them and advances the elapsed time. The acceleration shown is
 * recorded during the step, because the interaction is taken off the body again afterwards. The
 * bodies are held by reference and must outlive the system.
 */
#include "sistema.h"

#include "caricamento.h"
#include "numeri.h"
#include "progetto.h"
#include "vett_ani_ctrls.h"
#include "vettore.h"

#include "platform/timer.h"

#include <algorithm>

namespace tarvelo {

namespace {

// The name set by the constructor tells the bodies apart: were the first one renamed, its
// acceleration would be recorded and looked up as the second's.
bool EPrimo(const TVettAniCtrls& corpo)
{
    return corpo.Name() == "VettAniCtrls1";
}

} // namespace

TSistema::TSistema(TVettAniCtrls& corpo1, TVettAniCtrls& corpo2) : corpo1_(corpo1), corpo2_(corpo2)
{
    corpo1_.SetName("VettAniCtrls1");
    corpo2_.SetName("VettAniCtrls2");
    const TNotifyEvent prima(this, &TSistema::PrimaIncrementoAccelerazione);
    const TNotifyEvent dopo(this, &TSistema::DopoIncrementoAccelerazione);
    ImpostaCorpoDiProgetto(corpo1_, &corpo2_, prima, dopo);
    ImpostaCorpoDiProgetto(corpo2_, &corpo1_, prima, dopo);
}

void TSistema::Carica(TSorgenteImpostazioni& sorgente)
{
    // A copy: a listener may leave while it hears.
    for (TOsservatoreSistema* o : std::vector(osservatori_))
        o->AvvioCorsa();
    // Loaded after the listeners have heard AvvioCorsa, so during that call the bodies still hold
    // the state from before. The elapsed time is not reset here.
    CaricaImpostazioni(sorgente, corpo1_, corpo2_, interazione_);
}

void TSistema::PassoCorpi()
{
    // The order matters: corpo1_ has already moved when corpo2_ takes its step. A body whose timer
    // is off is passed over.
    if (corpo1_.Timer()->Enabled())
        corpo1_.TimerOnTimer(corpo1_.Timer());
    if (corpo2_.Timer()->Enabled())
        corpo2_.TimerOnTimer(corpo2_.Timer());
}

TOsservazione TSistema::TickVisualizzazione(unsigned intervalloMs)
{
    centro_ = tarvelo::CentroDiMassa(corpo1_, corpo2_);
    tempoTrascorso_ = TempoDopoTick(intervalloMs, tempoTrascorso_);
    energiaCinetica_ = EnergiaCineticaTotale(corpo1_, corpo2_);

    // The acceleration comes from the recorded pair, not from the body, whose own no longer
    // includes the interaction once the step is over.
    const auto corpo = [](const TVettAniCtrls& c, const TAccelerazioneMostrata& a) {
        const TRealPoint& p = *c.Posizione()->Vertice();
        const TQuantitaMoto q = QuantitaMotoCorpo(c);
        return TOsservazioneCorpo{p.X(), p.Y(), c.Velocita()->Intensita(), c.Velocita()->Angolo(),
                                  a.Intensita, a.Angolo, EnergiaCineticaCorpo(c),
                                  q.Intensita, q.Angolo, q.X, q.Y};
    };
    TOsservazione o;
    o.Tempo = tempoTrascorso_;
    o.Corpo1 = corpo(corpo1_, mostrata1_);
    o.Corpo2 = corpo(corpo2_, mostrata2_);
    o.CmX = centro_.Posizione->Vertice()->X();
    o.CmY = centro_.Posizione->Vertice()->Y();
    o.VelocitaCm = centro_.Velocita->Intensita();
    o.AngoloVelocitaCm = centro_.Velocita->Angolo();
    o.EnergiaCinetica = energiaCinetica_;
    o.EnergiaMolla = interazione_.MollaAttiva
                         ? EnergiaMolla(corpo1_, corpo2_, interazione_.ConstMolla, interazione_.LungMolla)
                         : 0.0;
    o.EnergiaMeccanica = static_cast<double>(Esteso(o.EnergiaCinetica) + o.EnergiaMolla);
    // Summed by components, since strengths alone don't add up: 3 along x and -3 along x make 0,
    // not 6.
    const TQuantitaMoto q = SommaQuantitaMoto({o.Corpo1.QuantitaMotoX, o.Corpo1.QuantitaMotoY},
                                              {o.Corpo2.QuantitaMotoX, o.Corpo2.QuantitaMotoY});
    o.QuantitaMoto = q.Intensita;
    o.AngoloQuantitaMoto = q.Angolo;
    o.QuantitaMotoX = q.X;
    o.QuantitaMotoY = q.Y;

    // A listener that leaves during the round is still called from this copy, so it must stay
    // alive until the round ends; one that joins is first called at the next.
    for (TOsservatoreSistema* osservatore : std::vector(osservatori_))
        osservatore->Osservazione(o);
    return o;
}

void TSistema::PrimaIncrementoAccelerazione(TComponent* sender)
{
    auto* corpo = dynamic_cast<TVettAniCtrls*>(sender);
    if (corpo == nullptr)
        return;
    // Added before the reading below, so that the recorded strength and angle include it.
    AggiungiInterazione(*corpo, interazione_);
    auto& mostrata = EPrimo(*corpo) ? mostrata1_ : mostrata2_;
    mostrata = {corpo->Accelerazione()->Intensita(), corpo->Accelerazione()->Angolo()};
}

void TSistema::DopoIncrementoAccelerazione(TComponent* sender)
{
    // Undoes what PrimaIncrementoAccelerazione added; otherwise the interaction would pile up from
    // step to step. The settings in interazione_ must stay the same between the two calls.
    if (auto* corpo = dynamic_cast<TVettAniCtrls*>(sender))
        TogliInterazione(*corpo, interazione_);
}

void TSistema::Iscrivi(TOsservatoreSistema* osservatore)
{
    // Null is ignored, and so is a listener already in the list, which would otherwise hear
    // everything twice.
    if (osservatore != nullptr && std::find(osservatori_.begin(), osservatori_.end(), osservatore) == osservatori_.end())
        osservatori_.push_back(osservatore);
}

void TSistema::Disiscrivi(TOsservatoreSistema* osservatore)
{
    std::erase(osservatori_, osservatore);
}

const TSistema::TAccelerazioneMostrata& TSistema::AccelerazioneMostrata(const TVettAniCtrls& corpo) const
{
    return EPrimo(corpo) ? mostrata1_ : mostrata2_;
}

} // namespace tarvelo
