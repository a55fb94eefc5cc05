/*
 * Truncates real coordinates to the canvas's integer pixels and keeps points that fit no int from
 * reaching it.
 */
#include "pixel.h"

#include "platform/canvas.h"

#include <limits>

namespace tarvelo {

std::optional<int> Pixel(Esteso coordinata)
{
    // Both bounds are exact in extended precision; NaN fails both comparisons.
    constexpr Esteso minimo = Esteso(std::numeric_limits<int>::min()) - 1.0L;
    // One beyond int's own limit because the cast truncates toward zero: 2147483647.9 still gives
    // 2147483647.
    constexpr Esteso massimo = Esteso(std::numeric_limits<int>::max()) + 1.0L;
    if (!(coordinata > minimo && coordinata < massimo))
        return std::nullopt;
    return static_cast<int>(coordinata);
}

void TPenna::MoveTo(Esteso x, Esteso y)
{
    const auto px = Pixel(x);
    const auto py = Pixel(y);
    persa_ = !(px && py);
    if (!persa_)
        canvas_.MoveTo(*px, *py);
}

void TPenna::LineTo(Esteso x, Esteso y)
{
    const auto px = Pixel(x);
    const auto py = Pixel(y);
    if (!(px && py)) {
        persa_ = true;
        return;
    }
    // After a lost point the canvas still holds an older position, so this end only moves there
    // instead of drawing from the wrong place.
    if (persa_)
        canvas_.MoveTo(*px, *py);
    else
        canvas_.LineTo(*px, *py);
    persa_ = false;
}

bool DisegnaEllisse(TCanvas& canvas, Esteso left, Esteso top, Esteso right, Esteso bottom)
{
    const auto l = Pixel(left);
    const auto t = Pixel(top);
    const auto r = Pixel(right);
    const auto b = Pixel(bottom);
    // One unrepresentable side drops the whole ellipse.
    if (!(l && t && r && b))
        return false;
    canvas.Ellipse(*l, *t, *r, *b);
    return true;
}

} // namespace tarvelo
