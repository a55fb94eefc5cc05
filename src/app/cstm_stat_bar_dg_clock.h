#pragma once

#include "platform/gui/custom_status_bar.h"

#include <QLocale>
#include <QString>
#include <QTime>

namespace tarvelo {

class TTimer;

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

private:
    void ClockTimerTimer(TComponent* sender);

    TTimer* clockTimer_ = nullptr;
};

// The bar of every window: the clock 50 pixels wide, then the elapsed time and
// the kinetic energy sharing the rest of larghezzaClient (pixels) equally.
void ImpostaTrePannelli(TCstmStatBarDgClock& bar, int larghezzaClient);

} // namespace tarvelo
