#pragma once

#include "core/lezione/scelta_grafici.h"
#include "core/lezione/storia_grafici.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

class QWidget;

namespace tarvelo {

// What the cursor reads at one time: the display tick nearest to it, its
// time (seconds of run) and every series' value there.
struct TLetturaGrafici {
    double Tempo = 0;
    std::array<double, NumeroSerie> Valori{};
    // The values are those seen from the centre of mass, as the picture shows
    // them; the series plotted stay the box's.
    bool SistemaCm = false;
};

// What a saved picture says above the charts: the lesson's title ("" when it
// has none) and the run's settings, one line each.
struct TDidascaliaGrafici {
    QString Titolo;
    QStringList Impostazioni;
};

// The graphs window as the program sees it. The window itself lives in a
// module of its own, loaded the first time it opens, so that the charts
// library costs nothing at start-up. Only this header is shared with the
// module: no function of the program is called from it, but for the ones the
// program hands it below.
class TFinestraGrafici {
public:
    virtual ~TFinestraGrafici() = default;

    // The top-level window, owned by this object.
    virtual QWidget* Finestra() = 0;

    // The points a series draws (seconds, the series' unit), already thinned
    // for drawing; they replace the ones it had, in every chart that plots it.
    virtual void ImpostaSerie(TSerie serie, const QList<QPointF>& punti) = 0;
    // Points that follow the ones a series has, in every chart that plots it.
    virtual void AggiungiSerie(TSerie serie, const QList<QPointF>& punti) = 0;
    // The time axis, in simulated seconds; given after the series, it also
    // fits the value axes to what the shown series hold.
    virtual void ImpostaTempo(double inizio, double fine) = 0;

    // How many points a series draws now (in the first chart that plots it;
    // 0 when none does).
    virtual int PuntiDisegnati(TSerie serie) const = 0;

    // Hidden from its legend, a series stays in its charts, dimmed there.
    virtual bool SerieVisibile(TSerie serie) const = 0;
    virtual void SetSerieVisibile(TSerie serie, bool visibile) = 0;

    // The series each chart plots. The teacher picks them in the window (each
    // chart's "Serie" menu); the window then tells SceltaCambiata.
    virtual TSceltaGrafici Scelta() const = 0;
    virtual void ImpostaScelta(const TSceltaGrafici& scelta) = 0;
    // A chart's title as it reads now, which follows what it plots.
    virtual QString TitoloGrafico(std::size_t grafico) const = 0;

    // The cursor the run puts (the moment the time slider shows while
    // paused); nothing takes it away. While the mouse is over a chart, the
    // cursor follows the mouse instead.
    virtual void ImpostaCursore(std::optional<double> tempo) = 0;
    // What the cursor reads on a chart, one line each: its time, then every
    // shown series' name, value and unit; "" while there is no cursor.
    virtual QString TestoCursore(std::size_t grafico) const = 0;

    // Writes the three plots as one picture, with the lesson's title and the
    // run's settings above them: SVG for a ".svg" name, PNG otherwise.
    // Returns whether the file was written.
    virtual bool SalvaImmagine(const QString& percorso) = 0;

    // Given by the program. The teacher chose other series.
    std::function<void(const TSceltaGrafici& scelta)> SceltaCambiata;
    // What the cursor reads at a time (seconds of run); nothing without points.
    std::function<std::optional<TLetturaGrafici>(double tempo)> Leggi;
    // What a saved picture says of the lesson.
    std::function<TDidascaliaGrafici()> Didascalia;
};

// The module's one entry point, found by this name.
using TCreaFinestraGrafici = TFinestraGrafici* (*)();
inline constexpr const char* NomeCreaFinestraGrafici = "tarvelo_crea_finestra_grafici";

} // namespace tarvelo
