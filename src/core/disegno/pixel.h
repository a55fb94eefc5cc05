#pragma once

#include "core/fisica/numeri.h"

#include <optional>

namespace tarvelo {

class TCanvas;

// The pixel of a real canvas coordinate (pixels from the image's top-left
// corner), truncated toward zero once: -0.5 gives 0, not -1. A value that is not
// finite, or whose truncation does not fit a 32-bit signed int, has no pixel.
std::optional<int> Pixel(Esteso coordinata);

// Half an image side in pixels, as a real: 501 gives 250.5. A world point x
// lies at the canvas coordinate x + Meta(width).
inline Esteso Meta(int lato)
{
    return Esteso(lato) / 2.0L;
}

// Moves and lines in real canvas coordinates, each truncated once on its way to
// the canvas. A point without a pixel never reaches the canvas:
// - MoveTo to such a point sends nothing and leaves the pen lost;
// - LineTo to such a point draws nothing and leaves the pen lost;
// - LineTo from a lost pen to a point with a pixel draws nothing and sends a
//   MoveTo there instead, so the pen is where the line would have left it.
// So after every step the canvas pen is at the step's point whenever that point
// has a pixel, and no line is ever drawn from or to a point that has none.
class TPenna {
public:
    explicit TPenna(TCanvas& canvas) : canvas_(canvas) {}

    void MoveTo(Esteso x, Esteso y);
    void LineTo(Esteso x, Esteso y);

private:
    TCanvas& canvas_;
    bool persa_ = false;
};

// An ellipse in the box of real canvas bounds, each truncated once. The ellipse
// is skipped when any bound has no pixel. Returns whether it was drawn.
bool DisegnaEllisse(TCanvas& canvas, Esteso left, Esteso top, Esteso right, Esteso bottom);

} // namespace tarvelo
