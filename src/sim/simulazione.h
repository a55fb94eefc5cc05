#pragma once

#include "core/caricamento.h"
#include "core/interazione.h"
#include "core/vett_ani_ctrls.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string_view>

namespace tarvelo {
class TComponent;
}

namespace tarvelo::sim {

struct TOpzioniSim;

// One display tick's figures, in the order of the CSV's columns.
using TRigaSim = std::array<double, 18>;

// The system of the graphical window without the window: two bodies set up as
// the window sets them up, the interaction handlers on both, and the run-wide
// values. Time runs only when the caller steps it.
class TSimulazione {
public:
    // Milliseconds of the display tick and of one body step.
    static constexpr unsigned IntervalloVisualizzazione = 100;
    static constexpr unsigned IntervalloCorpi = 10;

    TSimulazione();
    TSimulazione(const TSimulazione&) = delete;
    TSimulazione& operator=(const TSimulazione&) = delete;

    // The start of a run, after the display timer: both bodies, then the interaction.
    void Carica(TSorgenteImpostazioni& sorgente);

    // One step of the virtual clock: body 1 ticks, then body 2, each only while
    // its own timer is on.
    void PassoCorpi();

    // The display tick without drawing: centre of mass, elapsed time, kinetic
    // energy; returns the CSV row.
    TRigaSim TickVisualizzazione();

    TVettAniCtrls& Corpo1() { return corpo1_; }
    TVettAniCtrls& Corpo2() { return corpo2_; }
    const TImpostazioniInterazione& Interazione() const { return interazione_; }
    double TempoTrascorso() const { return tempoTrascorso_; } // seconds
    double EnergiaCinetica() const { return energiaCinetica_; }

private:
    struct Accelerazione {
        double intensita = 0;
        double angolo = 0;
    };

    void PrimaIncrementoAccelerazione(TComponent* sender);
    void DopoIncrementoAccelerazione(TComponent* sender);

    TVettAniCtrls corpo1_;
    TVettAniCtrls corpo2_;
    TImpostazioniInterazione interazione_;
    double tempoTrascorso_ = 0;
    double energiaCinetica_ = 0;
    // What the data window's acceleration labels would show: each body's
    // acceleration with the interaction, as of its last tick.
    Accelerazione mostrata1_;
    Accelerazione mostrata2_;
};

// Reads the settings from the options, as the settings window's fields.
class TSorgenteOpzioni : public TSorgenteImpostazioni {
public:
    explicit TSorgenteOpzioni(const TOpzioniSim& opzioni) : opzioni_(opzioni) {}
    double Numero(std::string_view campo) override;
    bool Casella(std::string_view campo) override;

private:
    const TOpzioniSim& opzioni_;
};

// The whole run: loads the settings, writes the CSV's header and then one row
// per display tick as the virtual clock goes on. Returns false when the
// stream could not take the CSV.
bool EseguiSimulazione(const TOpzioniSim& opzioni, std::ostream& uscita);

// The program: parses the arguments (after the program's name), writes the
// usage or the CSV to uscita and any error as one line to errori, and returns
// the exit status (0, 1 when the CSV could not be written, 2 for the options).
int ProgrammaSim(std::span<const std::string_view> argomenti, std::ostream& uscita, std::ostream& errori);

} // namespace tarvelo::sim
