#include "dischi.h"

#include <QPainter>

#include <cmath>

namespace tarvelo {

namespace {
// What the kept images may take, and the largest disc worth keeping.
constexpr std::size_t ByteMassimi = 16u << 20;
constexpr double RaggioMassimo = 256; // device pixels
} // namespace

const TDischi::TDisco& TDischi::Disco(int raggioX, int raggioY, QRgb colore, int quartoX, int quartoY)
{
    for (const TDisco& d : dischi_)
        if (d.raggioX == raggioX && d.raggioY == raggioY && d.colore == colore && d.quartoX == quartoX
            && d.quartoY == quartoY)
            return d;
    // A bodies' size or colour that changed leaves images nobody asks for:
    // past the limit they all go, and the ones in use come back at once.
    const double rx = raggioX / 64.0;
    const double ry = raggioY / 64.0;
    const int margine = static_cast<int>(std::ceil(std::max(rx, ry))) + 2;
    QImage immagine(2 * margine + 1, 2 * margine + 1, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    {
        QPainter painter(&immagine);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(colore));
        painter.drawEllipse(QPointF(margine + quartoX / 4.0, margine + quartoY / 4.0), rx, ry);
    }
    const auto peso = static_cast<std::size_t>(immagine.sizeInBytes());
    if (byte_ + peso > ByteMassimi) {
        dischi_.clear();
        byte_ = 0;
    }
    byte_ += peso;
    dischi_.push_back({raggioX, raggioY, colore, quartoX, quartoY, margine, std::move(immagine)});
    return dischi_.back();
}

bool TDischi::Disegna(QPainter& painter, double cx, double cy, double raggioX, double raggioY, QRgb colore)
{
    if (qAlpha(colore) != 255 || !(raggioX > 0 && raggioY > 0) || !(raggioX <= RaggioMassimo && raggioY <= RaggioMassimo)
        || !(std::isfinite(cx) && std::isfinite(cy)) || painter.deviceTransform().type() > QTransform::TxTranslate)
        return false;
    // The centre, moved by the painter, split into a whole pixel and quarters.
    const QPointF centro = painter.deviceTransform().map(QPointF(cx, cy));
    const double qx = std::round(centro.x() * 4);
    const double qy = std::round(centro.y() * 4);
    if (!(std::abs(qx) < 1e9 && std::abs(qy) < 1e9))
        return false;
    const auto px = static_cast<long long>(std::floor(qx / 4));
    const auto py = static_cast<long long>(std::floor(qy / 4));
    const int quartoX = static_cast<int>(static_cast<long long>(qx) - 4 * px);
    const int quartoY = static_cast<int>(static_cast<long long>(qy) - 4 * py);
    const TDisco& disco = Disco(static_cast<int>(std::lround(raggioX * 64)), static_cast<int>(std::lround(raggioY * 64)),
                                colore, quartoX, quartoY);
    // Back to the painter's own coordinates, where a move is all there is.
    const QPointF angolo = painter.deviceTransform().inverted().map(
        QPointF(static_cast<double>(px - disco.margine), static_cast<double>(py - disco.margine)));
    painter.drawImage(angolo, disco.immagine);
    return true;
}

} // namespace tarvelo
