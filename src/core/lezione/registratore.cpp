/*
 * Appends CSV rows straight to a file descriptor and counts the bytes, so that the file can be cut
 * at a row boundary. Avvia opens the file and writes the header, Osservazione adds a row and
 * remembers its tick and end offset, and TagliaDopo uses those offsets to go back. A non-negative
 * descriptor is what marks a recording as under way, and a failure after opening closes it through
 * Ferma.
 */
#include "registratore.h"

#include "csv.h"
#include "errore_sistema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tarvelo {

std::string TRegistratoreCsv::NonComincia(int errore) const
{
    return QCoreApplication::translate("Registratore", "La registrazione in \"%1\" non può cominciare: %2")
        .arg(QString::fromStdString(Nome()), QString::fromStdString(DescriviErroreSistema(errore)))
        .toStdString();
}

TRegistratoreCsv::~TRegistratoreCsv()
{
    Ferma();
}

std::string TRegistratoreCsv::Nome() const
{
    std::string nome = QDir::toNativeSeparators(percorso_).toStdString();
    // A control byte, such as a line end in a file name, becomes '?' so that the message stays on
    // one line. The cast keeps UTF-8 bytes from 0x80 up from counting as negative where char is
    // signed.
    for (char& c : nome)
        if (static_cast<unsigned char>(c) < 0x20)
            c = '?';
    return nome;
}

bool TRegistratoreCsv::Avvia(const QString& percorso)
{
    Ferma();
    percorso_ = percorso;
    righe_ = 0;
    scritti_ = 0;
    fineRighe_.clear();
    motivo_.clear();

    const int descrittore =
        ::open(QFile::encodeName(percorso).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descrittore < 0) {
        motivo_ = NonComincia(errno);
        return false;
    }
    descrittore_ = descrittore;
    riga_.assign(IntestazioneCsv);
    riga_ += '\n';
    if (const int errore = Scrivi(riga_); errore != 0) {
        Ferma();
        motivo_ = NonComincia(errore);
        return false;
    }
    fineIntestazione_ = scritti_;
    return true;
}

void TRegistratoreCsv::Ferma()
{
    if (descrittore_ < 0)
        return;
    ::close(descrittore_);
    descrittore_ = -1;
}

void TRegistratoreCsv::AvvioCorsa()
{
    Ferma();
}

void TRegistratoreCsv::Osservazione(const TOsservazione& osservazione)
{
    if (descrittore_ < 0)
        return;
    riga_.clear();
    AggiungiRigaCsv(riga_, osservazione);
    // On failure Scrivi leaves scritti_ as it was, so it still marks the end of the last whole row
    // and serves as the length to cut to.
    const int errore = Scrivi(riga_);
    if (errore == 0) {
        ++righe_;
        fineRighe_.push_back({osservazione.Tick, scritti_});
        return;
    }
    // A half row would make the file unreadable to a spreadsheet. A device
    // cannot be cut, and then there is no file to keep whole.
    const bool tagliato = ::ftruncate(descrittore_, scritti_) == 0;
    static_cast<void>(tagliato);
    Interrompi(errore);
}

bool TRegistratoreCsv::TagliaDopo(std::uint64_t tick)
{
    if (descrittore_ < 0)
        return false;
    const auto dopo = std::find_if(fineRighe_.begin(), fineRighe_.end(),
                                   [tick](const TFineRiga& r) { return r.Tick > tick; });
    if (dopo == fineRighe_.end())
        return true;
    // With rows at ticks 10, 20 and 30, a cut after 25 falls at the end of row 20, and a cut after
    // 5 leaves the header alone.
    const std::int64_t fine = dopo == fineRighe_.begin() ? fineIntestazione_ : std::prev(dopo)->Fine;
    // Cutting does not move the write position: without the seek, the next row would land beyond
    // the new end and leave a gap of zero bytes.
    if (::ftruncate(descrittore_, fine) != 0 || ::lseek(descrittore_, fine, SEEK_SET) != fine) {
        Interrompi(errno);
        return false;
    }
    fineRighe_.erase(dopo, fineRighe_.end());
    righe_ = fineRighe_.size();
    scritti_ = fine;
    return true;
}

void TRegistratoreCsv::Interrompi(int errore)
{
    // Closing comes first, so Interrotta finds Attivo() already false.
    Ferma();
    const QString nome = QString::fromStdString(Nome());
    const QString causa = QString::fromStdString(DescriviErroreSistema(errore));
    motivo_ = (righe_ == 1
                   ? QCoreApplication::translate("Registratore", "La registrazione in \"%1\" si è interrotta dopo %2 riga: %3")
                   : QCoreApplication::translate("Registratore", "La registrazione in \"%1\" si è interrotta dopo %2 righe: %3"))
                  .arg(nome, QString::number(righe_), causa)
                  .toStdString();
    if (Interrotta)
        Interrotta(motivo_);
}

int TRegistratoreCsv::Scrivi(const std::string& testo)
{
    const char* dati = testo.data();
    std::size_t resto = testo.size();
    while (resto > 0) {
        // A write may take only part of the bytes, so the loop goes on from where it stopped.
        const ssize_t n = ::write(descrittore_, dati, resto);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        dati += n;
        resto -= static_cast<std::size_t>(n);
    }
    scritti_ += static_cast<std::int64_t>(testo.size());
    return 0;
}

} // namespace tarvelo
