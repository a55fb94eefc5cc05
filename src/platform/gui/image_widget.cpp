/*
 * Paints a widget in one solid colour, or nothing until a colour is set; the screen and the
 * returned image resolve that colour through the same function.
 */
#include "image_widget.h"

#include <QPainter>
#include <QPaintEvent>

namespace tarvelo {

TImageWidget::TImageWidget(QWidget* parent) : QWidget(parent)
{
}

void TImageWidget::SetColore(TColor colore)
{
    colore_ = colore;
    update();
}

QImage TImageWidget::Immagine() const
{
    if (!colore_ || size().isEmpty())
        return {};
    QImage immagine(size(), QImage::Format_RGB32);
    immagine.fill(Risolvi(*colore_));
    return immagine;
}

QColor TImageWidget::Risolvi(TColor colore) const
{
    // The top bit marks a theme colour. Otherwise red sits in the low byte: 0x0000FF gives pure
    // red, 0xFF0000 pure blue.
    if (colore & 0x80000000u)
        return palette().color(QPalette::Window);
    return QColor(int(colore & 0xFF), int((colore >> 8) & 0xFF), int((colore >> 16) & 0xFF));
}

void TImageWidget::paintEvent(QPaintEvent* event)
{
    if (!colore_)
        return;
    QPainter painter(this);
    painter.fillRect(event->rect(), Risolvi(*colore_));
}

} // namespace tarvelo
