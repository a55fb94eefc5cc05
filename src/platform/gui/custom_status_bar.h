#pragma once

#include "platform/component.h"
#include "status_panels.h"

#include <QWidget>

namespace tarvelo {

// A status bar at the bottom of its window, 19 pixels high, made of panels laid
// side by side from the left; the last one reaches the bar's right edge. It is
// also a component, so that it can own components of its own (timers).
class TCustomStatusBar : public QWidget, public TComponent {
    Q_OBJECT
public:
    static constexpr int Altezza = 19; // pixels

    explicit TCustomStatusBar(QWidget* parent = nullptr);
    ~TCustomStatusBar() override;

    TStatusPanels& Panels() { return panels_; }
    const TStatusPanels& Panels() const { return panels_; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void DisponiPannelli();

    TStatusPanels panels_;
};

} // namespace tarvelo
