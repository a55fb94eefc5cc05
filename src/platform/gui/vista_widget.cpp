#include "vista_widget.h"

#include "canvas_ingombro.h"
#include "canvas_painter.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tarvelo {

TVistaWidget::TVistaWidget(QWidget* parent)
    : QWidget(parent),
      lista_([this](std::string_view testo, double altezza) {
          return larghezze_.Larghezza(font(), testo, altezza);
      })
{
    // Opaque only once there is a picture to paint every pixel (SetDisegno):
    // until then the window's background shows, not what the buffer held.
}

void TVistaWidget::SetDisegno(TDisegno fondo, TDisegno primoPiano, TChiave chiaveFondo)
{
    SetDisegno(nullptr, nullptr, std::move(fondo), std::move(chiaveFondo), std::move(primoPiano));
}

void TVistaWidget::SetDisegno(TDisegno statico, TChiave chiaveStatico, TDisegno fondo, TChiave chiaveFondo,
                              TDisegno primoPiano)
{
    statico_ = std::move(statico);
    chiaveStatico_ = std::move(chiaveStatico);
    fondo_ = std::move(fondo);
    chiaveFondo_ = std::move(chiaveFondo);
    primoPiano_ = std::move(primoPiano);
    listaValida_ = false;
    staticoValido_ = false;
    fondoValido_ = false;
    setAttribute(Qt::WA_OpaquePaintEvent, static_cast<bool>(primoPiano_));
    update();
}

bool TVistaWidget::StaticoTenuto(QSize dispositivo, double rapporto) const
{
    return staticoValido_ && staticoCache_.size() == dispositivo && rapportoStatico_ == rapporto
           && chiaveStaticoCache_ == (chiaveStatico_ ? chiaveStatico_() : 0);
}

const QImage& TVistaWidget::Statico(QSize dispositivo, double rapporto, double larghezza, double altezza) const
{
    if (!StaticoTenuto(dispositivo, rapporto)) {
        // The picture is opaque: an image without alpha copies faster. Its
        // memory is kept from one drawing to the next while the size stays.
        if (staticoCache_.size() != dispositivo)
            staticoCache_ = QImage(dispositivo, QImage::Format_RGB32);
        staticoCache_.fill(palette().color(QPalette::Window));
        if (statico_) {
            QPainter painter(&staticoCache_);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            TCanvasPainter canvas(painter, palette().color(QPalette::Window), TCanvasPainter::TOpacita::SulloSfondo);
            statico_(canvas, larghezza, altezza, rapporto);
        }
        rapportoStatico_ = rapporto;
        chiaveStaticoCache_ = chiaveStatico_ ? chiaveStatico_() : 0;
        staticoValido_ = true;
        ++versioneStatico_;
    }
    return staticoCache_;
}

const QImage& TVistaWidget::Fondo(QSize dispositivo, double rapporto, double larghezza, double altezza) const
{
    const QImage& statico = Statico(dispositivo, rapporto, larghezza, altezza);
    const quint64 chiave = chiaveFondo_ ? chiaveFondo_() : 0;
    const bool tutto = fondoCache_.size() != dispositivo || versioneStaticoFondo_ != versioneStatico_;
    if (tutto || !fondoValido_ || chiaveFondoCache_ != chiave) {
        // The still part back where the background was: everywhere else the
        // image holds it already. A new still part, or a new size, takes it all.
        if (fondoCache_.size() != dispositivo)
            fondoCache_ = QImage(dispositivo, QImage::Format_RGB32);
        const QRect immagine(QPoint(0, 0), dispositivo);
        const QRect ripristino = tutto ? immagine : ingombroFondo_ & immagine;
        QPainter painter(&fondoCache_);
        if (!ripristino.isEmpty()) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(ripristino.topLeft(), statico, ripristino);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        TCanvasPainter canvas(painter, palette().color(QPalette::Window), TCanvasPainter::TOpacita::SulloSfondo);
        TCanvasIngombro ingombro(&canvas);
        if (fondo_)
            fondo_(ingombro, larghezza, altezza, rapporto);
        ingombroFondo_ = ingombro.Ingombro().toAlignedRect() & immagine;
        chiaveFondoCache_ = chiave;
        versioneStaticoFondo_ = versioneStatico_;
        fondoValido_ = true;
    }
    return fondoCache_;
}

void TVistaWidget::DimenticaFondo()
{
    fondoValido_ = false;
    listaValida_ = false;
    update();
}

void TVistaWidget::SetCache(bool attiva)
{
    cache_ = attiva;
    // Whatever was kept may be stale by the time the cache is back on.
    staticoValido_ = false;
    fondoValido_ = false;
    update();
}

void TVistaWidget::DisegnaDiretto(QPainter& painter, QSizeF dispositivo, double rapporto, double larghezza,
                                  double altezza) const
{
    painter.fillRect(QRectF(QPointF(0, 0), dispositivo), palette().color(QPalette::Window));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    TCanvasPainter canvas(painter, palette().color(QPalette::Window), TCanvasPainter::TOpacita::SulloSfondo);
    if (statico_)
        statico_(canvas, larghezza, altezza, rapporto);
    if (fondo_)
        fondo_(canvas, larghezza, altezza, rapporto);
    primoPiano_(canvas, larghezza, altezza, rapporto);
}

void TVistaWidget::changeEvent(QEvent* event)
{
    // The still part is painted in the window's colour, and its words (a
    // legend, a scale) in the language in force.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange) {
        staticoValido_ = false;
        listaValida_ = false;
        update();
    }
    QWidget::changeEvent(event);
}

QImage TVistaWidget::Immagine() const
{
    return Immagine(size(), devicePixelRatioF());
}

QImage TVistaWidget::Immagine(QSize dimensione, double rapporto) const
{
    if (!primoPiano_ || dimensione.isEmpty())
        return {};
    QImage immagine(QSize(static_cast<int>(std::ceil(dimensione.width() * rapporto)),
                          static_cast<int>(std::ceil(dimensione.height() * rapporto))),
                    QImage::Format_RGB32);
    DisegnaSu(immagine, rapporto);
    return immagine;
}

void TVistaWidget::DisegnaSu(QImage& destinazione, double rapporto) const
{
    if (!primoPiano_ || destinazione.isNull())
        return;
    const double larghezza = destinazione.width() / rapporto;
    const double altezza = destinazione.height() / rapporto;
    QPainter painter(&destinazione);
    if (!cache_) {
        DisegnaDiretto(painter, destinazione.size(), rapporto, larghezza, altezza);
        return;
    }
    painter.drawImage(QPointF(0, 0), Fondo(destinazione.size(), rapporto, larghezza, altezza));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    TCanvasPainter canvas(painter, palette().color(QPalette::Window), TCanvasPainter::TOpacita::SulloSfondo);
    canvas.SetDischi(&dischi_);
    canvas.SetLarghezze(&larghezze_);
    primoPiano_(canvas, larghezza, altezza, rapporto);
}

void TVistaWidget::SetChiavePrimoPiano(TChiave chiave)
{
    chiavePrimoPiano_ = std::move(chiave);
    update();
}

quint64 TVistaWidget::ChiaviSfondo() const
{
    const quint64 statico = chiaveStatico_ ? chiaveStatico_() : 0;
    const quint64 fondo = chiaveFondo_ ? chiaveFondo_() : 0;
    return (statico * 0x100000001b3ull) ^ fondo;
}

namespace {

// Device pixels to the logical ones they touch, with a pixel of margin for
// the antialiasing at the edges.
QRect Logici(const QRectF& dispositivo, double rapporto)
{
    if (dispositivo.isEmpty())
        return {};
    const QRectF logici(dispositivo.topLeft() / rapporto, dispositivo.size() / rapporto);
    return logici.toAlignedRect().adjusted(-1, -1, 1, 1);
}

} // namespace

void TVistaWidget::RidisegnaSeCambiata()
{
    // Without a key for the foreground there is nothing to compare with.
    if (!chiavePrimoPiano_ || !dipinto_ || !primoPiano_ || !cache_ || ChiaviSfondo() != chiaviSfondoDipinte_) {
        listaValida_ = false;
        update();
        return;
    }
    const quint64 chiave = chiavePrimoPiano_();
    if (chiave == chiavePrimoPianoDipinta_)
        return;
    // The kept background holds everything else: only where the foreground
    // was and where it is now need painting. Laying it out tells where it
    // goes; the paint then draws that layout.
    const double rapporto = devicePixelRatioF();
    lista_.Svuota();
    TCanvasIngombro ingombro(&lista_);
    primoPiano_(ingombro, width(), height(), rapporto);
    ingombroLista_ = Logici(ingombro.Ingombro(), rapporto);
    chiaveLista_ = chiave;
    dispositivoLista_ = Dispositivo();
    rapportoLista_ = rapporto;
    listaValida_ = true;
    update(ingombroDipinto_ | ingombroLista_);
}

QSize TVistaWidget::Dispositivo() const
{
    const double rapporto = devicePixelRatioF();
    return {static_cast<int>(std::ceil(width() * rapporto)), static_cast<int>(std::ceil(height() * rapporto))};
}

void TVistaWidget::paintEvent(QPaintEvent*)
{
    if (!primoPiano_)
        return;
    // Whatever part is painted, everything that changed since the last paint
    // is in it: from here on the picture on screen is this frame's.
    chiaviSfondoDipinte_ = ChiaviSfondo();
    chiavePrimoPianoDipinta_ = chiavePrimoPiano_ ? chiavePrimoPiano_() : 0;
    dipinto_ = true;
    QPainter painter(this);
    // Device pixels from here on: the picture is drawn at the screen's own
    // resolution, never scaled from a smaller bitmap.
    const double rapporto = devicePixelRatioF();
    painter.scale(1.0 / rapporto, 1.0 / rapporto);
    if (!cache_) {
        DisegnaDiretto(painter, Dispositivo(), rapporto, width(), height());
        return;
    }
    painter.drawImage(QPointF(0, 0), Fondo(Dispositivo(), rapporto, width(), height()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    TCanvasPainter canvas(painter, palette().color(QPalette::Window), TCanvasPainter::TOpacita::SulloSfondo);
    canvas.SetDischi(&dischi_);
    canvas.SetLarghezze(&larghezze_);
    if (listaValida_ && chiaveLista_ == chiavePrimoPianoDipinta_ && dispositivoLista_ == Dispositivo()
        && rapportoLista_ == rapporto) {
        lista_.Ridisegna(canvas);
        ingombroDipinto_ = ingombroLista_;
    } else {
        TCanvasIngombro ingombro(&canvas);
        primoPiano_(ingombro, width(), height(), rapporto);
        ingombroDipinto_ = Logici(ingombro.Ingombro(), rapporto);
    }
    listaValida_ = false;
}

} // namespace tarvelo
