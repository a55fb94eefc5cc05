/*
 * Checks the settings of a run before it starts: each value against its own range, and the spring
 * constants also against the masses and the time step. ControllaValori goes through the fields in
 * the order CampiImpostazione gives them, hands each value to ControllaValore and stops at the
 * first refusal. An empty result means accepted; otherwise the text says what is expected. The
 * context collects the masses as they pass, so the order of the fields matters.
 */
#include "controlli.h"

#include "numeri.h"

#include <cmath>
#include <cstdio>

namespace tarvelo {

namespace {

std::string Numero(double v)
{
    char testo[32];
    std::snprintf(testo, sizeof testo, "%.6g", v);
    return testo;
}

} // namespace

double CostanteMollaMassima(double massa1, double massa2, double dt)
{
    // The bound where dt² · k · (1/m₁ + 1/m₂) reaches 1: two masses of 1 with dt = 0.01 give 1 /
    // (0.0001 · 2) = 5000.
    return static_cast<double>(1.0L / (Esteso(dt) * dt * (1.0L / Esteso(massa1) + 1.0L / Esteso(massa2))));
}

std::optional<std::string> ControllaValore(TCampo campo, double valore, const TContestoControlli& c)
{
    using enum TCampo;
    // Must come first: a NaN would pass tests such as valore < 0 below.
    if (!std::isfinite(valore))
        return "serve un numero finito";
    switch (campo) {
    case Massa1:
    case Massa2:
        if (!(valore > 0))
            return "serve una massa maggiore di 0";
        break;
    case Raggio1:
    case Raggio2: {
        const double lato = std::min(c.Larghezza, c.Altezza);
        // The diameter must be strictly less than the shorter side: in a 400 × 300 box 149 passes
        // and 150 does not.
        if (!(valore > 0) || !(2 * Esteso(valore) < lato))
            return "serve un raggio maggiore di 0 e minore di " + Numero(lato / 2) + " px, perché l'oggetto stia nella scatola";
        break;
    }
    case AttVisc1:
    case AttVisc2:
        if (valore < 0)
            return "serve un attrito maggiore o uguale a 0";
        break;
    case CoeffElast1:
    case CoeffElast2:
        if (valore < 0 || valore > 1)
            return "serve un coefficiente da 0 a 1";
        break;
    case LungMolla:
    case LungMolla2:
        if (valore < 0)
            return "serve una lunghezza maggiore o uguale a 0";
        break;
    case ConstMolla:
    case ConstMolla2:
        if (valore < 0)
            return "serve una costante maggiore o uguale a 0";
        if (c.Molla && c.Massa1 > 0 && c.Massa2 > 0) {
            const Esteso omega2 = Esteso(valore) * (1.0L / Esteso(c.Massa1) + 1.0L / Esteso(c.Massa2));
            // The same bound as CostanteMollaMassima, which the message quotes. With masses of 1
            // and dt = 0.01, k = 4000 gives 8000 · 0.0001 = 0.8 and passes; 6000 gives 1.2 and is
            // refused.
            if (!(omega2 * c.Dt * c.Dt < 1.0L))
                return "la molla è troppo rigida per il passo di " + Numero(c.Dt * 1000)
                       + " ms: con queste masse serve una costante minore di "
                       + Numero(CostanteMollaMassima(c.Massa1, c.Massa2, c.Dt));
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<TErroreCampo> ControllaValori(const TValoriImpostazioni& valori)
{
    TContestoControlli contesto;
    contesto.Molla = valori.Molla();
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        if (!d.Caricato || d.Casella)
            continue;
        const double v = valori[d.Campo];
        if (auto atteso = ControllaValore(d.Campo, v, contesto))
            return TErroreCampo{d.Campo, std::move(*atteso)};
        // Stored only once accepted; a spring constant is judged against the masses stored so far.
        if (d.Campo == TCampo::Massa1)
            contesto.Massa1 = v;
        else if (d.Campo == TCampo::Massa2)
            contesto.Massa2 = v;
    }
    return std::nullopt;
}

} // namespace tarvelo
