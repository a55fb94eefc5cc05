#include "image_widget.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

namespace tarvelo {

namespace {
// The box between two corners, whatever their order, right and bottom excluded.
QRect Riquadro(int left, int top, int right, int bottom)
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    return QRect(left, top, right - left, bottom - top);
}
} // namespace

TImageWidget::TImageWidget(QWidget* parent) : QWidget(parent)
{
}

QColor TImageWidget::Risolvi(TColor colour) const
{
    if (colour & 0x80000000u)
        return palette().color(QPalette::Window);
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

void TImageWidget::paintEvent(QPaintEvent* event)
{
    if (buffer_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(event->rect(), buffer_, event->rect());
}

QImage& TImageWidget::Superficie()
{
    // Drawing may come before the widget was ever shown or resized, so the
    // picture follows the widget's size here rather than in a resize event.
    const QSize size = this->size().expandedTo(buffer_.size());
    if (size != buffer_.size() || buffer_.isNull()) {
        QImage nuovo(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        nuovo.fill(Qt::transparent);
        if (!buffer_.isNull()) {
            QPainter painter(&nuovo);
            painter.drawImage(0, 0, buffer_);
        }
        buffer_ = std::move(nuovo);
    }
    return buffer_;
}

void TImageWidget::SetPenColor(TColor colour)
{
    pen_ = colour;
}

void TImageWidget::SetBrushColor(TColor colour)
{
    brush_ = colour;
}

void TImageWidget::FillRect(int left, int top, int right, int bottom)
{
    QPainter painter(&Superficie());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(Riquadro(left, top, right, bottom), Risolvi(brush_));
    update();
}

void TImageWidget::Ellipse(int left, int top, int right, int bottom)
{
    const QRect box = Riquadro(left, top, right, bottom);
    if (box.isEmpty())
        return;
    QPainter painter(&Superficie());
    painter.setPen(QPen(Risolvi(pen_), 0));
    painter.setBrush(Risolvi(brush_));
    // A one-pixel outline drawn on a w x h rectangle covers w + 1 pixels.
    painter.drawEllipse(box.adjusted(0, 0, -1, -1));
    update();
}

void TImageWidget::MoveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

void TImageWidget::LineTo(int x, int y)
{
    const QPoint fine(x, y);
    {
        QPainter painter(&Superficie());
        painter.setPen(QPen(Risolvi(pen_), 0));
        painter.drawLine(penPos_, fine);
    }
    update();
    penPos_ = fine;
}

} // namespace tarvelo
