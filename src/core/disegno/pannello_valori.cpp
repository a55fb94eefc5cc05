#include "pannello_valori.h"

#include "core/fisica/osservazione.h"
#include "core/fisica/seno_coseno.h"
#include "scena.h"
#include "scena_vista.h"
#include "valori_frecce.h"
#include "vista.h"

#include <QCoreApplication>

#include <algorithm>

namespace tarvelo {

namespace {

constexpr double Interlinea = 1.3; // a line's height, in text heights
constexpr double Margine = 0.5;    // inside the ground, in text heights
constexpr double Distacco = 8.0;   // from the box's edge inside it, world px
constexpr double DistaccoFuori = 4.0; // from it outside

std::string Tradotto(const char* testo)
{
    return QCoreApplication::translate("Vista", testo).toStdString();
}


} // namespace

std::vector<TRigaValori> RigheValori(const TOsservazione& o)
{
    const std::string pxs = " px/s";
    const auto componenti = [](const char* x, const char* y, TComponenti c) {
        return std::string(x) + " = " + TestoValore(c.X, 1) + "  " + y + " = " + TestoValore(c.Y, 1);
    };
    const TComponenti v1 = ComponentiPolari(o.Corpo1.Velocita, o.Corpo1.AngoloVelocita);
    const TComponenti v2 = ComponentiPolari(o.Corpo2.Velocita, o.Corpo2.AngoloVelocita);
    const std::string energia = " m·px²/s²";
    return {
        {Tradotto(QT_TRANSLATE_NOOP("Vista", "t (corsa)")) + " = " + TestoValore(static_cast<double>(o.Tick) / 10.0, 1)
             + " s",
         ColoreNote},
        {"v₁ = " + TestoValore(std::abs(o.Corpo1.Velocita), 1) + pxs, ColoreOggetto1},
        {componenti("vx", "vy", v1), ColoreOggetto1},
        {"v₂ = " + TestoValore(std::abs(o.Corpo2.Velocita), 1) + pxs, ColoreOggetto2},
        {componenti("vx", "vy", v2), ColoreOggetto2},
        {"p = " + TestoValore(o.QuantitaMoto, 1) + " m·px/s", ColoreNote},
        {componenti("px", "py", {o.QuantitaMotoX, o.QuantitaMotoY}), ColoreNote},
        {Tradotto(QT_TRANSLATE_NOOP("Vista", "Ec")) + " = " + TestoValore(o.EnergiaCinetica, 0) + energia,
         ColoreNote},
        {Tradotto(QT_TRANSLATE_NOOP("Vista", "Em")) + " = " + TestoValore(o.EnergiaMeccanica, 0) + energia,
         ColoreNote},
    };
}

TPostoPannello PostoPannelloValori(const TVista& v, const std::vector<TRigaValori>& righe)
{
    // The size at a text height of 1: everything scales with it.
    double caratteri = 0;
    for (const TRigaValori& r : righe)
        caratteri = std::max(caratteri, LarghezzaStimata(r.Testo, 1));
    const double larghezza = caratteri + 2 * Margine;
    const double altezza = static_cast<double>(righe.size()) * Interlinea + 2 * Margine;

    const double h = v.Lunghezza(AltezzaTestoPannello);
    const double distaccoFuori = v.Lunghezza(DistaccoFuori);
    const double spazio = v.LarghezzaDispositivo() - v.ScatolaDestra() - 2 * distaccoFuori;
    const double fuori = std::min({h, spazio / larghezza, v.AltezzaDispositivo() / altezza});
    if (fuori >= RiduzioneMassimaPannello * h) {
        const double x = v.ScatolaDestra() + distaccoFuori;
        return {{x, v.ScatolaAlto(), x + larghezza * fuori, v.ScatolaAlto() + altezza * fuori}, fuori};
    }
    const double distacco = v.Lunghezza(Distacco);
    const double destra = v.ScatolaDestra() - distacco;
    const double basso = v.ScatolaBasso() - distacco;
    return {{destra - larghezza * h, basso - altezza * h, destra, basso}, h};
}

void DisegnaPannelloValori(TCanvasReale& canvas, const TVista& v, const TOsservazione& o)
{
    if (!(v.Scala() > 0))
        return;
    const std::vector<TRigaValori> righe = RigheValori(o);
    const TPostoPannello posto = PostoPannelloValori(v, righe);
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
