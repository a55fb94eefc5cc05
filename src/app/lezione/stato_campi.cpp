#include "stato_campi.h"

#include "core/lezione/controlli.h"
#include "core/lezione/testo_campo.h"
#include "platform/conversione.h"

#include <QCoreApplication>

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
