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

TValoriImpostazioni ValoriControllati(const TStatoCampi& stato, const TContestoControlli& limiti)
{
    // In the loading order, each value checked as it is read, as a run reads
    // them: the first field a run would stop at is the one named.
    TSorgenteTesti testi(stato);
    TContestoControlli contesto;
    contesto.Larghezza = limiti.Larghezza;
    contesto.Altezza = limiti.Altezza;
    contesto.Dt = limiti.Dt;
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        if (!d.Caricato)
            continue;
        if (d.Casella) {
            contesto.Letti.SetMolla(testi.Casella(d));
            continue;
        }
        const double valore = testi.Numero(d);
        if (const auto atteso = ControllaValore(d.Campo, valore, contesto))
            throw EImpostazioneNonValida(d.Campo, MessaggioCampo(d.Campo, testi.Testo(d), *atteso));
        contesto.Letto(d.Campo, valore);
    }
    TValoriImpostazioni valori = contesto.Letti;
    valori[TCampo::ConstMolla2] = valori[TCampo::ConstMolla];
    valori[TCampo::LungMolla2] = valori[TCampo::LungMolla];
    return valori;
}

} // namespace tarvelo
