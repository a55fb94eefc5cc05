/*
 * Draws a reading cursor over a chart and composes the text of a reading. The line, the box and
 * its text are created once, then only moved, filled, shown and hidden. The visibility of testo_
 * stands for that of the whole cursor.
 */
#include "cursore_grafici.h"

#include "app/descrizione_serie.h"

#include <QChart>
#include <QFont>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLocale>
#include <QPen>
#include <QStringList>

#include <algorithm>

namespace tarvelo {

TCursoreGrafico::TCursoreGrafico(QChart& chart)
{
    linea_ = new QGraphicsLineItem(&chart);
    linea_->setPen(QPen(QColor(90, 90, 90), 1, Qt::SolidLine));
    fondo_ = new QGraphicsRectItem(&chart);
    fondo_->setPen(QPen(QColor(160, 160, 160), 1));
    fondo_->setBrush(QColor(255, 255, 255, 225));
    // As a child of the box, the text moves with it and is placed in the box's own coordinates.
    testo_ = new QGraphicsSimpleTextItem(fondo_);
    QFont carattere = testo_->font();
    carattere.setPixelSize(11);
    testo_->setFont(carattere);
    // Above the plot and its series.
    linea_->setZValue(1000);
    fondo_->setZValue(1001);
    Nascondi();
}

void TCursoreGrafico::Nascondi()
{
    linea_->hide();
    fondo_->hide();
    // Hidden explicitly, not just through its parent, so Mostra has to show it explicitly too.
    testo_->hide();
}

bool TCursoreGrafico::Visibile() const
{
    return testo_->isVisible();
}

QString TCursoreGrafico::Testo() const
{
    return Visibile() ? testo_->text() : QString();
}

void TCursoreGrafico::Mostra(const QRectF& area, double x, const QString& testo)
{
    linea_->setLine(x, area.top(), x, area.bottom());
    testo_->setText(testo);
    // Measured after the new text is set, since the box is sized from it: a text 80 wide gets a
    // box 88 wide.
    const QRectF misura = testo_->boundingRect();
    constexpr double Margine = 4;
    const QSizeF dimensione(misura.width() + 2 * Margine, misura.height() + 2 * Margine);
    // Beside the line, on the side with room.
    double sinistra = x + 6;
    // With the plot ending at 400 and a box 88 wide, x = 300 puts it at 306 to 394. At x = 320 it
    // would reach 414, so it goes left, to 226.
    if (sinistra + dimensione.width() > area.right())
        sinistra = x - 6 - dimensione.width();
    fondo_->setRect(QRectF(QPointF(0, 0), dimensione));
    // On a narrow chart the left side may lack room as well; the box then stops at the chart's
    // left edge.
    fondo_->setPos(std::max(sinistra, 0.0), area.top() + 4);
    testo_->setPos(Margine, Margine);
    linea_->show();
    fondo_->show();
    testo_->show();
}

QString TestoLettura(const TLetturaGrafici& lettura, const std::function<bool(TSerie serie)>& mostrata)
{
    QStringList righe{Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "t = %1 s")).arg(QLocale().toString(lettura.Tempo, 'f', 1))};
    for (const TDescrizioneSerie& d : Descrizioni) {
        if (!mostrata(d.serie))
            continue;
        // The three-argument arg fills the places in one pass, so a percent sign inside a name or
        // unit is never taken for a marker.
        righe << QStringLiteral("%1 = %2 %3")
                     .arg(Tradotto(d.nome), Lettura(lettura.Valori[static_cast<std::size_t>(d.serie)]),
                          Tradotto(GrandezzaDi(d.serie).unita));
    }
    if (lettura.SistemaCm)
        righe << Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "(sistema del centro di massa; le curve: scatola)"));
    return righe.join(QLatin1Char('\n'));
}

} // namespace tarvelo
