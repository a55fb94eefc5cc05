/*
 * Keeps a label's requested width and its alignment. Setting the width does not resize the label:
 * it calls back, and the bar then sets the geometry.
 */
#include "status_panel.h"

namespace tarvelo {

TStatusPanel::TStatusPanel(QWidget* bar, std::function<void()> cambiato)
    : QLabel(bar), cambiato_(std::move(cambiato))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setTextFormat(Qt::PlainText);
    setIndent(2);
    SetAlignment(alignment_);
}

void TStatusPanel::SetWidth(int pixels)
{
    if (pixels == width_)
        return;
    // Stored before the callback runs, because the bar reads Width() while it lays the panels out.
    width_ = pixels;
    if (cambiato_)
        cambiato_();
}

void TStatusPanel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    Qt::Alignment orizzontale = Qt::AlignLeft;
    if (alignment == TAlignment::taCenter)
        orizzontale = Qt::AlignHCenter;
    else if (alignment == TAlignment::taRightJustify)
        orizzontale = Qt::AlignRight;
    setAlignment(orizzontale | Qt::AlignVCenter);
}

} // namespace tarvelo
