#include "controlli.h"

#include "core/fisica/numeri.h"
#include "core/fisica/seno_coseno.h"
#include "core/fisica/vettore.h"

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

double SommaRaggiMassima(double larghezza, double altezza)
{
    // Two discs can lie apart when the diagonal of the rectangle their centres
    // may reach, (W − s) × (H − s) with s the sum of the radii, is longer
    // than s: s² = (W − s)² + (H − s)² at the bound.
    const Esteso w = larghezza;
    const Esteso h = altezza;
    return static_cast<double>(w + h - std::sqrt(2.0L * w * h));
}

double CostanteMollaMassima(double massa1, double massa2, double dt)
{
    return static_cast<double>(1.0L / (Esteso(dt) * dt * (1.0L / Esteso(massa1) + 1.0L / Esteso(massa2))));
}

namespace {

bool Finito(Esteso v)
{
    return std::isfinite(static_cast<double>(v));
}

// Kinetic energy and momentum of a body, at extended precision.
Esteso Energia(double massa, double velocita)
{
    return Esteso(velocita) * velocita * (Esteso(massa) * 0.5L);
}

Esteso Quantita(double massa, double velocita)
{
    return std::fabs(Esteso(massa) * velocita);
}

// The spring's energy for the positions read so far.
Esteso EnergiaMollaLetta(const TValoriImpostazioni& v, double costante)
{
    const TCosenoSeno a1 = CosenoSenoGradi(v[TCampo::AngPos1]);
    const TCosenoSeno a2 = CosenoSenoGradi(v[TCampo::AngPos2]);
    const Esteso dx = v[TCampo::IntPos2] * a2.coseno - v[TCampo::IntPos1] * a1.coseno;
    const Esteso dy = v[TCampo::IntPos2] * a2.seno - v[TCampo::IntPos1] * a1.seno;
    const Esteso allungamento = std::sqrt(dx * dx + dy * dy) - v[TCampo::LungMolla];
    return 0.5L * costante * allungamento * allungamento;
}

// Where a start position puts the centre, exactly as the body's own vector
// will hold it.
struct TCentro {
    double x, y;
};

TCentro Centro(double intensita, double angolo)
{
    TVettore v;
    v.ImpostaPolare(intensita, angolo);
    return {v.Vertice()->X(), v.Vertice()->Y()};
}

constexpr const char* FuoriIntervallo =
    "fuori intervallo: con gli altri valori dà un'energia o una quantità di moto che non si può calcolare";

} // namespace

std::optional<std::string> ControllaValore(TCampo campo, double valore, const TContestoControlli& c)
{
    using enum TCampo;
    if (!std::isfinite(valore))
        return "serve un numero finito";
    const TValoriImpostazioni& letti = c.Letti;
    switch (campo) {
    case Massa1:
    case Massa2:
        if (!(valore > 0))
            return "serve una massa maggiore di 0";
        break;
    case Raggio1:
    case Raggio2: {
        const double lato = std::min(c.Larghezza, c.Altezza);
        if (!(valore > 0) || !(2 * Esteso(valore) < lato))
            return "serve un raggio maggiore di 0 e minore di " + Numero(lato / 2) + " px, perché l'oggetto stia nella scatola";
        if (campo == Raggio2) {
            // Two discs too large to lie apart would push each other out of the box for good.
            const double massima = SommaRaggiMassima(c.Larghezza, c.Altezza);
            if (!(Esteso(letti[Raggio1]) + valore < massima))
                return "serve un raggio minore di " + Numero(massima - letti[Raggio1])
                       + " px, perché con l'oggetto 1 (raggio " + Numero(letti[Raggio1])
                       + " px) i due dischi possano stare separati nella scatola";
        }
        break;
    }
    case AngPos1:
    case AngPos2: {
        // The whole disc starts inside the box; touching a wall is allowed.
        const bool primo = campo == AngPos1;
        const double raggio = letti[primo ? Raggio1 : Raggio2];
        const double intensita = letti[primo ? IntPos1 : IntPos2];
        const TCentro centro = Centro(intensita, valore);
        const Esteso mezzaLarghezza = c.Larghezza / 2.0L;
        const Esteso mezzaAltezza = c.Altezza / 2.0L;
        if (std::fabs(Esteso(centro.x)) + raggio > mezzaLarghezza
            || std::fabs(Esteso(centro.y)) + raggio > mezzaAltezza)
            return "serve una posizione con il disco dentro la scatola (|x| + raggio ≤ " + Numero(c.Larghezza / 2)
                   + " e |y| + raggio ≤ " + Numero(c.Altezza / 2) + "): con intensità " + Numero(intensita)
                   + " il centro è in x = " + Numero(centro.x) + ", y = " + Numero(centro.y) + " e il raggio è "
                   + Numero(raggio);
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
        if (campo == ConstMolla && letti.Molla()) {
            const double m1 = letti[Massa1];
            const double m2 = letti[Massa2];
            const Esteso omega2 = Esteso(valore) * (1.0L / Esteso(m1) + 1.0L / Esteso(m2));
            if (!(omega2 * c.Dt * c.Dt < 1.0L))
                return "la molla è troppo rigida per il passo di " + Numero(c.Dt * 1000)
                       + " ms: con queste masse serve una costante minore di "
                       + Numero(CostanteMollaMassima(m1, m2, c.Dt));
            const Esteso molla = EnergiaMollaLetta(letti, valore);
            const Esteso cinetica = Energia(m1, letti[IntVel1]) + Energia(m2, letti[IntVel2]);
            if (!Finito(molla) || !Finito(molla + cinetica))
                return FuoriIntervallo;
        }
        break;
    case IntVel1:
        if (!Finito(Energia(letti[Massa1], valore)) || !Finito(Quantita(letti[Massa1], valore)))
            return FuoriIntervallo;
        break;
    case IntVel2: {
        const Esteso e1 = Energia(letti[Massa1], letti[IntVel1]);
        const Esteso e2 = Energia(letti[Massa2], valore);
        const Esteso q1 = Quantita(letti[Massa1], letti[IntVel1]);
        const Esteso q2 = Quantita(letti[Massa2], valore);
        if (!Finito(e2) || !Finito(q2) || !Finito(e1 + e2) || !Finito(q1 + q2))
            return FuoriIntervallo;
        break;
    }
    default:
        break;
    }
    return std::nullopt;
}

std::optional<TErroreCampo> ControllaValori(const TValoriImpostazioni& valori)
{
    TContestoControlli contesto;
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        if (!d.Caricato)
            continue;
        if (d.Casella) {
            contesto.Letti.SetMolla(valori.Molla());
            continue;
        }
        const double v = valori[d.Campo];
        if (auto atteso = ControllaValore(d.Campo, v, contesto))
            return TErroreCampo{d.Campo, std::move(*atteso)};
        contesto.Letto(d.Campo, v);
    }
    return std::nullopt;
}

} // namespace tarvelo
