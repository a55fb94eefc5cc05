#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

// A new folder whose mode forbids new files, for as long as it lives. A
// process that may override modes (root, or any holder of CAP_DAC_OVERRIDE)
// still writes there, so the folder is tried once with the very creation a
// save does: Protetta() says whether the mode held, Errore() what the system
// answered. The mode is given back when it goes, so that the temporary folder
// around it can be removed.
class CartellaProtetta {
public:
    static constexpr const char* PercheNo =
        "this process may write into any folder whatever its mode (root or CAP_DAC_OVERRIDE): "
        "the unprivileged test run makes this case";

    explicit CartellaProtetta(const QString& percorso)
        : percorso_(percorso)
        , nome_(QFile::encodeName(percorso))
    {
        if (::mkdir(nome_.constData(), 0755) != 0)
            return;
        creata_ = ::chmod(nome_.constData(), 0555) == 0;
        if (!creata_)
            return;
        const QByteArray prova = QFile::encodeName(percorso + QStringLiteral("/prova"));
        const int descrittore = ::open(prova.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (descrittore < 0) {
            errore_ = errno;
            return;
        }
        ::close(descrittore);
        ::unlink(prova.constData());
    }
    ~CartellaProtetta()
    {
        if (creata_)
            ::chmod(nome_.constData(), 0755);
    }
    CartellaProtetta(const CartellaProtetta&) = delete;
    CartellaProtetta& operator=(const CartellaProtetta&) = delete;

    bool Creata() const { return creata_; }
    bool Protetta() const { return errore_ != 0; }
    int Errore() const { return errore_; }
    const QString& Percorso() const { return percorso_; }

private:
    QString percorso_;
    QByteArray nome_;
    bool creata_ = false;
    int errore_ = 0;
};
