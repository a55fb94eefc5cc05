#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

struct TOsservazione;

// The CSV of a run: a header, then one row per display tick, as the batch
// runner writes it and the program records it.

// The CSV's first line, without its line end.
inline constexpr std::string_view IntestazioneCsv =
    "tempo,x1,y1,vel1,ang_vel1,acc1,ang_acc1,x2,y2,vel2,ang_vel2,acc2,ang_acc2,cm_x,cm_y,vel_cm,ang_vel_cm,ek,"
    "ek1,ek2,ep_molla,e_mecc,q,ang_q,q1,ang_q1,q2,ang_q2";

// Each column with its unit and meaning, for the usage and the manual. The
// name is data, the same in every language; the meaning is the Italian source
// of its translation (context "ColonneCsv").
struct TColonnaCsv {
    std::string_view Nome;
    std::string_view Unita;
    std::string_view Descrizione;
};
const std::vector<TColonnaCsv>& ColonneCsv();

// A value as the CSV writes it: the shortest text that reads back to the same
// 64-bit value (0.1 is "0.1", 1e21 is "1e+21"), "." whatever the locale;
// "nan", "inf", "-inf".
void AggiungiNumeroCsv(std::string& riga, double valore);

// Appends one row for the observation to riga, with its line end. The time
// column is the observation's display tick since the run started, over 10,
// so it reads 0.1, 0.2, ... exactly, where the elapsed time added up tick by
// tick would drift in its last digits.
void AggiungiRigaCsv(std::string& riga, const TOsservazione& osservazione);

// Writes the CSV line by line, as the run goes, so memory stays flat however
// long the run. The run starts with the header: each row is the next display
// tick.
class TScrittoreCsv {
public:
    explicit TScrittoreCsv(std::ostream& uscita) : uscita_(uscita) {}

    void ScriviIntestazione();
    void ScriviRiga(const TOsservazione& osservazione);

private:
    std::ostream& uscita_;
    std::string riga_;
};

} // namespace tarvelo
