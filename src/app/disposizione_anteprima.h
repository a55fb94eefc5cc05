#pragma once

#include "app/campi_imposta.h"
#include "core/disegno/disposizione_vista.h"
#include "core/lezione/disposizione.h"

#include <QObject>
#include <QPointF>
#include <QString>

class QKeyEvent;
class QMouseEvent;

namespace tarvelo {

class TCorsa;
class TFormImposta;
class TVistaWidget;

// The picture while no run is on: the start that the settings window's
// fields describe, read by the same loading a run uses, and set there by
// hand. A field that does not convert leaves the last start that did. The
// mouse drags a disc (its start position) or the tip of an arrow (the
// vector's intensity and angle; Shift for steps of 10 and 15°), and the
// fields follow at once; Esc during a drag puts them back. From the keyboard
// the picture takes the focus, Tab chooses a disc or a tip in turn, the arrow
// keys move it by 1 px (Shift: 10), and the picture's accessible name says
// what is chosen and its value.
class TDisposizioneAnteprima : public QObject {
    Q_OBJECT
public:
    // The picture, the fields and the run must outlive it.
    TDisposizioneAnteprima(TVistaWidget& vista, TFormImposta& imposta, TCorsa& corsa, QObject* parent);
    ~TDisposizioneAnteprima() override;

    // The picture shows the start: no run is on.
    bool Attiva() const;
    // The start last read whole from the fields.
    const TValoriImpostazioni& Valori() const;
    // What to draw, but for the guides' switch.
    TDisposizioneVista Disposizione() const;
    // Chosen from the keyboard (or last taken by the mouse); in hand.
    TPresa Scelta() const { return scelta_; }
    TPresa InMano() const { return inMano_; }

    // Reads the fields again and redraws.
    void Aggiorna();

signals:
    // Before a change by hand, and once it is done: the set-up's history
    // takes a step (TStoriaDisposizione::Registra) with this unione.
    void Modifica(int unione);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Premi(const QMouseEvent& evento);
    bool Muovi(const QMouseEvent& evento);
    bool Rilascia(const QMouseEvent& evento);
    bool Tasto(QKeyEvent& evento);
    // A drag ends here, kept as a step; or put back, as it was before it.
    void Lascia();
    void RimettiADisposto();
    // Writes the fields of presa's vector from valori.
    void Scrivi(const TValoriImpostazioni& valori, TPresa presa);
    // Logical px of the picture to the world, and the pointer's reach there.
    TPuntoMondo Mondo(QPointF punto) const;
    double Tolleranza() const;
    // The pointer's shape and tooltip for what lies under it.
    void Sotto(QPointF punto);
    void AggiornaNome();
    void CambiaStato();

    TVistaWidget& vista_;
    TFormImposta& imposta_;
    TCorsa& corsa_;
    QString nomeVista_; // the picture's own accessible name
    mutable TValoriImpostazioni valori_;
    mutable bool daLeggere_ = true;
    TPresa scelta_ = TPresa::Nessuna;
    TPresa sotto_ = TPresa::Nessuna;
    TPresa inMano_ = TPresa::Nessuna;
    TPuntoMondo scarto_;      // from the pointer to what it holds
    TStatoCampi primaDiPrendere_;
};

} // namespace tarvelo
