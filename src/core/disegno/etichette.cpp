#include "etichette.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvelo {

bool TRiquadro::Interseca(const TRiquadro& altro) const
{
    return Sinistra < altro.Destra && altro.Sinistra < Destra && Alto < altro.Basso && altro.Alto < Basso;
}

bool TRiquadro::Contiene(const TRiquadro& altro) const
{
    return Sinistra <= altro.Sinistra && altro.Destra <= Destra && Alto <= altro.Alto && altro.Basso <= Basso;
}

bool Interseca(const TRiquadro& r, const TCerchio& c)
{
    const double x = std::clamp(c.X, r.Sinistra, r.Destra);
    const double y = std::clamp(c.Y, r.Alto, r.Basso);
    return std::hypot(c.X - x, c.Y - y) < c.Raggio;
}

bool Interseca(const TRiquadro& r, const TSegmento& s)
{
    // Liang–Barsky: whether some part of the segment lies inside.
    const double dx = s.X2 - s.X1;
    const double dy = s.Y2 - s.Y1;
    double t0 = 0;
    double t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.X1 - r.Sinistra, r.Destra - s.X1, s.Y1 - r.Alto, r.Basso - s.Y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

double LarghezzaStimata(std::string_view testo, double altezza)
{
    // Characters, not bytes: "₁" and "²" take three and two. A digit of the
    // sans-serif faces is 0.56 of the height; 0.6 leaves room for the wider
    // capitals.
    std::size_t caratteri = 0;
    for (const char c : testo)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++caratteri;
    return 0.6 * altezza * static_cast<double>(caratteri);
}

namespace {

// Along an arrow of these sides and across it, as unit vectors; an arrow
// without length reads as one pointing right.
struct TDirezioni {
    double Ux, Uy, Nx, Ny;
};
TDirezioni Direzioni(double dx, double dy)
{
    const double l = std::hypot(dx, dy);
    const double ux = l > 0 ? dx / l : 1;
    const double uy = l > 0 ? dy / l : 0;
    return {ux, uy, -uy, ux};
}

} // namespace

std::vector<TRiquadro> CandidatiFreccia(double x1, double y1, double x2, double y2, double larghezza,
                                        double altezza, double scarto)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const auto [ux, uy, nx, ny] = Direzioni(dx, dy);
    // The box whose nearest side lies scarto from (px, py) in direction
    // (ex, ey): its centre is as far as the box reaches that way, plus scarto.
    const auto presso = [&](double px, double py, double ex, double ey) {
        const double e = std::hypot(ex, ey);
        ex /= e;
        ey /= e;
        const double portata = std::abs(ex) * larghezza / 2 + std::abs(ey) * altezza / 2;
        const double cx = px + ex * (scarto + portata);
        const double cy = py + ey * (scarto + portata);
        return TRiquadro{cx - larghezza / 2, cy - altezza / 2, cx + larghezza / 2, cy + altezza / 2};
    };
    std::vector<TRiquadro> c;
    c.reserve(25);
    c.push_back(presso(x2, y2, ux, uy));
    for (double f : {0.85, 0.5, 0.2}) {
        const double px = x1 + f * dx;
        const double py = y1 + f * dy;
        c.push_back(presso(px, py, nx, ny));
        c.push_back(presso(px, py, -nx, -ny));
    }
    // Off the corners of the tip, and behind the tail.
    c.push_back(presso(x2, y2, ux + nx, uy + ny));
    c.push_back(presso(x2, y2, ux - nx, uy - ny));
    c.push_back(presso(x1, y1, -ux, -uy));
    // Then every way round the tip and the tail, where a wall or another
    // arrow closes the ways above: those that would come closer than scarto
    // to the arrow itself are no place for its value.
    const TSegmento freccia{x1, y1, x2, y2};
    for (const auto& [px, py] : {std::pair(x2, y2), std::pair(x1, y1)}) {
        for (int i = 0; i < 8; ++i) {
            const double angolo = i * 0.7853981633974483; // 45 degrees
            const TRiquadro r = presso(px, py, std::cos(angolo), std::sin(angolo));
            // Grown by a hair less than scarto: the point itself lies just that far.
            const double m = scarto * (1 - 1e-9);
            const TRiquadro largo{r.Sinistra - m, r.Alto - m, r.Destra + m, r.Basso + m};
            if (!Interseca(largo, freccia))
                c.push_back(r);
        }
    }
    return c;
}

std::vector<TRiquadro> CandidatiInRighe(double x1, double y1, double x2, double y2, double larghezza,
                                        double altezza, double scarto, int righe)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double l = std::hypot(dx, dy);
    const auto [ux, uy, nx, ny] = Direzioni(dx, dy);
    // How deep and how long a box lies across and along the arrow.
    const double profondita = std::abs(nx) * larghezza + std::abs(ny) * altezza;
    const double lunghezza = std::abs(ux) * larghezza + std::abs(uy) * altezza;
    std::vector<TRiquadro> c;
    c.reserve(static_cast<std::size_t>(std::max(0, righe)) * 14);
    for (int riga = 0; riga < righe; ++riga) {
        const double fuori = scarto + riga * profondita + profondita / 2;
        // Along the arrow: its middle, then towards either end, then just
        // beyond each end, where the line's other arrows may leave room.
        for (double lungo : {0.5 * l, 0.25 * l, 0.75 * l, 0.0, l, -lunghezza / 2, l + lunghezza / 2}) {
            for (double lato : {1.0, -1.0}) {
                const double cx = x1 + ux * lungo + nx * lato * fuori;
                const double cy = y1 + uy * lungo + ny * lato * fuori;
                c.push_back({cx - larghezza / 2, cy - altezza / 2, cx + larghezza / 2, cy + altezza / 2});
            }
        }
    }
    return c;
}

std::vector<std::optional<TRiquadro>> PiazzaEtichette(const std::vector<std::vector<TRiquadro>>& candidati,
                                                      const TRiquadro& dentro, const std::vector<TCerchio>& dischi,
                                                      const std::vector<TSegmento>& linee,
                                                      std::vector<TRiquadro> occupati)
{
    std::vector<std::optional<TRiquadro>> piazzate;
    piazzate.reserve(candidati.size());
    for (const auto& possibili : candidati) {
        const auto libero = [&](const TRiquadro& r) {
            return dentro.Contiene(r)
                   && std::none_of(dischi.begin(), dischi.end(), [&](const TCerchio& d) { return Interseca(r, d); })
                   && std::none_of(linee.begin(), linee.end(), [&](const TSegmento& l) { return Interseca(r, l); })
                   && std::none_of(occupati.begin(), occupati.end(),
                                   [&](const TRiquadro& o) { return r.Interseca(o); });
        };
        // A place across a wall slides back inside: by a wall, the places
        // around an arrow would otherwise mostly be lost.
        const auto dentroSe = [&](TRiquadro r) {
            const double dx = std::max(0.0, dentro.Sinistra - r.Sinistra) - std::max(0.0, r.Destra - dentro.Destra);
            const double dy = std::max(0.0, dentro.Alto - r.Alto) - std::max(0.0, r.Basso - dentro.Basso);
            return TRiquadro{r.Sinistra + dx, r.Alto + dy, r.Destra + dx, r.Basso + dy};
        };
        std::optional<TRiquadro> scelto;
        for (const TRiquadro& r : possibili) {
            if (libero(dentroSe(r))) {
                scelto = dentroSe(r);
                break;
            }
        }
        piazzate.push_back(scelto);
        if (scelto)
            occupati.push_back(*scelto);
    }
    return piazzate;
}

} // namespace tarvelo
