#include "stato_campi.h"

#include "core/lezione/controlli.h"
#include "core/lezione/testo_campo.h"
#include "platform/conversione.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace tarvelo {

TStatoCampi StatoIniziale()
{
    TStatoCampi stato;
    for (const TDescrizioneCampo& d : CampiImpostazione())
        stato.Testo(d.Campo) = QString::fromUtf8(d.TestoIniziale.data(), static_cast<qsizetype>(d.TestoIniziale.size()));
    return stato;
}

TStatoCampi StatoDaValori(const TValoriImpostazioni& valori, const QLocale& locale)
{
    return {TestiCampi(valori, locale), valori.Molla()};
}

TStatoCampi StatoInAltroLocale(const TStatoCampi& stato, const QLocale& da, const QLocale& a)
{
    TStatoCampi riscritto = stato;
    for (QString& testo : riscritto.Testi)
        testo = TestoInAltroLocale(testo, da, a);
    return riscritto;
}

namespace {

// A number written with the thousands grouped ("1.000,5" in Italian): the
// fields take none, since "1.000" would read as a thousand to one reader and
// as one to another. Says so and shows the number as the field takes it, and,
// for a single separator and no decimals, what it would be as a decimal
// point. Nothing when the text is no grouped number either.
std::optional<std::string> MessaggioMigliaia(TCampo campo, const QString& testo)
{
    const QLocale locale;
    const QString gruppo = locale.groupSeparator();
    if (gruppo.isEmpty() || !testo.contains(gruppo))
        return std::nullopt;
    bool ok = false;
    const double valore = locale.toDouble(testo, &ok);
    if (!ok || !std::isfinite(valore))
        return std::nullopt;
    const bool punto = gruppo == QStringLiteral(".");
    QString messaggio =
        (punto ? QCoreApplication::translate("CampiImposta", "%1: \"%2\" non è accettabile: il punto separa le migliaia, che "
                                                             "nei campi non si scrivono; scrivi %3.")
               : QCoreApplication::translate("CampiImposta", "%1: \"%2\" non è accettabile: la virgola separa le "
                                                             "migliaia, che nei campi non si scrivono; scrivi %3."))
            .arg(QString::fromStdString(NomeLeggibile(campo)), testo, TestoCampo(valore, locale));
    if (testo.count(gruppo) == 1 && !testo.contains(locale.decimalPoint())) {
        QString decimale = testo;
        decimale.replace(gruppo, locale.decimalPoint());
        try {
            StrToFloat(decimale, locale);
            messaggio += QLatin1Char(' ')
                         + (punto ? QCoreApplication::translate("CampiImposta",
                                                                "Se il punto voleva dire la virgola dei decimali, scrivi %1.")
                                  : QCoreApplication::translate("CampiImposta", "Se la virgola voleva dire il punto dei "
                                                                                "decimali, scrivi %1."))
                               .arg(decimale.trimmed());
        } catch (const EConvertError&) {
        }
    }
    return messaggio.toStdString();
}

} // namespace

double TSorgenteTesti::Numero(const TDescrizioneCampo& campo)
{
    const QString& testo = stato_.Testo(campo.Campo);
    // Nothing to quote: say so rather than call "" a wrong number.
    if (testo.trimmed().isEmpty())
        throw EImpostazioneNonValida(campo.Campo, QCoreApplication::translate("CampiImposta", "%1: il campo è vuoto.")
                                                      .arg(QString::fromStdString(NomeLeggibile(campo.Campo)))
                                                      .toStdString());
    try {
        return StrToFloat(testo);
    } catch (const EConvertError&) {
        if (auto migliaia = MessaggioMigliaia(campo.Campo, testo))
            throw EImpostazioneNonValida(campo.Campo, *migliaia);
        // Say which field, and how this locale writes a decimal number.
        const bool virgola = QLocale().decimalPoint() == QStringLiteral(",");
        throw EImpostazioneNonValida(
            campo.Campo,
            (virgola ? QCoreApplication::translate(
                           "CampiImposta", "%1: \"%2\" non è un numero valido; usa la virgola come separatore decimale.")
                     : QCoreApplication::translate(
                           "CampiImposta", "%1: \"%2\" non è un numero valido; usa il punto come separatore decimale."))
                .arg(QString::fromStdString(NomeLeggibile(campo.Campo)), testo)
                .toStdString());
    }
}

std::string TSorgenteTesti::Testo(const TDescrizioneCampo& campo)
{
    return stato_.Testo(campo.Campo).toStdString();
}

bool TSorgenteTesti::Casella(const TDescrizioneCampo&)
{
    return stato_.Molla;
}

TValoriControllati ControllaCampi(const TStatoCampi& stato, const TContestoControlli& limiti)
{
    // The first field a run would stop at is the one named, a text that is
    // no number as well as a value it cannot take.
    TSorgenteTesti testi(stato);
    return ControllaImpostazioni(testi, limiti);
}

} // namespace tarvelo
