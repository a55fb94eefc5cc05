#include "canvas_ingombro.h"

#include <algorithm>
#include <cmath>

namespace tarvelo {

void TCanvasIngombro::Penna(TColor, double spessore, TTratto, double)
{
    spessore_ = spessore > 0 ? spessore : 0;
}

void TCanvasIngombro::Pennello(TColor, double)
{
}

void TCanvasIngombro::Aggiungi(QRectF box)
{
    // Half the pen on each side, and a pixel for the antialiased edge.
    const double margine = spessore_ / 2 + 1;
    box = box.normalized().adjusted(-margine, -margine, margine, margine);
    if (!(std::isfinite(box.left()) && std::isfinite(box.top()) && std::isfinite(box.right())
          && std::isfinite(box.bottom())))
        return;
    ingombro_ = ingombro_.isNull() ? box : ingombro_.united(box);
}

void TCanvasIngombro::Rettangolo(double sinistra, double alto, double destra, double basso)
{
    Aggiungi(QRectF(QPointF(sinistra, alto), QPointF(destra, basso)));
}

void TCanvasIngombro::Ellisse(double cx, double cy, double raggioX, double raggioY)
{
    Aggiungi(QRectF(cx - raggioX, cy - raggioY, 2 * raggioX, 2 * raggioY));
}

void TCanvasIngombro::Linea(double x1, double y1, double x2, double y2)
{
    Aggiungi(QRectF(QPointF(x1, y1), QPointF(x2, y2)));
}

void TCanvasIngombro::Arco(double cx, double cy, double raggio, double, double)
{
    Aggiungi(QRectF(cx - raggio, cy - raggio, 2 * raggio, 2 * raggio));
}

void TCanvasIngombro::Testo(double x, double y, std::string_view testo, double altezza,
                            TAllineamentoTesto allineamento)
{
    // Generous: a character is never wider than its height.
    const double larghezza = LarghezzaTesto(testo, altezza);
    double x0 = x;
    if (allineamento == TAllineamentoTesto::Centro)
        x0 -= larghezza / 2;
    else if (allineamento == TAllineamentoTesto::Destra)
        x0 -= larghezza;
    Aggiungi(QRectF(x0, y - altezza, larghezza, altezza * 1.4));
}

double TCanvasIngombro::LarghezzaTesto(std::string_view testo, double altezza)
{
    return altezza * static_cast<double>(testo.size());
}

} // namespace tarvelo
