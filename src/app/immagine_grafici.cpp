/*
 * Saves the charts as a picture, SVG or PNG, under a header with the lesson's title and settings.
 * The header's height is measured first, since it fixes the size of the picture and how far down
 * the charts start; then one drawing routine serves both formats, and the caller's function paints
 * the charts.
 */
#include "immagine_grafici.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSvgGenerator>

#include <algorithm>

namespace tarvelo {

namespace {

constexpr int MargineIntestazione = 10;

// Sizes are in pixels, not points, so that the text does not change with the resolution of the
// device painted on.
QFont CarattereTitolo()
{
    QFont f;
    f.setPixelSize(16);
    f.setBold(true);
    return f;
}

QFont CarattereImpostazioni()
{
    QFont f;
    f.setPixelSize(12);
    return f;
}

// The lesson's title, then its settings, above the charts.
void DisegnaIntestazione(QPainter& painter, const TDidascaliaGrafici& d, int larghezza)
{
    // At least 1, so that a width under 20 px still gives a valid rectangle for wrapping.
    const int utile = std::max(1, larghezza - 2 * MargineIntestazione);
    int y = MargineIntestazione;
    painter.save();
    painter.setPen(Qt::black);
    const auto scrivi = [&](const QFont& carattere, const QString& testo) {
        painter.setFont(carattere);
        const QRect dove(MargineIntestazione, y, utile, 10000);
        const QRect occupato = painter.boundingRect(dove, Qt::TextWordWrap, testo);
        painter.drawText(dove, Qt::TextWordWrap, testo);
        y += occupato.height();
    };
    if (!d.Titolo.isEmpty()) {
        scrivi(CarattereTitolo(), d.Titolo);
        y += 4;
    }
    for (const QString& riga : d.Impostazioni)
        scrivi(CarattereImpostazioni(), riga);
    painter.restore();
}

} // namespace

// Adds up the same fonts, wrapping width and gaps that DisegnaIntestazione uses: a change to one
// must be made in the other, or the text runs into the charts. A single 15 px line of settings
// without a title gives 10 + 15 + 10 = 35.
int AltezzaIntestazione(const TDidascaliaGrafici& d, int larghezza)
{
    if (d.Titolo.isEmpty() && d.Impostazioni.isEmpty())
        return 0;
    const int utile = std::max(1, larghezza - 2 * MargineIntestazione);
    int alto = MargineIntestazione;
    if (!d.Titolo.isEmpty())
        alto += QFontMetrics(CarattereTitolo()).boundingRect(QRect(0, 0, utile, 10000), Qt::TextWordWrap, d.Titolo).height() + 4;
    for (const QString& riga : d.Impostazioni)
        alto += QFontMetrics(CarattereImpostazioni()).boundingRect(QRect(0, 0, utile, 10000), Qt::TextWordWrap, riga).height();
    return alto + MargineIntestazione;
}

bool SalvaImmagineGrafici(const QString& percorso, const TDidascaliaGrafici& didascalia, const QString& titolo,
                          QSize grafici, const std::function<void(QPainter& painter)>& disegnaGrafici)
{
    const int alto = AltezzaIntestazione(didascalia, grafici.width());
    const QSize dimensione(grafici.width(), alto + grafici.height());
    const auto disegna = [&](QPainter& painter) {
        painter.fillRect(QRect(QPoint(0, 0), dimensione), Qt::white);
        DisegnaIntestazione(painter, didascalia, grafici.width());
        // The caller's function can draw from (0, 0), as if there were no header.
        painter.translate(0, alto);
        disegnaGrafici(painter);
    };
    if (QFileInfo(percorso).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setFileName(percorso);
        svg.setSize(dimensione);
        svg.setViewBox(QRect(QPoint(0, 0), dimensione));
        svg.setTitle(didascalia.Titolo.isEmpty() ? titolo : didascalia.Titolo);
        svg.setDescription(didascalia.Impostazioni.join(QLatin1Char('\n')));
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        disegna(painter);
        return painter.end();
    }
    // Twice the pixels at ratio 2: a 600 × 400 picture is saved as 1200 × 800, while the drawing
    // keeps its coordinates.
    QImage immagine(dimensione * 2, QImage::Format_ARGB32_Premultiplied);
    immagine.setDevicePixelRatio(2);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&immagine);
        disegna(painter);
    }
    return immagine.save(percorso, "PNG");
}

} // namespace tarvelo
