#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace tarvelo {

class TApplication;
class TFileScenario;
class TPannelloOsservare;
class TMenuFile;
class TProgramma;

// Whether the toolkit can open windows: a platform that needs no display
// (offscreen, vnc, ...) or the display its platform needs. Qt's own
// "-platform NAME" argument counts like QT_QPA_PLATFORM. getenv returns "" for
// an unset variable.
bool SchermoDisponibile(const std::function<std::string(const char* name)>& getenv, int argc,
                        const char* const* argv);

// The program's title and its three windows, created in order (settings,
// graphical, data) and owned by the application, then the object through
// which they reach each other (owned by the settings window); only the
// settings window is shown.
TProgramma& CreaFinestre(TApplication& application);

// The program's start, as main runs it: errors shown in message boxes, the
// program's language (LinguaDelProgramma) for its texts and the toolkit's
// dialogs, then CreaFinestre.
TProgramma& PreparaProgramma(TApplication& application);

// The lesson's menus on the settings and the graphical windows; the last
// step of CreaFinestre.
void InstallaMenu(TProgramma& programma);

// The settings window's file and its "File" menu; null before InstallaMenu.
TFileScenario* FileScenario(const TProgramma& programma);
TMenuFile* MenuFile(const TProgramma& programma);

// "Che cosa osservare" above the settings' fields; null before InstallaMenu.
TPannelloOsservare* BarraOsservare(const TProgramma& programma);

// "tarvelo FILE": opens the scenario that the program's arguments name (the
// first one that is not an option), as "Apri…" would. False when none is
// named or it cannot be opened (then it is told).
bool ApriDallaRigaDiComando(TProgramma& programma, const QStringList& argomenti);

// Where a window whose frame is cornice big goes beside the frame finestra
// without covering it: to its right, else to its left, else below it, within
// area (the screen's free area). With no room anywhere, the place on the
// screen that covers the least of it.
QPoint Accanto(const QRect& finestra, QSize cornice, const QRect& area);
// The same beside a window on its screen; nothing when it is not shown.
std::optional<QPoint> AccantoA(const QWidget& finestra, QSize cornice);

} // namespace tarvelo
