#include "scia.h"

#include <cmath>

namespace tarvelo {

TScia::TScia(double durata) : durata_(durata)
{
}

void TScia::Aggiungi(double tempo, double x, double y)
{
    // A point with no place on the screen (masses that add up to zero leave
    // the centre of mass undefined) breaks the path instead of bending it.
    if (!(std::isfinite(x) && std::isfinite(y))) {
        punti_.clear();
        return;
    }
    punti_.push_back({tempo, x, y});
    while (!punti_.empty() && punti_.front().Tempo < tempo - durata_)
        punti_.pop_front();
}

} // namespace tarvelo
