#include "pannello_valori.h"

#include "core/fisica/osservazione.h"
#include "core/fisica/seno_coseno.h"
#include "freccia_bordo.h"
#include "scena.h"
#include "scena_vista.h"
#include "valori_frecce.h"
#include "vista.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvelo {

namespace {

constexpr double Interlinea = 1.3; // a line's height, in text heights
constexpr double Margine = 0.5;    // inside the ground, in text heights
constexpr double Distacco = 8.0;   // from the box's edge inside it, world px
constexpr double DistaccoFuori = 4.0; // from it outside
constexpr double AltezzaNota = 24.0;  // the note of a pause or a speed, below the box's top, world px

std::string Tradotto(const char* testo)
{
    return QCoreApplication::translate("Vista", testo).toStdString();
}


} // namespace

std::vector<TRigaValori> RigheValori(const TOsservazione& o, bool sistemaCm)
{
    const std::string pxs = " px/s";
    const auto componenti = [](const char* x, const char* y, TComponenti c) {
        return std::string(x) + " = " + TestoValore(c.X, 1) + "  " + y + " = " + TestoValore(c.Y, 1);
    };
    const TComponenti v1 = ComponentiPolari(o.Corpo1.Velocita, o.Corpo1.AngoloVelocita);
    const TComponenti v2 = ComponentiPolari(o.Corpo2.Velocita, o.Corpo2.AngoloVelocita);
    // Masses have no unit of their own: "u.m.", as the graphs write it.
    const std::string energia = ' ' + Tradotto(QT_TRANSLATE_NOOP("Vista", "u.m.·px²/s²"));
    const std::string quantitaMoto = ' ' + Tradotto(QT_TRANSLATE_NOOP("Vista", "u.m.·px/s"));
    std::vector<TRigaValori> righe = {
        {Tradotto(QT_TRANSLATE_NOOP("Vista", "t (corsa)")) + " = " + TestoValore(static_cast<double>(o.Tick) / 10.0, 1)
             + " s",
         ColoreNote},
        {"v₁ = " + TestoValore(std::abs(o.Corpo1.Velocita), 1) + pxs, ColoreOggetto1},
        {componenti("vx", "vy", v1), ColoreOggetto1},
        {"v₂ = " + TestoValore(std::abs(o.Corpo2.Velocita), 1) + pxs, ColoreOggetto2},
        {componenti("vx", "vy", v2), ColoreOggetto2},
        {"p = " + TestoValore(o.QuantitaMoto, 1) + quantitaMoto, ColoreNote},
        {componenti("px", "py", {o.QuantitaMotoX, o.QuantitaMotoY}), ColoreNote},
        {Tradotto(QT_TRANSLATE_NOOP("Vista", "Ec")) + " = " + TestoValore(o.EnergiaCinetica, 0) + energia,
         ColoreNote},
        {Tradotto(QT_TRANSLATE_NOOP("Vista", "Em")) + " = " + TestoValore(o.EnergiaMeccanica, 0) + energia,
         ColoreNote},
    };
    if (sistemaCm)
        righe.insert(righe.begin() + 1,
                     {Tradotto(QT_TRANSLATE_NOOP("Vista", "Sistema del centro di massa")), ColoreCentroMassa});
    return righe;
}

namespace {

// The readout's size at a text height of 1: everything scales with it.
struct TMisura {
    double Larghezza = 0;
    double Altezza = 0;
};

TMisura Misura(const std::vector<TRigaValori>& righe)
{
    double caratteri = 0;
    for (const TRigaValori& r : righe)
        caratteri = std::max(caratteri, LarghezzaStimata(r.Testo, 1));
    return {caratteri + 2 * Margine, static_cast<double>(righe.size()) * Interlinea + 2 * Margine};
}

// The text height beside the box, as large as the room there allows up to
// the box's scale.
double AltezzaAccanto(const TVista& v, TMisura m)
{
    const double spazio = v.LarghezzaDispositivo() - v.ScatolaDestra() - 2 * v.Lunghezza(DistaccoFuori);
    return std::min({v.Lunghezza(AltezzaTestoPannello), spazio / m.Larghezza, v.AltezzaDispositivo() / m.Altezza});
}

bool ProntoAccanto(const TVista& v, TMisura m)
{
    return AltezzaAccanto(v, m) >= RiduzionePannelloMinima(v);
}

// The readout in a corner of the box, clear of what always lives there: the
// scale bar at the bottom left, the guides' legend at the top left and the
// note of a pause or a speed at the top right stay where they are, and the
// readout stands beside them, so that those two corners are not lost to it
// whenever the guides are shown or the run is paused.
TRiquadro Angolo(const TVista& v, TMisura m, TPostoPannello posto)
{
    const double h = v.Lunghezza(AltezzaTestoPannello);
    const double distacco = v.Lunghezza(Distacco);
    const double larghezza = m.Larghezza * h;
    const double altezza = m.Altezza * h;
    const bool destra = posto == TPostoPannello::BassoDestra || posto == TPostoPannello::AltoDestra;
    const double x = destra ? v.ScatolaDestra() - distacco - larghezza : v.ScatolaSinistra() + distacco;
    double y = 0;
    switch (posto) {
    case TPostoPannello::BassoDestra:
        y = v.ScatolaBasso() - distacco - altezza;
        break;
    case TPostoPannello::BassoSinistra:
        y = RiquadroScala(v).Alto - distacco - altezza;
        break;
    case TPostoPannello::AltoSinistra:
        y = RiquadroLegenda(v).Basso + distacco;
        break;
    default:
        y = v.ScatolaAlto() + v.Lunghezza(AltezzaNota) + distacco;
        break;
    }
    return {x, y, x + larghezza, y + altezza};
}

// The quarter of the box that a corner lies in.
TRiquadro Quarto(const TVista& v, TPostoPannello posto)
{
    const double cx = (v.ScatolaSinistra() + v.ScatolaDestra()) / 2;
    const double cy = (v.ScatolaAlto() + v.ScatolaBasso()) / 2;
    const bool destra = posto == TPostoPannello::BassoDestra || posto == TPostoPannello::AltoDestra;
    const bool basso = posto == TPostoPannello::BassoDestra || posto == TPostoPannello::BassoSinistra;
    return {destra ? cx : v.ScatolaSinistra(), basso ? cy : v.ScatolaAlto(), destra ? v.ScatolaDestra() : cx,
            basso ? v.ScatolaBasso() : cy};
}

// Where the bodies will be at the next display tick: the readout, which
// moves only then, must not meet them on the way.
constexpr double TickVisualizzazione = 0.1; // s

} // namespace

double RiduzionePannelloMinima(const TVista& v)
{
    return RiduzioneMassimaPannello * v.Lunghezza(AltezzaTestoPannello);
}

bool TIngombroScena::Copre(const TRiquadro& r) const
{
    const TRiquadro largo{r.Sinistra - Punta, r.Alto - Punta, r.Destra + Punta, r.Basso + Punta};
    return std::any_of(Dischi.begin(), Dischi.end(), [&](const TCerchio& c) { return Interseca(r, c); })
           || std::any_of(Linee.begin(), Linee.end(), [&](const TSegmento& l) { return Interseca(largo, l); })
           || std::any_of(Riquadri.begin(), Riquadri.end(), [&](const TRiquadro& q) { return r.Interseca(q); });
}

int TIngombroScena::Conta(const TRiquadro& r) const
{
    const TRiquadro largo{r.Sinistra - Punta, r.Alto - Punta, r.Destra + Punta, r.Basso + Punta};
    return static_cast<int>(
        std::count_if(Dischi.begin(), Dischi.end(), [&](const TCerchio& c) { return Interseca(r, c); })
        + std::count_if(Linee.begin(), Linee.end(), [&](const TSegmento& l) { return Interseca(largo, l); })
        + std::count_if(Riquadri.begin(), Riquadri.end(), [&](const TRiquadro& q) { return r.Interseca(q); }));
}

TIngombroScena IngombroScena(const TVista& v, const TScenaVista& s)
{
    TIngombroScena ingombro;
    ingombro.Punta = v.Lunghezza(BarbaFreccia);
    const auto freccia = [&](double x1, double y1, double x2, double y2) {
        const TFrecciaNellaScatola f = FrecciaNellaScatola(x1, y1, x2, y2);
        if (std::hypot(x2 - x1, y2 - y1) >= 0.5 && f.Visibile)
            ingombro.Linee.push_back({v.X(f.X1), v.Y(f.Y1), v.X(f.X2), v.Y(f.Y2)});
    };
    for (const TCorpoVista* c : {&s.Corpo1, &s.Corpo2}) {
        const double raggio = v.Lunghezza(c->Raggio + SpessoreCorpo);
        // Now, halfway and at the next display tick.
        for (double t : {0.0, 0.5, 1.0}) {
            const double x = c->X + c->Vx * TickVisualizzazione * t;
            const double y = c->Y + c->Vy * TickVisualizzazione * t;
            if (std::isfinite(x) && std::isfinite(y))
                ingombro.Dischi.push_back({v.X(x), v.Y(y), raggio});
        }
        if (s.Guide) {
            if (s.Quali.Ha(TGuida::Posizioni))
                freccia(OriginePosizioni(s).X, OriginePosizioni(s).Y, c->X, c->Y);
            if (s.Quali.Ha(TGuida::Velocita))
                freccia(c->X, c->Y, c->X + c->Vx, c->Y + c->Vy);
            if (s.Quali.Ha(TGuida::Accelerazioni))
                freccia(c->X, c->Y, c->X + c->Ax, c->Y + c->Ay);
            if (s.Quali.Ha(TGuida::QuantitaMoto)) {
                const double k = FattoreQuantitaMoto(s, *c);
                freccia(c->X, c->Y, c->X + k * c->Vx, c->Y + k * c->Vy);
            }
        }
    }
    if (s.Guide) {
        if (s.Quali.Ha(TGuida::TraOggetti))
            freccia(s.Corpo1.X, s.Corpo1.Y, s.Corpo2.X, s.Corpo2.Y);
        if (s.Quali.Ha(TGuida::CentroMassa) && std::isfinite(s.CmX) && std::isfinite(s.CmY)) {
            ingombro.Dischi.push_back({v.X(s.CmX), v.Y(s.CmY), v.Lunghezza(RaggioMarcatoreCm + SpessoreFreccia)});
            freccia(s.CmX, s.CmY, s.CmX + s.CmVx, s.CmY + s.CmVy);
        }
        ingombro.Riquadri.push_back(RiquadroLegenda(v));
    }
    ingombro.Riquadri.push_back(RiquadroScala(v));
    if (const auto nota = RiquadroNote(v, s))
        ingombro.Riquadri.push_back(*nota);
    return ingombro;
}

TStatoPannello ScegliPostoPannello(double larghezza, double altezza, const std::vector<TRigaValori>& righe,
                                   const TScenaVista& scena, const TStatoPannello* prima)
{
    TStatoPannello stato;
    stato.Larghezza = larghezza;
    stato.Altezza = altezza;
    // In logical px: the choice is the same at every pixel ratio.
    const TVista v(larghezza, altezza, 1.0);
    if (!(v.Scala() > 0))
        return stato;
    const TMisura m = Misura(righe);
    if (ProntoAccanto(v, m))
        return stato;
    const bool stessa = prima != nullptr && prima->Larghezza == larghezza && prima->Altezza == altezza;
    // Once shrunk, the box stays so: a picture that grows and shrinks as the
    // bodies go would be worse than a smaller one.
    if (stessa && prima->Riduce) {
        stato = *prima;
        stato.Riserva = std::max(prima->Riserva, m.Larghezza);
        return stato;
    }
    const TIngombroScena ingombro = IngombroScena(v, scena);
    if (stessa && prima->Posto != TPostoPannello::Accanto && !ingombro.Copre(Angolo(v, m, prima->Posto))) {
        stato.Posto = prima->Posto;
        return stato;
    }
    // The free corner whose quarter holds least, in this order where two
    // hold as much: the scale bar and the legend lie on the left.
    int meno = std::numeric_limits<int>::max();
    for (TPostoPannello posto : {TPostoPannello::BassoDestra, TPostoPannello::AltoDestra,
                                 TPostoPannello::BassoSinistra, TPostoPannello::AltoSinistra}) {
        if (ingombro.Copre(Angolo(v, m, posto)))
            continue;
        const int quanti = ingombro.Conta(Quarto(v, posto));
        if (quanti < meno) {
            meno = quanti;
            stato.Posto = posto;
        }
    }
    if (stato.Posto == TPostoPannello::Accanto) {
        stato.Riduce = true;
        // Some room for longer numbers to come, so that the box need not
        // shrink again for them.
        stato.Riserva = m.Larghezza + 2;
    }
    return stato;
}

TVista VistaPannello(double larghezza, double altezza, double rapporto, const TStatoPannello& stato)
{
    if (!stato.Riduce)
        return TVista(larghezza, altezza, rapporto);
    // The box and the readout beside it, at the box's scale, fill the width
    // or the box fills the height.
    const double accanto = 2 * DistaccoFuori + stato.Riserva * AltezzaTestoPannello; // world px
    const double scala = std::min(altezza / TVista::AltezzaScatola, larghezza / (TVista::LarghezzaScatola + accanto));
    return TVista(larghezza, altezza, rapporto, std::isfinite(scala) ? accanto * scala : 0);
}

TRiquadroPannello RiquadroPannello(const TVista& v, const std::vector<TRigaValori>& righe, const TStatoPannello& stato)
{
    const TMisura m = Misura(righe);
    const double h = v.Lunghezza(AltezzaTestoPannello);
    const double x = v.ScatolaDestra() + v.Lunghezza(DistaccoFuori);
    if (stato.Riduce)
        return {{x, v.ScatolaAlto(), x + m.Larghezza * h, v.ScatolaAlto() + m.Altezza * h}, h};
    if (stato.Posto == TPostoPannello::Accanto) {
        const double fuori = AltezzaAccanto(v, m);
        if (fuori >= RiduzionePannelloMinima(v))
            return {{x, v.ScatolaAlto(), x + m.Larghezza * fuori, v.ScatolaAlto() + m.Altezza * fuori}, fuori};
        // Chosen for another view: the corner it used to take.
        return {Angolo(v, m, TPostoPannello::BassoDestra), h};
    }
    return {Angolo(v, m, stato.Posto), h};
}

void DisegnaPannelloValori(TCanvasReale& canvas, const TVista& v, const TOsservazione& o,
                           const TStatoPannello& stato, bool sistemaCm)
{
    if (!(v.Scala() > 0))
        return;
    const std::vector<TRigaValori> righe = RigheValori(o, sistemaCm);
    const TRiquadroPannello posto = RiquadroPannello(v, righe, stato);
    const TRiquadro& r = posto.Riquadro;
    const double h = posto.AltezzaTesto;
    canvas.Penna(ColoreBordo, v.Lunghezza(1));
    canvas.Pennello(ColoreFondoNote, 0.9);
    canvas.Rettangolo(r.Sinistra, r.Alto, r.Destra, r.Basso);
    double y = r.Alto + Margine * h;
    for (const TRigaValori& riga : righe) {
        canvas.Penna(riga.Colore, 0);
        // The baseline sits a descender above the line's bottom.
        canvas.Testo(r.Sinistra + Margine * h, y + Interlinea * h - 0.3 * h, riga.Testo, h,
                     TAllineamentoTesto::Sinistra);
        y += Interlinea * h;
    }
}

} // namespace tarvelo
