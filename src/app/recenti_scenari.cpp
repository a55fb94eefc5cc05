/*
 * Keeps the scenario files and the last folder in QSettings and builds a menu from the list.
 * Nothing is held in memory between calls: RicordaScenario and DimenticaScenario get the list
 * through RecentiScenari, change it and write it back. A menu shows the list as it was when
 * RiempiMenuRecenti ran, so it has to be filled again after a change.
 */
#include "recenti_scenari.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>

namespace tarvelo {

namespace {

const QString ChiaveRecenti = QStringLiteral("scenari/recenti");
const QString ChiaveCartella = QStringLiteral("scenari/cartella");

// A name from outside shown as a menu caption: an ampersand is a character,
// not an access key.
QString Didascalia(QString testo)
{
    return testo.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

QStringList RecentiScenari()
{
    QStringList elenco = QSettings().value(ChiaveRecenti).toStringList();
    // Whatever the settings hold, the caller gets no empty entry, no duplicate and at most
    // MassimoRecenti paths; the stored list itself is not rewritten here.
    elenco.removeAll(QString());
    elenco.removeDuplicates();
    while (elenco.size() > MassimoRecenti)
        elenco.removeLast();
    return elenco;
}

void RicordaScenario(const QString& percorso)
{
    QStringList elenco = RecentiScenari();
    // A path already listed moves to the front instead of appearing twice; a new one on a full
    // list of 8 makes 9, and the last goes. Paths are compared as text.
    elenco.removeAll(percorso);
    elenco.prepend(percorso);
    while (elenco.size() > MassimoRecenti)
        elenco.removeLast();
    QSettings impostazioni;
    impostazioni.setValue(ChiaveRecenti, elenco);
    impostazioni.setValue(ChiaveCartella, QFileInfo(percorso).absolutePath());
}

void DimenticaScenario(const QString& percorso)
{
    QStringList elenco = RecentiScenari();
    if (elenco.removeAll(percorso) > 0)
        QSettings().setValue(ChiaveRecenti, elenco);
}

QString CartellaScenari()
{
    const QString ricordata = QSettings().value(ChiaveCartella).toString();
    if (!ricordata.isEmpty() && QFileInfo(ricordata).isDir())
        return ricordata;
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documenti.isEmpty() ? QDir::homePath() : documenti;
}

void RiempiMenuRecenti(QMenu& menu, QObject& contesto, const std::function<void(const QString& percorso)>& apri)
{
    menu.clear();
    const QStringList elenco = RecentiScenari();
    if (elenco.isEmpty()) {
        QAction* vuoto = menu.addAction(QCoreApplication::translate("tarvelo::TFileScenario", "Nessun file recente"));
        vuoto->setEnabled(false);
        return;
    }
    for (int i = 0; i < elenco.size(); ++i) {
        const QString percorso = elenco[i];
        // The name goes in last, so a %1 inside it stays as it is: a first file a&b.txt gives "&1
        // a&&b.txt", with 1 as the access key.
        QAction* voce = menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(Didascalia(QFileInfo(percorso).fileName())));
        voce->setObjectName(QStringLiteral("Recente%1").arg(i));
        voce->setData(percorso);
        voce->setToolTip(Qt::convertFromPlainText(percorso));
        // Both are captured by value: the entry can be triggered long after this call's references
        // have ended.
        QObject::connect(voce, &QAction::triggered, &contesto, [apri, percorso] { apri(percorso); });
    }
    menu.addSeparator();
    QAction* svuota = menu.addAction(QCoreApplication::translate("tarvelo::TFileScenario", "&Svuota elenco"));
    svuota->setObjectName(QStringLiteral("SvuotaRecenti"));
    QObject::connect(svuota, &QAction::triggered, &contesto, [] { QSettings().remove(ChiaveRecenti); });
}

} // namespace tarvelo
