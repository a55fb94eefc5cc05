#include "simulazione.h"

#include "opzioni_sim.h"

#include "core/lezione/caricamento.h"
#include "core/lezione/controlli.h"
#include "core/lezione/csv.h"
#include "core/lezione/csv_urti.h"
#include "core/lezione/esempi.h"
#include "core/lezione/scenario.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <fstream>
#include <optional>
#include <ostream>

namespace tarvelo::sim {

namespace {

int RegistroNonScritto(const TOpzioniSim& opzioni, std::ostream& errori)
{
    errori << "tarvelo-sim: "
           << QCoreApplication::translate("Sim", "non è stato possibile scrivere il registro degli urti in \"%1\"")
                  .arg(QFile::decodeName(QByteArray::fromStdString(opzioni.Urti)))
                  .toStdString()
           << '\n';
    return 1;
}

} // namespace

TOsservazione TSimulazione::Periodo()
{
    return sistema_.Periodo();
}

int EseguiSimulazione(const TValoriControllati& valori, const TOpzioniSim& opzioni, std::ostream& uscita,
                      std::ostream& errori)
{
    std::ofstream fileUrti;
    if (!opzioni.Urti.empty()) {
        // Opened before the run: a log that cannot be written stops it before any row.
        fileUrti.open(opzioni.Urti, std::ios::binary | std::ios::trunc);
        if (!fileUrti)
            return RegistroNonScritto(opzioni, errori);
    }
    std::ostream& urti = fileUrti;

    TSimulazione simulazione;
    CaricaImpostazioni(valori, simulazione.Sistema());
    // The log listens only when asked for: otherwise the steps work nothing
    // out for it.
    std::optional<TScrittoreCsvUrti> registro;
    if (fileUrti.is_open()) {
        registro.emplace(urti, simulazione.Sistema().Corpo1().Massa(), simulazione.Sistema().Corpo2().Massa());
        registro->ScriviIntestazione();
        simulazione.Sistema().Iscrivi(&*registro);
    }
    const auto scritto = [&] { return uscita && (!registro || urti); };

    TScrittoreCsv csv(uscita);
    csv.ScriviIntestazione();
    int stato = 0;
    try {
        for (std::uint64_t tick = 0; tick < opzioni.TickVisualizzazione && scritto(); ++tick)
            csv.ScriviRiga(simulazione.Periodo());
    } catch (const ECorsaInterrotta& e) {
        // The rows so far stay; the run says why it ends early.
        errori << "tarvelo-sim: " << e.what() << '\n';
        stato = 3;
    }
    if (registro)
        simulazione.Sistema().Disiscrivi(&*registro);
    uscita.flush();
    if (!uscita) {
        errori << "tarvelo-sim: "
               << QCoreApplication::translate("Sim", "non è stato possibile scrivere il CSV su standard output")
                      .toStdString()
               << '\n';
        return 1;
    }
    if (registro) {
        fileUrti.close();
        if (!fileUrti)
            return RegistroNonScritto(opzioni, errori);
    }
    return stato;
}

std::string TestoElencoEsempi()
{
    std::string testo;
    for (const std::string& nome : NomiEsempi()) {
        std::string riga = nome;
        riga.resize(std::max<std::size_t>(riga.size() + 2, 28), ' ');
        testo += riga + LeggiEsempio(nome).Titolo + "\n";
    }
    return testo;
}

namespace {

// A message about a value names the other values it goes with by the options
// that give them.
std::string NomeOpzione(TCampo campo)
{
    return std::string(OpzioneDelCampo(campo));
}

} // namespace

int SalvaImpostazioni(const TOpzioniSim& opzioni, std::ostream& errori)
{
    // A value that a run would refuse came from an option: the scenarios
    // read were checked whole.
    if (const auto errato = ControllaValori(opzioni.Valori, NomeOpzione)) {
        const std::string atteso = QCoreApplication::translate("Sim", "%1; lo scenario non è stato salvato")
                                       .arg(QString::fromStdString(errato->Atteso))
                                       .toStdString();
        errori << MessaggioValoreNonValido(opzioni, errato->Campo, atteso) << '\n';
        return 2;
    }
    TScenario scenario;
    scenario.Titolo = opzioni.Titolo;
    scenario.Descrizione = opzioni.Descrizione;
    scenario.Valori = opzioni.Valori;
    try {
        SalvaScenario(scenario, QFile::decodeName(QByteArray::fromStdString(opzioni.SalvaScenario)));
    } catch (const EScenarioNonSalvato& e) {
        errori << "tarvelo-sim: " << e.what() << '\n';
        return 1;
    }
    return 0;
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
    if (opzioni.Versione) {
        uscita << TestoVersione();
        uscita.flush();
        return uscita ? 0 : 1;
    }
    if (opzioni.ElencoEsempi) {
        uscita << TestoElencoEsempi();
        uscita.flush();
        return uscita ? 0 : 1;
    }
    if (!opzioni.SalvaScenario.empty())
        return SalvaImpostazioni(opzioni, errori);
    // The same checks as the program's, made once: a run that cannot start
    // writes no CSV. The messages name the options, not the fields.
    TSorgenteValori sorgente(opzioni.Valori);
    TContestoControlli limiti;
    limiti.NomeCampo = NomeOpzione;
    std::optional<TValoriControllati> valori;
    try {
        valori.emplace(ControllaImpostazioni(sorgente, limiti));
    } catch (const EImpostazioneNonValida& e) {
        errori << MessaggioValoreNonValido(opzioni, e.Campo(), e.Atteso()) << '\n';
        return 2;
    }
    return EseguiSimulazione(*valori, opzioni, uscita, errori);
}

} // namespace tarvelo::sim
