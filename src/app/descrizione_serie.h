#pragma once

#include "core/lezione/storia_grafici.h"

#include <QColor>
#include <QString>

#include <array>

namespace tarvelo {

// A text of the graphs window, in the language in force.
QString Tradotto(const char* testo);

// How the graphs window shows a series: its name (an Italian source), its
// colour and its dashes.
struct TDescrizioneSerie {
    TSerie serie;
    const char* nome;
    QColor colore;
    // A y component is dashed, so that it tells from its x in any print.
    bool tratteggiata;
};

// In the order the menus and the legends list them: by quantity, each body's
// first, then the whole system's.
extern const std::array<TDescrizioneSerie, NumeroSerie> Descrizioni;
const TDescrizioneSerie& DescrizioneDi(TSerie serie);

// How the graphs window names a quantity (Italian sources).
struct TDescrizioneGrandezza {
    const char* titolo; // of a chart that plots only this
    const char* nome;   // in a chart's title beside others, and as the menu's section
    const char* asse;
    const char* unita;  // after a value the cursor reads
};

// In the order of TGrandezza.
extern const std::array<TDescrizioneGrandezza, NumeroGrandezze> Grandezze;
const TDescrizioneGrandezza& GrandezzaDi(TSerie serie);

// A value as the cursor reads it: four significant digits, the locale's
// separators, no trailing zeros.
QString Lettura(double v);

} // namespace tarvelo
