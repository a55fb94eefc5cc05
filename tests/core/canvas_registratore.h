#pragma once

#include "platform/canvas.h"

#include <ostream>
#include <vector>

namespace tarvelo::test {

// One call made on the canvas, with the pen and brush colours in force once it
// was made.
struct Chiamata {
    enum class Tipo { Penna, Pennello, FillRect, Ellipse, MoveTo, LineTo };
    Tipo tipo;
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    TColor penna = 0;
    TColor pennello = 0;

    bool operator==(const Chiamata&) const = default;
};

inline const char* NomeTipo(Chiamata::Tipo tipo)
{
    switch (tipo) {
    case Chiamata::Tipo::Penna: return "SetPenColor";
    case Chiamata::Tipo::Pennello: return "SetBrushColor";
    case Chiamata::Tipo::FillRect: return "FillRect";
    case Chiamata::Tipo::Ellipse: return "Ellipse";
    case Chiamata::Tipo::MoveTo: return "MoveTo";
    case Chiamata::Tipo::LineTo: return "LineTo";
    }
    return "?";
}

inline void PrintTo(const Chiamata& k, std::ostream* os)
{
    *os << NomeTipo(k.tipo) << '(' << k.a << ',' << k.b << ',' << k.c << ',' << k.d << ") pen " << std::hex
        << k.penna << " brush " << k.pennello << std::dec;
}

// Colours that no drawing sets, so that a call made before any colour is set
// shows up.
constexpr TColor PennaIniziale = ColoreRGB(1, 2, 3);
constexpr TColor PennelloIniziale = ColoreRGB(4, 5, 6);

// A canvas that draws nothing and remembers every call. Driven by hand, the
// same class writes the sequence a test expects.
class TCanvasRegistratore : public TCanvas {
public:
    void SetPenColor(TColor colour) override
    {
        penna_ = colour;
        Registra(Chiamata::Tipo::Penna, 0, 0, 0, 0);
    }
    void SetBrushColor(TColor colour) override
    {
        pennello_ = colour;
        Registra(Chiamata::Tipo::Pennello, 0, 0, 0, 0);
    }
    void FillRect(int left, int top, int right, int bottom) override
    {
        Registra(Chiamata::Tipo::FillRect, left, top, right, bottom);
    }
    void Ellipse(int left, int top, int right, int bottom) override
    {
        Registra(Chiamata::Tipo::Ellipse, left, top, right, bottom);
    }
    void MoveTo(int x, int y) override { Registra(Chiamata::Tipo::MoveTo, x, y, 0, 0); }
    void LineTo(int x, int y) override { Registra(Chiamata::Tipo::LineTo, x, y, 0, 0); }

    const std::vector<Chiamata>& Chiamate() const { return chiamate_; }

    // Only the calls of one kind, in order.
    std::vector<Chiamata> DiTipo(Chiamata::Tipo tipo) const
    {
        std::vector<Chiamata> scelte;
        for (const Chiamata& k : chiamate_)
            if (k.tipo == tipo)
                scelte.push_back(k);
        return scelte;
    }

private:
    void Registra(Chiamata::Tipo tipo, int a, int b, int c, int d)
    {
        chiamate_.push_back({tipo, a, b, c, d, penna_, pennello_});
    }

    std::vector<Chiamata> chiamate_;
    TColor penna_ = PennaIniziale;
    TColor pennello_ = PennelloIniziale;
};

class TImmagineRegistratore : public TImage {
public:
    TImmagineRegistratore(int larghezza, int altezza) : larghezza_(larghezza), altezza_(altezza) {}

    int Width() const override { return larghezza_; }
    int Height() const override { return altezza_; }
    TCanvas& Canvas() override { return canvas_; }

    const std::vector<Chiamata>& Chiamate() const { return canvas_.Chiamate(); }
    std::vector<Chiamata> DiTipo(Chiamata::Tipo tipo) const { return canvas_.DiTipo(tipo); }

private:
    int larghezza_;
    int altezza_;
    TCanvasRegistratore canvas_;
};

} // namespace tarvelo::test
