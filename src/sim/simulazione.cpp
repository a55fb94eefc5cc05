#include "simulazione.h"

#include "csv_sim.h"
#include "opzioni_sim.h"

#include "core/osservabili.h"
#include "core/progetto.h"
#include "core/vettore.h"

#include "platform/timer.h"

#include <ostream>
#include <string>

namespace tarvelo::sim {

TSimulazione::TSimulazione()
{
    corpo1_.SetName("VettAniCtrls1");
    corpo2_.SetName("VettAniCtrls2");
    const TNotifyEvent prima(this, &TSimulazione::PrimaIncrementoAccelerazione);
    const TNotifyEvent dopo(this, &TSimulazione::DopoIncrementoAccelerazione);
    ImpostaCorpoDiProgetto(corpo1_, &corpo2_, prima, dopo);
    ImpostaCorpoDiProgetto(corpo2_, &corpo1_, prima, dopo);
}

void TSimulazione::Carica(TSorgenteImpostazioni& sorgente)
{
    CaricaImpostazioni(sorgente, corpo1_, corpo2_, interazione_);
}

void TSimulazione::PassoCorpi()
{
    if (corpo1_.Timer()->Enabled())
        corpo1_.TimerOnTimer(corpo1_.Timer());
    if (corpo2_.Timer()->Enabled())
        corpo2_.TimerOnTimer(corpo2_.Timer());
}

TRigaSim TSimulazione::TickVisualizzazione()
{
    const TCentroDiMassa centro = CentroDiMassa(corpo1_, corpo2_);
    tempoTrascorso_ = TempoDopoTick(IntervalloVisualizzazione, tempoTrascorso_);
    energiaCinetica_ = EnergiaCineticaTotale(corpo1_, corpo2_);

    const auto& p1 = *corpo1_.Posizione()->Vertice();
    const auto& v1 = *corpo1_.Velocita();
    const auto& p2 = *corpo2_.Posizione()->Vertice();
    const auto& v2 = *corpo2_.Velocita();
    return {tempoTrascorso_,
            p1.X(), p1.Y(), v1.Intensita(), v1.Angolo(), mostrata1_.intensita, mostrata1_.angolo,
            p2.X(), p2.Y(), v2.Intensita(), v2.Angolo(), mostrata2_.intensita, mostrata2_.angolo,
            centro.Posizione->Vertice()->X(), centro.Posizione->Vertice()->Y(),
            centro.Velocita->Intensita(), centro.Velocita->Angolo(),
            energiaCinetica_};
}

void TSimulazione::PrimaIncrementoAccelerazione(TComponent* sender)
{
    auto* corpo = dynamic_cast<TVettAniCtrls*>(sender);
    if (corpo == nullptr)
        return;
    AggiungiInterazione(*corpo, interazione_);
    auto& mostrata = corpo->Name() == "VettAniCtrls1" ? mostrata1_ : mostrata2_;
    mostrata = {corpo->Accelerazione()->Intensita(), corpo->Accelerazione()->Angolo()};
}

void TSimulazione::DopoIncrementoAccelerazione(TComponent* sender)
{
    if (auto* corpo = dynamic_cast<TVettAniCtrls*>(sender))
        TogliInterazione(*corpo, interazione_);
}

double TSorgenteOpzioni::Numero(std::string_view campo)
{
    return opzioni_.Campi.at(std::string(campo));
}

bool TSorgenteOpzioni::Casella(std::string_view campo)
{
    return campo == "CheckMolla1" && opzioni_.Molla;
}

bool EseguiSimulazione(const TOpzioniSim& opzioni, std::ostream& uscita)
{
    TSimulazione simulazione;
    TSorgenteOpzioni sorgente(opzioni);
    simulazione.Carica(sorgente);

    constexpr unsigned passiPerTick = TSimulazione::IntervalloVisualizzazione / TSimulazione::IntervalloCorpi;
    TScrittoreCsv csv(uscita);
    csv.ScriviIntestazione();
    for (std::uint64_t tick = 0; tick < opzioni.TickVisualizzazione && uscita; ++tick) {
        for (unsigned passo = 0; passo < passiPerTick; ++passo)
            simulazione.PassoCorpi();
        csv.ScriviRiga(simulazione.TickVisualizzazione());
    }
    uscita.flush();
    return static_cast<bool>(uscita);
}

int ProgrammaSim(std::span<const std::string_view> argomenti, std::ostream& uscita, std::ostream& errori)
{
    TOpzioniSim opzioni;
    try {
        opzioni = LeggiOpzioni(argomenti);
    } catch (const EOpzioneNonValida& e) {
        errori << e.what() << '\n';
        return 2;
    }
    if (opzioni.Aiuto) {
        uscita << TestoAiuto();
        uscita.flush();
        return uscita ? 0 : 1;
    }
    if (!EseguiSimulazione(opzioni, uscita)) {
        errori << "tarvelo-sim: non è stato possibile scrivere il CSV su standard output\n";
        return 1;
    }
    return 0;
}

} // namespace tarvelo::sim
