#include "diagramma_quantita.h"

#include "core/fisica/evento_urto.h"
#include "core/fisica/osservazione.h"
#include "scena.h"
#include "scena_vista.h"
#include "valori_frecce.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <string>

namespace tarvelo {

namespace {

std::string Tradotto(const char* testo)
{
    return QCoreApplication::translate("Vista", testo).toStdString();
}

// The total in the centre of mass's red: p = M v_cm, the same arrow's direction.
constexpr TColor ColoreTotale = ColoreCentroMassa;

std::string Grandezza(double valore)
{
    return TestoValore(valore, std::abs(valore) >= 100 ? 0 : 1);
}

void Freccia(TCanvasReale& canvas, double x1, double y1, double x2, double y2, TColor colore, double spessore,
             double barba, double opacita)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double lunghezza = std::hypot(dx, dy);
    if (!(lunghezza >= 0.5))
        return;
    canvas.Penna(colore, spessore, TTratto::Continuo, opacita);
    canvas.Linea(x1, y1, x2, y2);
    // A short arrow keeps a head in proportion, so that its tip still shows.
    const double b = std::min(barba, lunghezza * 0.6);
    const double angolo = std::atan2(dy, dx);
    for (double lato : {-1.0, 1.0}) {
        const double a = angolo + lato * 0.5235987755982988; // 30 degrees
        canvas.Linea(x2, y2, x2 - b * std::cos(a), y2 - b * std::sin(a));
    }
}

struct TMisure {
    double Testo = 0;  // text height, device px
    double Riga = 0;   // a line's height
    double Spessore = 0;
    double Barba = 0;
};

TMisure Misure(double larghezza, double altezza, double rapporto)
{
    TMisure m;
    // Large on a projector's full screen, never below a window's own text.
    // Seven lines of text stand above and below the circles: at most about
    // two fifths of the height goes to them.
    m.Testo = std::clamp(std::min(larghezza / 16, altezza / 22), 11 * rapporto, 22 * rapporto);
    m.Riga = 1.3 * m.Testo;
    m.Spessore = std::max(2 * rapporto, m.Testo / 6);
    m.Barba = 0.8 * m.Testo;
    return m;
}

// One diagram around (ox, oy), scaled k device px per u.m.·px/s, its values
// written from yValori down.
void DisegnaUno(TCanvasReale& canvas, const TMisure& m, double ox, double oy, double k, const TQuantitaCoppia& p,
                double xValori, double yValori, double opacita)
{
    const double x1 = ox + k * p.P1x;
    const double y1 = oy + k * p.P1y;
    const double x2 = x1 + k * p.P2x;
    const double y2 = y1 + k * p.P2y;
    canvas.Penna(ColoreNote, 0, TTratto::Continuo, opacita);
    canvas.Pennello(ColoreNote, opacita);
    canvas.Ellisse(ox, oy, m.Spessore, m.Spessore);
    // The sum under the two it adds, so that where they lie along one line
    // the pair still shows on top.
    Freccia(canvas, ox, oy, x2, y2, ColoreTotale, 1.6 * m.Spessore, m.Barba, opacita);
    Freccia(canvas, ox, oy, x1, y1, ColoreOggetto1, m.Spessore, m.Barba, opacita);
    Freccia(canvas, x1, y1, x2, y2, ColoreOggetto2, m.Spessore, m.Barba, opacita);

    const struct {
        const char* nome;
        double valore;
        TColor colore;
    } righe[] = {{"p₁", std::hypot(p.P1x, p.P1y), ColoreOggetto1},
                 {"p₂", std::hypot(p.P2x, p.P2y), ColoreOggetto2},
                 {"p", std::hypot(p.Px(), p.Py()), ColoreTotale}};
    double y = yValori;
    for (const auto& riga : righe) {
        y += m.Riga;
        canvas.Penna(riga.colore, 0, TTratto::Continuo, std::max(opacita, 0.6));
        canvas.Testo(xValori, y, std::string(riga.nome) + " = " + Grandezza(riga.valore), m.Testo,
                     TAllineamentoTesto::Centro);
    }
}

} // namespace

TQuantitaCoppia QuantitaMotoOsservata(const TOsservazione& o)
{
    return {o.Corpo1.QuantitaMotoX, o.Corpo1.QuantitaMotoY, o.Corpo2.QuantitaMotoX, o.Corpo2.QuantitaMotoY};
}

TQuantitaCoppia QuantitaMotoPrima(const TEventoUrto& urto, double massa1, double massa2)
{
    return {massa1 * urto.Prima[0][0], massa1 * urto.Prima[0][1], massa2 * urto.Prima[1][0],
            massa2 * urto.Prima[1][1]};
}

double ScalaQuantitaMoto(const TOsservazione& iniziale, double massa1, double massa2)
{
    // √(2m₁E₁) + √(2m₂E₂) ≤ √(2(m₁ + m₂)(E₁ + E₂)) (Cauchy–Schwarz), and the
    // kinetic energy E₁ + E₂ never exceeds the mechanical energy.
    const double energia = std::max(iniziale.EnergiaMeccanica, 0.0);
    const double limite = std::sqrt(2 * (std::abs(massa1) + std::abs(massa2)) * energia);
    const TQuantitaCoppia p = QuantitaMotoOsservata(iniziale);
    const double coppia = std::hypot(p.P1x, p.P1y) + std::hypot(p.P2x, p.P2y);
    const double scala = std::max(limite, coppia);
    return std::isfinite(scala) ? scala : 0;
}

double ScalaCresciuta(double scala, double valore)
{
    if (!std::isfinite(valore))
        return scala;
    if (!(scala > 0) || !std::isfinite(scala))
        return std::max(valore, 0.0);
    while (valore > scala)
        scala *= 2;
    return scala;
}

double ValoreTondo(double massimo)
{
    if (!(massimo > 0) || !std::isfinite(massimo))
        return 0;
    const double decade = std::pow(10.0, std::floor(std::log10(massimo)));
    for (double fattore : {5.0, 2.0, 1.0})
        if (fattore * decade <= massimo)
            return fattore * decade;
    return decade / 2;
}

void DisegnaDiagrammaQuantita(TCanvasReale& canvas, double larghezza, double altezza, double rapporto,
                              const TDiagrammaQuantita& d)
{
    canvas.Penna(ColoreBordo, rapporto);
    canvas.Pennello(ColoreFondoNote);
    canvas.Rettangolo(0, 0, larghezza, altezza);
    const TMisure m = Misure(larghezza, altezza, rapporto);
    const double margine = 0.5 * m.Testo;

    // The title with the unit, as the readout writes momentum.
    canvas.Penna(ColoreNote, 0);
    canvas.Testo(larghezza / 2, margine + m.Testo,
                 Tradotto(d.SistemaCm ? QT_TRANSLATE_NOOP("Vista", "Quantità di moto nel CM")
                                      : QT_TRANSLATE_NOOP("Vista", "Quantità di moto"))
                     + " (" + Tradotto(QT_TRANSLATE_NOOP("Vista", "u.m.·px/s")) + ')',
                 m.Testo, TAllineamentoTesto::Centro);

    // From the top: the title, each diagram's caption, its circle, its three
    // values, the scale bar.
    const bool due = d.Prima.has_value();
    const double altoCerchi = margine + m.Riga + (due ? m.Riga : 0);
    const double sotto = 3 * m.Riga + 2 * m.Riga + margine;
    const double colonna = due ? larghezza / 2 : larghezza;
    const double raggio = std::min(colonna / 2, (altezza - sotto - altoCerchi) / 2) - margine;
    if (!(raggio > 0))
        return;
    const double oy = altoCerchi + margine + raggio;
    const double bassoCerchi = oy + raggio + margine;
    const double k = d.Scala > 0 && std::isfinite(d.Scala) ? raggio / d.Scala : 0;

    // The circle the scale fits the longest pair in: both diagrams show it,
    // so that the arrows read against the same bound.
    const auto cerchio = [&](double ox, double opacita) {
        canvas.Penna(ColoreBordo, rapporto, TTratto::Continuo, 0.3 * opacita);
        canvas.Pennello(ColoreFondoNote, 0);
        canvas.Ellisse(ox, oy, raggio, raggio);
    };
    if (due) {
        const double oxPrima = colonna / 2;
        const double oxDopo = colonna + colonna / 2;
        canvas.Penna(ColoreNote, 0, TTratto::Continuo, 0.6);
        canvas.Testo(oxPrima, altoCerchi - 0.3 * m.Testo, Tradotto(QT_TRANSLATE_NOOP("Vista", "prima")), m.Testo,
                     TAllineamentoTesto::Centro);
        canvas.Penna(ColoreNote, 0);
        canvas.Testo(oxDopo, altoCerchi - 0.3 * m.Testo, Tradotto(QT_TRANSLATE_NOOP("Vista", "dopo")), m.Testo,
                     TAllineamentoTesto::Centro);
        cerchio(oxPrima, OpacitaPrima);
        cerchio(oxDopo, 1);
        DisegnaUno(canvas, m, oxPrima, oy, k, *d.Prima, oxPrima, bassoCerchi, OpacitaPrima);
        DisegnaUno(canvas, m, oxDopo, oy, k, d.Ora, oxDopo, bassoCerchi, 1);
    } else {
        cerchio(larghezza / 2, 1);
        DisegnaUno(canvas, m, larghezza / 2, oy, k, d.Ora, larghezza / 2, bassoCerchi, 1);
    }

    // The scale bar: a round length not beyond half the radius.
    const double valore = ValoreTondo(d.Scala / 2);
    if (!(valore > 0) || !(k > 0))
        return;
    const double lunghezza = valore * k;
    const double yBarra = bassoCerchi + 3 * m.Riga + 1.2 * m.Riga;
    const double x0 = margine + m.Testo;
    canvas.Penna(ColoreNote, m.Spessore / 1.5);
    canvas.Linea(x0, yBarra, x0 + lunghezza, yBarra);
    canvas.Linea(x0, yBarra - 0.3 * m.Testo, x0, yBarra + 0.3 * m.Testo);
    canvas.Linea(x0 + lunghezza, yBarra - 0.3 * m.Testo, x0 + lunghezza, yBarra + 0.3 * m.Testo);
    canvas.Penna(ColoreNote, 0);
    canvas.Testo(x0 + lunghezza + 0.5 * m.Testo, yBarra + 0.35 * m.Testo, TestoValore(valore, valore >= 1 ? 0 : 3),
                 m.Testo, TAllineamentoTesto::Sinistra);
}

} // namespace tarvelo
