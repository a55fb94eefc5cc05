#pragma once

#include "platform/gui/custom_status_bar.h"

#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>
#include <utility>

namespace tarvelo {

class TTimer;
struct TOsservazione;

// A status bar whose first panel shows the local time of day, refreshed once a
// second by a timer of its own.
class TCstmStatBarDgClock : public TCustomStatusBar {
    Q_OBJECT
public:
    // Two centred panels: the clock, 70 pixels wide, and an empty one 50 wide.
    explicit TCstmStatBarDgClock(QWidget* parent = nullptr);

    // The clock timer "ClockTimer": owned by the bar, 1000 ms, enabled.
    TTimer* Timer() const { return clockTimer_; }

    // time as the locale's long time format writes it, without the time zone.
    static QString TestoOra(const QTime& time, const QLocale& locale);

protected:
    // The elapsed time and the energy are written again in the new language.
    void changeEvent(QEvent* event) override;

private:
    friend void ImpostaTrePannelli(TCstmStatBarDgClock& bar, int larghezzaClient);
    friend void MostraTempoEEnergia(TCstmStatBarDgClock& bar, const TOsservazione& osservazione);
    // The texts of the elapsed time and the energy panels, from what they show.
    void ScriviTempoEEnergia();
    // Their tooltips and accessible descriptions, with the figures' units.
    void DescriviTempoEEnergia();
    void ClockTimerTimer(TComponent* sender);

    TTimer* clockTimer_ = nullptr;
    // Whether ImpostaTrePannelli made the panels, and the figures of the last
    // display tick shown, if any.
    bool trePannelli_ = false;
    std::optional<std::pair<double, double>> tempoEEnergia_;
};

// The bar of every window: the clock 50 pixels wide, then the elapsed time and
// the kinetic energy sharing the rest of larghezzaClient (pixels) equally.
void ImpostaTrePannelli(TCstmStatBarDgClock& bar, int larghezzaClient);

// The elapsed time and the kinetic energy of a display tick, in the panels
// ImpostaTrePannelli made.
void MostraTempoEEnergia(TCstmStatBarDgClock& bar, const TOsservazione& osservazione);

// While a run is being recorded, a fourth panel at the bar's right end says
// so: the elapsed time and the energy each give it half of its width. The
// text and its plain-text description (tooltip and assistive technology) are
// replaced on every call; taking the panel away gives the room back.
inline constexpr int LarghezzaPannelloRegistrazione = 120; // pixels
void MostraPannelloRegistrazione(TCstmStatBarDgClock& bar, const QString& testo, const QString& descrizione);
void TogliPannelloRegistrazione(TCstmStatBarDgClock& bar);

} // namespace tarvelo
