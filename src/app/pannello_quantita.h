#pragma once

#include "core/disegno/barre_energia.h"
#include "core/disegno/diagramma_quantita.h"

#include "core/fisica/osservazione.h"

#include <QWidget>

#include <optional>
#include <utility>

class QImage;
class QPainter;

namespace tarvelo {

class TLezione;

// The momentum diagram and the energy bars, beside the picture in the
// graphical window: one column that shares the window's full screen on a
// projector, where a window of its own would fall behind it. Each part is
// shown on its own; with neither, the column hides and does no work at the
// display ticks.
class TPannelloQuantita : public QWidget {
    Q_OBJECT
public:
    // The lesson must outlive the panel.
    explicit TPannelloQuantita(TLezione& lezione, QWidget* parent = nullptr);

    // Which parts are shown: the diagram above, the bars below.
    void SetParti(bool diagramma, bool barre);
    bool Diagramma() const { return diagramma_; }
    bool Barre() const { return barre_; }
    // Seen from the centre of mass held at this point (px), or from the box:
    // the momenta and the energies relative to it, and the titles say so.
    void SetSistemaCm(std::optional<std::pair<double, double>> origine);

    // What the parts draw now: the moment the run shows, on the scales its
    // Avvia fixed; nothing before a run.
    const TDiagrammaQuantita& DiagrammaMostrato() const { return diagrammaMostrato_; }
    const TBarreEnergia& BarreMostrate() const { return barreMostrate_; }

    // The column as it paints at dimensione (logical px) and rapporto.
    QImage Immagine(QSize dimensione, double rapporto) const;
    // The same into schermo, whose size is in device px: a repaint without
    // an image of its own, as the benchmark measures it.
    void DisegnaSu(QImage& schermo, double rapporto) const;

signals:
    // Shown or hidden: the window gives it its room, or takes it back.
    void VisibilitaCambiata();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Its name and its captions in the language in force.
    void changeEvent(QEvent* event) override;

private:
    // What the run shows now, read again: a display tick, going back, Avvia.
    void Leggi(const TOsservazione& osservazione);
    void Disegna(QPainter& painter, double larghezza, double altezza, double rapporto) const;

    TLezione& lezione_;
    bool diagramma_ = false;
    bool barre_ = false;
    TDiagrammaQuantita diagrammaMostrato_;
    TBarreEnergia barreMostrate_;
    // The run's state as its Avvia loaded it.
    TOsservazione iniziale_;
    std::optional<std::pair<double, double>> origineCm_;
};

} // namespace tarvelo
