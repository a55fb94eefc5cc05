/*
 * Builds the caption lines of a saved graph from the loaded state: one line for each of the two
 * bodies, then one for their interaction. Each line starts with figures that are always given and
 * grows by optional clauses, so effects that are absent take no room.
 */
#include "didascalia_grafici.h"

#include "core/fisica/sistema.h"

#include <QCoreApplication>
#include <QLocale>

namespace tarvelo {

namespace {

// The text arrives as a variable, which the extraction tool cannot read, so each caller wraps its
// literal in QT_TRANSLATE_NOOP. The context there must match this one or the lookup falls back to
// the Italian.
QString Tradotto(const char* testo)
{
    return QCoreApplication::translate("DidascaliaGrafici", testo);
}

// The shortest text that gives the number back, as a field would show it.
QString Numero(double v, const QLocale& locale)
{
    // The options are changed on a copy, since the caller's locale is const and its other
    // settings, such as the decimal mark, must be kept.
    QLocale l = locale;
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QStringList DidascaliaImpostazioni(const TIstantanea& caricata, const QLocale& locale)
{
    const auto n = [&locale](double v) { return Numero(v, locale); };
    QStringList righe;
    for (int i = 0; i < 2; ++i) {
        const TIstantanea::TCorpo& c = caricata.Corpi[i];
        //: The settings of a body on a saved graph: "Oggetto 1: massa 50, velocità 150 px/s a 0°, coefficiente elastico 1"
        QString riga = Tradotto(QT_TRANSLATE_NOOP("DidascaliaGrafici",
                                                  "Oggetto %1: massa %2, velocità %3 px/s a %4°, coefficiente elastico %5"))
                           .arg(QString::number(i + 1), n(c.Massa), n(c.Velocita.intensita), n(c.Velocita.angolo),
                                n(c.CoeffElastico));
        // Tested against exactly 0, so even a tiny acceleration is stated.
        if (c.Accelerazione.intensita != 0)
            riga += Tradotto(QT_TRANSLATE_NOOP("DidascaliaGrafici", ", accelerazione %1 px/s² a %2°"))
                        .arg(n(c.Accelerazione.intensita), n(c.Accelerazione.angolo));
        if (c.CoeffAttritoViscoso != 0)
            riga += Tradotto(QT_TRANSLATE_NOOP("DidascaliaGrafici", ", attrito viscoso %1")).arg(n(c.CoeffAttritoViscoso));
        righe << riga;
    }
    // A collision's restitution is the mean of the two bodies' coefficients: 1 and 0.5 give 0.75.
    const double restituzione = (caricata.Corpi[0].CoeffElastico + caricata.Corpi[1].CoeffElastico) / 2;
    QString interazione =
        Tradotto(QT_TRANSLATE_NOOP("DidascaliaGrafici", "Urto: restituzione e = %1")).arg(n(restituzione));
    // AccVerso2 is the pull towards body 2, hence the one listed for Oggetto 1, and the other way
    // round. If either is non-zero both are shown.
    const TImpostazioniInterazione& in = caricata.Interazione;
    if (in.AccVerso2 != 0 || in.AccVerso1 != 0)
        interazione += Tradotto(QT_TRANSLATE_NOOP("DidascaliaGrafici",
                                                  "; accelerazione verso l'altro: Oggetto 1 %1 px/s², Oggetto 2 %2 px/s²"))
                           .arg(n(in.AccVerso2), n(in.AccVerso1));
    // The flag decides, not the numbers: an active spring is described even with constant 0.
    if (in.MollaAttiva)
        interazione += Tradotto(QT_TRANSLATE_NOOP("DidascaliaGrafici", "; molla: costante %1, lunghezza a riposo %2 px"))
                           .arg(n(in.ConstMolla), n(in.LungMolla));
    // Walls that lose nothing are the rule, and go unsaid.
    if (caricata.Corpi[0].CoeffElasticoPareti != 1)
        interazione += Tradotto(QT_TRANSLATE_NOOP("DidascaliaGrafici", "; pareti: coefficiente elastico %1"))
                           .arg(n(caricata.Corpi[0].CoeffElasticoPareti));
    righe << interazione;
    return righe;
}

} // namespace tarvelo
