#pragma once

#include "core/lezione/storia_grafici.h"

#include <QList>
#include <QPointF>
#include <QString>

class QWidget;

namespace tarvelo {

// The graphs window as the program sees it. The window itself lives in a
// module of its own, loaded the first time it opens, so that the charts
// library costs nothing at start-up. Only this header is shared with the
// module: no function of the program is called from it.
class TFinestraGrafici {
public:
    virtual ~TFinestraGrafici() = default;

    // The top-level window, owned by this object.
    virtual QWidget* Finestra() = 0;

    // The points a series draws (seconds, the series' unit), already thinned
    // for drawing; they replace the ones it had.
    virtual void ImpostaSerie(TSerie serie, const QList<QPointF>& punti) = 0;
    // The time axis, in simulated seconds; given after the series, it also
    // fits the value axes to what the shown series hold.
    virtual void ImpostaTempo(double inizio, double fine) = 0;

    // How many points a series draws now.
    virtual int PuntiDisegnati(TSerie serie) const = 0;

    virtual bool SerieVisibile(TSerie serie) const = 0;
    virtual void SetSerieVisibile(TSerie serie, bool visibile) = 0;

    // Writes the three plots as one picture: SVG for a ".svg" name, PNG
    // otherwise. Returns whether the file was written.
    virtual bool SalvaImmagine(const QString& percorso) = 0;
};

// The module's one entry point, found by this name.
using TCreaFinestraGrafici = TFinestraGrafici* (*)();
inline constexpr const char* NomeCreaFinestraGrafici = "tarvelo_crea_finestra_grafici";

} // namespace tarvelo
