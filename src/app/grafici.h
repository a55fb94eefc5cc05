#pragma once

#include "app/finestra_grafici.h"
#include "core/fisica/sistema.h"
#include "core/lezione/scelta_grafici.h"
#include "core/lezione/storia_grafici.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>
#include <memory>
#include <optional>

class QWidget;

namespace tarvelo {

class TCorsa;
class TLezione;

// The graphs of a run: the whole history since the last start, kept from the
// program's start whether or not the window is open, and the window that
// plots it, loaded the first time it opens. When the run goes back, the plots
// end at the moment shown; when it goes on from there, the later points go.
// While the run is paused, the window's cursor stands at the moment shown.
// Which series each chart plots is the lesson's. Another lesson opened
// clears the plots.
class TGrafici : public QObject, private TOsservatoreSistema {
    Q_OBJECT
public:
    // The series are drawn with at most about two points per column.
    static constexpr std::size_t ColonneDisegno = 150;
    // The window redraws at most this often (ms of wall time): every tick
    // reaches the history, but drawing the plots costs far more than a tick,
    // and four pictures a second still read as live.
    static constexpr int PeriodoDisegnoMs = 250;
    // While the run goes on, the series get only the points that are new
    // since the last redraw. Past this many points a series is thinned again
    // from the history (and then goes on growing from there), so that what
    // the charts hold and draw stays bounded however long the run lasts.
    // Thinning the history costs little; drawing more points at every redraw
    // costs more, so the bound is not much above what thinning leaves.
    static constexpr std::size_t MassimoPuntiSerie = 3 * ColonneDisegno;

    // The lesson must outlive the graphs.
    explicit TGrafici(TLezione& lezione);
    ~TGrafici() override;

    const TStoriaGrafici& Storia() const { return storia_; }

    // The lesson's series for each chart. A new choice is shown and told
    // (SceltaCambiata), whether it comes from the window or from a scenario.
    const TSceltaGrafici& Scelta() const;
    void SetScelta(const TSceltaGrafici& scelta);

    // Opens the window (loading its module the first time). Returns false,
    // with the reason in Errore(), when the module cannot be loaded.
    bool Mostra();
    void Nascondi();
    bool Visibile() const;
    // Null until the window first opens.
    TFinestraGrafici* Finestra() const { return finestra_.get(); }
    QString Errore() const { return errore_; }

    // Hands the window what is new in the history now: the points since the
    // last time, or the whole history thinned for drawing when the plots
    // changed otherwise (another run, a moment gone back to, other series)
    // or grew too long. Nothing while the window is hidden or minimised: it
    // catches up when shown again.
    void Aggiorna();
    // The same at the next chance the redraw period allows.
    void AggiornaAppena();

    // The cursor reads the values seen from the centre of mass held at this
    // point (world px), as the picture shows them; nothing: as in the box.
    // The series plotted stay the box's.
    void SetSistemaCm(std::optional<std::pair<double, double>> origine) { origineCm_ = origine; }

signals:
    // The window was shown or hidden, by the program or by the user.
    void VisibilitaCambiata(bool visibile);
    // Other series in the charts.
    void SceltaCambiata();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AvvioCorsa() override;
    void Osservazione(const TOsservazione& osservazione) override;
    // The loaded state at Avvia: the plots' first point, at 0 s.
    void Caricata(const TOsservazione& osservazione);
    bool CaricaModulo();
    // Shown and not minimised: the series are worth keeping up to date.
    bool Disegnabile() const;
    // The window's series anew from the first n points of the history.
    void Ridisegna(std::size_t n);
    // What the cursor reads at a time, within the points shown.
    std::optional<TLetturaGrafici> Leggi(double tempo) const;
    // The plots end at this display tick, an earlier one than the newest.
    void FinoA(unsigned long long tick);
    void Taglia(unsigned long long tick);
    // The lesson's series changed.
    void MostraScelta();
    // Another lesson: no run to plot.
    void Svuota();

    TLezione& lezione_;
    TCorsa& corsa_;
    TSistema& sistema_;
    TStoriaGrafici storia_;
    QStringList impostazioni_; // as a saved picture says them; none before the first Avvia
    // Seconds of run the plots end at, when the run has gone back.
    std::optional<double> fine_;
    // What the window's series hold: the first disegnati_ points of the
    // history, in at most puntiSerie_ points each; none of it when
    // daRifare_ says they must be drawn anew.
    std::size_t disegnati_ = 0;
    std::size_t puntiSerie_ = 0;
    bool daRifare_ = true;
    std::unique_ptr<TFinestraGrafici> finestra_;
    QString errore_;
    QElapsedTimer ultimoDisegno_;
    QTimer disegnoRinviato_;
    std::optional<std::pair<double, double>> origineCm_;
};

} // namespace tarvelo
