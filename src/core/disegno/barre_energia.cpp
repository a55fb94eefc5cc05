#include "barre_energia.h"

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

} // namespace

TEnergie EnergieOsservate(const TOsservazione& o, double totaleIniziale)
{
    return {o.Corpo1.EnergiaCinetica, o.Corpo2.EnergiaCinetica, o.EnergiaMolla, o.EnergiaMeccanica,
            o.EnergiaMeccanica - totaleIniziale};
}

void DisegnaBarreEnergia(TCanvasReale& canvas, double larghezza, double altezza, double rapporto,
                         const TBarreEnergia& b)
{
    canvas.Penna(ColoreBordo, rapporto);
    canvas.Pennello(ColoreFondoNote);
    canvas.Rettangolo(0, 0, larghezza, altezza);

    const struct {
        const char* nome;
        double valore;
        TColor colore;
    } barre[] = {{QT_TRANSLATE_NOOP("Vista", "Ec₁"), b.Valori.Cinetica1, ColoreOggetto1},
                 {QT_TRANSLATE_NOOP("Vista", "Ec₂"), b.Valori.Cinetica2, ColoreOggetto2},
                 {QT_TRANSLATE_NOOP("Vista", "molla"), b.Valori.Molla, ColoreMolla},
                 {QT_TRANSLATE_NOOP("Vista", "Em"), b.Valori.Totale, ColoreNote},
                 {QT_TRANSLATE_NOOP("Vista", "ΔEm"), b.Valori.Variazione, ColoreTraOggetti}};
    constexpr int Numero = static_cast<int>(std::size(barre));

    const double colonna = larghezza / Numero;
    // Each value fits its column: seven characters of a large energy.
    const double testo = std::clamp(std::min(colonna / 4.4, altezza / 14), 9 * rapporto, 22 * rapporto);
    const double riga = 1.3 * testo;
    const double margine = 0.5 * testo;

    canvas.Penna(ColoreNote, 0);
    canvas.Testo(larghezza / 2, margine + testo,
                 Tradotto(b.SistemaCm ? QT_TRANSLATE_NOOP("Vista", "Energia nel CM")
                                      : QT_TRANSLATE_NOOP("Vista", "Energia"))
                     + " (" + Tradotto(QT_TRANSLATE_NOOP("Vista", "u.m.·px²/s²")) + ')',
                 testo, TAllineamentoTesto::Centro);

    // From the top: the title, the values, room for a clipped bar's mark,
    // the full scale down to zero, the part below zero, the names.
    const double yValori = margine + 2 * riga;
    const double yPieno = yValori + 0.9 * riga;
    const double yNomi = altezza - margine - 0.3 * testo;
    // Below the part under zero, room for a cut bar's mark above the names.
    const double alto = (yNomi - riga - 0.8 * testo - yPieno) / (1 + ParteNegativa);
    if (!(alto > 0))
        return;
    const double yZero = yPieno + alto;
    const double yFondo = yZero + ParteNegativa * alto;
    const double k = b.Scala > 0 && std::isfinite(b.Scala) ? alto / b.Scala : 0;

    // The full scale, where the run's energy at Avvia reaches.
    canvas.Penna(ColoreBordo, rapporto, TTratto::Tratteggiato, 0.6);
    canvas.Linea(margine, yPieno, larghezza - margine, yPieno);
    canvas.Penna(ColoreNote, 1.5 * rapporto);
    canvas.Linea(margine, yZero, larghezza - margine, yZero);

    const double mezza = 0.28 * colonna;
    for (int i = 0; i < Numero; ++i) {
        const auto& barra = barre[i];
        const double x = (i + 0.5) * colonna;
        const double v = std::isfinite(barra.valore) ? barra.valore : 0;
        const double y = std::clamp(yZero - k * v, yPieno, yFondo);
        if (std::abs(y - yZero) > 0.05) {
            canvas.Penna(barra.colore, 0);
            canvas.Pennello(barra.colore, 0.8);
            canvas.Rettangolo(x - mezza, std::min(y, yZero), x + mezza, std::max(y, yZero));
        }
        // Cut at the edge: a chevron beyond it, pointing the way it goes on.
        // The total of a run that keeps its energy reaches the scale to the
        // last bits of rounding, and is not cut for them.
        const double oltre = 1 + 1e-9;
        const bool sopra = k * v > alto * oltre;
        const bool sotto = -k * v > ParteNegativa * alto * oltre;
        if (sopra || sotto) {
            const double verso = sopra ? -1 : 1;
            const double punta = y + verso * 0.8 * testo;
            canvas.Penna(barra.colore, 1.5 * rapporto);
            canvas.Linea(x - mezza, y + verso * 0.2 * testo, x, punta);
            canvas.Linea(x, punta, x + mezza, y + verso * 0.2 * testo);
        }
        std::string valore = TestoValore(barra.valore, 0);
        if (i == Numero - 1 && v > 0 && valore != "0")
            valore = '+' + valore;
        canvas.Penna(barra.colore, 0);
        canvas.Testo(x, yValori, valore, testo, TAllineamentoTesto::Centro);
        canvas.Testo(x, yNomi, Tradotto(barra.nome), testo, TAllineamentoTesto::Centro);
    }
}

} // namespace tarvelo
