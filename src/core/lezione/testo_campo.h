#pragma once

#include "campi.h"

#include <QLocale>
#include <QString>

#include <array>

namespace tarvelo {

// The text a settings field shows for a value, as the user would type it:
// the locale's own separator and digits, no group separator, and the
// shortest text that StrToFloat reads back to the same double ("0,1" in
// Italian, never "0,10000000000000001").
QString TestoCampo(double valore, const QLocale& locale);

// A field's text as the locale a writes it, when the locale da reads it as a
// number: the same digits with a's decimal separator, else the shortest text
// of its value; anything else unchanged.
QString TestoInAltroLocale(const QString& testo, const QLocale& da, const QLocale& a);

// Every field's text for a set of values; "" for the check boxes, whose
// state is Molla().
std::array<QString, NumeroCampi> TestiCampi(const TValoriImpostazioni& valori, const QLocale& locale);

} // namespace tarvelo
