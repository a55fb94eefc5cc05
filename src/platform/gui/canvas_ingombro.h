#pragma once

#include "platform/canvas_reale.h"

#include <QRectF>

namespace tarvelo {

// A canvas that grows the box that what it was asked to draw would cover, pen
// widths included: where a kept picture must be put back before it is drawn
// again. It draws nothing itself, and passes every call on to inoltra when
// there is one.
class TCanvasIngombro : public TCanvasReale {
public:
    explicit TCanvasIngombro(TCanvasReale* inoltra = nullptr) : inoltra_(inoltra) {}

    void Penna(TColor colore, double spessore, TTratto tratto, double opacita) override;
    void Pennello(TColor colore, double opacita) override;
    void Rettangolo(double sinistra, double alto, double destra, double basso) override;
    void Ellisse(double cx, double cy, double raggioX, double raggioY) override;
    void Linea(double x1, double y1, double x2, double y2) override;
    void Arco(double cx, double cy, double raggio, double inizio, double ampiezza) override;
    void Testo(double x, double y, std::string_view testo, double altezza, TAllineamentoTesto allineamento) override;
    double LarghezzaTesto(std::string_view testo, double altezza) override;

    // Device pixels; empty while nothing was drawn.
    QRectF Ingombro() const { return ingombro_; }

private:
    void Aggiungi(QRectF box);

    TCanvasReale* inoltra_;
    double spessore_ = 0;
    QRectF ingombro_;
};

} // namespace tarvelo
