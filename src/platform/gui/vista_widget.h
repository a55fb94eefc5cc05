#pragma once

#include "platform/canvas_reale.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tarvelo {

// A drawing area that paints its picture afresh at every repaint, through a
// real-coordinate canvas in device pixels: sharp and antialiased at any size
// and pixel ratio. While animated it repaints at the screen's rate. A
// translucent colour is painted as it looks over the window's background (see
// TCanvasPainter::TOpacita::SulloSfondo): the pictures it shows fade toward
// their background and lay nothing translucent over their own lines.
class TVistaWidget : public QWidget {
    Q_OBJECT
public:
    // The picture: the canvas, the view's size in logical pixels, and the
    // device pixels per logical pixel.
    using TDisegno = std::function<void(TCanvasReale& canvas, double larghezza, double altezza, double rapporto)>;

    explicit TVistaWidget(QWidget* parent = nullptr);

    // No drawing (the default) shows the window's background only. The
    // picture is fondo, which is kept and drawn again only when the size, the
    // pixel ratio or chiaveFondo() changes, with primoPiano over it at every
    // repaint.
    void SetDisegno(TDisegno fondo, TDisegno primoPiano, std::function<quint64()> chiaveFondo);
    bool HaDisegno() const { return static_cast<bool>(primoPiano_); }

    // The picture as a repaint would make it now, at the widget's size and
    // pixel ratio; null while there is no drawing.
    QImage Immagine() const;
    // The same at any size (logical pixels) and pixel ratio.
    QImage Immagine(QSize dimensione, double rapporto) const;
    // Paints the picture into destinazione, whose size is in device pixels,
    // as a repaint paints the screen.
    void DisegnaSu(QImage& destinazione, double rapporto) const;

    // Drops the kept background: the next repaint draws it again.
    void DimenticaFondo();

    // Repaints at once and then at the screen's rate for as long as continua()
    // holds and the widget is visible; each frame asks again. A frame repaints
    // only where the moving part was and now is, unless the background changed.
    void Anima(std::function<bool()> continua);
    bool Animata() const { return fotogrammi_.isActive(); }
    // Milliseconds between frames: the screen's refresh rate, at least 50 Hz.
    int PeriodoFotogramma() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Fotogramma();
    // The box the moving part covers now, in logical pixels.
    QRect IngombroPrimoPiano() const;
    // The background at this size and ratio, drawn again only when needed.
    const QImage& Fondo(QSize dispositivo, double rapporto, double larghezza, double altezza) const;

    TDisegno fondo_;
    TDisegno primoPiano_;
    std::function<quint64()> chiaveFondo_;
    mutable QImage fondoCache_;
    mutable bool fondoValido_ = false;
    mutable double rapportoCache_ = 0;
    mutable quint64 chiaveCache_ = 0;
    QRect ingombroPrecedente_;
    std::function<bool()> continua_;
    QTimer fotogrammi_;
};

} // namespace tarvelo
