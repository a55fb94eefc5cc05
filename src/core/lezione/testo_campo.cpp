/*
 * Turns doubles into field text that the field's own locale reads back to the same double, and
 * carries typed text from one locale to another. Candidate texts are tested by reading them with
 * StrToFloat; when neither form passes, Testo settles for the short one.
 */
#include "testo_campo.h"

#include "platform/conversione.h"
#include "platform/errori.h"

namespace tarvelo {

namespace {

bool Rilegge(const QString& testo, double valore, const QLocale& locale)
{
    try {
        return StrToFloat(testo, locale) == valore;
    } catch (const EConvertError&) {
        return false;
    }
}

QString Testo(double valore, const QLocale& scrittore, const QLocale& lettore)
{
    QString breve = scrittore.toString(valore, 'g', QLocale::FloatingPointShortest);
    if (Rilegge(breve, valore, lettore))
        return breve;
    // Some locales write an exponent that their own reading refuses (Swedish
    // "1×10^+21"): the same digits without one.
    QString fisso = scrittore.toString(valore, 'f', QLocale::FloatingPointShortest);
    if (Rilegge(fisso, valore, lettore))
        return fisso;
    // NaN ends here even if its text can be read, since it never equals itself.
    return breve;
}

QLocale Scrittore(const QLocale& locale)
{
    QLocale scrittore(locale);
    scrittore.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return scrittore;
}

} // namespace

QString TestoCampo(double valore, const QLocale& locale)
{
    return Testo(valore, Scrittore(locale), locale);
}

QString TestoInAltroLocale(const QString& testo, const QLocale& da, const QLocale& a)
{
    double valore = 0;
    try {
        valore = StrToFloat(testo, da);
    } catch (const EConvertError&) {
        return testo;
    }
    QString scritto = testo;
    // Italian "1,50" becomes English "1.50", keeping the zero that TestoCampo would drop. The
    // read-back below catches locales that differ in more than the separator.
    scritto.replace(da.decimalPoint(), a.decimalPoint());
    return Rilegge(scritto, valore, a) ? scritto : TestoCampo(valore, a);
}

std::array<QString, NumeroCampi> TestiCampi(const TValoriImpostazioni& valori, const QLocale& locale)
{
    // One writer serves every field; reading back still uses the locale as given.
    const QLocale scrittore = Scrittore(locale);
    std::array<QString, NumeroCampi> testi;
    for (const TDescrizioneCampo& d : CampiImpostazione())
        if (!d.Casella)
            testi[static_cast<std::size_t>(d.Campo)] = Testo(valori[d.Campo], scrittore, locale);
    return testi;
}

} // namespace tarvelo
