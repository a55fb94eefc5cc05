#pragma once

#include "core/fisica/sistema.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tarvelo {

// The quantities plotted against time, one series each.
enum class TSerie : std::uint8_t {
    EnergiaCinetica1, EnergiaCinetica2, EnergiaCinetica, EnergiaMolla, EnergiaMeccanica,
    QuantitaMotoX, QuantitaMotoY,
    Velocita1, Velocita2,
};
inline constexpr std::size_t NumeroSerie = static_cast<std::size_t>(TSerie::Velocita2) + 1;

// The value of a series at one display tick. Speeds are the bodies' speeds
// (never negative), whatever the sign of the stored intensity.
double ValoreSerie(const TOsservazione& osservazione, TSerie serie);

// Every display tick of the run since the last start: the times, counted from
// the run's start as the batch runner counts them (0.1 s at the first display
// tick), and each series' value, kept whole for as long as the run lasts.
class TStoriaGrafici : public TOsservatoreSistema {
public:
    void AvvioCorsa() override;
    void Osservazione(const TOsservazione& osservazione) override;
    // The run goes on from an earlier moment: the points after tempo go.
    void TagliaDopo(double tempo);

    std::size_t Punti() const { return tempi_.size(); }
    // How many points come at or before tempo.
    std::size_t PuntiFinoA(double tempo) const;
    const std::vector<double>& Tempi() const { return tempi_; } // simulated seconds since the run's start
    const std::vector<double>& Valori(TSerie serie) const { return valori_[static_cast<std::size_t>(serie)]; }

private:
    std::vector<double> tempi_;
    std::array<std::vector<double>, NumeroSerie> valori_;
};

struct TPuntoGrafico {
    double T;
    double V;
    bool operator==(const TPuntoGrafico&) const = default;
};

// What a plot draws of one series: all of it while it has at most 2 × colonne
// points; beyond that, for each of colonne equal runs of points, its lowest
// and its highest in the order they came, so that no peak is lost. The first
// and the last point are always kept.
std::vector<TPuntoGrafico> Decima(std::span<const double> tempi, std::span<const double> valori,
                                  std::size_t colonne);

} // namespace tarvelo
