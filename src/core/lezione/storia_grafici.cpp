#include "storia_grafici.h"

#include <algorithm>
#include <cmath>

namespace tarvelo {

double ValoreSerie(const TOsservazione& o, TSerie serie)
{
    switch (serie) {
    case TSerie::EnergiaCinetica1: return o.Corpo1.EnergiaCinetica;
    case TSerie::EnergiaCinetica2: return o.Corpo2.EnergiaCinetica;
    case TSerie::EnergiaCinetica: return o.EnergiaCinetica;
    case TSerie::EnergiaMolla: return o.EnergiaMolla;
    case TSerie::EnergiaMeccanica: return o.EnergiaMeccanica;
    case TSerie::QuantitaMotoX: return o.QuantitaMotoX;
    case TSerie::QuantitaMotoY: return o.QuantitaMotoY;
    case TSerie::Velocita1: return std::fabs(o.Corpo1.Velocita);
    case TSerie::Velocita2: return std::fabs(o.Corpo2.Velocita);
    }
    return 0;
}

void TStoriaGrafici::AvvioCorsa()
{
    tempi_.clear();
    for (auto& v : valori_)
        v.clear();
}

void TStoriaGrafici::Osservazione(const TOsservazione& o)
{
    // The display tick's count, not the elapsed time: that one goes on from
    // the runs before.
    tempi_.push_back(static_cast<double>(o.Tick) / 10.0);
    for (std::size_t i = 0; i < NumeroSerie; ++i)
        valori_[i].push_back(ValoreSerie(o, static_cast<TSerie>(i)));
}

void TStoriaGrafici::TagliaDopo(double tempo)
{
    const std::size_t n = PuntiFinoA(tempo);
    tempi_.resize(n);
    for (auto& v : valori_)
        v.resize(n);
}

std::size_t TStoriaGrafici::PuntiFinoA(double tempo) const
{
    return static_cast<std::size_t>(std::upper_bound(tempi_.begin(), tempi_.end(), tempo) - tempi_.begin());
}

std::vector<TPuntoGrafico> Decima(std::span<const double> tempi, std::span<const double> valori,
                                  std::size_t colonne)
{
    const std::size_t n = std::min(tempi.size(), valori.size());
    std::vector<TPuntoGrafico> punti;
    if (n <= 2 * colonne || colonne == 0) {
        punti.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            punti.push_back({tempi[i], valori[i]});
        return punti;
    }
    punti.reserve(2 * colonne + 2);
    punti.push_back({tempi[0], valori[0]});
    for (std::size_t c = 0; c < colonne; ++c) {
        const std::size_t inizio = std::max<std::size_t>(1, c * n / colonne);
        const std::size_t fine = std::min(n - 1, (c + 1) * n / colonne);
        if (inizio >= fine)
            continue;
        // Extremes among the real values: NaN compares false both ways, so
        // it must never be the one the others are compared with.
        std::size_t basso = fine;
        std::size_t alto = fine;
        for (std::size_t i = inizio; i < fine; ++i) {
            if (std::isnan(valori[i]))
                continue;
            if (basso == fine || valori[i] < valori[basso])
                basso = i;
            if (alto == fine || valori[i] > valori[alto])
                alto = i;
        }
        if (basso == fine)
            continue;
        const std::size_t primo = std::min(basso, alto);
        const std::size_t secondo = std::max(basso, alto);
        punti.push_back({tempi[primo], valori[primo]});
        if (secondo != primo)
            punti.push_back({tempi[secondo], valori[secondo]});
    }
    punti.push_back({tempi[n - 1], valori[n - 1]});
    return punti;
}

} // namespace tarvelo
