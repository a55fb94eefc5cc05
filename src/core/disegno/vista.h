#pragma once

#include "core/fisica/progetto.h"

namespace tarvelo {

// The world seen in a view of any size: the system's box (centred on the
// world origin) scaled to fit the view whole, keeping its proportions,
// and centred in it. Everything is in device pixels, so a picture drawn with
// it is sharp at any pixel ratio.
class TVista {
public:
    static constexpr double LarghezzaScatola = tarvelo::LarghezzaScatola; // world px
    static constexpr double AltezzaScatola = tarvelo::AltezzaScatola;

    // larghezza and altezza: the view in logical pixels; rapportoPixel: device
    // pixels per logical pixel. A view without area has scale 0.
    TVista(double larghezza, double altezza, double rapportoPixel);
    // The same with a strip riservaDestra logical px wide kept free on the
    // right: the box fits and centres in the rest.
    TVista(double larghezza, double altezza, double rapportoPixel, double riservaDestra);

    double Scala() const { return scala_; } // device px per world px
    double X(double xMondo) const { return centroX_ + xMondo * scala_; }
    double Y(double yMondo) const { return centroY_ + yMondo * scala_; }
    double Lunghezza(double lunghezzaMondo) const { return lunghezzaMondo * scala_; }

    // The view's own size and the box's edges, in device pixels.
    double LarghezzaDispositivo() const { return larghezza_; }
    double AltezzaDispositivo() const { return altezza_; }
    double ScatolaSinistra() const { return X(-LarghezzaScatola / 2); }
    double ScatolaAlto() const { return Y(-AltezzaScatola / 2); }
    double ScatolaDestra() const { return X(LarghezzaScatola / 2); }
    double ScatolaBasso() const { return Y(AltezzaScatola / 2); }

private:
    double larghezza_;
    double altezza_;
    double scala_;
    double centroX_;
    double centroY_;
};

} // namespace tarvelo
