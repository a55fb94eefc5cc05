#include "sistema_centro_massa.h"

#include "core/fisica/numeri.h"
#include "core/fisica/seno_coseno.h"
#include "scie.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvelo {

namespace {

struct TVettoreEsteso {
    Esteso X = 0;
    Esteso Y = 0;
};

TVettoreEsteso Componenti(double intensita, double gradi)
{
    const TComponenti c = ComponentiPolari(intensita, gradi);
    return {c.X, c.Y};
}

// Intensity and angle as the observation holds them: never negative, the
// angle from 0 to 360 degrees, 0 for a zero vector.
struct TIntensitaAngolo {
    double Intensita = 0;
    double Angolo = 0;
};

TIntensitaAngolo IntensitaAngolo(double x, double y)
{
    TIntensitaAngolo p;
    p.Intensita = std::hypot(x, y);
    if (!(p.Intensita > 0))
        return p;
    double gradi = static_cast<double>(std::atan2(static_cast<Esteso>(y), static_cast<Esteso>(x)) * RadInGradi);
    if (gradi < 0)
        gradi += 360.0;
    p.Angolo = gradi >= 360.0 ? 0.0 : gradi;
    return p;
}

} // namespace

TScenaVista ScenaNelCentroDiMassa(const TScenaVista& scena, double x0, double y0)
{
    TScenaVista s = scena;
    const double dx = x0 - scena.CmX;
    const double dy = y0 - scena.CmY;
    for (TCorpoVista* c : {&s.Corpo1, &s.Corpo2}) {
        c->X += dx;
        c->Y += dy;
        c->Vx -= scena.CmVx;
        c->Vy -= scena.CmVy;
        c->Ax -= scena.CmAx;
        c->Ay -= scena.CmAy;
    }
    s.CmX = x0;
    s.CmY = y0;
    s.CmVx = 0;
    s.CmVy = 0;
    s.CmAx = 0;
    s.CmAy = 0;
    s.SistemaCm = true;
    s.ScatolaX = scena.ScatolaX + dx;
    s.ScatolaY = scena.ScatolaY + dy;
    return s;
}

void ScieNelCentroDiMassa(const TScie& scie, double x0, double y0, TScie& nelCentro)
{
    nelCentro.AvvioCorsa();
    const auto& p1 = scie.Corpo1().Punti();
    const auto& p2 = scie.Corpo2().Punti();
    const auto& cm = scie.CentroDiMassa().Punti();
    // The three are fed at the same display ticks; should one be shorter
    // (a centre of mass with no place breaks its path) the newest points
    // still pair up.
    const std::size_t n = std::min({p1.size(), p2.size(), cm.size()});
    TOsservazione o;
    o.CmX = std::numeric_limits<double>::quiet_NaN(); // leaves the centre of mass no path
    o.CmY = o.CmX;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = p1[p1.size() - n + i];
        const auto& b = p2[p2.size() - n + i];
        const auto& c = cm[cm.size() - n + i];
        o.Tempo = c.Tempo;
        o.Corpo1.X = x0 + (a.X - c.X);
        o.Corpo1.Y = y0 + (a.Y - c.Y);
        o.Corpo2.X = x0 + (b.X - c.X);
        o.Corpo2.Y = y0 + (b.Y - c.Y);
        nelCentro.Osservazione(o);
    }
}

TOsservazione OsservazioneNelCentroDiMassa(const TOsservazione& osservazione, double massa1, double massa2,
                                           double x0, double y0)
{
    TOsservazione o = osservazione;
    const Esteso totale = Esteso(massa1) + massa2;
    const Esteso peso1 = totale == 0 ? 0.5L : massa1 / totale;
    const Esteso peso2 = totale == 0 ? 0.5L : massa2 / totale;

    // Positions: the centre of mass held at (x0, y0).
    const double dx = x0 - osservazione.CmX;
    const double dy = y0 - osservazione.CmY;
    o.Corpo1.X += dx;
    o.Corpo1.Y += dy;
    o.Corpo2.X += dx;
    o.Corpo2.Y += dy;
    o.CmX = x0;
    o.CmY = y0;

    // v1 − v_cm = w2 (v1 − v2) and v2 − v_cm = −w1 (v1 − v2): from the one
    // relative velocity, the momenta m1 w2 (v1 − v2) and m2 w1 (v2 − v1) are
    // the same product with opposite signs, so their sum is zero exactly.
    const TVettoreEsteso v1 = Componenti(osservazione.Corpo1.Velocita, osservazione.Corpo1.AngoloVelocita);
    const TVettoreEsteso v2 = Componenti(osservazione.Corpo2.Velocita, osservazione.Corpo2.AngoloVelocita);
    const TVettoreEsteso relativa{v1.X - v2.X, v1.Y - v2.Y};
    const TVettoreEsteso a1 = Componenti(osservazione.Corpo1.Accelerazione, osservazione.Corpo1.AngoloAccelerazione);
    const TVettoreEsteso a2 = Componenti(osservazione.Corpo2.Accelerazione, osservazione.Corpo2.AngoloAccelerazione);
    const TVettoreEsteso relativaA{a1.X - a2.X, a1.Y - a2.Y};
    const Esteso ridotta = totale == 0 ? massa1 * 0.5L : massa1 * peso2; // m1 m2 / M
    const TVettoreEsteso q{ridotta * relativa.X, ridotta * relativa.Y};

    const auto corpo = [](TOsservazioneCorpo& c, Esteso peso, Esteso massa, Esteso segno, const TVettoreEsteso& vr,
                          const TVettoreEsteso& ar, const TVettoreEsteso& quantita) {
        const TIntensitaAngolo v = IntensitaAngolo(static_cast<double>(segno * peso * vr.X), static_cast<double>(segno * peso * vr.Y));
        c.Velocita = v.Intensita;
        c.AngoloVelocita = v.Angolo;
        const TIntensitaAngolo a = IntensitaAngolo(static_cast<double>(segno * peso * ar.X), static_cast<double>(segno * peso * ar.Y));
        c.Accelerazione = a.Intensita;
        c.AngoloAccelerazione = a.Angolo;
        c.QuantitaMotoX = static_cast<double>(segno * quantita.X);
        c.QuantitaMotoY = static_cast<double>(segno * quantita.Y);
        const TIntensitaAngolo p = IntensitaAngolo(c.QuantitaMotoX, c.QuantitaMotoY);
        c.QuantitaMoto = p.Intensita;
        c.AngoloQuantitaMoto = p.Angolo;
        const Esteso s = v.Intensita;
        c.EnergiaCinetica = static_cast<double>(s * s * (massa * 0.5L));
    };
    corpo(o.Corpo1, peso2, massa1, 1, relativa, relativaA, q);
    if (totale == 0) {
        // No reduced mass to share: each momentum from its own mass.
        corpo(o.Corpo2, peso1, massa2, -1, relativa, relativaA, {massa2 * 0.5L * relativa.X, massa2 * 0.5L * relativa.Y});
    } else {
        corpo(o.Corpo2, peso1, massa2, -1, relativa, relativaA, q);
    }

    o.VelocitaCm = 0;
    o.AngoloVelocitaCm = 0;
    o.QuantitaMotoX = static_cast<double>(Esteso(o.Corpo1.QuantitaMotoX) + o.Corpo2.QuantitaMotoX);
    o.QuantitaMotoY = static_cast<double>(Esteso(o.Corpo1.QuantitaMotoY) + o.Corpo2.QuantitaMotoY);
    const TIntensitaAngolo p = IntensitaAngolo(o.QuantitaMotoX, o.QuantitaMotoY);
    o.QuantitaMoto = p.Intensita;
    o.AngoloQuantitaMoto = p.Angolo;
    o.EnergiaCinetica = static_cast<double>(Esteso(o.Corpo1.EnergiaCinetica) + o.Corpo2.EnergiaCinetica);
    o.EnergiaMeccanica = static_cast<double>(Esteso(o.EnergiaCinetica) + o.EnergiaMolla);
    return o;
}

} // namespace tarvelo
