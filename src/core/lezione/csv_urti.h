#pragma once

#include "core/fisica/evento_urto.h"
#include "core/fisica/sistema.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace tarvelo {

// The collision log as CSV: a header, then one row per wall met or contact
// of the discs, in the order they happened, as the batch runner writes it
// and the program's log window copies it.

// The log's first line, without its line end.
inline constexpr std::string_view IntestazioneCsvUrti =
    "tempo,tipo,oggetto,vx1_prima,vy1_prima,vx2_prima,vy2_prima,vx1_dopo,vy1_dopo,vx2_dopo,vy2_dopo,"
    "px_prima,py_prima,px_dopo,py_dopo,ek_prima,ek_dopo";

// What an event's velocities make of the pair, before and after: the total
// momentum m1 v1 + m2 v2 (u.m.·px/s) and the total kinetic energy
// ½ m1 |v1|² + ½ m2 |v2|² (u.m.·px²/s²). Each is summed in extended precision
// from the components and rounded once, so that a collision that keeps
// momentum shows the same double before and after wherever the response
// itself kept it.
struct TBilancioUrto {
    double PxPrima = 0, PyPrima = 0, PxDopo = 0, PyDopo = 0;
    double EkPrima = 0, EkDopo = 0;
};
TBilancioUrto BilancioUrto(const TEventoUrto& evento, double massa1, double massa2);

// The end of the event's step, in seconds from Avvia: step k ends at k/100.
double TempoEvento(const TEventoUrto& evento);

// How much of the discs' approach along the line of their centres the
// contact gave back: −(relative normal speed after) ÷ (relative normal speed
// before), 1 for an elastic contact and 0 for a perfectly inelastic one. The
// line of centres is the direction of the impulse, so it is read from the
// larger change of either disc's velocity; NaN when neither changed or the
// discs were not approaching along it.
double RestituzioneEfficace(const TEventoUrto& evento);

// Appends the event's row, with its line end: numbers as AggiungiNumeroCsv
// writes them, tipo "urto" or "parete".
void AggiungiRigaCsvUrti(std::string& riga, const TEventoUrto& evento, double massa1, double massa2);

// Streams the log as the run goes: the header first, then, joined to a
// system, a row for each event as the system tells it, so memory stays flat
// however long the run. The masses are the run's, which no step changes.
class TScrittoreCsvUrti : public TOsservatoreSistema {
public:
    TScrittoreCsvUrti(std::ostream& uscita, double massa1, double massa2)
        : uscita_(uscita), massa1_(massa1), massa2_(massa2)
    {
    }

    void ScriviIntestazione();
    void ScriviRiga(const TEventoUrto& evento);

    bool AscoltaUrti() const override { return true; }
    void Osservazione(const TOsservazione& /*osservazione*/) override {}
    void Urto(const TEventoUrto& evento) override { ScriviRiga(evento); }

private:
    std::ostream& uscita_;
    double massa1_;
    double massa2_;
    std::string riga_;
};

} // namespace tarvelo
