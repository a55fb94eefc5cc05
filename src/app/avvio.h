#pragma once

#include <functional>
#include <string>

namespace tarvelo {

class TApplication;

// Whether the toolkit can open windows: a platform that needs no display
// (offscreen, vnc, ...) or the display its platform needs. Qt's own
// "-platform NAME" argument counts like QT_QPA_PLATFORM. getenv returns "" for
// an unset variable.
bool SchermoDisponibile(const std::function<std::string(const char* name)>& getenv, int argc,
                        const char* const* argv);

// The program's title and its three windows, created in order (settings,
// graphical, data) with their application-wide references set; only the
// settings window is shown.
void CreaFinestre(TApplication& application);

} // namespace tarvelo
