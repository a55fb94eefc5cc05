#include "campi_imposta.h"

#include "app/form_imposta.h"
#include "core/lezione/controlli.h"
#include "core/lezione/testo_campo.h"
#include "platform/conversione.h"
#include "platform/errori.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <stdexcept>
#include <string>

namespace tarvelo {

namespace {

QString NomeControllo(const TDescrizioneCampo& campo)
{
    return QString::fromUtf8(campo.Nome.data(), static_cast<qsizetype>(campo.Nome.size()));
}

template <typename Controllo>
Controllo& Trova(const TFormImposta& form, const TDescrizioneCampo& campo)
{
    auto* c = form.findChild<Controllo*>(NomeControllo(campo));
    if (c == nullptr)
        throw std::logic_error("controllo mancante: " + std::string(campo.Nome));
    return *c;
}

} // namespace

double TCampiImposta::Numero(const TDescrizioneCampo& campo)
{
    const QString testo = Trova<const QLineEdit>(form_, campo).text();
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

std::string TCampiImposta::Testo(const TDescrizioneCampo& campo)
{
    return Trova<const QLineEdit>(form_, campo).text().toStdString();
}

bool TCampiImposta::Casella(const TDescrizioneCampo& campo)
{
    return Trova<const QCheckBox>(form_, campo).isChecked();
}

TStatoCampi StatoCampi(const TFormImposta& form)
{
    TStatoCampi stato;
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        if (d.Casella)
            continue;
        stato.Testi[static_cast<std::size_t>(d.Campo)] = Trova<const QLineEdit>(form, d).text();
    }
    stato.Molla = Trova<const QCheckBox>(form, Descrizione(TCampo::Molla)).isChecked();
    return stato;
}

TStatoCampi StatoIniziale()
{
    TStatoCampi stato;
    for (const TDescrizioneCampo& d : CampiImpostazione())
        stato.Testi[static_cast<std::size_t>(d.Campo)] =
            QString::fromUtf8(d.TestoIniziale.data(), static_cast<qsizetype>(d.TestoIniziale.size()));
    return stato;
}

TStatoCampi StatoDaValori(const TValoriImpostazioni& valori, const QLocale& locale)
{
    return {TestiCampi(valori, locale), valori.Molla()};
}

void ScriviCampi(TFormImposta& form, const TStatoCampi& stato)
{
    // The spring's fields copy themselves into the other column as they
    // change: body 2's copies are written last, with their own texts.
    for (const TDescrizioneCampo& d : CampiImpostazione())
        if (!d.Casella)
            Trova<QLineEdit>(form, d).setText(stato.Testi[static_cast<std::size_t>(d.Campo)]);
    // Both boxes follow the first one, and with them the spring fields' state.
    form.CheckMolla1->setChecked(stato.Molla);
    form.CheckMolla1Click(form.CheckMolla1);
}

TValoriImpostazioni LeggiCampi(const TFormImposta& form)
{
    // In the loading order, each value checked as it is read, as a run reads
    // them: the first field a run would stop at is the one named.
    TCampiImposta campi(form);
    TContestoControlli contesto;
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        if (!d.Caricato)
            continue;
        if (d.Casella) {
            contesto.Letti.SetMolla(campi.Casella(d));
            continue;
        }
        const double valore = campi.Numero(d);
        if (const auto atteso = ControllaValore(d.Campo, valore, contesto))
            throw EImpostazioneNonValida(d.Campo, MessaggioCampo(d.Campo, campi.Testo(d), *atteso));
        contesto.Letto(d.Campo, valore);
    }
    TValoriImpostazioni valori = contesto.Letti;
    valori[TCampo::ConstMolla2] = valori[TCampo::ConstMolla];
    valori[TCampo::LungMolla2] = valori[TCampo::LungMolla];
    return valori;
}

} // namespace tarvelo
