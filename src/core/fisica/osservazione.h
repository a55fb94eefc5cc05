#pragma once

namespace tarvelo {

// One body as a display tick sees it.
struct TOsservazioneCorpo {
    double X = 0;                   // centre, px from the centre of the box
    double Y = 0;                   // px, downward
    double Velocita = 0;            // px/s (the stored, signed intensity)
    double AngoloVelocita = 0;      // degrees, clockwise on screen from +x
    double Accelerazione = 0;       // px/s², with the interaction, as of the body's last tick
    double AngoloAccelerazione = 0; // degrees
    double EnergiaCinetica = 0;     // ½ m v², mass units × px²/s²
    double QuantitaMoto = 0;        // m v, mass units × px/s (never negative)
    double AngoloQuantitaMoto = 0;  // degrees, 0 to 360
    double QuantitaMotoX = 0;       // its components, mass units × px/s
    double QuantitaMotoY = 0;
};

// What the system shows at one display tick: the data window's numbers, the
// status bars' figures and one row of the batch runner's CSV.
struct TOsservazione {
    double Tempo = 0; // simulated seconds since the system was made
    TOsservazioneCorpo Corpo1;
    TOsservazioneCorpo Corpo2;
    double CmX = 0;                 // centre of mass, px
    double CmY = 0;
    double VelocitaCm = 0;          // px/s
    double AngoloVelocitaCm = 0;    // degrees
    double EnergiaCinetica = 0;     // total, mass units × px²/s²
    double EnergiaMolla = 0;        // ½ k (distance − rest length)²; 0 with the spring off
    double EnergiaMeccanica = 0;    // kinetic + spring
    double QuantitaMoto = 0;        // total momentum, mass units × px/s
    double AngoloQuantitaMoto = 0;  // degrees, 0 to 360
    double QuantitaMotoX = 0;       // its components
    double QuantitaMotoY = 0;
    // Display ticks since the run was loaded: 1 at the first. Tick / 10 is
    // the run's own time in seconds, which the graphs and the CSV count.
    unsigned long long Tick = 0;
};

} // namespace tarvelo
