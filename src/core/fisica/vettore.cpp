/*
 * Keeps a plane vector's polar form, tail and tip consistent with each other. Writes of intensity
 * or angle only mark the tip stale, and the next read through Vertice() works it out again from
 * the tail. Going the other way, SetVertice stores the tip as given and derives the polar form
 * from it. SetOrigine shifts both ends and leaves the polar form alone.
 */
#include "vettore.h"

#include "numeri.h"
#include "seno_coseno.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace tarvelo {

void TRealPoint::Assign(const TPersistent* source)
{
    if (const auto* p = dynamic_cast<const TRealPoint*>(source)) {
        x_ = p->x_;
        y_ = p->y_;
    }
}

TVettore::TVettore(TComponent* owner) : TComponent(owner) {}

TVettore::~TVettore() = default;

std::unique_ptr<TVettore> TVettore::CreatePolare(TComponent* owner, double intensita, double angolo)
{
    auto v = std::make_unique<TVettore>(owner);
    v->ImpostaPolare(intensita, angolo);
    return v;
}

void TVettore::SetIntensita(double value)
{
    intensita_ = value;
    verticeValido_ = false;
}

void TVettore::SetAngolo(double value)
{
    // One turn is added at most: -90 is stored as 270, but -400 as -40, and 540 stays 540.
    angolo_ = RegolaAngolo(value);
    verticeValido_ = false;
}

void TVettore::ImpostaPolare(double intensita, double angolo)
{
    intensita_ = intensita;
    angolo_ = RegolaAngolo(angolo);
    verticeValido_ = false;
}

void TVettore::AssegnaPolareDallOrigine(TPolare polare, double puntaX, double puntaY)
{
    AssegnaPolare(polare);
    // A tail of -0 would give the tip the other sign of zero where a
    // component is zero, so only +0 will do.
    if (std::bit_cast<std::uint64_t>(origine_.X()) == 0 && std::bit_cast<std::uint64_t>(origine_.Y()) == 0) {
        vertice_.SetX(puntaX);
        vertice_.SetY(puntaY);
        verticeValido_ = true;
    }
}

Esteso TVettore::CosenoAngolo() const
{
    return CosenoSenoGradi(angolo_).coseno;
}

Esteso TVettore::SenoAngolo() const
{
    return CosenoSenoGradi(angolo_).seno;
}

void TVettore::CalcolaVertice() const
{
    const TCosenoSeno cs = CosenoSenoGradi(angolo_);
    // A negative intensity points backwards: tail (1, 2), intensity -5, angle 0 give the tip (-4,
    // 2).
    vertice_.SetX(static_cast<double>(origine_.X() + intensita_ * cs.coseno));
    vertice_.SetY(static_cast<double>(origine_.Y() + intensita_ * cs.seno));
    verticeValido_ = true;
}

void TVettore::SetOrigine(const TRealPoint* point)
{
    if (point == nullptr)
        return;
    // Taken before the tail is overwritten below; afterwards the difference would be zero and the
    // tip would stay behind.
    const TRealPoint d(point->X() - origine_.X(), point->Y() - origine_.Y());
    // The tip moves by the same difference as the tail, in doubles: it has to
    // be there first, as it stood under the old tail.
    Vertice();
    origine_.Assign(point);
    vertice_.SetX(vertice_.X() + d.X());
    vertice_.SetY(vertice_.Y() + d.Y());
}

void TVettore::SetVertice(const TRealPoint* point)
{
    if (point == nullptr)
        return;
    vertice_.Assign(point);
    verticeValido_ = true;
    const Esteso dx = Esteso(vertice_.X()) - origine_.X();
    const Esteso dy = Esteso(vertice_.Y()) - origine_.Y();
    intensita_ = static_cast<double>(std::sqrt(dx * dx + dy * dy));
    double a = static_cast<double>(std::atan2(dy, dx) * RadInGradi);
    // atan2 gives -180 to 180: from tail (0, 0), the tip (0, -5) gives -90, stored as 270. A tiny
    // negative angle can round to exactly 360.
    if (a < 0.0)
        a = a + 360.0;
    angolo_ = a;
}

void TVettore::Assign(const TPersistent* source)
{
    if (const auto* v = dynamic_cast<const TVettore*>(source))
        AssegnaPolare(v->Polare());
}

void CopiaInVettore(TVettore& destinazione, std::unique_ptr<TVettore> calcolato)
{
    CopiaInVettore(destinazione, calcolato->Polare());
}

void CopiaInVettore(TVettore& destinazione, TPolare calcolato)
{
    // Unlike Assign, this goes through the angle rule: -40 arrives as 320.
    destinazione.SetIntensita(calcolato.intensita);
    destinazione.SetAngolo(calcolato.angolo);
}

} // namespace tarvelo
