/*
 * Clips an arrow, in world px measured from the box's centre, to the box less its margin, and
 * reports whether the tip was cut off.
 */
#include "freccia_bordo.h"

#include "vista.h"

#include <cmath>

namespace tarvelo {

TFrecciaNellaScatola FrecciaNellaScatola(double x1, double y1, double x2, double y2)
{
    TFrecciaNellaScatola f;
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)))
        return f;
    const double mx = TVista::LarghezzaScatola / 2 - MargineBordoFreccia;
    const double my = TVista::AltezzaScatola / 2 - MargineBordoFreccia;
    const auto dentro = [mx, my](double x, double y) { return std::abs(x) <= mx && std::abs(y) <= my; };
    if (dentro(x1, y1) && dentro(x2, y2)) {
        f = {true, x1, y1, x2, y2, false};
        return f;
    }
    // Liang–Barsky: the part of the segment, t from 0 to 1, on the inner side
    // of all four edges.
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0;
    double t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    // Signed distances from the tail to each edge, negative when the tail lies beyond it. From (0,
    // 0) to (492, 0), with mx = 246, the right edge gives r = 246 / 492 = 0.5, so X2 = 246 and
    // Continua is true.
    const double q[4] = {x1 + mx, mx - x1, y1 + my, my - y1};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge, so there is no crossing to divide for.
        if (p[i] == 0) {
            if (q[i] < 0)
                return f;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            if (r > t1)
                return f;
            if (r > t0)
                t0 = r;
        } else {
            if (r < t0)
                return f;
            if (r < t1)
                t1 = r;
        }
    }
    f.Visibile = true;
    f.X1 = x1 + t0 * dx;
    f.Y1 = y1 + t0 * dy;
    // An uncut tip keeps its exact coordinates, free of rounding.
    f.X2 = t1 < 1 ? x1 + t1 * dx : x2;
    f.Y2 = t1 < 1 ? y1 + t1 * dy : y2;
    f.Continua = t1 < 1;
    return f;
}

} // namespace tarvelo
