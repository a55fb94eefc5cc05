#pragma once

#include "platform/canvas_reale.h"

#include <QColor>
#include <QFont>

class QPainter;

namespace tarvelo {

class TDischi;
class TLarghezzeTesti;

// The real-coordinate canvas over a painter whose units are device pixels.
// Theme colours (clBtnFace) become coloreTema.
class TCanvasPainter : public TCanvasReale {
public:
    // How a colour with an opacity below 1 is painted.
    enum class TOpacita {
        Trasparente, // blended with whatever lies beneath
        // Opaque, as the colour would look over coloreTema: the same picture
        // where the background lies beneath. Qt's raster engine hands every
        // translucent fill of more than a few dozen spans (an antialiased
        // line a few tens of pixels long) to its thread pool, at tens of
        // microseconds a call; opaque fills stay on the caller.
        SulloSfondo,
    };

    TCanvasPainter(QPainter& painter, QColor coloreTema, TOpacita opacita = TOpacita::Trasparente);

    void Penna(TColor colore, double spessore, TTratto tratto, double opacita) override;
    void Pennello(TColor colore, double opacita) override;
    void Rettangolo(double sinistra, double alto, double destra, double basso) override;
    void Ellisse(double cx, double cy, double raggioX, double raggioY) override;
    void Linea(double x1, double y1, double x2, double y2) override;
    void Arco(double cx, double cy, double raggio, double inizio, double ampiezza) override;
    void Testo(double x, double y, std::string_view testo, double altezza, TAllineamentoTesto allineamento) override;
    double LarghezzaTesto(std::string_view testo, double altezza) override;
    // The same width without a painter: base is the font the painter starts
    // with (a widget's own).
    static double LarghezzaTesto(const QFont& base, std::string_view testo, double altezza);

    QColor Colore(TColor colore, double opacita) const;

    // Discs without outline in an opaque colour are copied from dischi, which
    // keeps them from one painting to the next; null (the default) draws each.
    void SetDischi(TDischi* dischi) { dischi_ = dischi; }
    // Texts are measured through larghezze, which keeps their widths from
    // one painting to the next; null (the default) measures each.
    void SetLarghezze(TLarghezzeTesti* larghezze) { larghezze_ = larghezze; }

private:
    void ImpostaCarattere(double altezza);

    QPainter& painter_;
    QColor coloreTema_;
    TOpacita opacita_;
    TDischi* dischi_ = nullptr;
    TLarghezzeTesti* larghezze_ = nullptr;
    // The painter's font before any text: the one the picture's font is made from.
    QFont base_;
    QColor coloreTesto_;
};

} // namespace tarvelo
