// Placing the arrows' values: the candidates around an arrow and the greedy
// choice among them.
#include "core/disegno/etichette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace tarvelo;

namespace {

// Zero when the point lies inside the rectangle or on its edge. Since y grows downwards on the
// canvas, Alto is the smaller ordinate and Basso the larger.
double DistanzaPuntoRiquadro(double x, double y, const TRiquadro& r)
{
    // Of the two differences at most one is positive, so the maximum with 0.0 is the overshoot
    // past the nearer side: x = 250 against a box from 255 to 345 gives 5, x = 300 gives 0.
    const double dx = std::max({r.Sinistra - x, 0.0, x - r.Destra});
    const double dy = std::max({r.Alto - y, 0.0, y - r.Basso});
    return std::hypot(dx, dy);
}

// Smallest distance between a segment and a rectangle, sampled finely
// enough for the tolerance below.
double DistanzaSegmentoRiquadro(double x1, double y1, double x2, double y2, const TRiquadro& r)
{
    // The start is measured here and i = 2000 gives t = 1, so both ends are among the samples. An
    // arrow of 150 px is sampled every 0.075 px; one of no length measures the same point
    // throughout.
    double minimo = DistanzaPuntoRiquadro(x1, y1, r);
    for (int i = 1; i <= 2000; ++i) {
        const double t = i / 2000.0;
        minimo = std::min(minimo, DistanzaPuntoRiquadro(x1 + t * (x2 - x1), y1 + t * (y2 - y1), r));
    }
    return minimo;
}

TEST(Etichette, EveryCandidateKeepsClearOfItsOwnArrowAndTheFirstLiesBeyondTheTip)
{
    // Canvas coordinates, tail then tip, so "down" has the larger y2. The last two cases have
    // little or no direction for the placement to follow.
    const struct {
        const char* nome;
        double x1, y1, x2, y2;
    } casi[] = {
        {"right", 100, 100, 250, 100},
        {"down", 100, 100, 100, 180},
        {"up_left", 300, 300, 240, 200},
        {"short", 50, 50, 52, 51},
        {"no_length", 80, 90, 80, 90},
    };
    const double largo = 90;
    const double alto = 18;
    const double scarto = 5;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto candidati = CandidatiFreccia(c.x1, c.y1, c.x2, c.y2, largo, alto, scarto);
        // Fatal, because candidati[0] is read further down and an empty list would make that read
        // invalid.
        ASSERT_GE(candidati.size(), 8u);
        for (const TRiquadro& r : candidati) {
            EXPECT_NEAR(r.Larghezza(), largo, 1e-9);
            EXPECT_NEAR(r.Altezza(), alto, 1e-9);
            EXPECT_GE(DistanzaSegmentoRiquadro(c.x1, c.y1, c.x2, c.y2, r), scarto - 0.01);
        }
        // The first sits just off the tip, ahead of it.
        EXPECT_GE(DistanzaPuntoRiquadro(c.x2, c.y2, candidati[0]), scarto - 1e-9);
        // With these sizes the first label's nearest point is at most 5 + 18 = 23 px from the tip.
        EXPECT_LE(DistanzaPuntoRiquadro(c.x2, c.y2, candidati[0]), scarto + alto);
        // An arrow of no length has nothing ahead of it: the product below would be 0 and could
        // not be positive.
        if (c.x2 != c.x1 || c.y2 != c.y1) {
            // The vector from tip to label centre, multiplied by the arrow's own vector, is
            // positive when the label lies ahead. For "right" the arrow is (150, 0), so this asks
            // that cx be positive.
            const double cx = (candidati[0].Sinistra + candidati[0].Destra) / 2 - c.x2;
            const double cy = (candidati[0].Alto + candidati[0].Basso) / 2 - c.y2;
            EXPECT_GT(cx * (c.x2 - c.x1) + cy * (c.y2 - c.y1), 0);
        }
    }
}

// The rows beside an arrow on a shared line: the first scarto from the line
// on both sides, each further row one box deeper, so that labels taken from
// successive rows at one place lie stacked, touching but never overlapping.
TEST(Etichette, RowsStackOnEitherSideOfTheArrowClearOfItsLine)
{
    const struct {
        const char* nome;
        double x1, y1, x2, y2;
    } frecce[] = {
        {"horizontal", 100, 200, 300, 200},
        {"vertical", 200, 100, 200, 320},
        {"diagonal", 100, 100, 260, 220},
        {"no-length", 150, 150, 150, 150},
    };
    const double larghezza = 80;
    const double altezza = 20;
    const double scarto = 5;
    for (const auto& f : frecce) {
        SCOPED_TRACE(f.nome);
        const auto c = CandidatiInRighe(f.x1, f.y1, f.x2, f.y2, larghezza, altezza, scarto, 3);
        // Three rows of 14 places, row after row, so c[i + 14] is the place of c[i] one row
        // further out.
        ASSERT_EQ(c.size(), 3u * 14u);
        int sopra = 0;
        int sotto = 0;
        for (const TRiquadro& r : c) {
            EXPECT_NEAR(r.Larghezza(), larghezza, 1e-9);
            EXPECT_NEAR(r.Altezza(), altezza, 1e-9);
            // Clear of the whole line the arrow lies on, not only its shaft.
            const double lx = f.x2 - f.x1;
            const double ly = f.y2 - f.y1;
            const double l = std::hypot(lx, ly);
            // Without a length there is no direction to divide out, so the line is taken as
            // horizontal through the point.
            const double ux = l > 0 ? lx / l : 1;
            const double uy = l > 0 ? ly / l : 0;
            EXPECT_GE(DistanzaSegmentoRiquadro(f.x1 - 1000 * ux, f.y1 - 1000 * uy, f.x2 + 1000 * ux,
                                               f.y2 + 1000 * uy, r),
                      scarto - 0.01);
            // The cross product of the direction and the label's offset tells the side. For the
            // horizontal arrow it is the centre's y minus 200, positive below; for the vertical
            // one, positive means left.
            const double lato = ux * ((r.Alto + r.Basso) / 2 - f.y1) - uy * ((r.Sinistra + r.Destra) / 2 - f.x1);
            (lato > 0 ? sotto : sopra) += 1;
        }
        // Of the 42 boxes, 21 must fall on either side.
        EXPECT_EQ(sopra, sotto);
        // The same place in successive rows: stacked, each clear of the one before.
        for (std::size_t i = 0; i + 14 < c.size(); ++i) {
            EXPECT_FALSE(c[i].Interseca(c[i + 14])) << i;
            // Bounds the gap from above, so that rows cannot drift apart. Boxes touching across a
            // horizontal arrow have the next centre 10 px from this edge, across a vertical one 40
            // px, both under the limit of 80.
            EXPECT_LT(DistanzaPuntoRiquadro((c[i + 14].Sinistra + c[i + 14].Destra) / 2,
                                            (c[i + 14].Alto + c[i + 14].Basso) / 2, c[i]),
                      std::max(larghezza, altezza));
        }
    }
}

// Labels are served in list order, and one already placed is an obstacle for those after it.
TEST(Etichette, EachLabelTakesItsFirstFreePlaceOrNone)
{
    const TRiquadro dentro{0, 0, 500, 400};
    const TRiquadro a{10, 10, 60, 30};
    const TRiquadro b{100, 10, 150, 30};
    const TRiquadro c{200, 10, 250, 30};
    const TRiquadro d{60, 10, 100, 30}; // a's right edge is its left one
    // Reaches 30 px past the right edge of dentro; moved left by that much it becomes 450 to 500.
    const TRiquadro fuori{480, 10, 530, 30};
    const struct {
        const char* nome;
        // One inner list per label, in order of preference. A candidate 610 px wide cannot be slid
        // into a box of 500, so the next is taken.
        std::vector<std::vector<TRiquadro>> candidati;
        // Centre and radius. The disc at (70, 40) of radius 10 is clear of a, whose corner (60,
        // 30) is about 14.1 away, though its bounding square touches that corner.
        std::vector<TCerchio> dischi;
        // A segment from (20, 20) to (30, 22) crosses no edge of a, yet still rules it out.
        std::vector<TSegmento> linee;
        std::vector<TRiquadro> occupati;
        // One entry per label, nullopt where none of its candidates is free. Such a label takes up
        // no space and does not stop the later ones.
        std::vector<std::optional<TRiquadro>> attese;
    } casi[] = {
        {"first_free", {{a, b}}, {}, {}, {}, {a}},
        {"first_on_a_disc", {{a, b}}, {{40, 40, 15}}, {}, {}, {b}},
        {"disc_near_a_corner_but_clear", {{a, b}}, {{70, 40, 10}}, {}, {}, {a}},
        {"across_the_edge_slides_inside", {{fuori, c}}, {}, {}, {}, {TRiquadro{450, 10, 500, 30}}},
        {"slid_inside_onto_a_disc", {{fuori, c}}, {{470, 20, 5}}, {}, {}, {c}},
        {"larger_than_the_box", {{TRiquadro{-10, 0, 600, 20}, c}}, {}, {}, {}, {c}},
        {"first_on_something_already_there", {{a, b}}, {}, {}, {{50, 20, 70, 40}}, {b}},
        {"second_label_gives_way_to_the_first", {{a}, {a, b}}, {}, {}, {}, {a, b}},
        {"no_room_left_out_and_takes_none", {{a}, {a}, {b}}, {}, {}, {}, {a, std::nullopt, b}},
        {"first_crosses_a_line", {{a, b}}, {}, {{0, 0, 40, 40}}, {}, {b}},
        {"line_wholly_inside_the_first", {{a, b}}, {}, {{20, 20, 30, 22}}, {}, {b}},
        {"line_beside_but_clear", {{a, b}}, {}, {{0, 40, 60, 40}}, {}, {a}},
        {"sharing_an_edge_is_no_overlap", {{a}, {d}}, {}, {}, {}, {a, d}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        const auto piazzate = PiazzaEtichette(k.candidati, dentro, k.dischi, k.linee, k.occupati);
        ASSERT_EQ(piazzate.size(), k.attese.size());
        for (std::size_t i = 0; i < piazzate.size(); ++i) {
            // Fatal, so that both optionals are known to hold a value before they are
            // dereferenced.
            ASSERT_EQ(piazzate[i].has_value(), k.attese[i].has_value()) << i;
            if (piazzate[i]) {
                // Exact equality is enough: the coordinates, slid ones included, are small whole
                // numbers.
                EXPECT_EQ(piazzate[i]->Sinistra, k.attese[i]->Sinistra) << i;
                EXPECT_EQ(piazzate[i]->Alto, k.attese[i]->Alto) << i;
            }
        }
    }
}

TEST(Etichette, TheWidthCountsCharactersNotBytes)
{
    // "₁" and "²" are three and two bytes; each is one character.
    EXPECT_DOUBLE_EQ(LarghezzaStimata("v₁ = 150 px/s²", 10), LarghezzaStimata("v1 = 150 px/s2", 10));
    // The estimate is proportional to the text height, so a label keeps its proportions when the
    // view is scaled.
    EXPECT_DOUBLE_EQ(LarghezzaStimata("v1", 20), 2 * LarghezzaStimata("v1", 10));
    EXPECT_EQ(LarghezzaStimata("", 10), 0);
}

} // namespace
