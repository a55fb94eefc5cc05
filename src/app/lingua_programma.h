#pragma once

#include <QString>

namespace tarvelo {

// The program's language: the one chosen in "Aiuto ▸ Lingua", remembered in
// the user's settings beside the windows' places; without a choice, the
// desktop's (LinguaDelDesktop).
QString LinguaDelProgramma();

// Makes lingua the language of Tarvelo's texts and of the toolkit's own
// (standard buttons, file dialogs), and of its numbers: the default locale
// (QLocale()) becomes the language's, whatever the system's. Every window
// shows it before this returns. A language Tarvelo does not speak gives
// Italian. Returns the language now in force.
QString CambiaLingua(const QString& lingua);

// Remembers lingua as the user's choice, for the next start.
void RicordaLingua(const QString& lingua);

// Takes back what CambiaLingua installed: Tarvelo's texts as written, the
// toolkit's in its own English, as before the program chose a language. The
// default locale is left to whoever set it before.
void TogliLingua();

} // namespace tarvelo
