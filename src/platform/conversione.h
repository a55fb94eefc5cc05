#pragma once

#include <QLocale>
#include <QString>

namespace tarvelo {

// Text typed by the user to a real, in the user's locale (QLocale(), which the
// program sets from the system's): the locale's decimal separator, an optional
// sign and an optional exponent; blanks around the number are ignored. A
// thousands separator is not accepted, and neither are "nan", "inf" or a value
// beyond the range of a double, so the result is always finite.
// Throws EConvertError, whose message quotes the text as typed.
double StrToFloat(const QString& testo);
double StrToFloat(const QString& testo, const QLocale& locale);

} // namespace tarvelo
