/*
 * Records each drawing call as one command, with its numbers packed into a fixed array in argument
 * order, and replays the commands in sequence on another canvas. Pen and brush changes are
 * commands like the shapes, so each shape is replayed under the settings that preceded it. Text
 * measurement is answered at once and leaves no command, since a layout needs the width before it
 * can go on.
 */
#include "canvas_lista.h"

namespace tarvelo {

void TCanvasLista::Penna(TColor colore, double spessore, TTratto tratto, double opacita)
{
    // The position of each number in the array is a contract with Ridisegna: here width is 0 and
    // opacity 1. A change to either side must be matched in the other.
    comandi_.push_back({TTipo::Penna, colore, tratto, TAllineamentoTesto::Sinistra, {spessore, opacita}, {}});
}

void TCanvasLista::Pennello(TColor colore, double opacita)
{
    comandi_.push_back({TTipo::Pennello, colore, TTratto::Continuo, TAllineamentoTesto::Sinistra, {opacita}, {}});
}

void TCanvasLista::Rettangolo(double sinistra, double alto, double destra, double basso)
{
    comandi_.push_back({TTipo::Rettangolo, 0, TTratto::Continuo, TAllineamentoTesto::Sinistra,
                        {sinistra, alto, destra, basso}, {}});
}

void TCanvasLista::Ellisse(double cx, double cy, double raggioX, double raggioY)
{
    comandi_.push_back(
        {TTipo::Ellisse, 0, TTratto::Continuo, TAllineamentoTesto::Sinistra, {cx, cy, raggioX, raggioY}, {}});
}

void TCanvasLista::Linea(double x1, double y1, double x2, double y2)
{
    comandi_.push_back({TTipo::Linea, 0, TTratto::Continuo, TAllineamentoTesto::Sinistra, {x1, y1, x2, y2}, {}});
}

void TCanvasLista::Arco(double cx, double cy, double raggio, double inizio, double ampiezza)
{
    comandi_.push_back(
        {TTipo::Arco, 0, TTratto::Continuo, TAllineamentoTesto::Sinistra, {cx, cy, raggio, inizio, ampiezza}, {}});
}

void TCanvasLista::Testo(double x, double y, std::string_view testo, double altezza, TAllineamentoTesto allineamento)
{
    // The text is copied because a string_view does not own its characters, which may be gone by
    // the time of the replay. The height takes slot 2, after x and y.
    comandi_.push_back({TTipo::Testo, 0, TTratto::Continuo, allineamento, {x, y, altezza}, std::string(testo)});
}

double TCanvasLista::LarghezzaTesto(std::string_view testo, double altezza)
{
    return misura_(testo, altezza);
}

// The commands stay in place, so the same picture can be replayed many times. The target must not
// be this same list: appending while the loop runs could invalidate its iterators. The target is
// left with the last pen and brush replayed.
void TCanvasLista::Ridisegna(TCanvasReale& su) const
{
    for (const TComando& c : comandi_) {
        const auto& n = c.N;
        switch (c.Tipo) {
        case TTipo::Penna:
            su.Penna(c.Colore, n[0], c.Tratto, n[1]);
            break;
        case TTipo::Pennello:
            su.Pennello(c.Colore, n[0]);
            break;
        case TTipo::Rettangolo:
            su.Rettangolo(n[0], n[1], n[2], n[3]);
            break;
        case TTipo::Ellisse:
            su.Ellisse(n[0], n[1], n[2], n[3]);
            break;
        case TTipo::Linea:
            su.Linea(n[0], n[1], n[2], n[3]);
            break;
        case TTipo::Arco:
            su.Arco(n[0], n[1], n[2], n[3], n[4]);
            break;
        case TTipo::Testo:
            su.Testo(n[0], n[1], c.Testo, n[2], c.Allineamento);
            break;
        }
    }
}

} // namespace tarvelo
