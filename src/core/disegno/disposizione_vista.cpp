/*
 * Draws the starting arrangement of a run, with the handles by which it is edited.
 * ScenaDellaDisposizione turns the settings into a scene, taking its points from PuntoPresa, and
 * DisegnaDisposizioneVista draws that scene first, then lays the arrows, handles, highlight,
 * selection ring and caption over it. Later strokes cover earlier ones, so the order of the calls
 * decides what stays visible. Positions stay in world coordinates until TVista converts them for
 * the canvas.
 */
#include "disposizione_vista.h"

#include "scena.h"
#include "scena_vista.h"
#include "vista.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tarvelo {

namespace {

using enum TCampo;

// The velocity and acceleration are the sides of their arrows, tip minus centre: a centre at (100,
// 50) and a velocity tip at (130, 50) give Vx = 30, Vy = 0. Any corpo other than 1 means the
// second body.
TCorpoVista Corpo(const TValoriImpostazioni& valori, int corpo)
{
    const TPresa disco = corpo == 1 ? TPresa::Corpo1 : TPresa::Corpo2;
    const TPresa velocita = corpo == 1 ? TPresa::Velocita1 : TPresa::Velocita2;
    const TPresa accelerazione = corpo == 1 ? TPresa::Accelerazione1 : TPresa::Accelerazione2;
    const TPuntoMondo c = PuntoPresa(valori, disco);
    const TPuntoMondo v = PuntoPresa(valori, velocita);
    const TPuntoMondo a = PuntoPresa(valori, accelerazione);
    TCorpoVista cv;
    cv.X = c.X;
    cv.Y = c.Y;
    cv.Raggio = valori[corpo == 1 ? Raggio1 : Raggio2];
    cv.Vx = v.X - c.X;
    cv.Vy = v.Y - c.Y;
    cv.Ax = a.X - c.X;
    cv.Ay = a.Y - c.Y;
    return cv;
}

TColor ColoreCorpo(int corpo)
{
    return corpo == 1 ? ColoreOggetto1 : ColoreOggetto2;
}

void DisegnaManiglia(TCanvasReale& canvas, const TVista& v, TPuntoMondo p, TColor colore, TTratto tratto,
                     bool piena)
{
    // Hollow, so that the arrow's head shows through it.
    canvas.Penna(colore, v.Lunghezza(1.5), tratto);
    // With opacity 0 the disc has no fill and only its outline shows; the highlighted handle is
    // filled.
    canvas.Pennello(colore, piena ? 1.0 : 0.0);
    canvas.Ellisse(v.X(p.X), v.Y(p.Y), v.Lunghezza(RaggioManiglia), v.Lunghezza(RaggioManiglia));
}

void DisegnaDidascalia(TCanvasReale& canvas, const TVista& v)
{
    const double s = v.Scala();
    const double altezza = 13 * s;
    const std::string testo = QCoreApplication::translate("Vista", "Disposizione iniziale").toStdString();
    const double destra = v.ScatolaDestra() - 10 * s;
    const double base = v.ScatolaAlto() + 22 * s;
    // Measured before drawing, because the frame goes under the text and must reach its left end.
    // The text is aligned right, so it grows leftwards from destra.
    const double larghezza = canvas.LarghezzaTesto(testo, altezza);
    canvas.Penna(ColoreBordo, v.Lunghezza(1));
    canvas.Pennello(ColoreFondoNote, 0.85);
    canvas.Rettangolo(destra - larghezza - 6 * s, base - altezza - 3 * s, destra + 6 * s, base + 5 * s);
    canvas.Penna(ColoreNote, 0);
    canvas.Testo(destra, base, testo, altezza, TAllineamentoTesto::Destra);
}

} // namespace

TScenaVista ScenaDellaDisposizione(const TValoriImpostazioni& valori)
{
    TScenaVista scena;
    scena.Corpo1 = Corpo(valori, 1);
    scena.Corpo2 = Corpo(valori, 2);
    const double m1 = valori[Massa1];
    const double m2 = valori[Massa2];
    // The weights add up to 1: masses 3 and 1 give 0.75 and 0.25, so bodies at x = 100 and 200
    // have their centre at 125. The sum of the masses must not be zero.
    const double w1 = m1 / (m1 + m2);
    const double w2 = m2 / (m1 + m2);
    scena.CmX = w1 * scena.Corpo1.X + w2 * scena.Corpo2.X;
    scena.CmY = w1 * scena.Corpo1.Y + w2 * scena.Corpo2.Y;
    scena.CmVx = w1 * scena.Corpo1.Vx + w2 * scena.Corpo2.Vx;
    scena.CmVy = w1 * scena.Corpo1.Vy + w2 * scena.Corpo2.Vy;
    scena.Molla = valori.Molla();
    return scena;
}

void DisegnaDisposizioneVista(TCanvasReale& canvas, const TVista& v, const TDisposizioneVista& d)
{
    // Written as a negation so that a NaN scale stops here too, not only zero or a negative one.
    if (!(v.Scala() > 0))
        return;
    TScenaVista scena = ScenaDellaDisposizione(d.Valori);
    scena.Guide = d.Guide;
    scena.Quali = d.Quali;
    scena.Valori = d.ConValori;
    scena.AltezzaMinimaValori = d.AltezzaMinimaValori;
    DisegnaPrimoPianoVista(canvas, v, scena);
    // The arrows that the hand sets are always drawn; the guides may draw
    // them already.
    const bool velocita = !d.Guide || !d.Quali.Ha(TGuida::Velocita);
    // True with the guides off, or on without this one among those chosen; either way the arrow is
    // drawn exactly once if the guides draw it when chosen.
    const bool accelerazione = !d.Guide || !d.Quali.Ha(TGuida::Accelerazioni);
    for (int corpo : {1, 2}) {
        const TCorpoVista& c = corpo == 1 ? scena.Corpo1 : scena.Corpo2;
        if (velocita)
            DisegnaFrecciaVista(canvas, v, c.X, c.Y, c.X + c.Vx, c.Y + c.Vy, ColoreCorpo(corpo), TTratto::Continuo);
        if (accelerazione)
            DisegnaFrecciaVista(canvas, v, c.X, c.Y, c.X + c.Ax, c.Y + c.Ay, ColoreCorpo(corpo),
                                TTratto::Tratteggiato);
    }
    // The handles: the acceleration's under the velocity's, as the hand takes them.
    for (TPresa presa : {TPresa::Accelerazione1, TPresa::Velocita1, TPresa::Accelerazione2, TPresa::Velocita2})
        DisegnaManiglia(canvas, v, ManigliaPresa(d.Valori, presa), ColoreCorpo(CorpoPresa(presa)),
                        // Beside the rim, in its arrow's line style: the two there tell which is which.
                        PuntaNascosta(d.Valori, presa) && presa != TPresa::Velocita1 && presa != TPresa::Velocita2
                            ? TTratto::Tratteggiato
                            : TTratto::Continuo,
                        presa == d.Evidenziata);
    // A highlighted disc gets a wide, faint rim with no fill, so that what lies inside it still
    // shows. Highlighted arrow tips were already handled by the loop above, which fills their
    // handles.
    if (d.Evidenziata == TPresa::Corpo1 || d.Evidenziata == TPresa::Corpo2) {
        const int corpo = CorpoPresa(d.Evidenziata);
        const TCorpoVista& c = corpo == 1 ? scena.Corpo1 : scena.Corpo2;
        canvas.Penna(ColoreCorpo(corpo), v.Lunghezza(SpessoreCorpo * 2), TTratto::Continuo, 0.35);
        canvas.Pennello(ColoreSfondo, 0);
        canvas.Ellisse(v.X(c.X), v.Y(c.Y), v.Lunghezza(c.Raggio), v.Lunghezza(c.Raggio));
    }
    if (d.Scelta != TPresa::Nessuna) {
        // A dotted ring around what the keys move.
        const TPuntoMondo p = ManigliaPresa(d.Valori, d.Scelta);
        // The ring stands 5 world units outside what it surrounds, the handle for an arrow tip or
        // the whole disc for a body: a radius of 20 gives a ring of 25.
        const double raggio = PuntaPresa(d.Scelta)
                                  ? RaggioManiglia + 5
                                  : d.Valori[CorpoPresa(d.Scelta) == 1 ? Raggio1 : Raggio2] + 5;
        canvas.Penna(ColoreNote, v.Lunghezza(1.5), TTratto::Punteggiato);
        canvas.Pennello(ColoreSfondo, 0);
        canvas.Ellisse(v.X(p.X), v.Y(p.Y), v.Lunghezza(raggio), v.Lunghezza(raggio));
    }
    // Last, so that its nearly opaque panel covers any arrow or handle that reaches the corner.
    DisegnaDidascalia(canvas, v);
}

} // namespace tarvelo
