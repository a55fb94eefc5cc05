#pragma once

#include "platform/canvas.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

namespace tarvelo {

// An image control: a persistent picture the size of the widget, drawn through
// its canvas and shown as it is. Until the first drawing it holds no picture
// (every pixel transparent), so the window's background shows through.
class TImageWidget : public QWidget, public TImage, private TCanvas {
    Q_OBJECT
public:
    explicit TImageWidget(QWidget* parent = nullptr);

    // Pixels.
    int Width() const override { return width(); }
    int Height() const override { return height(); }
    TCanvas& Canvas() override { return *this; }

    // The picture as drawn so far; null before the first drawing.
    const QImage& Immagine() const { return buffer_; }

    // clBtnFace becomes this widget's window colour; any other theme colour too.
    QColor Risolvi(TColor colour) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Rectangles and ellipses take the right and bottom bounds as exclusive.
    void SetPenColor(TColor colour) override;
    void SetBrushColor(TColor colour) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

    // The picture, grown to the widget's current size, keeping what was drawn.
    QImage& Superficie();

    TColor pen_ = ColoreRGB(0, 0, 0);
    TColor brush_ = ColoreRGB(255, 255, 255);
    QPoint penPos_;
    QImage buffer_;
};

} // namespace tarvelo
