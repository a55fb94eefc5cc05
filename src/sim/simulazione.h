#pragma once

#include "core/fisica/sistema.h"
#include "core/fisica/vett_ani_ctrls.h"

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace tarvelo {
class TValoriControllati;
}

namespace tarvelo::sim {

struct TOpzioniSim;

// The system without a window, on a virtual clock: the two bodies, the system
// that drives them, and time that runs only when the caller steps it.
class TSimulazione {
public:
    TSimulazione() : sistema_(corpo1_, corpo2_) {}
    TSimulazione(const TSimulazione&) = delete;
    TSimulazione& operator=(const TSimulazione&) = delete;

    TSistema& Sistema() { return sistema_; }
    const TSistema& Sistema() const { return sistema_; }

    // One display period of the virtual clock: ten steps of both bodies, then
    // the display tick.
    TOsservazione Periodo();

private:
    TVettAniCtrls corpo1_;
    TVettAniCtrls corpo2_;
    TSistema sistema_;
};

// The whole run: loads the settings, checked already, writes the CSV's header
// and then one row per display tick of opzioni as the virtual clock goes on.
// Returns the exit status: 0, 1 when the stream could not take the CSV, 3
// when the system stopped the run because a step would have gone past what a
// double holds (the rows so far stay, and the reason goes to errori).
int EseguiSimulazione(const TValoriControllati& valori, const TOpzioniSim& opzioni, std::ostream& uscita,
                      std::ostream& errori);

// What --elenco-esempi prints: one line per example, its name and its title.
std::string TestoElencoEsempi();

// What --salva-scenario does: writes the settings, title and description as a
// scenario, and returns the exit status (0; 1 when the file could not be
// written; 2 for a value that a run would refuse), with one line on errori.
int SalvaImpostazioni(const TOpzioniSim& opzioni, std::ostream& errori);

// The program: parses the arguments (after the program's name), writes the
// usage or the CSV to uscita and any error as one line to errori, and returns
// the exit status (0, 1 when the CSV could not be written, 2 for the options
// or a value a run cannot take, 3 for a run stopped before its end).
int ProgrammaSim(std::span<const std::string_view> argomenti, std::ostream& uscita, std::ostream& errori);

} // namespace tarvelo::sim
