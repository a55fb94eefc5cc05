#pragma once

#include "core/fisica/sistema.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarvelo {

// Records a run into a CSV file, in exactly the batch runner's columns and
// number format: the header when it starts, then one row per observation.
// The time column is the run's own time, its display ticks since the run
// started over 10, whenever the recording began: a recording begun half-way
// through a run shows the run's time, as the batch runner would.
// Each row goes to the system as soon as it is made, so a program that ends
// abruptly loses at most the row it was writing. A write error (a full disk)
// stops the recording, never the run: the file is cut back to its last whole
// row and the reason is told once. A run that goes on from an earlier moment
// cuts the recording back to that moment's row, and the rows go on from there.
class TRegistratoreCsv : public TOsservatoreSistema {
public:
    // Told once when a write error stops a recording: the reason, one
    // line in the language in force that names the file.
    using TInterruzione = std::function<void(const std::string& motivo)>;

    TRegistratoreCsv() = default;
    ~TRegistratoreCsv() override;
    TRegistratoreCsv(const TRegistratoreCsv&) = delete;
    TRegistratoreCsv& operator=(const TRegistratoreCsv&) = delete;

    // Creates the file (or empties it) and writes the header; a recording
    // under way ends first. False when the file cannot take it, with the
    // reason in Motivo().
    bool Avvia(const QString& percorso);

    // Ends the recording; what it wrote stays.
    void Ferma();

    // Cuts the file back to the end of the row of display tick `tick` (to the
    // header when no row is that early), and the next rows follow it: the
    // file stays whole. A file that cannot be cut ends the recording, told as
    // a write error is. False then.
    bool TagliaDopo(std::uint64_t tick);

    bool Attivo() const { return descrittore_ >= 0; }
    const QString& Percorso() const { return percorso_; }
    std::uint64_t Righe() const { return righe_; }        // rows since Avvia, the header not counted
    const std::string& Motivo() const { return motivo_; } // why the last recording failed; "" if it did not

    TInterruzione Interrotta;

    // A new run ends the recording: its rows would start again from time 0.
    void AvvioCorsa() override;
    void Osservazione(const TOsservazione& osservazione) override;

private:
    // Writes all of testo; on failure, the errno.
    int Scrivi(const std::string& testo);
    std::string Nome() const;
    // Why the file cannot take a recording, from the errno.
    std::string NonComincia(int errore) const;

    // Ends the recording after a write error, and tells why.
    void Interrompi(int errore);

    int descrittore_ = -1;
    QString percorso_;
    std::uint64_t righe_ = 0;
    std::int64_t scritti_ = 0; // bytes of the header and the whole rows
    // Each row's display tick and where it ends in the file, oldest first.
    struct TFineRiga {
        std::uint64_t Tick;
        std::int64_t Fine;
    };
    std::vector<TFineRiga> fineRighe_;
    std::int64_t fineIntestazione_ = 0;
    std::string motivo_;
    std::string riga_;
};

} // namespace tarvelo
