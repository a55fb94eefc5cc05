/*
 * Runs a status bar with a ticking clock in panel 0 and, after ImpostaTrePannelli, the elapsed
 * time and kinetic energy in panels 1 and 2. The last figures stay in tempoEEnergia_, so a
 * language change can rebuild the texts without a new observation. Panels are found by position,
 * so adding or deleting one changes what the indexes used here refer to. The recording panel is
 * added only to a bar of three panels and sits at index 3.
 */
#include "cstm_stat_bar_dg_clock.h"

#include "core/fisica/osservazione.h"
#include "core/fisica/testo_fisso.h"
#include "platform/timer.h"

#include <QEvent>
#include <QTextDocument>

#include <cmath>

namespace tarvelo {

TCstmStatBarDgClock::TCstmStatBarDgClock(QWidget* parent) : TCustomStatusBar(parent)
{
    // The bar owns its timer as a component: the timer goes with the bar.
    clockTimer_ = new TTimer(this);
    clockTimer_->SetName("ClockTimer");
    clockTimer_->SetOnTimer(TNotifyEvent(this, &TCstmStatBarDgClock::ClockTimerTimer));
    clockTimer_->SetEnabled(true);
    clockTimer_->SetSubComponent(true);

    TStatusPanel* orologio = Panels().Add();
    orologio->SetAlignment(TAlignment::taCenter);
    orologio->SetWidth(70);
    Panels().Add()->SetAlignment(TAlignment::taCenter);
}

QString TCstmStatBarDgClock::TestoOra(const QTime& time, const QLocale& locale)
{
    // The long format may carry the time zone ("t" ... "tttt"); the clock shows
    // hours, minutes and seconds only. Quoted literal text is kept as it is.
    const QString formato = locale.timeFormat(QLocale::LongFormat);
    // Quotes are copied along with the literals they enclose, so toString still reads those as
    // text. "HH:mm:ss tttt" loses its four t's and the trim takes the space left behind, giving
    // "HH:mm:ss". A doubled quote flips the flag twice and so changes nothing.
    QString senzaZona;
    bool traVirgolette = false;
    for (const QChar c : formato) {
        if (c == u'\'')
            traVirgolette = !traVirgolette;
        if (!traVirgolette && c == u't')
            continue;
        senzaZona += c;
    }
    return locale.toString(time, senzaZona.trimmed());
}

void TCstmStatBarDgClock::ClockTimerTimer(TComponent*)
{
    // The clock follows the system's locale, not the default QLocale that a program can set.
    Panels()[0]->SetText(TestoOra(QTime::currentTime(), QLocale::system()));
}

void ImpostaTrePannelli(TCstmStatBarDgClock& bar, int larghezzaClient)
{
    TStatusPanels& panels = bar.Panels();
    panels[0]->SetWidth(50);
    // Drops the constructor's empty panel, so that the two added next land at indexes 1 and 2.
    // This relies on the bar still having just the constructor's two panels.
    panels.Delete(1);

    TStatusPanel* tempo = panels.Add();
    // With a client width of 601 the rest is 551, and each half is cut from 275.5 to 275 whole
    // pixels.
    tempo->SetWidth(static_cast<int>(std::trunc((larghezzaClient - panels[0]->Width()) / 2.0)));
    tempo->SetAlignment(TAlignment::taCenter);

    TStatusPanel* energia = panels.Add();
    energia->SetWidth(static_cast<int>(std::trunc((larghezzaClient - panels[0]->Width()) / 2.0)));
    energia->SetAlignment(TAlignment::taCenter);

    bar.trePannelli_ = true;
    // Figures from before are forgotten, so the new panels start with their zero texts.
    bar.tempoEEnergia_.reset();
    bar.ScriviTempoEEnergia();
    bar.DescriviTempoEEnergia();
}

void MostraTempoEEnergia(TCstmStatBarDgClock& bar, const TOsservazione& o)
{
    // The figures are kept even when the panels are not there yet; the write below then does
    // nothing.
    bar.tempoEEnergia_.emplace(o.Tempo, o.EnergiaCinetica);
    bar.ScriviTempoEEnergia();
}

void TCstmStatBarDgClock::ScriviTempoEEnergia()
{
    // The test is for fewer than three, not for exactly three: during a recording the bar has four
    // panels and these two must still be updated.
    if (!trePannelli_ || Panels().Count() < 3)
        return;
    TStatusPanel* tempo = Panels()[1];
    TStatusPanel* energia = Panels()[2];
    // The figures keep their fixed-point form in every language.
    if (tempoEEnergia_) {
        tempo->SetText(tr("Tempo trascorso (sec): ") + QString::fromStdString(TestoFisso(tempoEEnergia_->first, 7, 2)));
        energia->SetText(tr("Ek Sistema: ") + QString::fromStdString(TestoFisso(tempoEEnergia_->second, 10, 2)));
    } else {
        tempo->SetText(tr("Tempo trascorso (sec): 0"));
        energia->SetText(tr("Ek : 0"));
    }
}

// Kept apart from the texts because it does not depend on the figures: it is needed when the
// panels are made and when the language changes, not at each tick.
void TCstmStatBarDgClock::DescriviTempoEEnergia()
{
    if (!trePannelli_ || Panels().Count() < 3)
        return;
    TStatusPanel* tempo = Panels()[1];
    TStatusPanel* energia = Panels()[2];
    // The figures' units, which the texts themselves leave out.
    const QString unitaTempo = tr("Tempo simulato trascorso, in s");
    tempo->setToolTip(unitaTempo);
    tempo->setAccessibleDescription(unitaTempo);
    const QString unitaEnergia = tr("Energia cinetica totale dei due oggetti, in unità di massa · px²/s²");
    energia->setToolTip(unitaEnergia);
    energia->setAccessibleDescription(unitaEnergia);
}

void TCstmStatBarDgClock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ScriviTempoEEnergia();
        DescriviTempoEEnergia();
    }
    TCustomStatusBar::changeEvent(event);
}

void MostraPannelloRegistrazione(TCstmStatBarDgClock& bar, const QString& testo, const QString& descrizione)
{
    TStatusPanels& panels = bar.Panels();
    // Only the first call finds three panels and makes the fourth; later calls find four and just
    // replace its texts. A bar without the time and energy panels is left as it is.
    if (panels.Count() == 3) {
        // The second panel gives what the first half leaves over, so the total stays exact even
        // for an odd width. With 120, panels of 275 and 275 become 215 and 215.
        constexpr int Meta = LarghezzaPannelloRegistrazione / 2;
        panels[1]->SetWidth(panels[1]->Width() - Meta);
        panels[2]->SetWidth(panels[2]->Width() - (LarghezzaPannelloRegistrazione - Meta));
        TStatusPanel* registrazione = panels.Add();
        registrazione->SetWidth(LarghezzaPannelloRegistrazione);
        registrazione->SetAlignment(TAlignment::taCenter);
    }
    if (panels.Count() != 4)
        return;
    TStatusPanel* registrazione = panels[3];
    registrazione->SetText(testo);
    // A tooltip may take its text for rich text, so the description is converted to keep
    // characters such as < literal. The accessible description takes the plain text.
    registrazione->setToolTip(Qt::convertFromPlainText(descrizione));
    registrazione->setAccessibleDescription(descrizione);
}

void TogliPannelloRegistrazione(TCstmStatBarDgClock& bar)
{
    TStatusPanels& panels = bar.Panels();
    if (panels.Count() != 4)
        return;
    panels.Delete(3);
    constexpr int Meta = LarghezzaPannelloRegistrazione / 2;
    // The same two shares go back to the same panels, so adding and removing the panel leaves the
    // widths unchanged.
    panels[1]->SetWidth(panels[1]->Width() + Meta);
    panels[2]->SetWidth(panels[2]->Width() + (LarghezzaPannelloRegistrazione - Meta));
}

} // namespace tarvelo
