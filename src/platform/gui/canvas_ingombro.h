#pragma once

#include "platform/canvas_reale.h"

#include <QRectF>

#include <cstdint>
#include <initializer_list>

namespace tarvelo {

// A canvas that grows the box that what it was asked to draw would cover, pen
// widths included: what a view must repaint. It also sums up every call in a
// fingerprint: two drawings with the same fingerprint are, but for a
// vanishingly unlikely collision, the same picture. It draws nothing itself,
// and passes every call on to inoltra when there is one.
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
    std::uint64_t Impronta() const { return impronta_; }

private:
    void Aggiungi(QRectF box);
    void Mescola(int chiamata, std::initializer_list<double> valori);
    void Mescola(std::string_view testo);

    TCanvasReale* inoltra_;
    double spessore_ = 0;
    QRectF ingombro_;
    std::uint64_t impronta_ = 14695981039346656037ull; // FNV-1a's offset basis
};

} // namespace tarvelo
