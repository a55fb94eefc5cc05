/*
 * Holds the tables that say how each series and each quantity is presented, and formats the values
 * read from them. The tables keep source strings that are only marked for translation; Tradotto
 * looks them up when called, so they need no rebuilding when the language changes. Descrizioni is
 * in display order and has to be searched by series, while Grandezze is indexed directly by the
 * value of TGrandezza, so its rows must keep that order.
 */
#include "descrizione_serie.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tarvelo {

QString Tradotto(const char* testo)
{
    // The context must be the one used in the QT_TRANSLATE_NOOP marks. When no translation is
    // found, translate returns the source text, so strings left unmarked, such as "px/s", come out
    // as they are.
    return QCoreApplication::translate("FinestraGrafici", testo);
}

// In the order the menus and the legends list them: by quantity, each body's
// first, then the whole system's.
const std::array<TDescrizioneSerie, NumeroSerie> Descrizioni{{
    {TSerie::EnergiaCinetica1, QT_TRANSLATE_NOOP("FinestraGrafici", "Ek Oggetto 1"), QColor(0, 128, 0), false},
    {TSerie::EnergiaCinetica2, QT_TRANSLATE_NOOP("FinestraGrafici", "Ek Oggetto 2"), QColor(0, 0, 255), false},
    {TSerie::EnergiaCinetica, QT_TRANSLATE_NOOP("FinestraGrafici", "Ek totale"), QColor(30, 30, 30), false},
    {TSerie::EnergiaMolla, QT_TRANSLATE_NOOP("FinestraGrafici", "energia della molla"), QColor(200, 120, 0), false},
    {TSerie::EnergiaMeccanica, QT_TRANSLATE_NOOP("FinestraGrafici", "energia meccanica"), QColor(150, 0, 150), false},
    {TSerie::QuantitaMotoX1, QT_TRANSLATE_NOOP("FinestraGrafici", "px Oggetto 1"), QColor(0, 128, 0), false},
    {TSerie::QuantitaMotoY1, QT_TRANSLATE_NOOP("FinestraGrafici", "py Oggetto 1"), QColor(0, 128, 0), true},
    {TSerie::QuantitaMotoX2, QT_TRANSLATE_NOOP("FinestraGrafici", "px Oggetto 2"), QColor(0, 0, 255), false},
    {TSerie::QuantitaMotoY2, QT_TRANSLATE_NOOP("FinestraGrafici", "py Oggetto 2"), QColor(0, 0, 255), true},
    {TSerie::QuantitaMotoX, QT_TRANSLATE_NOOP("FinestraGrafici", "px totale"), QColor(128, 0, 0), false},
    {TSerie::QuantitaMotoY, QT_TRANSLATE_NOOP("FinestraGrafici", "py totale"), QColor(0, 128, 128), true},
    {TSerie::VelocitaX1, QT_TRANSLATE_NOOP("FinestraGrafici", "vx Oggetto 1"), QColor(0, 128, 0), false},
    {TSerie::VelocitaY1, QT_TRANSLATE_NOOP("FinestraGrafici", "vy Oggetto 1"), QColor(0, 128, 0), true},
    {TSerie::VelocitaX2, QT_TRANSLATE_NOOP("FinestraGrafici", "vx Oggetto 2"), QColor(0, 0, 255), false},
    {TSerie::VelocitaY2, QT_TRANSLATE_NOOP("FinestraGrafici", "vy Oggetto 2"), QColor(0, 0, 255), true},
    {TSerie::Velocita1, QT_TRANSLATE_NOOP("FinestraGrafici", "|v| Oggetto 1"), QColor(0, 128, 0), false},
    {TSerie::Velocita2, QT_TRANSLATE_NOOP("FinestraGrafici", "|v| Oggetto 2"), QColor(0, 0, 255), false},
    {TSerie::X1, QT_TRANSLATE_NOOP("FinestraGrafici", "x Oggetto 1"), QColor(0, 128, 0), false},
    {TSerie::Y1, QT_TRANSLATE_NOOP("FinestraGrafici", "y Oggetto 1"), QColor(0, 128, 0), true},
    {TSerie::X2, QT_TRANSLATE_NOOP("FinestraGrafici", "x Oggetto 2"), QColor(0, 0, 255), false},
    {TSerie::Y2, QT_TRANSLATE_NOOP("FinestraGrafici", "y Oggetto 2"), QColor(0, 0, 255), true},
    {TSerie::CmX, QT_TRANSLATE_NOOP("FinestraGrafici", "x centro di massa"), QColor(255, 0, 0), false},
    {TSerie::CmY, QT_TRANSLATE_NOOP("FinestraGrafici", "y centro di massa"), QColor(255, 0, 0), true},
}};

const TDescrizioneSerie& DescrizioneDi(TSerie serie)
{
    // A search, because the position in the table is not the value of the series. A series without
    // a row gets the first row's description, so the returned reference is valid in that case too.
    for (const TDescrizioneSerie& d : Descrizioni)
        if (d.serie == serie)
            return d;
    return Descrizioni.front();
}

// In the order of TGrandezza. The axes' titles stay short, so that the units
// fit beside the plots; the charts' titles spell the mass unit out.
const std::array<TDescrizioneGrandezza, NumeroGrandezze> Grandezze{{
    {QT_TRANSLATE_NOOP("FinestraGrafici", "Energia (u.m. = unità di massa)"), QT_TRANSLATE_NOOP("FinestraGrafici", "Energia"),
     QT_TRANSLATE_NOOP("FinestraGrafici", "E (u.m.·px²/s²)"), QT_TRANSLATE_NOOP("FinestraGrafici", "u.m.·px²/s²")},
    {QT_TRANSLATE_NOOP("FinestraGrafici", "Quantità di moto (u.m. = unità di massa)"),
     QT_TRANSLATE_NOOP("FinestraGrafici", "Quantità di moto"), QT_TRANSLATE_NOOP("FinestraGrafici", "p (u.m.·px/s)"),
     QT_TRANSLATE_NOOP("FinestraGrafici", "u.m.·px/s")},
    {QT_TRANSLATE_NOOP("FinestraGrafici", "Velocità dei due oggetti"), QT_TRANSLATE_NOOP("FinestraGrafici", "Velocità"),
     "v (px/s)", "px/s"},
    {QT_TRANSLATE_NOOP("FinestraGrafici", "Posizione (dal centro della scatola)"),
     QT_TRANSLATE_NOOP("FinestraGrafici", "Posizione"), "x, y (px)", "px"},
}};

const TDescrizioneGrandezza& GrandezzaDi(TSerie serie)
{
    // GrandezzaSerie maps the series to its quantity, whose number is the row: a new quantity
    // needs its row at the matching place.
    return Grandezze[static_cast<std::size_t>(GrandezzaSerie(serie))];
}

QString Lettura(double v)
{
    const QLocale locale;
    // Infinity and NaN leave here, before the logarithm, whose result could not be converted to an
    // int.
    if (!std::isfinite(v))
        return locale.toString(v);
    // The floor of the logarithm is the place of the first digit. 12.3456 gives 1, so 2 decimals
    // and 12.35; 0.01234 gives -2, so 5 decimals. 123456 would give -2 decimals and is held at 0,
    // keeping all its whole digits. The cap of 6 leaves 0.00012345 as 0.000123, with fewer than
    // four significant digits. Zero is set apart because its logarithm is not finite.
    const int decimali = v == 0 ? 0 : std::clamp(3 - static_cast<int>(std::floor(std::log10(std::fabs(v)))), 0, 6);
    QString testo = locale.toString(v, 'f', decimali);
    // Only zeros after the separator may go: without this test 1500, written with no decimals,
    // would become 15. A value of 12 is written with 2 decimals, loses both zeros and then the
    // bare separator.
    if (decimali > 0) {
        while (testo.endsWith(QLatin1Char('0')))
            testo.chop(1);
        if (testo.endsWith(locale.decimalPoint()))
            testo.chop(locale.decimalPoint().size());
    }
    // A value that rounds to zero reads 0, without a sign.
    return testo == QStringLiteral("-0") ? QStringLiteral("0") : testo;
}

} // namespace tarvelo
