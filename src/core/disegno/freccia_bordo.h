#pragma once

namespace tarvelo {

// An arrow as the picture can hold it, in world px: the part of its shaft
// inside the box, and whether its tip lay beyond, so that the drawing marks
// where it leaves instead of cutting it short without a word.
struct TFrecciaNellaScatola {
    bool Visibile = false; // false: nothing of it lies inside, or it has no place
    double X1 = 0;         // the tail, moved onto the edge if it lay beyond
    double Y1 = 0;
    double X2 = 0;         // the tip, or where the shaft crosses the edge
    double Y2 = 0;
    bool Continua = false; // the tip lay beyond the edge: X2, Y2 are on it
};

// How far inside the box's edge a cut arrow ends, world px: clear of the
// edge's own line, so that its mark shows.
inline constexpr double MargineBordoFreccia = 4.0;

// The arrow from (x1, y1) to (x2, y2), world px, cut to the box (the view's
// 500 × 400, less MargineBordoFreccia on every side).
TFrecciaNellaScatola FrecciaNellaScatola(double x1, double y1, double x2, double y2);

} // namespace tarvelo
