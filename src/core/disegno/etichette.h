#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tarvelo {

// A rectangle in device px, x to the right and y downward.
struct TRiquadro {
    double Sinistra = 0;
    double Alto = 0;
    double Destra = 0;
    double Basso = 0;

    double Larghezza() const { return Destra - Sinistra; }
    double Altezza() const { return Basso - Alto; }
    // Sharing an edge is no overlap.
    bool Interseca(const TRiquadro& altro) const;
    bool Contiene(const TRiquadro& altro) const;
};

// A disc a label must not cover, device px.
struct TCerchio {
    double X = 0;
    double Y = 0;
    double Raggio = 0;
};

bool Interseca(const TRiquadro& r, const TCerchio& c);

// A line a label must not cross (an arrow's shaft), device px.
struct TSegmento {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
};

bool Interseca(const TRiquadro& r, const TSegmento& s);

// The width a text takes at altezza device px, for placing it: a generous
// estimate from its count of characters, the same whatever canvas draws it,
// so that where a label goes never depends on the fonts of the machine.
double LarghezzaStimata(std::string_view testo, double altezza);

// The places a box larghezza × altezza may take beside an arrow from
// (x1, y1) to (x2, y2), device px, best first: beyond the tip, beside the tip
// on either side, beside the middle, beside the tail, then all round the tip
// and the tail. Each lies scarto away from its point, and none closer than
// that to the arrow. An arrow without length gets the places around its tail.
std::vector<TRiquadro> CandidatiFreccia(double x1, double y1, double x2, double y2, double larghezza,
                                        double altezza, double scarto);

// Rows of places on either side of the arrow, as a stack: row k lies k box
// depths further out than the first (scarto from the arrow), each row with
// places beside the middle, the tail's and the tip's ends and beyond them;
// the nearest rows first, up to righe of them. Where many arrows share one
// line, each value finds a row of its own above or below it.
std::vector<TRiquadro> CandidatiInRighe(double x1, double y1, double x2, double y2, double larghezza,
                                        double altezza, double scarto, int righe);

// Greedy placement: each label, in the order given, takes the first of its
// candidates that, slid inside dentro where it crosses its edge, covers no
// disc, crosses no line, covers none of occupati and no label placed before
// it. A label none of whose candidates is free is left
// out (no value): better missing than written over another.
std::vector<std::optional<TRiquadro>> PiazzaEtichette(const std::vector<std::vector<TRiquadro>>& candidati,
                                                      const TRiquadro& dentro, const std::vector<TCerchio>& dischi,
                                                      const std::vector<TSegmento>& linee,
                                                      std::vector<TRiquadro> occupati);

} // namespace tarvelo
