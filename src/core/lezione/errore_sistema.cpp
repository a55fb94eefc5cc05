/*
 * Maps an errno value to a short translated reason, through one switch with no state. Causes that
 * call for the same words share a case, and a number without a case is shown as a number.
 */
#include "errore_sistema.h"

#include <QCoreApplication>

#include <cerrno>

namespace tarvelo {

// The number comes in as an argument, so calls made in here that change errno cannot alter the
// answer. The texts stay literals inside translate so that Qt's extraction tool finds them. Before
// adding a case, check that its constant has a value of its own: two names for one number, such as
// EAGAIN and EWOULDBLOCK on Linux, do not compile in one switch.
std::string DescriviErroreSistema(int numero)
{
    switch (numero) {
    case ENOENT:
        return QCoreApplication::translate("ErroreSistema", "il file o la cartella non esiste").toStdString();
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("ErroreSistema", "permesso negato").toStdString();
    case EISDIR:
        return QCoreApplication::translate("ErroreSistema", "è una cartella").toStdString();
    case ENOTDIR:
        return QCoreApplication::translate("ErroreSistema", "una parte del percorso non è una cartella").toStdString();
    case EROFS:
        return QCoreApplication::translate("ErroreSistema", "il disco è in sola lettura").toStdString();
    case ENOSPC:
        return QCoreApplication::translate("ErroreSistema", "il disco è pieno").toStdString();
    // Kept apart from ENOSPC: a user's quota can run out while the disk still has room.
    case EDQUOT:
        return QCoreApplication::translate("ErroreSistema", "lo spazio concesso su questo disco è esaurito").toStdString();
    case EFBIG:
        return QCoreApplication::translate("ErroreSistema", "il file supera la dimensione massima consentita").toStdString();
    case ENAMETOOLONG:
        return QCoreApplication::translate("ErroreSistema", "il nome è troppo lungo").toStdString();
    case EIO:
        return QCoreApplication::translate("ErroreSistema", "errore di lettura o scrittura sul dispositivo").toStdString();
    // EMFILE is the process's own limit and ENFILE the whole system's; the user reads the same
    // words for both.
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("ErroreSistema", "troppi file aperti").toStdString();
    case ELOOP:
        return QCoreApplication::translate("ErroreSistema", "troppi collegamenti simbolici nel percorso").toStdString();
    case EBUSY:
    case ETXTBSY:
        return QCoreApplication::translate("ErroreSistema", "il file è in uso").toStdString();
    case EXDEV:
        return QCoreApplication::translate("ErroreSistema", "il file non si può spostare su un altro disco").toStdString();
    case ENXIO:
    case ENODEV:
        return QCoreApplication::translate("ErroreSistema", "il dispositivo non è disponibile").toStdString();
    case EINVAL:
        return QCoreApplication::translate("ErroreSistema", "il file non ammette questa operazione").toStdString();
    // Zero means that no error was recorded, so it gets words of its own instead of a number that
    // would tell nothing.
    case 0:
        return QCoreApplication::translate("ErroreSistema", "errore sconosciuto").toStdString();
    default:
        return QCoreApplication::translate("ErroreSistema", "errore di sistema %1").arg(numero).toStdString();
    }
}

} // namespace tarvelo
