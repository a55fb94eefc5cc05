#pragma once

#include "app/finestra_grafici.h"

#include <QString>

#include <functional>

class QChart;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QRectF;

namespace tarvelo {

// One chart's cursor: a line through the plot at one time, and beside it, on
// the side with room, what the chart reads there. Drawn above the series;
// hidden at first.
class TCursoreGrafico {
public:
    // Its items belong to the chart.
    explicit TCursoreGrafico(QChart& chart);

    void Nascondi();
    // At x (the chart's coordinates, within area, the plot) with testo.
    void Mostra(const QRectF& area, double x, const QString& testo);
    bool Visibile() const;
    // What it reads; "" while hidden.
    QString Testo() const;

private:
    QGraphicsLineItem* linea_ = nullptr;
    QGraphicsRectItem* fondo_ = nullptr;
    QGraphicsSimpleTextItem* testo_ = nullptr;
};

// What a chart's cursor reads, one line each: the time, then each series
// mostrata says it shows, with its name, value and unit; last, when the values
// are seen from the centre of mass, a line that says so.
QString TestoLettura(const TLetturaGrafici& lettura, const std::function<bool(TSerie serie)>& mostrata);

} // namespace tarvelo
