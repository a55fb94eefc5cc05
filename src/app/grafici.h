#pragma once

#include "core/fisica/sistema.h"
#include "core/lezione/storia_grafici.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class QWidget;

namespace tarvelo {

class TCorsa;
class TFinestraGrafici;

// The graphs of a run: the whole history since the last start, kept from the
// program's start whether or not the window is open, and the window that
// plots it, loaded the first time it opens. When the run goes back, the plots
// end at the moment shown; when it goes on from there, the later points go.
class TGrafici : public QObject, private TOsservatoreSistema {
    Q_OBJECT
public:
    // The series are drawn with at most about two points per column.
    static constexpr std::size_t ColonneDisegno = 150;
    // The window redraws at most this often (ms of wall time): every tick
    // reaches the history, but drawing the plots costs far more than a tick,
    // and four pictures a second still read as live.
    static constexpr int PeriodoDisegnoMs = 250;

    // The run must outlive the graphs.
    explicit TGrafici(TCorsa& corsa);
    ~TGrafici() override;

    const TStoriaGrafici& Storia() const { return storia_; }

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

signals:
    // The window was shown or hidden, by the program or by the user.
    void VisibilitaCambiata(bool visibile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AvvioCorsa() override;
    void Osservazione(const TOsservazione& osservazione) override;
    bool CaricaModulo();
    // The plots end at this display tick, an earlier one than the newest.
    void FinoA(unsigned long long tick);
    void Taglia(unsigned long long tick);

    TSistema& sistema_;
    TStoriaGrafici storia_;
    // Seconds of run the plots end at, when the run has gone back.
    std::optional<double> fine_;
    std::unique_ptr<TFinestraGrafici> finestra_;
    QString errore_;
    QElapsedTimer ultimoDisegno_;
    QTimer disegnoRinviato_;
};

} // namespace tarvelo
