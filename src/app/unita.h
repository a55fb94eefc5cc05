#pragma once

#include "core/lezione/campi.h"

#include <QString>

#include <span>

namespace tarvelo {

// The unit of a settings field as the user reads it: the table's symbol, or
// for the fields the table leaves without one, what they are measured in.
QString UnitaCampo(TCampo campo);

// What a settings field means, in a few words, without its unit.
QString SignificatoCampo(TCampo campo);

// The tooltip and accessible description of a settings field: what it is, for
// which body, and its unit.
QString SuggerimentoCampo(TCampo campo);

// A value label of the data window, with what it shows and its unit, as
// Italian sources of the translation (context "Unita").
struct TLetturaDati {
    const char* Nome;    // the label, "PosX1"
    const char* Cosa;    // "Posizione X dell'Oggetto 1"
    const char* Unita;   // "px"
};
std::span<const TLetturaDati> LettureDati();

// "Posizione X dell'Oggetto 1, in px".
QString SuggerimentoLettura(const TLetturaDati& lettura);

// The units of the status bars' figures.
inline constexpr const char* UnitaTempo = "s";
inline constexpr const char* UnitaEnergia = "unità di massa · px²/s²";

} // namespace tarvelo
