/*
 * Writes observations as CSV text, one line for each. TScrittoreCsv builds a row in its own string
 * through AggiungiRigaCsv, which formats each value with AggiungiNumeroCsv, and then sends the
 * whole row to the stream at once.
 */
#include "csv.h"

#include "osservazione.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <ostream>

namespace tarvelo {

void AggiungiNumeroCsv(std::string& riga, double valore)
{
    // A NaN carries a sign bit that the reader has no use for.
    if (std::isnan(valore)) {
        riga += "nan";
        return;
    }
    if (std::isinf(valore)) {
        riga += valore > 0 ? "inf" : "-inf";
        return;
    }
    char buffer[32];
    // Seventeen significant digits let a reader recover the exact double, and to_chars ignores the
    // locale, so the decimal point never becomes a comma. The text has no terminating zero, hence
    // the append up to r.ptr.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valore, std::chars_format::general, 17);
    riga.append(buffer, r.ptr);
}

void AggiungiRigaCsv(std::string& riga, const TOsservazione& o)
{
    const TOsservazioneCorpo& c1 = o.Corpo1;
    const TOsservazioneCorpo& c2 = o.Corpo2;
    bool primo = true;
    // The order of the columns: it has to agree with IntestazioneCsv.
    for (const double v : {o.Tempo,
                           c1.X, c1.Y, c1.Velocita, c1.AngoloVelocita, c1.Accelerazione, c1.AngoloAccelerazione,
                           c2.X, c2.Y, c2.Velocita, c2.AngoloVelocita, c2.Accelerazione, c2.AngoloAccelerazione,
                           o.CmX, o.CmY, o.VelocitaCm, o.AngoloVelocitaCm, o.EnergiaCinetica}) {
        if (!primo)
            riga += ',';
        primo = false;
        AggiungiNumeroCsv(riga, v);
    }
    riga += '\n';
}

void TScrittoreCsv::ScriviIntestazione()
{
    uscita_ << IntestazioneCsv << '\n';
}

void TScrittoreCsv::ScriviRiga(const TOsservazione& osservazione)
{
    // AggiungiRigaCsv only appends, so without this the earlier rows would be written again.
    riga_.clear();
    AggiungiRigaCsv(riga_, osservazione);
    uscita_.write(riga_.data(), static_cast<std::streamsize>(riga_.size()));
}

} // namespace tarvelo
