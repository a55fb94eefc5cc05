#pragma once

#include "app/cursore_grafici.h"
#include "app/finestra_grafici.h"

#include <QWidget>

#include <array>
#include <bitset>
#include <cstddef>
#include <limits>
#include <optional>

class QChartView;
class QLineSeries;
class QMenu;
class QPainter;
class QPushButton;
class QToolButton;
class QValueAxis;

namespace tarvelo {

// The graphs window of the module, on Qt Charts: three charts over the time
// of the run, each plotting the series its menu chooses, with a cursor that
// reads them and a button that saves them as one picture.
class TFinestraGraficiCharts : public QWidget, public TFinestraGrafici {
public:
    TFinestraGraficiCharts();
    ~TFinestraGraficiCharts() override;
    QWidget* Finestra() override { return this; }
    void ImpostaSerie(TSerie serie, const QList<QPointF>& punti) override;
    void AggiungiSerie(TSerie serie, const QList<QPointF>& punti) override;
    void ImpostaTempo(double inizio, double fine) override;
    int PuntiDisegnati(TSerie serie) const override;
    bool SerieVisibile(TSerie serie) const override { return !nascoste_.test(static_cast<std::size_t>(serie)); }
    void SetSerieVisibile(TSerie serie, bool visibile) override;
    TSceltaGrafici Scelta() const override { return scelta_; }
    void ImpostaScelta(const TSceltaGrafici& scelta) override;
    QString TitoloGrafico(std::size_t grafico) const override;
    void ImpostaCursore(std::optional<double> tempo) override;
    QString TestoCursore(std::size_t grafico) const override;
    bool SalvaImmagine(const QString& percorso) override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every caption in the language in force; the series keep their points
    // and the charts their choice.
    void Traduci();
    void CreaMenu(QMenu& menu, std::size_t g);

    // The chart's series anew, in the order of the menu, with its title and
    // its value axis's.
    void RifaiGrafico(std::size_t g, const std::bitset<NumeroSerie>& serie);

    // The chart's title and its value axis's, from the quantities it plots.
    void TitolaGrafico(std::size_t g);
    void MostraVisibilita(std::size_t g, TSerie serie, QLineSeries& s);
    void NascondiCursore(std::size_t g);
    void DescriviCursore(std::size_t g, const QString& testo);

    // The time under a point of a chart's view, while it is over the plot.
    std::optional<double> TempoSotto(std::size_t g, QPointF posizione) const;

    // The cursor where the mouse is, else where the run put it: one line
    // through the plots at the display tick nearest to that time, and what
    // each chart reads there beside it.
    void MostraCursore();

    // The three plots where they stand in the window, as vector drawing.
    void DisegnaGrafici(QPainter& painter);
    void ChiediFile();

    // 10 s, 20 s, 30 s, 1 min, 2, 3, 5, 10, 15, 20, 30 min, then whole hours.
    static double LarghezzaTempo(double durata);

    // 1, 2 or 5 times a power of ten, at least x.
    static double PassoTondo(double x);

    // The value axis covers the shown series in round steps. It widens when
    // a value falls outside, and narrows only when the values fill less than
    // a quarter of it (a new run) or when asked to fit anew.
    void RiscalaValori(std::size_t grafico, bool daCapo);

    // The lowest and the highest value a chart's shown series hold, kept as
    // points come so that a redraw need not look at every point again;
    // unknown (to be worked out from the points) after anything else.
    struct TEstremi {
        double Minimo = std::numeric_limits<double>::infinity();
        double Massimo = -std::numeric_limits<double>::infinity();
        bool Noti = false;
        void Includi(const QList<QPointF>& punti);
    };
    void DimenticaEstremi(TSerie serie);

    double inizioTempo_ = std::numeric_limits<double>::quiet_NaN();
    double larghezzaTempo_ = 0;
    std::array<QChartView*, NumeroGrafici> viste_{};
    std::array<QValueAxis*, NumeroGrafici> assiTempo_{};
    std::array<QValueAxis*, NumeroGrafici> assiValore_{};
    std::array<QMenu*, NumeroGrafici> menu_{};
    std::array<QToolButton*, NumeroGrafici> pulsanti_{};
    QPushButton* salva_ = nullptr;
    std::array<std::optional<TCursoreGrafico>, NumeroGrafici> cursori_{};
    // Each chart's series, null where it does not plot one; owned by the chart.
    std::array<std::array<QLineSeries*, NumeroSerie>, NumeroGrafici> serie_{};
    std::array<bool, NumeroGrafici> serieCreate_{};
    std::array<TEstremi, NumeroGrafici> estremi_{};
    TSceltaGrafici scelta_;
    std::bitset<NumeroSerie> nascoste_;
    std::optional<double> cursoreMouse_;
    std::optional<double> cursoreCorsa_;
};

} // namespace tarvelo
