/*
 * Collects one point per observation of a run and works out any plotted series from those points
 * afterwards. Times and body states sit in two vectors that share their indices, so they are
 * cleared, extended and cut together. The lookups by time are binary searches, so observations
 * must arrive in tick order. Disegno hands Valore to Decima, which thins the points to the columns
 * asked for.
 */
#include "storia_grafici.h"

#include "core/fisica/seno_coseno.h"

#include <algorithm>
#include <cmath>

namespace tarvelo {

void TStoriaGrafici::AvvioCorsa()
{
    tempi_.clear();
    stati_.clear();
}

void TStoriaGrafici::Osservazione(const TOsservazione& o, double massa1, double massa2)
{
    // The display tick's count, not the elapsed time: that one goes on from
    // the runs before.
    tempi_.push_back(static_cast<double>(o.Tick) / 10.0);
    // Turned into components once, here, so that Valore, run for every point of a plot, needs no
    // sine or cosine.
    const TComponenti v1 = ComponentiPolari(o.Corpo1.Velocita, o.Corpo1.AngoloVelocita);
    const TComponenti v2 = ComponentiPolari(o.Corpo2.Velocita, o.Corpo2.AngoloVelocita);
    stati_.push_back({o.Corpo1.X, o.Corpo1.Y, o.Corpo2.X, o.Corpo2.Y, v1.X, v1.Y, v2.X, v2.Y, o.EnergiaMolla});
    // One pair of masses serves all points: the latest observation's also weighs the earlier ones.
    massa1_ = massa1;
    massa2_ = massa2;
}

void TStoriaGrafici::TagliaDopo(double tempo)
{
    const std::size_t n = PuntiFinoA(tempo);
    tempi_.resize(n);
    stati_.resize(n);
}

// With times 0, 0.1 and 0.2, a tempo of 0.15 gives 2 and a negative one 0. NaN compares false with
// each time and so counts them all, which makes TagliaDopo(NaN) keep everything.
std::size_t TStoriaGrafici::PuntiFinoA(double tempo) const
{
    return static_cast<std::size_t>(std::upper_bound(tempi_.begin(), tempi_.end(), tempo) - tempi_.begin());
}

double TStoriaGrafici::Valore(TSerie serie, std::size_t i) const
{
    const TStato& s = stati_[i];
    const double m1 = massa1_;
    const double m2 = massa2_;
    const auto cinetica = [](double m, double vx, double vy) { return 0.5 * m * (vx * vx + vy * vy); };
    // Masses that add up to zero weigh alike, as the system's centre of mass.
    const double totale = m1 + m2;
    // Masses 1 and 3 give weights 0.25 and 0.75: with X1 = 0 and X2 = 8, CmX is 6.
    const double peso1 = totale == 0.0 ? 0.5 : m1 / totale;
    const double peso2 = totale == 0.0 ? 0.5 : m2 / totale;
    switch (serie) {
    case TSerie::EnergiaCinetica1: return cinetica(m1, s.Vx1, s.Vy1);
    case TSerie::EnergiaCinetica2: return cinetica(m2, s.Vx2, s.Vy2);
    case TSerie::EnergiaCinetica: return cinetica(m1, s.Vx1, s.Vy1) + cinetica(m2, s.Vx2, s.Vy2);
    case TSerie::EnergiaMolla: return s.EnergiaMolla;
    case TSerie::EnergiaMeccanica: return cinetica(m1, s.Vx1, s.Vy1) + cinetica(m2, s.Vx2, s.Vy2) + s.EnergiaMolla;
    case TSerie::QuantitaMotoX: return m1 * s.Vx1 + m2 * s.Vx2;
    case TSerie::QuantitaMotoY: return m1 * s.Vy1 + m2 * s.Vy2;
    case TSerie::Velocita1: return std::sqrt(s.Vx1 * s.Vx1 + s.Vy1 * s.Vy1);
    case TSerie::Velocita2: return std::sqrt(s.Vx2 * s.Vx2 + s.Vy2 * s.Vy2);
    case TSerie::VelocitaX1: return s.Vx1;
    case TSerie::VelocitaY1: return s.Vy1;
    case TSerie::VelocitaX2: return s.Vx2;
    case TSerie::VelocitaY2: return s.Vy2;
    case TSerie::QuantitaMotoX1: return m1 * s.Vx1;
    case TSerie::QuantitaMotoY1: return m1 * s.Vy1;
    case TSerie::QuantitaMotoX2: return m2 * s.Vx2;
    case TSerie::QuantitaMotoY2: return m2 * s.Vy2;
    case TSerie::X1: return s.X1;
    case TSerie::Y1: return s.Y1;
    case TSerie::X2: return s.X2;
    case TSerie::Y2: return s.Y2;
    case TSerie::CmX: return peso1 * s.X1 + peso2 * s.X2;
    case TSerie::CmY: return peso1 * s.Y1 + peso2 * s.Y2;
    }
    return 0;
}

std::optional<std::size_t> TStoriaGrafici::PuntoVicino(double tempo, std::size_t n) const
{
    n = std::min(n, tempi_.size());
    // lower_bound would place NaN at the first point, so it is turned away before the search.
    if (n == 0 || std::isnan(tempo))
        return std::nullopt;
    const auto fine = tempi_.begin() + static_cast<std::ptrdiff_t>(n);
    const auto dopo = std::lower_bound(tempi_.begin(), fine, tempo);
    if (dopo == tempi_.begin())
        return 0;
    if (dopo == fine)
        return n - 1;
    const auto prima = dopo - 1;
    // Times 0, 0.1 and 0.2 with tempo 0.17: dopo is 0.2, prima 0.1, and the distances 0.07 and
    // 0.03 pick index 2. The two returns above leave both iterators on real times.
    const auto i = (tempo - *prima <= *dopo - tempo) ? prima : dopo;
    return static_cast<std::size_t>(i - tempi_.begin());
}

std::vector<TPuntoGrafico> TStoriaGrafici::Disegno(TSerie serie, std::size_t n, std::size_t colonne) const
{
    return Decima(tempi_, n, [this, serie](std::size_t i) { return Valore(serie, i); }, colonne);
}

std::vector<TPuntoGrafico> Decima(std::span<const double> tempi, std::span<const double> valori,
                                  std::size_t colonne)
{
    // The shorter list sets the count, so neither is read past its end.
    return Decima(tempi, std::min(tempi.size(), valori.size()), [valori](std::size_t i) { return valori[i]; },
                  colonne);
}

} // namespace tarvelo
