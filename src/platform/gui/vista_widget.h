#pragma once

#include "platform/canvas_reale.h"
#include "platform/gui/canvas_lista.h"
#include "platform/gui/dischi.h"
#include "platform/gui/larghezze_testi.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QPainter;

namespace tarvelo {

// A drawing area that paints its picture afresh at every repaint, through a
// real-coordinate canvas in device pixels: sharp and antialiased at any size
// and pixel ratio. Whoever moves the picture tells it (RidisegnaSeCambiata),
// and it repaints only when that changed what it shows. A
// translucent colour is painted as it looks over the window's background (see
// TCanvasPainter::TOpacita::SulloSfondo), so the pictures it shows keep their
// translucent lines over their plain background.
class TVistaWidget : public QWidget {
    Q_OBJECT
public:
    // The picture: the canvas, the view's size in logical pixels, and the
    // device pixels per logical pixel.
    using TDisegno = std::function<void(TCanvasReale& canvas, double larghezza, double altezza, double rapporto)>;
    // Changes whenever the part of the picture it stands for does.
    using TChiave = std::function<quint64()>;

    explicit TVistaWidget(QWidget* parent = nullptr);

    // No drawing (the default) shows the window's background only. The
    // picture is fondo, which is kept and drawn again only when the size, the
    // pixel ratio or chiaveFondo() changes, with primoPiano over it at every
    // repaint.
    void SetDisegno(TDisegno fondo, TDisegno primoPiano, TChiave chiaveFondo);
    // The same with the background in two parts: statico, kept until the size,
    // the pixel ratio or chiaveStatico() changes, and fondo over it, which
    // draws only a part of the view (paths, marks) and is drawn again alone,
    // over statico restored where fondo was.
    void SetDisegno(TDisegno statico, TChiave chiaveStatico, TDisegno fondo, TChiave chiaveFondo,
                    TDisegno primoPiano);
    bool HaDisegno() const { return static_cast<bool>(primoPiano_); }

    // The picture as a repaint would make it now, at the widget's size and
    // pixel ratio; null while there is no drawing.
    QImage Immagine() const;
    // The same at any size (logical pixels) and pixel ratio.
    QImage Immagine(QSize dimensione, double rapporto) const;
    // Paints the picture into destinazione, whose size is in device pixels,
    // as a repaint paints the screen.
    void DisegnaSu(QImage& destinazione, double rapporto) const;

    // Drops the kept fondo: the next repaint draws it again.
    void DimenticaFondo();

    // The repaint cache, on by default: the still part and fondo kept as
    // images and drawn again only when their keys change, and the discs
    // copied from kept images. Off, every repaint draws the whole picture
    // afresh with the painter's own discs: the reference that the cache is
    // measured against.
    void SetCache(bool attiva);
    bool Cache() const { return cache_; }

    // What the foreground shows: a frame whose keys, the still part's, the
    // background's and this one, are those of the last frame painted is not
    // painted again.
    void SetChiavePrimoPiano(TChiave chiave);
    // Something the picture follows may have moved (a step of a run): it
    // repaints unless every key is as it was at the last paint; when only
    // the foreground's changed, just where the foreground was and is. Many
    // calls before the next paint make one repaint. Whoever changes what the
    // picture shows says so (this, or update()) before the event loop runs
    // again, so that every paint draws all that changed.
    void RidisegnaSeCambiata();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSize Dispositivo() const;
    quint64 ChiaviSfondo() const;
    // Whether the kept still part is the one to show at this size and ratio.
    bool StaticoTenuto(QSize dispositivo, double rapporto) const;
    // The still part, then the background over it, at this size and ratio,
    // each drawn again only when needed.
    const QImage& Statico(QSize dispositivo, double rapporto, double larghezza, double altezza) const;
    const QImage& Fondo(QSize dispositivo, double rapporto, double larghezza, double altezza) const;
    // The whole picture straight onto painter, whose units are device
    // pixels: the drawing without the cache.
    void DisegnaDiretto(QPainter& painter, QSizeF dispositivo, double rapporto, double larghezza,
                        double altezza) const;

    TDisegno statico_;
    TChiave chiaveStatico_;
    TDisegno fondo_;
    TChiave chiaveFondo_;
    TDisegno primoPiano_;
    TChiave chiavePrimoPiano_;
    bool cache_ = true;
    // The keys of the last frame painted, and where its foreground lay
    // (logical pixels).
    quint64 chiaviSfondoDipinte_ = 0;
    quint64 chiavePrimoPianoDipinta_ = 0;
    QRect ingombroDipinto_;
    bool dipinto_ = false;
    // The foreground as laid out to find where it goes, kept for the paint
    // that follows while its key, size and ratio still hold.
    TCanvasLista lista_;
    bool listaValida_ = false;
    quint64 chiaveLista_ = 0;
    QRect ingombroLista_;
    QSize dispositivoLista_;
    double rapportoLista_ = 0;

    mutable QImage staticoCache_;
    mutable bool staticoValido_ = false;
    mutable double rapportoStatico_ = 0;
    mutable quint64 chiaveStaticoCache_ = 0;
    // Counts the still part's drawings: the background over an older one is
    // drawn again whole.
    mutable quint64 versioneStatico_ = 0;

    mutable QImage fondoCache_;
    mutable bool fondoValido_ = false;
    mutable quint64 chiaveFondoCache_ = 0;
    mutable quint64 versioneStaticoFondo_ = 0;
    // Device pixels fondo drew over the still part, in fondoCache_.
    mutable QRect ingombroFondo_;

    // The bodies' discs, copied at every frame rather than drawn.
    mutable TDischi dischi_;
    // The texts' widths, measured once while the texts stay.
    mutable TLarghezzeTesti larghezze_;
};

} // namespace tarvelo
