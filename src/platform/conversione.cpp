#include "conversione.h"

#include "errori.h"

#include <QCoreApplication>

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
        throw EConvertError(QCoreApplication::translate("Conversione", "\"%1\" non è un numero valido").arg(testo).toStdString());
    return valore;
}

} // namespace tarvelo
