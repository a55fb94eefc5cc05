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

    // Hands the history to the window, thinned for drawing, now; nothing
    // while it is hidden (it catches up when shown).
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
    std::unique_ptr<TFinestraGrafici> finestra_;
    QString errore_;
    QElapsedTimer ultimoDisegno_;
    QTimer disegnoRinviato_;
    std::optional<std::pair<double, double>> origineCm_;
};

} // namespace tarvelo
