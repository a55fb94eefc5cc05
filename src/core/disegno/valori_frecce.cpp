#include "valori_frecce.h"

#include "freccia_bordo.h"
#include "pannello_valori.h"
#include "scena.h"
#include "scena_vista.h"
#include "vista.h"

#include "platform/lingua.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tarvelo {

namespace {

// Share of the text's height: the light ground's margin around it.
constexpr double MargineTesto = 0.25;

std::string Tradotto(const char* testo)
{
    return QCoreApplication::translate("Vista", testo).toStdString();
}

struct TFrecciaValore {
    double X1, Y1, X2, Y2; // world px, as drawn
    std::string Testo;
    TColor Colore;
};

// A magnitude: whole units from a hundred up, one decimal below.
std::string Intensita(double valore)
{
    return TestoValore(valore, std::abs(valore) >= 100 ? 0 : 1);
}

std::string NomeTraOggetti(const TScenaVista& s)
{
    if (s.Molla)
        return Tradotto(QT_TRANSLATE_NOOP("Vista", "molla"));
    const bool attira = s.AccVerso1 > 0 || s.AccVerso2 > 0;
    const bool respinge = s.AccVerso1 < 0 || s.AccVerso2 < 0;
    if (attira && respinge)
        return Tradotto(QT_TRANSLATE_NOOP("Vista", "interazione"));
    if (attira)
        return Tradotto(QT_TRANSLATE_NOOP("Vista", "attrazione"));
    if (respinge)
        return Tradotto(QT_TRANSLATE_NOOP("Vista", "repulsione"));
    return {};
}

} // namespace

std::string TestoValore(double valore, int decimali)
{
    if (std::isnan(valore))
        return "Nan";
    if (std::isinf(valore))
        return valore > 0 ? "+Inf" : "-Inf";
    const double passo = std::pow(10.0, decimali);
    double arrotondato = std::round(valore * passo) / passo;
    // So large that scaling overflows: it has no decimals to round anyway.
    if (!std::isfinite(arrotondato))
        arrotondato = valore;
    // "-0,0" would say a direction that is not there.
    if (arrotondato == 0)
        arrotondato = 0.0;
    return QLocale(LinguaAttiva()).toString(arrotondato, 'f', decimali).toStdString();
}

double AltezzaValoriVista(const TVista& v, const TScenaVista& s)
{
    return std::max(v.Lunghezza(AltezzaValori), s.AltezzaMinimaValori);
}

std::vector<TEtichettaFreccia> EtichetteFrecce(const TVista& v, const TScenaVista& s)
{
    std::vector<TEtichettaFreccia> etichette;
    if (!(v.Scala() > 0))
        return etichette;
    const TCorpoVista& a = s.Corpo1;
    const TCorpoVista& b = s.Corpo2;
    const std::string px = " px";
    const std::string pxs = " px/s";
    const std::string pxs2 = " px/s²";

    // The arrows DisegnaPrimoPianoVista draws, most wanted first.
    std::vector<TFrecciaValore> frecce;
    if (s.Quali.Ha(TGuida::Velocita)) {
        frecce.push_back(
            {a.X, a.Y, a.X + a.Vx, a.Y + a.Vy, "v₁ = " + Intensita(std::hypot(a.Vx, a.Vy)) + pxs, ColoreOggetto1});
        frecce.push_back(
            {b.X, b.Y, b.X + b.Vx, b.Y + b.Vy, "v₂ = " + Intensita(std::hypot(b.Vx, b.Vy)) + pxs, ColoreOggetto2});
    }
    if (s.Quali.Ha(TGuida::QuantitaMoto)) {
        // The momentum itself, whatever the arrow's scale.
        const std::string unita = ' ' + Tradotto(QT_TRANSLATE_NOOP("Vista", "u.m.·px/s"));
        const double ka = FattoreQuantitaMoto(s, a);
        const double kb = FattoreQuantitaMoto(s, b);
        frecce.push_back({a.X, a.Y, a.X + ka * a.Vx, a.Y + ka * a.Vy,
                          "p₁ = " + Intensita(a.Massa * std::hypot(a.Vx, a.Vy)) + unita, ColoreOggetto1});
        frecce.push_back({b.X, b.Y, b.X + kb * b.Vx, b.Y + kb * b.Vy,
                          "p₂ = " + Intensita(b.Massa * std::hypot(b.Vx, b.Vy)) + unita, ColoreOggetto2});
    }
    if (s.Quali.Ha(TGuida::Accelerazioni)) {
        frecce.push_back(
            {a.X, a.Y, a.X + a.Ax, a.Y + a.Ay, "a₁ = " + Intensita(std::hypot(a.Ax, a.Ay)) + pxs2, ColoreOggetto1});
        frecce.push_back(
            {b.X, b.Y, b.X + b.Ax, b.Y + b.Ay, "a₂ = " + Intensita(std::hypot(b.Ax, b.Ay)) + pxs2, ColoreOggetto2});
    }
    const std::string nome = NomeTraOggetti(s);
    const std::string distanza = Intensita(std::hypot(b.X - a.X, b.Y - a.Y)) + px;
    if (s.Quali.Ha(TGuida::TraOggetti))
        frecce.push_back({a.X, a.Y, b.X, b.Y,
                          nome.empty() ? Tradotto(QT_TRANSLATE_NOOP("Vista", "distanza")) + " d = " + distanza
                                       : nome + ", d = " + distanza,
                          ColoreTraOggetti});
    if (s.Quali.Ha(TGuida::CentroMassa) && std::isfinite(s.CmX) && std::isfinite(s.CmY))
        frecce.push_back({s.CmX, s.CmY, s.CmX + s.CmVx, s.CmY + s.CmVy,
                          "vcm = " + Intensita(std::hypot(s.CmVx, s.CmVy)) + pxs, ColoreCentroMassa});
    if (s.Quali.Ha(TGuida::Posizioni)) {
        const TPuntoVista o = OriginePosizioni(s);
        frecce.push_back(
            {o.X, o.Y, a.X, a.Y, "r₁ = " + Intensita(std::hypot(a.X - o.X, a.Y - o.Y)) + px, ColoreOggetto1});
        frecce.push_back(
            {o.X, o.Y, b.X, b.Y, "r₂ = " + Intensita(std::hypot(b.X - o.X, b.Y - o.Y)) + px, ColoreOggetto2});
    }

    const double bordo = v.Lunghezza(SpessoreBordo);
    const TRiquadro dentro{v.ScatolaSinistra() + bordo, v.ScatolaAlto() + bordo, v.ScatolaDestra() - bordo,
                           v.ScatolaBasso() - bordo};

    // Each value's places beside the part of its arrow that is drawn.
    const double altezza = AltezzaValoriVista(v, s);
    const double alto = altezza * (1 + 2 * MargineTesto) + v.Lunghezza(1);
    std::vector<std::vector<TRiquadro>> candidati;
    std::vector<const TFrecciaValore*> disegnate;
    std::vector<TSegmento> linee;
    std::vector<double> larghi;
    for (const TFrecciaValore& f : frecce) {
        const TFrecciaNellaScatola n = FrecciaNellaScatola(f.X1, f.Y1, f.X2, f.Y2);
        if (!(std::hypot(f.X2 - f.X1, f.Y2 - f.Y1) >= 0.5) || !n.Visibile)
            continue;
        const double largo = LarghezzaStimata(f.Testo, altezza) + 2 * MargineTesto * altezza;
        // Close to the arrow first; further out where a body or a wall
        // leaves no room close by.
        std::vector<TRiquadro> posti;
        for (double piu : {0.0, 1.5, 3.0, 5.0}) {
            const auto anello = CandidatiFreccia(v.X(n.X1), v.Y(n.Y1), v.X(n.X2), v.Y(n.Y2), largo, alto,
                                                 v.Lunghezza(BarbaFreccia / 2) + piu * alto);
            posti.insert(posti.end(), anello.begin(), anello.end());
        }
        candidati.push_back(std::move(posti));
        larghi.push_back(largo);
        disegnate.push_back(&f);
        linee.push_back({v.X(n.X1), v.Y(n.Y1), v.X(n.X2), v.Y(n.Y2)});
    }

    // Clear of the bodies' rings, the centre of mass's marker, every arrow's
    // shaft, and what the box already holds.
    std::vector<TCerchio> dischi = {{v.X(a.X), v.Y(a.Y), v.Lunghezza(a.Raggio + SpessoreCorpo)},
                                    {v.X(b.X), v.Y(b.Y), v.Lunghezza(b.Raggio + SpessoreCorpo)}};
    if (s.Quali.Ha(TGuida::CentroMassa) && std::isfinite(s.CmX) && std::isfinite(s.CmY))
        dischi.push_back({v.X(s.CmX), v.Y(s.CmY), v.Lunghezza(RaggioMarcatoreCm + SpessoreFreccia)});
    std::vector<TRiquadro> occupati = {RiquadroLegenda(v), RiquadroScala(v)};
    if (s.Pannello != nullptr)
        occupati.push_back(RiquadroPannelloValori(v, RigheValori(*s.Pannello, s.SistemaCm), s.PostoPannello));

    auto piazzate = PiazzaEtichette(candidati, dentro, dischi, linee, occupati);
    if (std::any_of(piazzate.begin(), piazzate.end(), [](const auto& p) { return !p.has_value(); })) {
        // Some value found no place close by (a line that many arrows share,
        // a wall near it): every value gets rows of its own on either side of
        // its arrow too, as far out as the box goes, and all are placed again.
        // A place whose middle lies beyond the box would only slide back onto
        // one already tried.
        const double fondo = std::hypot(dentro.Larghezza(), dentro.Altezza());
        const int righe = static_cast<int>(std::min(40.0, std::ceil(fondo / alto)));
        for (std::size_t i = 0; i < candidati.size(); ++i) {
            const TSegmento& l = linee[i];
            for (const TRiquadro& r :
                 CandidatiInRighe(l.X1, l.Y1, l.X2, l.Y2, larghi[i], alto, v.Lunghezza(BarbaFreccia / 2), righe)) {
                const double cx = (r.Sinistra + r.Destra) / 2;
                const double cy = (r.Alto + r.Basso) / 2;
                if (cx > dentro.Sinistra && cx < dentro.Destra && cy > dentro.Alto && cy < dentro.Basso)
                    candidati[i].push_back(r);
            }
        }
        piazzate = PiazzaEtichette(candidati, dentro, dischi, linee, std::move(occupati));
    }
    for (std::size_t i = 0; i < piazzate.size(); ++i)
        if (piazzate[i])
            etichette.push_back({disegnate[i]->Testo, disegnate[i]->Colore, *piazzate[i]});
    return etichette;
}

void DisegnaValoriFrecce(TCanvasReale& canvas, const TVista& v, const TScenaVista& scena)
{
    const double altezza = AltezzaValoriVista(v, scena);
    for (const TEtichettaFreccia& e : EtichetteFrecce(v, scena)) {
        const TRiquadro& r = e.Riquadro;
        canvas.Penna(e.Colore, 0);
        canvas.Pennello(ColoreFondoNote, 0.85);
        canvas.Rettangolo(r.Sinistra, r.Alto, r.Destra, r.Basso);
        // Centred: the ground is as wide as the estimate, the text mostly less.
        canvas.Testo((r.Sinistra + r.Destra) / 2, r.Basso - MargineTesto * altezza - 0.22 * altezza, e.Testo, altezza,
                     TAllineamentoTesto::Centro);
    }
}

} // namespace tarvelo
