#pragma once

namespace tarvelo {

// What the graphical window draws beside the bodies, as the menus and its
// guides' button switch it. All off at program start; the values and the
// readout are remembered between sessions.
struct TOpzioniVista {
    bool Guide = false;    // the system's guides: each body's arrows and the legend
    bool Scie = false;     // the trails, while a run is on
    bool Valori = false;   // with the guides, each arrow's value beside it
    bool Pannello = false; // the readout of the display tick, while a run is on

    bool operator==(const TOpzioniVista&) const = default;
};

} // namespace tarvelo
