#pragma once

#include "core/lezione/scelta_guide.h"

#include <QObject>

namespace tarvelo {

// What the graphical window draws beside the bodies. All off at program
// start; the values, the readout, the diagram, the bars and which guides are
// drawn are remembered between sessions.
struct TOpzioniVista {
    bool Guide = false;    // the system's guides: each body's arrows and the legend
    TSceltaGuide Quali;    // which of them, while they are shown
    bool Scie = false;     // the trails, while a run is on
    bool Valori = false;   // with the guides, each arrow's value beside it
    bool Pannello = false; // the readout of the display tick, while a run is on
    // The picture, the values and the readout as seen from the centre of mass,
    // while a run is on. Not remembered: it is one moment of a lesson, and a
    // picture that opens in a moving frame would puzzle whoever comes next.
    bool CentroMassa = false;
    bool Diagramma = false; // the momentum diagram beside the picture
    bool Barre = false;     // the energy bars beside the picture

    bool operator==(const TOpzioniVista&) const = default;
};

// The graphical window's view switches, as its guides' button and the menus
// turn them: one value, told when it changes. Asking for the values shows
// the guides, whose arrows they belong to.
class TSceltaVista : public QObject {
    Q_OBJECT
public:
    // The remembered switches.
    explicit TSceltaVista(QObject* parent = nullptr);

    const TOpzioniVista& Opzioni() const { return opzioni_; }
    void SetOpzioni(TOpzioniVista opzioni);

signals:
    // What changed, against what was drawn before.
    void Cambiate(const TOpzioniVista& prima);

private:
    TOpzioniVista opzioni_;
};

} // namespace tarvelo
