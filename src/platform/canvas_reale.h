#pragma once

#include "colore.h"

#include <string_view>

namespace tarvelo {

// How a line is drawn: the guides tell velocity from acceleration by it.
enum class TTratto { Continuo, Tratteggiato, Punteggiato };

enum class TAllineamentoTesto { Sinistra, Centro, Destra };

// A drawing surface in real coordinates: device pixels from the top-left
// corner, x to the right and y downward, with no rounding on the way, so that
// a picture can be drawn antialiased at any size and pixel ratio. Opacity runs
// from 0 (nothing) to 1.
class TCanvasReale {
public:
    virtual ~TCanvasReale() = default;

    // A width of 0 draws no outline.
    virtual void Penna(TColor colore, double spessore, TTratto tratto = TTratto::Continuo, double opacita = 1.0) = 0;
    // An opacity of 0 leaves shapes hollow.
    virtual void Pennello(TColor colore, double opacita = 1.0) = 0;

    virtual void Rettangolo(double sinistra, double alto, double destra, double basso) = 0;
    virtual void Ellisse(double cx, double cy, double raggioX, double raggioY) = 0;
    virtual void Linea(double x1, double y1, double x2, double y2) = 0;
    // An arc of the circle around (cx, cy) from angle inizio through ampiezza
    // degrees, clockwise on screen like every angle of the system.
    virtual void Arco(double cx, double cy, double raggio, double inizio, double ampiezza) = 0;
    // Text in the pen's colour, its baseline at y, altezza device pixels high.
    virtual void Testo(double x, double y, std::string_view testo, double altezza, TAllineamentoTesto allineamento) = 0;
    // The width the text would take, in device pixels.
    virtual double LarghezzaTesto(std::string_view testo, double altezza) = 0;
};

} // namespace tarvelo
