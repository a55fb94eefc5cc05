#pragma once

#include <QImage>
#include <QRgb>

#include <cstddef>
#include <vector>

class QPainter;

namespace tarvelo {

// Filled, antialiased discs drawn once into small images and then copied: the
// painter spends far more working out a curved edge than copying its pixels,
// and a view that paints the same bodies at every frame asks for the same few
// discs again and again. The centre is placed to a quarter of a device pixel.
class TDischi {
public:
    // Paints a disc (an ellipse with radii raggioX, raggioY) of an opaque
    // colour centred on (cx, cy) in device pixels, as painter.drawEllipse
    // would with that brush and no pen, antialiased. False, with nothing
    // painted, when the painter's transform is more than a move or the disc
    // is too large to keep: the caller then draws it itself.
    bool Disegna(QPainter& painter, double cx, double cy, double raggioX, double raggioY, QRgb colore);

    std::size_t Immagini() const { return dischi_.size(); }

private:
    struct TDisco {
        int raggioX; // in 1/64 of a device pixel
        int raggioY;
        QRgb colore;
        int quartoX; // the centre's place within its pixel, in quarters
        int quartoY;
        int margine; // the centre, less the quarters, from the image's corner
        QImage immagine;
    };
    const TDisco& Disco(int raggioX, int raggioY, QRgb colore, int quartoX, int quartoY);

    std::vector<TDisco> dischi_;
    std::size_t byte_ = 0;
};

} // namespace tarvelo
