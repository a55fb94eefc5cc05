#pragma once

#include <cstddef>
#include <deque>

namespace tarvelo {

// The path of one point over the last few seconds: the positions it had at
// the display ticks, oldest first, forgetting those older than the length.
class TScia {
public:
    struct TPunto {
        double Tempo; // simulated seconds
        double X;     // world px
        double Y;
    };

    // durata: the seconds of path kept (after the newest point).
    explicit TScia(double durata);

    void Aggiungi(double tempo, double x, double y);
    void Svuota() { punti_.clear(); }

    const std::deque<TPunto>& Punti() const { return punti_; }
    double Durata() const { return durata_; }

private:
    double durata_;
    std::deque<TPunto> punti_;
};

} // namespace tarvelo
