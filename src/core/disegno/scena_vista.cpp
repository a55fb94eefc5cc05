#include "scena_vista.h"

#include "core/fisica/numeri.h"
#include "freccia_bordo.h"
#include "valori_frecce.h"
#include "core/fisica/osservabili.h"
#include "core/fisica/seno_coseno.h"
#include "scena.h"
#include "scia.h"
#include "scie.h"
#include "core/fisica/sistema.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"
#include "vista.h"

#include "platform/lingua.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace tarvelo {

namespace {

constexpr double OpacitaScie = 0.6;

std::string Tradotto(const char* testo)
{
    return QCoreApplication::translate("Vista", testo).toStdString();
}

TCorpoVista CorpoVista(const TSistema& sistema, const TVettAniCtrls& corpo)
{
    TCorpoVista c;
    c.X = corpo.Posizione()->Vertice()->X();
    c.Y = corpo.Posizione()->Vertice()->Y();
    c.Raggio = corpo.Raggio();
    c.Massa = corpo.Massa();
    c.Vx = corpo.Velocita()->Vertice()->X();
    c.Vy = corpo.Velocita()->Vertice()->Y();
    // The acceleration the body last felt, interaction included: the one the
    // data window shows, not the body's own setting alone.
    const TSistema::TAccelerazioneMostrata& a = sistema.AccelerazioneMostrata(corpo);
    const TComponenti acc = ComponentiPolari(a.Intensita, a.Angolo);
    c.Ax = acc.X;
    c.Ay = acc.Y;
    return c;
}

void DisegnaMolla(TCanvasReale& canvas, const TVista& v, const TCorpoVista& a, const TCorpoVista& b)
{
    // A zigzag of fixed coils between two straight leads, so that its stretch
    // shows as the spacing of the coils.
    constexpr int Spire = 10;
    constexpr double Ampiezza = 6.0; // world px
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double d = std::hypot(dx, dy);
    canvas.Penna(ColoreMolla, v.Lunghezza(1.5));
    if (!(d > 1e-9) || !std::isfinite(d)) {
        return;
    }
    const double ux = dx / d;
    const double uy = dy / d;
    const double px = -uy; // across the spring
    const double py = ux;
    const double inizio = 0.15 * d;
    const double passo = 0.7 * d / (2 * Spire);
    double x = a.X + ux * inizio;
    double y = a.Y + uy * inizio;
    canvas.Linea(v.X(a.X), v.Y(a.Y), v.X(x), v.Y(y));
    for (int i = 0; i < 2 * Spire; ++i) {
        const double lungo = inizio + (i + 0.5) * passo;
        const double lato = (i % 2 == 0 ? Ampiezza : -Ampiezza);
        const double nx = a.X + ux * lungo + px * lato;
        const double ny = a.Y + uy * lungo + py * lato;
        canvas.Linea(v.X(x), v.Y(y), v.X(nx), v.Y(ny));
        x = nx;
        y = ny;
    }
    const double fx = a.X + ux * (d - inizio);
    const double fy = a.Y + uy * (d - inizio);
    canvas.Linea(v.X(x), v.Y(y), v.X(fx), v.Y(fy));
    canvas.Linea(v.X(fx), v.Y(fy), v.X(b.X), v.Y(b.Y));
}

// A ring drawn as a disc in the colour with a disc of background inside:
// filling costs the painter far less than stroking a curve, and the ring is
// the same, SpessoreCorpo wide and centred on the radius.
void DisegnaAnello(TCanvasReale& canvas, const TVista& v, double x, double y, double raggio, double spessore,
                   TColor colore)
{
    canvas.Penna(colore, 0);
    canvas.Pennello(colore);
    const double esterno = v.Lunghezza(raggio + spessore / 2);
    canvas.Ellisse(v.X(x), v.Y(y), esterno, esterno);
    canvas.Pennello(ColoreSfondo);
    const double interno = v.Lunghezza(std::max(0.0, raggio - spessore / 2));
    canvas.Ellisse(v.X(x), v.Y(y), interno, interno);
}

void DisegnaCorpoVista(TCanvasReale& canvas, const TVista& v, const TCorpoVista& c, TColor colore)
{
    DisegnaAnello(canvas, v, c.X, c.Y, c.Raggio, SpessoreCorpo, colore);
}

void DisegnaGuideCorpo(TCanvasReale& canvas, const TVista& v, const TCorpoVista& c, TColor colore,
                       const TScenaVista& scena, double fattoreQuantita)
{
    const TSceltaGuide& quali = scena.Quali;
    // Under the velocity, which it contains with equal masses.
    if (quali.Ha(TGuida::QuantitaMoto))
        DisegnaFrecciaVista(canvas, v, c.X, c.Y, c.X + fattoreQuantita * c.Vx, c.Y + fattoreQuantita * c.Vy, colore,
                            TTratto::Continuo, SpessoreQuantitaMoto, OpacitaQuantitaMoto);
    if (quali.Ha(TGuida::Posizioni)) {
        const TPuntoVista o = OriginePosizioni(scena);
        DisegnaFrecciaVista(canvas, v, o.X, o.Y, c.X, c.Y, colore, TTratto::Punteggiato);
    }
    if (quali.Ha(TGuida::Velocita))
        DisegnaFrecciaVista(canvas, v, c.X, c.Y, c.X + c.Vx, c.Y + c.Vy, colore, TTratto::Continuo);
    if (quali.Ha(TGuida::Accelerazioni))
        DisegnaFrecciaVista(canvas, v, c.X, c.Y, c.X + c.Ax, c.Y + c.Ay, colore, TTratto::Tratteggiato);
}

// A side of the moved box from (x1, y1) to (x2, y2), device px, along an
// axis, less where it would cross what the still part and the readout wrote
// in the box: they lie under the moving part, and a line through their text
// would spoil it.
void LatoScatola(TCanvasReale& canvas, double x1, double y1, double x2, double y2,
                 const std::vector<TRiquadro>& fuori)
{
    const bool verticale = x1 == x2;
    const double fisso = verticale ? x1 : y1;
    std::vector<std::pair<double, double>> pezzi{{verticale ? y1 : x1, verticale ? y2 : x2}};
    for (const TRiquadro& r : fuori) {
        const double daFisso = verticale ? r.Sinistra : r.Alto;
        const double aFisso = verticale ? r.Destra : r.Basso;
        if (fisso < daFisso || fisso > aFisso)
            continue;
        const double da = verticale ? r.Alto : r.Sinistra;
        const double a = verticale ? r.Basso : r.Destra;
        std::vector<std::pair<double, double>> restano;
        for (const auto& [inizio, fine] : pezzi) {
            if (fine <= da || inizio >= a) {
                restano.emplace_back(inizio, fine);
                continue;
            }
            if (inizio < da)
                restano.emplace_back(inizio, da);
            if (fine > a)
                restano.emplace_back(a, fine);
        }
        pezzi = std::move(restano);
    }
    for (const auto& [inizio, fine] : pezzi) {
        if (verticale)
            canvas.Linea(fisso, inizio, fisso, fine);
        else
            canvas.Linea(inizio, fisso, fine, fisso);
    }
}

// The box's edge with its centre at (cx, cy), world px, as the still part
// draws it in place: each side only where it lies within the picture, the
// box's own place, which is all the view shows.
void DisegnaScatolaSpostata(TCanvasReale& canvas, const TVista& v, const TScenaVista& scena)
{
    const double cx = scena.ScatolaX;
    const double cy = scena.ScatolaY;
    if (!(std::isfinite(cx) && std::isfinite(cy)))
        return;
    std::vector<TRiquadro> fuori = {RiquadroScala(v)};
    if (scena.Guide)
        fuori.push_back(RiquadroLegenda(v));
    if (const auto nota = RiquadroNote(v, scena))
        fuori.push_back(*nota);
    if (scena.Pannello != nullptr)
        fuori.push_back(RiquadroPannelloValori(v, RigheValori(*scena.Pannello, scena.SistemaCm), scena.PostoPannello));
    const double mezzo = SpessoreBordo / 2;
    const double l = -TVista::LarghezzaScatola / 2;
    const double r = TVista::LarghezzaScatola / 2;
    const double t = -TVista::AltezzaScatola / 2;
    const double b = TVista::AltezzaScatola / 2;
    canvas.Penna(ColoreBordo, v.Lunghezza(SpessoreBordo));
    // A vertical side at x from y1 to y2, a horizontal one at y from x1 to x2,
    // each cut to the picture.
    const auto verticale = [&](double x, double y1, double y2) {
        const double da = std::max(y1, t);
        const double a = std::min(y2, b);
        if (x >= l && x <= r && da < a)
            LatoScatola(canvas, v.X(x), v.Y(da), v.X(x), v.Y(a), fuori);
    };
    const auto orizzontale = [&](double y, double x1, double x2) {
        const double da = std::max(x1, l);
        const double a = std::min(x2, r);
        if (y >= t && y <= b && da < a)
            LatoScatola(canvas, v.X(da), v.Y(y), v.X(a), v.Y(y), fuori);
    };
    verticale(cx + l + mezzo, cy + t, cy + b);
    verticale(cx + r - mezzo, cy + t, cy + b);
    orizzontale(cy + t + mezzo, cx + l, cx + r);
    orizzontale(cy + b - mezzo, cx + l, cx + r);
}

// The legend of the guides, in the box's top-left corner: the line styles on
// the left, the colours on the right.
void DisegnaLegenda(TCanvasReale& canvas, const TVista& v, const TSceltaGuide& quali)
{
    const double s = v.Scala();
    const double riga = 14 * s;
    const double testo = AltezzaTesto * s;
    const double x0 = v.ScatolaSinistra() + 8 * s;
    const double y0 = v.ScatolaAlto() + 8 * s;
    const double colonna = 118 * s;
    canvas.Penna(ColoreBordo, v.Lunghezza(1));
    canvas.Pennello(ColoreFondoNote, 0.85);
    canvas.Rettangolo(x0, y0, x0 + 2 * colonna + 8 * s, y0 + 4 * riga + 8 * s);

    const struct {
        TTratto tratto;
        const char* nome;
    } stili[] = {{TTratto::Continuo, QT_TRANSLATE_NOOP("Vista", "velocità")},
                 {TTratto::Tratteggiato, QT_TRANSLATE_NOOP("Vista", "accelerazione")},
                 {TTratto::Punteggiato, QT_TRANSLATE_NOOP("Vista", "posizione")}};
    double y = y0 + 4 * s + riga / 2;
    for (const auto& stile : stili) {
        canvas.Penna(ColoreNote, v.Lunghezza(SpessoreFreccia), stile.tratto);
        canvas.Linea(x0 + 6 * s, y, x0 + 34 * s, y);
        canvas.Penna(ColoreNote, 0);
        canvas.Testo(x0 + 40 * s, y + testo * 0.35, Tradotto(stile.nome), testo, TAllineamentoTesto::Sinistra);
        y += riga;
    }
    // The fourth row, beside the fourth colour, only where the momenta are drawn.
    if (quali.Ha(TGuida::QuantitaMoto)) {
        canvas.Penna(ColoreNote, v.Lunghezza(SpessoreQuantitaMoto), TTratto::Continuo, OpacitaQuantitaMoto);
        canvas.Linea(x0 + 6 * s, y, x0 + 34 * s, y);
        canvas.Penna(ColoreNote, 0);
        canvas.Testo(x0 + 40 * s, y + testo * 0.35, Tradotto(QT_TRANSLATE_NOOP("Vista", "quantità di moto")), testo,
                     TAllineamentoTesto::Sinistra);
    }

    const struct {
        TColor colore;
        const char* nome;
    } colori[] = {{ColoreOggetto1, QT_TRANSLATE_NOOP("Vista", "Oggetto 1")},
                  {ColoreOggetto2, QT_TRANSLATE_NOOP("Vista", "Oggetto 2")},
                  {ColoreTraOggetti, QT_TRANSLATE_NOOP("Vista", "fra gli oggetti")},
                  {ColoreCentroMassa, QT_TRANSLATE_NOOP("Vista", "centro di massa")}};
    y = y0 + 4 * s + riga / 2;
    const double xc = x0 + colonna;
    for (const auto& voce : colori) {
        canvas.Penna(voce.colore, 0);
        canvas.Pennello(voce.colore);
        canvas.Rettangolo(xc + 6 * s, y - 4 * s, xc + 20 * s, y + 4 * s);
        canvas.Penna(ColoreNote, 0);
        canvas.Testo(xc + 26 * s, y + testo * 0.35, Tradotto(voce.nome), testo, TAllineamentoTesto::Sinistra);
        y += riga;
    }
}

// The scale bar in the box's bottom-left corner, and beside it the directions
// of 0° and 90° with the turn between them: clockwise, since y grows downward.
void DisegnaScala(TCanvasReale& canvas, const TVista& v)
{
    const double s = v.Scala();
    const double testo = AltezzaTesto * s;
    const double x0 = v.ScatolaSinistra() + 12 * s;
    const double y0 = v.ScatolaBasso() - 12 * s;
    const double x1 = x0 + v.Lunghezza(LunghezzaBarraScala);
    canvas.Penna(ColoreNote, v.Lunghezza(2));
    canvas.Linea(x0, y0, x1, y0);
    canvas.Linea(x0, y0 - 4 * s, x0, y0 + 4 * s);
    canvas.Linea(x1, y0 - 4 * s, x1, y0 + 4 * s);
    canvas.Penna(ColoreNote, 0);
    canvas.Testo((x0 + x1) / 2, y0 - 7 * s, "100 px", testo, TAllineamentoTesto::Centro);

    // The origin of the two directions, in device px, and their length.
    const double ox = x1 + 30 * s;
    const double oy = y0 - 30 * s;
    const double l = 26 * s;
    const auto freccia = [&](double tx, double ty) {
        canvas.Penna(ColoreNote, v.Lunghezza(1.5));
        canvas.Linea(ox, oy, tx, ty);
        const double angolo = std::atan2(ty - oy, tx - ox);
        for (double lato : {-1.0, 1.0}) {
            const double b = angolo + lato * 0.5235987755982988; // 30 degrees
            canvas.Linea(tx, ty, tx - 6 * s * std::cos(b), ty - 6 * s * std::sin(b));
        }
    };
    freccia(ox + l, oy);
    freccia(ox, oy + l);
    canvas.Penna(ColoreNote, v.Lunghezza(1), TTratto::Continuo, 0.8);
    canvas.Arco(ox, oy, 12 * s, 0, 90);
    // The arc's head points the way angles grow.
    const double hx = ox;
    const double hy = oy + 12 * s;
    canvas.Linea(hx, hy, hx + 4 * s, hy - 3 * s);
    canvas.Linea(hx, hy, hx + 4 * s, hy + 3 * s);
    canvas.Penna(ColoreNote, 0);
    canvas.Testo(ox + l + 4 * s, oy + testo * 0.35, "0°", testo, TAllineamentoTesto::Sinistra);
    canvas.Testo(ox + 4 * s, oy + l + testo * 0.2, "90°", testo, TAllineamentoTesto::Sinistra);
}

QString TestoVelocita(double velocita)
{
    // The decimal separator of the language in force ("0,25×" in Italian),
    // whatever the process's locale; the speeds on offer need at most two
    // decimals.
    QString t = QString::number(velocita, 'g');
    t.replace(QLatin1Char('.'), QLocale(LinguaAttiva()).decimalPoint());
    return t + QStringLiteral("×");
}

std::string TestoNote(const TScenaVista& scena)
{
    std::string nota;
    if (scena.SistemaCm)
        nota = Tradotto(QT_TRANSLATE_NOOP("Vista", "Sistema del centro di massa"));
    if (scena.InPausa)
        nota += (nota.empty() ? "" : " · ") + Tradotto(QT_TRANSLATE_NOOP("Vista", "In pausa"));
    // Slowed, the speed goes with the reason, in few words: the note must
    // stay clear of the legend in a small picture.
    if (scena.Rallentato)
        nota += (nota.empty() ? "" : " · ")
                + QCoreApplication::translate("Vista", "Rallentato all'urto (%1)")
                      .arg(TestoVelocita(scena.Velocita))
                      .toStdString();
    else if (scena.Velocita != 1.0)
        nota += (nota.empty() ? "" : " · ")
                + QCoreApplication::translate("Vista", "Velocità %1").arg(TestoVelocita(scena.Velocita)).toStdString();
    return nota;
}

void DisegnaNote(TCanvasReale& canvas, const TVista& v, const TScenaVista& scena)
{
    const std::string nota = TestoNote(scena);
    if (nota.empty())
        return;
    const double s = v.Scala();
    canvas.Penna(ColoreNote, 0);
    canvas.Testo(v.ScatolaDestra() - 10 * s, v.ScatolaAlto() + 20 * s, nota, 13 * s, TAllineamentoTesto::Destra);
}

} // namespace

TRiquadro RiquadroLegenda(const TVista& v)
{
    // As DisegnaLegenda lays it out.
    const double s = v.Scala();
    const double x0 = v.ScatolaSinistra() + 8 * s;
    const double y0 = v.ScatolaAlto() + 8 * s;
    return {x0, y0, x0 + 2 * 118 * s + 8 * s, y0 + 4 * 14 * s + 8 * s};
}

TRiquadro RiquadroScala(const TVista& v)
{
    // As DisegnaScala lays it out: the bar, its caption, the two directions
    // with their arc and captions.
    const double s = v.Scala();
    const double x0 = v.ScatolaSinistra() + 12 * s;
    const double y0 = v.ScatolaBasso() - 12 * s;
    const double ox = x0 + v.Lunghezza(LunghezzaBarraScala) + 30 * s;
    return {x0 - 2 * s, y0 - 44 * s, ox + 26 * s + 4 * s + 2 * AltezzaTesto * s, y0 + 6 * s};
}

std::optional<TRiquadro> RiquadroNote(const TVista& v, const TScenaVista& scena)
{
    // As DisegnaNote writes it, with the generous width of the labels.
    const std::string nota = TestoNote(scena);
    if (nota.empty())
        return std::nullopt;
    const double s = v.Scala();
    const double destra = v.ScatolaDestra() - 10 * s;
    const double base = v.ScatolaAlto() + 20 * s;
    return TRiquadro{destra - LarghezzaStimata(nota, 13 * s), base - 13 * s, destra, base + 4 * s};
}

TScenaVista ScenaDelSistema(const TSistema& sistema)
{
    TScenaVista scena;
    scena.Corpo1 = CorpoVista(sistema, sistema.Corpo1());
    scena.Corpo2 = CorpoVista(sistema, sistema.Corpo2());
    const TCentroDiMassa cm = CentroDiMassa(sistema.Corpo1(), sistema.Corpo2());
    scena.CmX = cm.Posizione->Vertice()->X();
    scena.CmY = cm.Posizione->Vertice()->Y();
    scena.CmVx = cm.Velocita->Vertice()->X();
    scena.CmVy = cm.Velocita->Vertice()->Y();
    // The pulls between the bodies cancel in the weighted sum: what is left
    // is the external forces' share, the acceleration of the centre of mass.
    const double m1 = sistema.Corpo1().Massa();
    const double m2 = sistema.Corpo2().Massa();
    const Esteso totale = Esteso(m1) + m2;
    const Esteso peso1 = totale == 0 ? 0.5L : m1 / totale;
    const Esteso peso2 = totale == 0 ? 0.5L : m2 / totale;
    scena.CmAx = static_cast<double>(peso1 * scena.Corpo1.Ax + peso2 * scena.Corpo2.Ax);
    scena.CmAy = static_cast<double>(peso1 * scena.Corpo1.Ay + peso2 * scena.Corpo2.Ay);
    scena.Molla = sistema.Interazione().MollaAttiva;
    scena.AccVerso1 = sistema.Interazione().AccVerso1;
    scena.AccVerso2 = sistema.Interazione().AccVerso2;
    return scena;
}

std::uint64_t ImprontaScena(const TScenaVista& scena)
{
    // FNV-1a over the figures' bits: equal bits, equal frames.
    std::uint64_t impronta = 0xcbf29ce484222325ull;
    const auto aggiungi = [&impronta](double valore) {
        std::uint64_t bit = 0;
        std::memcpy(&bit, &valore, sizeof bit);
        for (int i = 0; i < 8; ++i) {
            impronta ^= (bit >> (8 * i)) & 0xffu;
            impronta *= 0x100000001b3ull;
        }
    };
    for (const TCorpoVista* c : {&scena.Corpo1, &scena.Corpo2})
        for (double v : {c->X, c->Y, c->Raggio, c->Massa, c->Vx, c->Vy, c->Ax, c->Ay})
            aggiungi(v);
    for (double v : {scena.CmX, scena.CmY, scena.CmVx, scena.CmVy, scena.ScatolaX, scena.ScatolaY, scena.Velocita, scena.AccVerso1, scena.AccVerso2,
                     scena.AltezzaMinimaValori, scena.PostoPannello.Riserva, scena.PostoPannello.Larghezza,
                     scena.PostoPannello.Altezza})
        aggiungi(v);
    aggiungi(static_cast<double>(scena.Quali.Guide.to_ulong()));
    aggiungi(static_cast<double>(static_cast<int>(scena.PostoPannello.Posto) * 2 + (scena.PostoPannello.Riduce ? 1 : 0)));
    const unsigned scelte = (scena.Molla ? 1u : 0u) | (scena.Guide ? 2u : 0u) | (scena.InPausa ? 4u : 0u)
                            | (scena.Valori ? 8u : 0u) | (scena.Scie != nullptr ? 16u : 0u)
                            | (scena.Pannello != nullptr ? 32u : 0u) | (scena.Rallentato ? 64u : 0u)
                            | (scena.SistemaCm ? 128u : 0u);
    aggiungi(static_cast<double>(scelte));
    return impronta;
}

double FattoreQuantitaMoto(const TScenaVista& scena, const TCorpoVista& corpo)
{
    const double media = (scena.Corpo1.Massa + scena.Corpo2.Massa) / 2;
    return media > 0 && std::isfinite(media) ? corpo.Massa / media : 0;
}

void DisegnaFrecciaVista(TCanvasReale& canvas, const TVista& v, double x1, double y1, double x2, double y2,
                         TColor colore, TTratto tratto, double spessore, double opacita)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (!(std::hypot(dx, dy) >= 0.5))
        return;
    const TFrecciaNellaScatola f = FrecciaNellaScatola(x1, y1, x2, y2);
    if (!f.Visibile)
        return;
    canvas.Penna(colore, v.Lunghezza(spessore), tratto, opacita);
    canvas.Linea(v.X(f.X1), v.Y(f.Y1), v.X(f.X2), v.Y(f.Y2));
    canvas.Penna(colore, v.Lunghezza(spessore), TTratto::Continuo, opacita);
    const double angolo = std::atan2(dy, dx);
    const auto punta = [&](double x, double y) {
        for (double lato : {-1.0, 1.0}) {
            const double b = angolo + lato * 0.5235987755982988; // 30 degrees
            canvas.Linea(v.X(x), v.Y(y), v.X(x - BarbaFreccia * std::cos(b)), v.Y(y - BarbaFreccia * std::sin(b)));
        }
    };
    punta(f.X2, f.Y2);
    // Cut at the edge: a second head behind the first, a double chevron, so
    // that the arrow reads as going on beyond the picture.
    if (f.Continua)
        punta(f.X2 - DistanzaDoppiaPunta * std::cos(angolo), f.Y2 - DistanzaDoppiaPunta * std::sin(angolo));
}

void DisegnaSciaVista(TCanvasReale& canvas, const TVista& v, const TScia& scia, TColor colore,
                      double opacitaMassima)
{
    const auto& punti = scia.Punti();
    if (punti.empty())
        return;
    // Each segment fades with the age of its newer end. Separate segments
    // cost far less to stroke than one translucent polyline, whose overlaps
    // the painter must work out.
    const double ultimo = punti.back().Tempo;
    const double durata = scia.Durata() > 0 ? scia.Durata() : 1.0;
    for (std::size_t i = 1; i < punti.size(); ++i) {
        const double eta = std::clamp((ultimo - punti[i].Tempo) / durata, 0.0, 1.0);
        canvas.Penna(colore, v.Lunghezza(SpessoreScia), TTratto::Continuo, opacitaMassima * (1.0 - eta));
        canvas.Linea(v.X(punti[i - 1].X), v.Y(punti[i - 1].Y), v.X(punti[i].X), v.Y(punti[i].Y));
    }
}

void DisegnaCodaScia(TCanvasReale& canvas, const TVista& v, const TScia& scia, double xOra, double yOra,
                     TColor colore, double opacitaMassima)
{
    const auto& punti = scia.Punti();
    if (punti.empty() || !(std::isfinite(xOra) && std::isfinite(yOra)))
        return;
    canvas.Penna(colore, v.Lunghezza(SpessoreScia), TTratto::Continuo, opacitaMassima);
    canvas.Linea(v.X(punti.back().X), v.Y(punti.back().Y), v.X(xOra), v.Y(yOra));
}

void DisegnaScenaVista(TCanvasReale& canvas, const TVista& v, const TScenaVista& scena)
{
    DisegnaFondoVista(canvas, v, scena.Guide, scena.Scie, scena.Quali, !scena.SistemaCm);
    DisegnaPrimoPianoVista(canvas, v, scena);
}

void DisegnaFondoVista(TCanvasReale& canvas, const TVista& v, bool guide, const TScie* scie,
                       const TSceltaGuide& quali, bool scatola)
{
    DisegnaStaticoVista(canvas, v, guide, quali, scatola);
    DisegnaScieVista(canvas, v, scie);
}

void DisegnaStaticoVista(TCanvasReale& canvas, const TVista& v, bool guide, const TSceltaGuide& quali, bool scatola)
{
    // The whole view, then the box's edge drawn inside the box.
    canvas.Penna(ColoreSfondo, 0);
    canvas.Pennello(ColoreSfondo);
    canvas.Rettangolo(0, 0, v.LarghezzaDispositivo(), v.AltezzaDispositivo());
    if (!(v.Scala() > 0))
        return;
    if (scatola) {
        const double mezzoBordo = v.Lunghezza(SpessoreBordo) / 2;
        canvas.Penna(ColoreBordo, v.Lunghezza(SpessoreBordo));
        canvas.Pennello(ColoreSfondo, 0);
        canvas.Rettangolo(v.ScatolaSinistra() + mezzoBordo, v.ScatolaAlto() + mezzoBordo,
                          v.ScatolaDestra() - mezzoBordo, v.ScatolaBasso() - mezzoBordo);
    }
    DisegnaScala(canvas, v);
    if (guide)
        DisegnaLegenda(canvas, v, quali);
}

void DisegnaScieVista(TCanvasReale& canvas, const TVista& v, const TScie* scie)
{
    if (scie != nullptr && v.Scala() > 0) {
        DisegnaSciaVista(canvas, v, scie->Corpo1(), ColoreOggetto1, OpacitaScie);
        DisegnaSciaVista(canvas, v, scie->Corpo2(), ColoreOggetto2, OpacitaScie);
        DisegnaSciaVista(canvas, v, scie->CentroDiMassa(), ColoreCentroMassa, OpacitaScie);
    }
}

void DisegnaPrimoPianoVista(TCanvasReale& canvas, const TVista& v, const TScenaVista& scena)
{
    if (!(v.Scala() > 0))
        return;

    if (scena.SistemaCm)
        DisegnaScatolaSpostata(canvas, v, scena);
    // Under the bodies: the trails' last stretch, then the spring.
    if (scena.Scie != nullptr) {
        const TScie& s = *scena.Scie;
        DisegnaCodaScia(canvas, v, s.Corpo1(), scena.Corpo1.X, scena.Corpo1.Y, ColoreOggetto1, OpacitaScie);
        DisegnaCodaScia(canvas, v, s.Corpo2(), scena.Corpo2.X, scena.Corpo2.Y, ColoreOggetto2, OpacitaScie);
        DisegnaCodaScia(canvas, v, s.CentroDiMassa(), scena.CmX, scena.CmY, ColoreCentroMassa, OpacitaScie);
    }
    if (scena.Molla)
        DisegnaMolla(canvas, v, scena.Corpo1, scena.Corpo2);

    DisegnaCorpoVista(canvas, v, scena.Corpo1, ColoreOggetto1);
    DisegnaCorpoVista(canvas, v, scena.Corpo2, ColoreOggetto2);

    if (scena.Guide) {
        DisegnaGuideCorpo(canvas, v, scena.Corpo1, ColoreOggetto1, scena, FattoreQuantitaMoto(scena, scena.Corpo1));
        DisegnaGuideCorpo(canvas, v, scena.Corpo2, ColoreOggetto2, scena, FattoreQuantitaMoto(scena, scena.Corpo2));
        const TCorpoVista& a = scena.Corpo1;
        const TCorpoVista& b = scena.Corpo2;
        if (scena.Quali.Ha(TGuida::TraOggetti)) {
            DisegnaFrecciaVista(canvas, v, a.X, a.Y, b.X, b.Y, ColoreTraOggetti, TTratto::Continuo);
            DisegnaFrecciaVista(canvas, v, b.X, b.Y, a.X, a.Y, ColoreTraOggetti, TTratto::Continuo);
        }
        if (scena.Quali.Ha(TGuida::CentroMassa) && std::isfinite(scena.CmX) && std::isfinite(scena.CmY)) {
            DisegnaAnello(canvas, v, scena.CmX, scena.CmY, RaggioMarcatoreCm, SpessoreFreccia, ColoreCentroMassa);
            DisegnaFrecciaVista(canvas, v, scena.CmX, scena.CmY, scena.CmX + scena.CmVx, scena.CmY + scena.CmVy,
                                ColoreCentroMassa, TTratto::Continuo);
        }
        if (scena.Valori)
            DisegnaValoriFrecce(canvas, v, scena);
    }
    DisegnaNote(canvas, v, scena);
}

} // namespace tarvelo
