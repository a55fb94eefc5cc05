/*
 * Writes the run's table as CSV, a header and then rows of 18 numbers, in a form independent of
 * the locale.
 */
#include "csv_sim.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace tarvelo::sim {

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
    // 17 significant digits bring back the same double when read; the longest result, such as
    // -1.7976931348623157e+308, takes 24 characters of the 32.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valore, std::chars_format::general, 17);
    riga.append(buffer, r.ptr);
}

void TScrittoreCsv::ScriviIntestazione()
{
    uscita_ << IntestazioneCsv << '\n';
}

void TScrittoreCsv::ScriviRiga(const std::array<double, 18>& valori)
{
    // The row's buffer is reused between calls.
    riga_.clear();
    for (std::size_t i = 0; i < valori.size(); ++i) {
        if (i > 0)
            riga_ += ',';
        AggiungiNumeroCsv(riga_, valori[i]);
    }
    riga_ += '\n';
    uscita_.write(riga_.data(), static_cast<std::streamsize>(riga_.size()));
}

} // namespace tarvelo::sim
