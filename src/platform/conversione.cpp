#include "conversione.h"

#include "errori.h"

#include <cmath>

namespace tarvelo {

double StrToFloat(const QString& testo)
{
    return StrToFloat(testo, QLocale());
}

double StrToFloat(const QString& testo, const QLocale& locale)
{
    // In a comma locale "1.000" would otherwise read as a thousand, and a user
    // who meant one with a point would get a silent factor of a thousand.
    QLocale lettore(locale);
    lettore.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);

    // QLocale ignores surrounding blanks itself. It accepts "nan" and "inf",
    // and reports an overflow as a failure with an infinite value: neither may
    // reach the simulation.
    bool ok = false;
    const double valore = lettore.toDouble(testo, &ok);
    if (!ok || !std::isfinite(valore))
        throw EConvertError((QStringLiteral("\"") + testo + QStringLiteral("\" non è un numero valido")).toStdString());
    return valore;
}

} // namespace tarvelo
