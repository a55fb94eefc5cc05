#pragma once

#include "platform/canvas_reale.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tarvelo {

// A canvas that keeps what it is asked to draw, to draw it later on another
// canvas exactly as asked: a picture laid out once (its labels measured and
// placed) and painted once more costs its layout only once. The text widths
// the layout asks for come from misura, which must answer as the canvas it
// will be drawn on would.
class TCanvasLista : public TCanvasReale {
public:
    using TMisura = std::function<double(std::string_view testo, double altezza)>;

    explicit TCanvasLista(TMisura misura) : misura_(std::move(misura)) {}

    void Penna(TColor colore, double spessore, TTratto tratto, double opacita) override;
    void Pennello(TColor colore, double opacita) override;
    void Rettangolo(double sinistra, double alto, double destra, double basso) override;
    void Ellisse(double cx, double cy, double raggioX, double raggioY) override;
    void Linea(double x1, double y1, double x2, double y2) override;
    void Arco(double cx, double cy, double raggio, double inizio, double ampiezza) override;
    void Testo(double x, double y, std::string_view testo, double altezza, TAllineamentoTesto allineamento) override;
    double LarghezzaTesto(std::string_view testo, double altezza) override;

    // Every call kept, in order, onto su.
    void Ridisegna(TCanvasReale& su) const;
    void Svuota() { comandi_.clear(); }
    bool Vuota() const { return comandi_.empty(); }

private:
    enum class TTipo { Penna, Pennello, Rettangolo, Ellisse, Linea, Arco, Testo };
    struct TComando {
        TTipo Tipo;
        TColor Colore = 0;
        TTratto Tratto = TTratto::Continuo;
        TAllineamentoTesto Allineamento = TAllineamentoTesto::Sinistra;
        std::array<double, 5> N{};
        std::string Testo;
    };

    TMisura misura_;
    std::vector<TComando> comandi_;
};

} // namespace tarvelo
