#include "vista_widget.h"

#include "canvas_ingombro.h"
#include "canvas_painter.h"

#include <QEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace tarvelo {

TVistaWidget::TVistaWidget(QWidget* parent) : QWidget(parent)
{
    // Every pixel is painted at each frame; nothing beneath needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    fotogrammi_.setTimerType(Qt::PreciseTimer);
    connect(&fotogrammi_, &QTimer::timeout, this, &TVistaWidget::Fotogramma);
}

void TVistaWidget::SetDisegno(TDisegno fondo, TDisegno primoPiano, std::function<quint64()> chiaveFondo)
{
    fondo_ = std::move(fondo);
    primoPiano_ = std::move(primoPiano);
    chiaveFondo_ = std::move(chiaveFondo);
    fondoValido_ = false;
    setAttribute(Qt::WA_OpaquePaintEvent, static_cast<bool>(primoPiano_));
    update();
}

const QImage& TVistaWidget::Fondo(QSize dispositivo, double rapporto, double larghezza, double altezza) const
{
    const quint64 chiave = chiaveFondo_ ? chiaveFondo_() : 0;
    if (!fondoValido_ || fondoCache_.size() != dispositivo || rapportoCache_ != rapporto || chiaveCache_ != chiave) {
        // The background is opaque: an image without alpha copies faster. Its
        // memory is kept from one drawing to the next while the size stays.
        if (fondoCache_.size() != dispositivo)
            fondoCache_ = QImage(dispositivo, QImage::Format_RGB32);
        fondoCache_.fill(palette().color(QPalette::Window));
        QPainter painter(&fondoCache_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        TCanvasPainter canvas(painter, palette().color(QPalette::Window), TCanvasPainter::TOpacita::SulloSfondo);
        if (fondo_)
            fondo_(canvas, larghezza, altezza, rapporto);
        rapportoCache_ = rapporto;
        chiaveCache_ = chiave;
        fondoValido_ = true;
    }
    return fondoCache_;
}

void TVistaWidget::DimenticaFondo()
{
    fondoValido_ = false;
    update();
}

void TVistaWidget::changeEvent(QEvent* event)
{
    // The background is painted in the window's colour.
    if (event->type() == QEvent::PaletteChange)
        DimenticaFondo();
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
    painter.drawImage(QPointF(0, 0), Fondo(destinazione.size(), rapporto, larghezza, altezza));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    TCanvasPainter canvas(painter, palette().color(QPalette::Window), TCanvasPainter::TOpacita::SulloSfondo);
    primoPiano_(canvas, larghezza, altezza, rapporto);
}

void TVistaWidget::Anima(std::function<bool()> continua)
{
    continua_ = std::move(continua);
    // While the frames run, the next one paints the change.
    if (fotogrammi_.isActive())
        return;
    update();
    if (isVisible())
        fotogrammi_.start(PeriodoFotogramma());
}

int TVistaWidget::PeriodoFotogramma() const
{
    const QScreen* schermo = screen();
    const double frequenza = schermo != nullptr ? schermo->refreshRate() : 60.0;
    return static_cast<int>(std::floor(1000.0 / std::clamp(frequenza, 50.0, 240.0)));
}

QRect TVistaWidget::IngombroPrimoPiano() const
{
    const double rapporto = devicePixelRatioF();
    TCanvasIngombro canvas;
    primoPiano_(canvas, width(), height(), rapporto);
    const QRectF box = canvas.Ingombro();
    return QRectF(box.topLeft() / rapporto, box.bottomRight() / rapporto).toAlignedRect();
}

void TVistaWidget::Fotogramma()
{
    if (!isVisible() || !continua_ || !continua_()) {
        fotogrammi_.stop();
        update();
        return;
    }
    // Between two display ticks only the bodies, their arrows and the trails'
    // ends move: repainting just where they were and are saves most of the
    // frame. A new background (a tick, the guides, the size) takes it all.
    const quint64 chiave = chiaveFondo_ ? chiaveFondo_() : 0;
    const QRect ora = IngombroPrimoPiano();
    if (!fondoValido_ || chiave != chiaveCache_)
        update();
    else
        update(QRegion(ora) + QRegion(ingombroPrecedente_));
    ingombroPrecedente_ = ora;
}

void TVistaWidget::paintEvent(QPaintEvent*)
{
    if (!primoPiano_)
        return;
    QPainter painter(this);
    // Device pixels from here on: the picture is drawn at the screen's own
    // resolution, never scaled from a smaller bitmap.
    const double rapporto = devicePixelRatioF();
    painter.scale(1.0 / rapporto, 1.0 / rapporto);
    const QSize dispositivo(static_cast<int>(std::ceil(width() * rapporto)),
                            static_cast<int>(std::ceil(height() * rapporto)));
    painter.drawImage(QPointF(0, 0), Fondo(dispositivo, rapporto, width(), height()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    TCanvasPainter canvas(painter, palette().color(QPalette::Window), TCanvasPainter::TOpacita::SulloSfondo);
    primoPiano_(canvas, width(), height(), rapporto);
}

} // namespace tarvelo
