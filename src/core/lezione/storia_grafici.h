#pragma once

#include "core/fisica/osservazione.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tarvelo {

// The quantities plotted against time, one series each. The first nine are
// the graphs' first ones; the others keep their places after them, so that a
// series is the same number wherever it is stored.
enum class TSerie : std::uint8_t {
    EnergiaCinetica1, EnergiaCinetica2, EnergiaCinetica, EnergiaMolla, EnergiaMeccanica,
    QuantitaMotoX, QuantitaMotoY, // the total's components
    Velocita1, Velocita2,         // speeds
    VelocitaX1, VelocitaY1, VelocitaX2, VelocitaY2,
    QuantitaMotoX1, QuantitaMotoY1, QuantitaMotoX2, QuantitaMotoY2,
    X1, Y1, X2, Y2, CmX, CmY,
};
inline constexpr std::size_t NumeroSerie = static_cast<std::size_t>(TSerie::CmY) + 1;

// What a series measures, and so the unit of its axis.
enum class TGrandezza : std::uint8_t {
    Energia,      // mass units × px²/s²
    QuantitaMoto, // mass units × px/s
    Velocita,     // px/s
    Posizione,    // px from the centre of the box
};
inline constexpr std::size_t NumeroGrandezze = static_cast<std::size_t>(TGrandezza::Posizione) + 1;

constexpr TGrandezza GrandezzaSerie(TSerie serie)
{
    switch (serie) {
    case TSerie::EnergiaCinetica1:
    case TSerie::EnergiaCinetica2:
    case TSerie::EnergiaCinetica:
    case TSerie::EnergiaMolla:
    case TSerie::EnergiaMeccanica:
        return TGrandezza::Energia;
    case TSerie::QuantitaMotoX:
    case TSerie::QuantitaMotoY:
    case TSerie::QuantitaMotoX1:
    case TSerie::QuantitaMotoY1:
    case TSerie::QuantitaMotoX2:
    case TSerie::QuantitaMotoY2:
        return TGrandezza::QuantitaMoto;
    case TSerie::Velocita1:
    case TSerie::Velocita2:
    case TSerie::VelocitaX1:
    case TSerie::VelocitaY1:
    case TSerie::VelocitaX2:
    case TSerie::VelocitaY2:
        return TGrandezza::Velocita;
    case TSerie::X1:
    case TSerie::Y1:
    case TSerie::X2:
    case TSerie::Y2:
    case TSerie::CmX:
    case TSerie::CmY:
        return TGrandezza::Posizione;
    }
    return TGrandezza::Energia;
}

struct TPuntoGrafico {
    double T;
    double V;
    bool operator==(const TPuntoGrafico&) const = default;
};

// What a plot draws of one series: all of it while it has at most 2 × colonne
// points; beyond that, for each of colonne equal runs of points, its lowest
// and its highest in the order they came, so that no peak is lost. The first
// and the last point are always kept. valore(i) is the series' value at the
// time tempi[i]; n the number of points.
template <typename FValore>
std::vector<TPuntoGrafico> Decima(std::span<const double> tempi, std::size_t n, const FValore& valore,
                                  std::size_t colonne);

std::vector<TPuntoGrafico> Decima(std::span<const double> tempi, std::span<const double> valori,
                                  std::size_t colonne);

// Every display tick of the run since the last start, and the loaded state
// before them: the times, counted from the run's Avvia as the batch runner
// counts them (0 for the loaded state, 0.1 s at the first display tick), and
// what every series is made from, kept whole for as long as the run lasts.
// Only the bodies' positions and velocity components and the spring's energy
// are kept for each tick (ten numbers with the time, whatever the number of
// series); the other series are worked out from them and the two masses,
// which a run never changes.
class TStoriaGrafici {
public:
    // A new run: what was kept of the last one goes.
    void AvvioCorsa();
    // One more point, the bodies' masses with it.
    void Osservazione(const TOsservazione& osservazione, double massa1, double massa2);
    // The run goes on from an earlier moment: the points after tempo go.
    void TagliaDopo(double tempo);

    std::size_t Punti() const { return tempi_.size(); }
    // How many points come at or before tempo.
    std::size_t PuntiFinoA(double tempo) const;
    const std::vector<double>& Tempi() const { return tempi_; } // simulated seconds since the run's start

    // A series' value at the point i (< Punti()).
    double Valore(TSerie serie, std::size_t i) const;
    // The point among the first n whose time is nearest to tempo (the
    // earlier of two as near); nothing when n is 0 or tempo is not a number.
    std::optional<std::size_t> PuntoVicino(double tempo, std::size_t n) const;
    // What a plot draws of a series' first n points (see Decima).
    std::vector<TPuntoGrafico> Disegno(TSerie serie, std::size_t n, std::size_t colonne) const;

private:
    // What a tick keeps: px, and px/s along x and y.
    struct TStato {
        double X1, Y1, X2, Y2;
        double Vx1, Vy1, Vx2, Vy2;
        double EnergiaMolla;
    };
    std::vector<double> tempi_;
    std::vector<TStato> stati_;
    double massa1_ = 0;
    double massa2_ = 0;
};

template <typename FValore>
std::vector<TPuntoGrafico> Decima(std::span<const double> tempi, std::size_t n, const FValore& valore,
                                  std::size_t colonne)
{
    n = std::min(n, tempi.size());
    std::vector<TPuntoGrafico> punti;
    if (n <= 2 * colonne || colonne == 0) {
        punti.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            punti.push_back({tempi[i], valore(i)});
        return punti;
    }
    punti.reserve(2 * colonne + 2);
    punti.push_back({tempi[0], valore(0)});
    for (std::size_t c = 0; c < colonne; ++c) {
        const std::size_t inizio = std::max<std::size_t>(1, c * n / colonne);
        const std::size_t fine = std::min(n - 1, (c + 1) * n / colonne);
        if (inizio >= fine)
            continue;
        // Extremes among the real values: NaN compares false both ways, so
        // it must never be the one the others are compared with.
        std::size_t basso = fine;
        std::size_t alto = fine;
        double vBasso = 0;
        double vAlto = 0;
        for (std::size_t i = inizio; i < fine; ++i) {
            const double v = valore(i);
            if (std::isnan(v))
                continue;
            if (basso == fine || v < vBasso) {
                basso = i;
                vBasso = v;
            }
            if (alto == fine || v > vAlto) {
                alto = i;
                vAlto = v;
            }
        }
        if (basso == fine)
            continue;
        if (basso < alto) {
            punti.push_back({tempi[basso], vBasso});
            punti.push_back({tempi[alto], vAlto});
        } else if (alto < basso) {
            punti.push_back({tempi[alto], vAlto});
            punti.push_back({tempi[basso], vBasso});
        } else {
            punti.push_back({tempi[basso], vBasso});
        }
    }
    punti.push_back({tempi[n - 1], valore(n - 1)});
    return punti;
}

} // namespace tarvelo
