#pragma once

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace tarvelo::prove {

// The largest difference of one colour channel between two pictures of one size.
inline int MassimaDifferenza(const QImage& a, const QImage& b)
{
    int massima = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            massima = std::max({massima, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return massima;
}

} // namespace tarvelo::prove
