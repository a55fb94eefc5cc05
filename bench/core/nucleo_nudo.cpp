/*
 * Advances one body by one time step, on vectors that hold a polar form and a tip kept in
 * agreement: writes go through helpers that recompute the tip. The step builds a displacement,
 * tries it against the walls, then against the partner. Wall hits turn the velocity and shift the
 * position at once, while the displacement itself is added last, only when a partner is set and
 * not touched.
 */
#include "nucleo_nudo.h"

#include "core/fisica/numeri.h"

#include <cmath>

namespace tarvelo::banco {

namespace {

// Adds a single turn and only to negative angles: -90 becomes 270, while 510 stays 510.
inline long double RegolaAngolo(long double gradi)
{
    return gradi < 0 ? gradi + 360.0L : gradi;
}

inline void RicalcolaVertice(VettoreNudo& v)
{
    const long double theta = GradiInRad(v.angolo);
    v.verticeX = v.origineX + v.intensita * std::cos(theta);
    v.verticeY = v.origineY + v.intensita * std::sin(theta);
}

inline void ScriviIntensita(VettoreNudo& v, long double intensita)
{
    v.intensita = intensita;
    RicalcolaVertice(v);
}

inline void ScriviAngolo(VettoreNudo& v, long double angolo)
{
    v.angolo = RegolaAngolo(angolo);
    RicalcolaVertice(v);
}

// Intensity first, angle second, each write recomputing the tip: as the
// objects copy a computed vector into one they hold.
inline void Copia(VettoreNudo& destinazione, const VettoreNudo& sorgente)
{
    ScriviIntensita(destinazione, sorgente.intensita);
    ScriviAngolo(destinazione, sorgente.angolo);
}

// The arc tangent lies between -180 and 180 degrees, so one added turn is enough here; two zero
// components give intensity 0 at angle 0.
inline VettoreNudo DaComponenti(long double sx, long double sy)
{
    VettoreNudo r;
    ImpostaNudo(r, std::sqrt(sx * sx + sy * sy), std::atan2(sy, sx) * RadInGradi);
    return r;
}

inline VettoreNudo Somma(const VettoreNudo& a, const VettoreNudo& b)
{
    const long double ta = GradiInRad(a.angolo);
    const long double tb = GradiInRad(b.angolo);
    return DaComponenti(std::cos(ta) * a.intensita + std::cos(tb) * b.intensita,
                        std::sin(ta) * a.intensita + std::sin(tb) * b.intensita);
}

inline VettoreNudo Differenza(const VettoreNudo& a, const VettoreNudo& b)
{
    const long double ta = GradiInRad(a.angolo);
    const long double tb = GradiInRad(b.angolo);
    return DaComponenti(std::cos(ta) * a.intensita - std::cos(tb) * b.intensita,
                        std::sin(ta) * a.intensita - std::sin(tb) * b.intensita);
}

// A negative k makes the intensity negative and keeps the angle, which is how the friction term
// comes to oppose the velocity.
inline VettoreNudo MoltiplicaScalare(const VettoreNudo& v, long double k)
{
    VettoreNudo r;
    ImpostaNudo(r, v.intensita * k, v.angolo);
    return r;
}

} // namespace

void ImpostaNudo(VettoreNudo& v, long double intensita, long double angolo)
{
    v.intensita = intensita;
    v.angolo = RegolaAngolo(angolo);
    RicalcolaVertice(v);
}

bool PassoNudo(CorpoNudo& c)
{
    if (!c.start)
        return true;

    // Displacement: velocity, half the acceleration, viscous friction.
    const long double dt = c.interval / 1000.0L;
    const VettoreNudo terminoVelocita = MoltiplicaScalare(c.velocita, dt);
    const VettoreNudo terminoAccelerazione = MoltiplicaScalare(c.accelerazione, dt * dt / 2.0L);
    const VettoreNudo terminoViscoso = MoltiplicaScalare(c.velocita, -c.attrito / 1000.0L);
    const VettoreNudo parziale = Somma(terminoVelocita, terminoAccelerazione);
    VettoreNudo spostamento = Somma(parziale, terminoViscoso);
    // Friction longer than the rest of the displacement would reverse the motion, so the body
    // stops with position and velocity untouched. At 10 ms without acceleration, that takes a
    // coefficient above 10.
    if (-terminoViscoso.intensita > parziale.intensita) {
        c.start = false;
        return true;
    }

    // Walls, tested on the tentative position.
    const VettoreNudo tentativa = Somma(c.posizione, spostamento);
    const long double oltreY = std::fabs(tentativa.verticeY) + c.raggio;
    const long double oltreX = std::fabs(tentativa.verticeX) + c.raggio;
    const long double h = std::int32_t(c.areaBottom - c.areaTop) / 2.0L;
    // The box is centred on the origin, and merely touching the wall already counts as a hit.
    if (!(h > oltreY)) {
        ScriviAngolo(c.velocita, 360.0L - c.velocita.angolo);
        ScriviAngolo(spostamento, c.velocita.angolo);
        VettoreNudo correzione;
        // Zero or negative, so the correction points back inside: with h 200 and a reach of 205, a
        // body in the upper half gets -5 at 90 degrees.
        ScriviIntensita(correzione, h - oltreY);
        ScriviAngolo(correzione, 0 < c.posizione.angolo && c.posizione.angolo < 180 ? 90.0L : -90.0L);
        Copia(c.posizione, Somma(c.posizione, correzione));
    }
    const long double w = std::int32_t(c.areaRight - c.areaLeft) / 2.0L;
    if (!(w > oltreX)) {
        // Mirrors the horizontal direction: 200 becomes 340, and 30 becomes 510, the same
        // direction as 150.
        ScriviAngolo(c.velocita, 360.0L - (c.velocita.angolo - 180.0L));
        ScriviAngolo(spostamento, c.velocita.angolo);
        VettoreNudo correzione;
        ScriviIntensita(correzione, w - oltreX);
        ScriviAngolo(correzione, 90 < c.posizione.angolo && c.posizione.angolo < 270 ? 180.0L : 0.0L);
        Copia(c.posizione, Somma(c.posizione, correzione));
    }
    if (c.partner == nullptr)
        return true;

    // Contact test, then the move and the new velocity.
    const VettoreNudo separazione = Differenza(c.partner->posizione, c.posizione);
    // Uses the position after any wall correction but before the displacement; two radii of 30
    // touch at exactly 60.
    if (!(separazione.intensita > c.partner->raggio + c.raggio))
        return false;
    Copia(c.posizione, Somma(c.posizione, spostamento));
    // Acceleration, friction and bounces reach the velocity through the displacement: 0.5 units in
    // 10 ms give 50 per second.
    Copia(c.velocita, MoltiplicaScalare(spostamento, 1000.0L / c.interval));
    return true;
}

} // namespace tarvelo::banco
