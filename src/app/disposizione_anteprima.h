#pragma once

#include "app/lezione/stato_campi.h"
#include "core/disegno/disposizione_vista.h"
#include "core/lezione/disposizione.h"

#include <QObject>
#include <QPointF>
#include <QString>

class QKeyEvent;
class QMouseEvent;

namespace tarvelo {

class TLezione;
class TVistaWidget;

// The picture while no run is on: the start that the lesson's settings
// describe, checked as a run checks them, and set there by hand. A field
// that does not convert leaves the last start that did. The mouse drags a
// disc (its start position), taken anywhere inside it, or the tip of an
// arrow (the vector's intensity and angle; Shift for steps of 10 and 15°),
// pulled out from a handle beside the rim while the disc hides the tip; the
// settings follow at once; Esc during a drag puts them back. A drag is one
// step of the set-up, and so is a run of key moves of one part. From the keyboard
// the picture takes the focus, Tab chooses a disc or a tip in turn, the arrow
// keys move it by 1 px (Shift: 10), and the picture's accessible name says
// what is chosen and its value.
class TDisposizioneAnteprima : public QObject {
    Q_OBJECT
public:
    // The picture and the lesson must outlive it.
    TDisposizioneAnteprima(TVistaWidget& vista, TLezione& lezione, QObject* parent);
    ~TDisposizioneAnteprima() override;

    // The picture shows the start: no run is on.
    bool Attiva() const;
    // The start last read whole from the settings.
    const TValoriImpostazioni& Valori() const;
    // What to draw, but for the guides' switch.
    TDisposizioneVista Disposizione() const;
    // Chosen from the keyboard (or last taken by the mouse); in hand.
    TPresa Scelta() const { return scelta_; }
    TPresa InMano() const { return inMano_; }

    // Reads the settings again and redraws.
    void Aggiorna();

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
    // The settings with presa's vector from valori.
    TStatoCampi Con(const TValoriImpostazioni& valori, TPresa presa) const;
    // Logical px of the picture to the world, and the pointer's reach there.
    TPuntoMondo Mondo(QPointF punto) const;
    double Tolleranza() const;
    // The pointer's shape and tooltip for what lies under it.
    void Sotto(QPointF punto);
    void AggiornaNome();
    void CambiaStato();

    TVistaWidget& vista_;
    TLezione& lezione_;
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
