#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QMenu;
class QObject;

namespace tarvelo {

// The scenario files opened or saved last, the latest first, kept in the
// user's settings, and the folder the file dialogs start in.
inline constexpr int MassimoRecenti = 8;
QStringList RecentiScenari();
// percorso goes first, and its folder is the one to start in next time.
void RicordaScenario(const QString& percorso);
// A file that has gone leaves the list.
void DimenticaScenario(const QString& percorso);
// The folder last used, else the user's documents, else home.
QString CartellaScenari();

// "Apri recenti": one entry per file (its name, the path as tooltip), each
// calling apri, and "Svuota elenco"; a disabled "Nessun file recente" when
// there is none. contesto owns the connections.
void RiempiMenuRecenti(QMenu& menu, QObject& contesto, const std::function<void(const QString& percorso)>& apri);

} // namespace tarvelo
