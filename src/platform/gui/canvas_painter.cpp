/*
 * Carries out the drawing calls on a QPainter, translating colours, pen styles, angles and text
 * into Qt's terms. Penna and Pennello set state on the painter that later shapes use, while the
 * text colour is kept apart so that text does not depend on an outline being drawn. The theme
 * colour serves both for colours with the top bit set and as the background that partial opacity
 * is mixed with. Discs and text widths go through optional helpers when these are present, and
 * otherwise straight to Qt.
 */
#include "canvas_painter.h"

#include "dischi.h"
#include "larghezze_testi.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tarvelo {

namespace {
QString Qs(std::string_view testo)
{
    // The length is passed because a string_view need not end in a null character.
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

QFont Carattere(QFont font, double altezza)
{
    font.setFamily(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Qt takes only whole pixel sizes above zero, so the height is rounded and kept at 1 or more:
    // 12.4 gives 12, 0.3 gives 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(altezza))));
    return font;
}
} // namespace

TCanvasPainter::TCanvasPainter(QPainter& painter, QColor coloreTema, TOpacita opacita)
    : painter_(painter), coloreTema_(coloreTema), opacita_(opacita), base_(painter.font()), coloreTesto_(Qt::black)
{
}

QColor TCanvasPainter::Colore(TColor colore, double opacita) const
{
    // Any value with the top bit set gives the one theme colour; its low bits are not looked at.
    // Otherwise red is the lowest byte, so 0x0000FF is pure red.
    QColor c = (colore & 0x80000000u)
                   ? coloreTema_
                   : QColor(int(colore & 0xFF), int((colore >> 8) & 0xFF), int((colore >> 16) & 0xFF));
    const double a = std::clamp(opacita, 0.0, 1.0);
    // Nothing at all stays nothing: mixed, it would paint the background over
    // what lies beneath.
    if (opacita_ == TOpacita::Trasparente || !(a > 0) || a >= 1) {
        c.setAlphaF(static_cast<float>(a));
        return c;
    }
    // Moves each channel from the background towards the colour by the opacity: 200 over 240 at
    // 0.25 gives 240 - 10 = 230. The result is opaque, so it matches real transparency only over
    // the theme colour.
    const auto mescola = [a](int colore, int sfondo) {
        return static_cast<int>(std::lround(sfondo + (colore - sfondo) * a));
    };
    return QColor(mescola(c.red(), coloreTema_.red()), mescola(c.green(), coloreTema_.green()),
                  mescola(c.blue(), coloreTema_.blue()));
}

void TCanvasPainter::Penna(TColor colore, double spessore, TTratto tratto, double opacita)
{
    // Stored before the width is checked, so a pen of width 0 still sets the colour of text.
    coloreTesto_ = Colore(colore, opacita);
    // Qt draws a pen of width 0 as a one-pixel line, so no outline has to be asked for explicitly.
    if (!(spessore > 0)) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QPen penna(coloreTesto_, spessore);
    switch (tratto) {
    case TTratto::Continuo:
        penna.setCapStyle(Qt::FlatCap);
        break;
    case TTratto::Tratteggiato:
        // Dash lengths are multiples of the pen width: a pen of 2 draws 6 pixels and skips 4. Flat
        // caps keep the dashes from growing into the gaps.
        penna.setDashPattern({3.0, 2.0});
        penna.setCapStyle(Qt::FlatCap);
        break;
    case TTratto::Punteggiato:
        // Square dots a width long, two widths apart: round ones cost a cap each.
        penna.setDashPattern({1.0, 2.0});
        penna.setCapStyle(Qt::FlatCap);
        break;
    }
    penna.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(penna);
}

void TCanvasPainter::Pennello(TColor colore, double opacita)
{
    if (!(opacita > 0))
        painter_.setBrush(Qt::NoBrush);
    else
        painter_.setBrush(Colore(colore, opacita));
}

void TCanvasPainter::Rettangolo(double sinistra, double alto, double destra, double basso)
{
    painter_.drawRect(QRectF(QPointF(sinistra, alto), QPointF(destra, basso)).normalized());
}

void TCanvasPainter::Ellisse(double cx, double cy, double raggioX, double raggioY)
{
    // The shortcut takes a single colour, alpha included, so it is tried only for a solid fill
    // without outline. When Disegna returns false, the ellipse is drawn the usual way.
    if (dischi_ != nullptr && painter_.pen().style() == Qt::NoPen && painter_.brush().style() == Qt::SolidPattern
        && dischi_->Disegna(painter_, cx, cy, raggioX, raggioY, painter_.brush().color().rgba()))
        return;
    painter_.drawEllipse(QPointF(cx, cy), raggioX, raggioY);
}

void TCanvasPainter::Linea(double x1, double y1, double x2, double y2)
{
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void TCanvasPainter::Arco(double cx, double cy, double raggio, double inizio, double ampiezza)
{
    // Qt turns counter-clockwise in sixteenths of a degree.
    const QRectF box(cx - raggio, cy - raggio, 2 * raggio, 2 * raggio);
    // Both angles change sign because this system turns clockwise: a sweep of 90 degrees becomes
    // -1440.
    painter_.drawArc(box, static_cast<int>(std::lround(-inizio * 16)), static_cast<int>(std::lround(-ampiezza * 16)));
}

void TCanvasPainter::ImpostaCarattere(double altezza)
{
    painter_.setFont(Carattere(painter_.font(), altezza));
}

void TCanvasPainter::Testo(double x, double y, std::string_view testo, double altezza,
                           TAllineamentoTesto allineamento)
{
    // Without this test Carattere would raise a smaller height to a 1-pixel font and draw it. The
    // negated form also stops a NaN.
    if (!(altezza >= 1))
        return;
    ImpostaCarattere(altezza);
    const QString t = Qs(testo);
    // Left-aligned text starts at x, so its width is not measured.
    const double larghezza = allineamento == TAllineamentoTesto::Sinistra ? 0.0 : LarghezzaTesto(testo, altezza);
    double x0 = x;
    if (allineamento == TAllineamentoTesto::Centro)
        x0 -= larghezza / 2;
    else if (allineamento == TAllineamentoTesto::Destra)
        x0 -= larghezza;
    // Qt draws text with the pen, so the outline pen is set aside and put back for the shapes that
    // follow. The font is not put back.
    const QPen penna = painter_.pen();
    painter_.setPen(coloreTesto_);
    painter_.drawText(QPointF(x0, y), t);
    painter_.setPen(penna);
}

double TCanvasPainter::LarghezzaTesto(const QFont& base, std::string_view testo, double altezza)
{
    return QFontMetricsF(Carattere(base, altezza)).horizontalAdvance(Qs(testo));
}

double TCanvasPainter::LarghezzaTesto(std::string_view testo, double altezza)
{
    // The helper is given the font the painter had at construction, and the painter's own font is
    // left alone. The path without it sets the painter's font as a side effect.
    if (larghezze_ != nullptr)
        return larghezze_->Larghezza(base_, testo, altezza);
    ImpostaCarattere(altezza);
    return QFontMetricsF(painter_.font()).horizontalAdvance(Qs(testo));
}

} // namespace tarvelo
