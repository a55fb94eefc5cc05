/*
 * Turns drawing into data a test can inspect: each pen, brush, shape or text call adds a
 * ChiamataReale to one vector, in call order. Pen and brush calls also update the current state,
 * which every later entry copies, so a shape can be checked for colour or opacity without
 * replaying the list. Tests pass the recorder to the drawing code first, then read or filter the
 * entries.
 */
#pragma once

#include "platform/canvas_reale.h"

#include <ostream>
#include <string>
#include <vector>

namespace tarvelo::test {

// One call made on a real-coordinate canvas, with the pen and brush in force
// once it was made.
struct ChiamataReale {
    enum class Tipo { Penna, Pennello, Rettangolo, Ellisse, Linea, Arco, Testo };
    Tipo tipo;
    // The meaning of a to d follows tipo: edges for a rectangle, centre and radii for an ellipse,
    // both ends for a line, centre, radius and start for an arc, position and height (in c) for a
    // text.
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
    double e = 0; // an arc's sweep
    std::string testo;
    TColor penna = 0;
    double spessore = 0;
    TTratto tratto = TTratto::Continuo;
    double opacitaPenna = 0;
    TColor pennello = 0;
    double opacitaPennello = 0;
};

inline void PrintTo(const ChiamataReale& k, std::ostream* os)
{
    // Indexed by the value of tipo, so the names must keep the order of the enum.
    static const char* const nomi[] = {"Penna", "Pennello", "Rettangolo", "Ellisse", "Linea", "Arco", "Testo"};
    *os << nomi[static_cast<int>(k.tipo)] << '(' << k.a << ',' << k.b << ',' << k.c << ',' << k.d << ",\""
        << k.testo << "\") pen " << std::hex << k.penna << std::dec << " w " << k.spessore << " a "
        << k.opacitaPenna;
}

// A canvas that draws nothing and remembers every call.
class TCanvasRealeRegistratore : public TCanvasReale {
public:
    void Penna(TColor colore, double spessore, TTratto tratto, double opacita) override
    {
        // Stored before Registra runs, so the entry for the change already carries the new pen.
        penna_ = colore;
        spessore_ = spessore;
        tratto_ = tratto;
        opacitaPenna_ = opacita;
        Registra(ChiamataReale::Tipo::Penna, 0, 0, 0, 0);
    }
    void Pennello(TColor colore, double opacita) override
    {
        pennello_ = colore;
        opacitaPennello_ = opacita;
        Registra(ChiamataReale::Tipo::Pennello, 0, 0, 0, 0);
    }
    void Rettangolo(double l, double t, double r, double b) override
    {
        Registra(ChiamataReale::Tipo::Rettangolo, l, t, r, b);
    }
    void Ellisse(double cx, double cy, double rx, double ry) override
    {
        Registra(ChiamataReale::Tipo::Ellisse, cx, cy, rx, ry);
    }
    void Linea(double x1, double y1, double x2, double y2) override
    {
        Registra(ChiamataReale::Tipo::Linea, x1, y1, x2, y2);
    }
    void Arco(double cx, double cy, double r, double inizio, double ampiezza) override
    {
        Registra(ChiamataReale::Tipo::Arco, cx, cy, r, inizio);
        // Registra takes four numbers and leaves e at 0, so the sweep goes into the entry it has
        // just added.
        chiamate_.back().e = ampiezza;
    }
    void Testo(double x, double y, std::string_view testo, double altezza, TAllineamentoTesto) override
    {
        Registra(ChiamataReale::Tipo::Testo, x, y, altezza, 0);
        // Copied, because the viewed characters need not outlive the call.
        chiamate_.back().testo = std::string(testo);
    }
    double LarghezzaTesto(std::string_view testo, double altezza) override
    {
        // Needs no font: 10 bytes at height 20 give 0.6 * 20 * 10 = 120. Bytes are counted, so a
        // UTF-8 "₁" counts as three.
        return 0.6 * altezza * static_cast<double>(testo.size());
    }

    const std::vector<ChiamataReale>& Chiamate() const { return chiamate_; }

    std::vector<ChiamataReale> DiTipo(ChiamataReale::Tipo tipo) const
    {
        std::vector<ChiamataReale> scelte;
        for (const ChiamataReale& k : chiamate_)
            if (k.tipo == tipo)
                scelte.push_back(k);
        return scelte;
    }

    // The drawing calls (no pen or brush changes) whose pen is colore.
    std::vector<ChiamataReale> ConPenna(TColor colore) const
    {
        std::vector<ChiamataReale> scelte;
        for (const ChiamataReale& k : chiamate_)
            if (k.tipo != ChiamataReale::Tipo::Penna && k.tipo != ChiamataReale::Tipo::Pennello && k.penna == colore)
                scelte.push_back(k);
        return scelte;
    }

private:
    void Registra(ChiamataReale::Tipo tipo, double a, double b, double c, double d)
    {
        // Filled by position, so this list must follow the field order of ChiamataReale.
        chiamate_.push_back({tipo, a, b, c, d, 0, {}, penna_, spessore_, tratto_, opacitaPenna_, pennello_,
                             opacitaPennello_});
    }

    std::vector<ChiamataReale> chiamate_;
    // Entries made before any Penna call carry these starting values; the width and opacity of -1
    // make them stand out.
    TColor penna_ = ColoreRGB(1, 2, 3);
    double spessore_ = -1;
    TTratto tratto_ = TTratto::Continuo;
    double opacitaPenna_ = -1;
    TColor pennello_ = ColoreRGB(4, 5, 6);
    double opacitaPennello_ = -1;
};

} // namespace tarvelo::test
