/*
 * Checks what stands at the target path, writes the bytes into a QSaveFile's temporary copy and
 * commits it over the target. Each failure is worded here and handed to NonSalvato through
 * rifiuta. The code after a rifiuta counts on it not returning, so NonSalvato has to throw.
 */
#include "salvataggio_scenario.h"

#include "errore_sistema.h"
#include "messaggi_scenario.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <unistd.h>

#include <cerrno>

namespace tarvelo::scenario {

namespace {

// Why the temporary copy could not be made next to the file.
std::string MotivoCreazione(const QString& percorso, int numero)
{
    const QFileInfo info(percorso);
    const QString cartella = info.absolutePath();
    const std::string nomeCartella = NomeFile(cartella);
    // The toolkit refuses a write-protected file itself, leaving errno alone.
    if (info.exists() && !info.isWritable())
        return Tradotto(QT_TRANSLATE_NOOP("Scenario", "il file esistente è protetto in scrittura"));
    switch (numero) {
    // ENOENT alone does not tell a missing folder from one that is there but takes no new file, so
    // the folder itself is looked at.
    case ENOENT:
        return QFileInfo(cartella).isDir()
                   ? Tradotto(QT_TRANSLATE_NOOP("Scenario", "la cartella \"%1\" non accetta nuovi file"), nomeCartella)
                   : Tradotto(QT_TRANSLATE_NOOP("Scenario", "la cartella \"%1\" non esiste"), nomeCartella);
    case ENOTDIR:
        return Tradotto(QT_TRANSLATE_NOOP("Scenario", "una parte del percorso \"%1\" non è una cartella"), nomeCartella);
    case EACCES:
    case EPERM:
        return Tradotto(QT_TRANSLATE_NOOP("Scenario", "non hai il permesso di scrivere nella cartella \"%1\""),
                        nomeCartella);
    case EROFS:
        return Tradotto(QT_TRANSLATE_NOOP("Scenario", "la cartella \"%1\" è su un disco in sola lettura"), nomeCartella);
    default:
        return DescriviErroreSistema(numero);
    }
}

} // namespace

void ScriviFileScenario(const QByteArray& testo, const QString& percorso)
{
    const auto rifiuta = [&](const std::string& perche) { NonSalvato(percorso, perche); };

    // The temporary copy would take the place of whatever is there: only an
    // ordinary file may be replaced.
    const QFileInfo info(percorso);
    // A folder is not an ordinary file either, so this test comes first to give it its own
    // message.
    if (info.isDir())
        rifiuta(Tradotto(QT_TRANSLATE_NOOP("Scenario", "al suo posto c'è una cartella")));
    if (info.exists() && !info.isFile())
        rifiuta(Tradotto(QT_TRANSLATE_NOOP("Scenario", "al suo posto c'è un file speciale (un dispositivo, una coda), "
                                                       "non un file normale")));

    QSaveFile file(percorso);
    // Cleared so that an error left by an earlier call is not reported as the cause.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        rifiuta(MotivoCreazione(percorso, errno));
    // Written straight to the descriptor, so that a failure keeps its errno.
    const char* dati = testo.constData();
    qsizetype resto = testo.size();
    while (resto > 0) {
        const ssize_t scritti = ::write(file.handle(), dati, static_cast<std::size_t>(resto));
        if (scritti < 0) {
            if (errno == EINTR)
                continue;
            // Saved at once, because cancelWriting may change errno.
            const int numero = errno;
            file.cancelWriting();
            rifiuta(DescriviErroreSistema(numero));
        }
        // A short write is not an error: the loop sends the rest.
        dati += scritti;
        resto -= scritti;
    }
    // Until the commit succeeds the old file is still in place; errno is cleared again for the
    // same reason as before the open.
    errno = 0;
    if (!file.commit())
        rifiuta(Tradotto(QT_TRANSLATE_NOOP("Scenario", "il file vecchio non si è potuto sostituire: %1"),
                         DescriviErroreSistema(errno)));
}

} // namespace tarvelo::scenario
