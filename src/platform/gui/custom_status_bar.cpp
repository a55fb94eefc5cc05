/*
 * Lays the status panels side by side and stretches the last one to the bar's right edge. The
 * layout runs again at each resize and whenever the panel list or a panel's width reports a
 * change.
 */
#include "custom_status_bar.h"

#include <QResizeEvent>

namespace tarvelo {

TCustomStatusBar::TCustomStatusBar(QWidget* parent)
    : QWidget(parent), panels_(this, [this] { DisponiPannelli(); })
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    resize(width(), Altezza);
}

TCustomStatusBar::~TCustomStatusBar()
{
    // Owned components (a clock timer) write into the panels: they go first.
    DestroyComponents();
}

QSize TCustomStatusBar::sizeHint() const
{
    return QSize(QWidget::sizeHint().width(), Altezza);
}

void TCustomStatusBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    DisponiPannelli();
}

void TCustomStatusBar::DisponiPannelli()
{
    int x = 0;
    const int n = panels_.Count();
    for (int i = 0; i < n; ++i) {
        TStatusPanel* panel = panels_[i];
        // The last panel takes what is left, but never less than its own width: in a 200-pixel
        // bar, panels of 50 and 60 get 50 and 150.
        const int w = (i == n - 1) ? std::max(panel->Width(), width() - x) : panel->Width();
        panel->setGeometry(x, 0, std::max(w, 0), height());
        x += panel->Width();
    }
}

} // namespace tarvelo
