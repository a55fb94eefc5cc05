/*
 * Turns each shape or text it is asked to draw into an enclosing rectangle, widens it by the
 * current pen and merges it into one running box that only grows. The same call then goes on,
 * arguments unchanged, to the other canvas if there is one. The margin comes from the latest Penna
 * call, so the pen must be set before the shapes it outlines.
 */
#include "canvas_ingombro.h"

#include <algorithm>
#include <cmath>

namespace tarvelo {

namespace {
// Generous: a character is never wider than its height.
double LarghezzaMassima(std::string_view testo, double altezza)
{
    // size() counts bytes, so an accented letter in UTF-8 counts twice, which only makes the
    // estimate wider.
    return altezza * static_cast<double>(testo.size());
}
} // namespace

void TCanvasIngombro::Penna(TColor colore, double spessore, TTratto tratto, double opacita)
{
    // Only the stored width is clamped; the other canvas still receives the value as given.
    spessore_ = spessore > 0 ? spessore : 0;
    if (inoltra_ != nullptr)
        inoltra_->Penna(colore, spessore, tratto, opacita);
}

void TCanvasIngombro::Pennello(TColor colore, double opacita)
{
    if (inoltra_ != nullptr)
        inoltra_->Pennello(colore, opacita);
}

void TCanvasIngombro::Aggiungi(QRectF box)
{
    // Half the pen on each side, and a pixel for the antialiased edge.
    const double margine = spessore_ / 2 + 1;
    // A line may run right to left or upward, giving a negative size, so the box is normalized
    // before it grows. From (10, 5) to (4, 5) with a pen of 2 the margin is 2, and the box spans 2
    // to 12 by 3 to 7.
    box = box.normalized().adjusted(-margine, -margine, margine, margine);
    if (!(std::isfinite(box.left()) && std::isfinite(box.top()) && std::isfinite(box.right())
          && std::isfinite(box.bottom())))
        return;
    ingombro_ = ingombro_.isNull() ? box : ingombro_.united(box);
}

void TCanvasIngombro::Rettangolo(double sinistra, double alto, double destra, double basso)
{
    Aggiungi(QRectF(QPointF(sinistra, alto), QPointF(destra, basso)));
    if (inoltra_ != nullptr)
        inoltra_->Rettangolo(sinistra, alto, destra, basso);
}

void TCanvasIngombro::Ellisse(double cx, double cy, double raggioX, double raggioY)
{
    Aggiungi(QRectF(cx - raggioX, cy - raggioY, 2 * raggioX, 2 * raggioY));
    if (inoltra_ != nullptr)
        inoltra_->Ellisse(cx, cy, raggioX, raggioY);
}

void TCanvasIngombro::Linea(double x1, double y1, double x2, double y2)
{
    Aggiungi(QRectF(QPointF(x1, y1), QPointF(x2, y2)));
    if (inoltra_ != nullptr)
        inoltra_->Linea(x1, y1, x2, y2);
}

void TCanvasIngombro::Arco(double cx, double cy, double raggio, double inizio, double ampiezza)
{
    // The box of the whole circle, whatever the angles: larger than a short arc needs, but it
    // cannot miss a part of it.
    Aggiungi(QRectF(cx - raggio, cy - raggio, 2 * raggio, 2 * raggio));
    if (inoltra_ != nullptr)
        inoltra_->Arco(cx, cy, raggio, inizio, ampiezza);
}

void TCanvasIngombro::Testo(double x, double y, std::string_view testo, double altezza,
                            TAllineamentoTesto allineamento)
{
    const double larghezza = LarghezzaMassima(testo, altezza);
    double x0 = x;
    if (allineamento == TAllineamentoTesto::Centro)
        x0 -= larghezza / 2;
    else if (allineamento == TAllineamentoTesto::Destra)
        x0 -= larghezza;
    // One height above the baseline and 0.4 below it for descenders: height 10 at y = 50 covers 40
    // to 54, before the pen margin.
    Aggiungi(QRectF(x0, y - altezza, larghezza, altezza * 1.4));
    if (inoltra_ != nullptr)
        inoltra_->Testo(x, y, testo, altezza, allineamento);
}

double TCanvasIngombro::LarghezzaTesto(std::string_view testo, double altezza)
{
    return inoltra_ != nullptr ? inoltra_->LarghezzaTesto(testo, altezza) : LarghezzaMassima(testo, altezza);
}

} // namespace tarvelo
