#include "simulazione.h"

#include "opzioni_sim.h"

#include "core/caricamento.h"
#include "core/csv.h"

#include <ostream>

namespace tarvelo::sim {

TOsservazione TSimulazione::Periodo()
{
    for (unsigned passo = 0; passo < TSistema::PassiPerVisualizzazione; ++passo)
        sistema_.PassoCorpi();
    return sistema_.TickVisualizzazione();
}

bool EseguiSimulazione(const TOpzioniSim& opzioni, std::ostream& uscita)
{
    TSimulazione simulazione;
    TSorgenteValori sorgente(opzioni.Valori);
    simulazione.Sistema().Carica(sorgente);

    TScrittoreCsv csv(uscita);
    csv.ScriviIntestazione();
    for (std::uint64_t tick = 0; tick < opzioni.TickVisualizzazione && uscita; ++tick)
        csv.ScriviRiga(simulazione.Periodo());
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
