#include "errore_sistema.h"

#include <cerrno>

namespace tarvelo {

std::string DescriviErroreSistema(int numero)
{
    switch (numero) {
    case ENOENT:
        return "il file o la cartella non esiste";
    case EACCES:
    case EPERM:
        return "permesso negato";
    case EISDIR:
        return "è una cartella";
    case ENOTDIR:
        return "una parte del percorso non è una cartella";
    case EROFS:
        return "il disco è in sola lettura";
    case ENOSPC:
        return "il disco è pieno";
    case EDQUOT:
        return "lo spazio concesso su questo disco è esaurito";
    case EFBIG:
        return "il file supera la dimensione massima consentita";
    case ENAMETOOLONG:
        return "il nome è troppo lungo";
    case EIO:
        return "errore di lettura o scrittura sul dispositivo";
    case EMFILE:
    case ENFILE:
        return "troppi file aperti";
    case ELOOP:
        return "troppi collegamenti simbolici nel percorso";
    case EBUSY:
    case ETXTBSY:
        return "il file è in uso";
    case EXDEV:
        return "il file non si può spostare su un altro disco";
    case ENXIO:
    case ENODEV:
        return "il dispositivo non è disponibile";
    case EINVAL:
        return "il file non ammette questa operazione";
    case 0:
        return "errore sconosciuto";
    default:
        return "errore di sistema " + std::to_string(numero);
    }
}

} // namespace tarvelo
