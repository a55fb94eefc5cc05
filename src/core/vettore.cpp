#include "vettore.h"

#include "numeri.h"

#include <cmath>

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
    RicalcolaVertice();
}

void TVettore::SetAngolo(double value)
{
    angolo_ = RegolaAngolo(value);
    RicalcolaVertice();
}

void TVettore::ImpostaPolare(double intensita, double angolo)
{
    intensita_ = intensita;
    angolo_ = RegolaAngolo(angolo);
    RicalcolaVertice();
}

void TVettore::RicalcolaVertice()
{
    const Esteso theta = GradiInRad(angolo_);
    vertice_.SetX(static_cast<double>(origine_.X() + intensita_ * std::cos(theta)));
    vertice_.SetY(static_cast<double>(origine_.Y() + intensita_ * std::sin(theta)));
}

void TVettore::SetOrigine(const TRealPoint* point)
{
    if (point == nullptr)
        return;
    const TRealPoint d(point->X() - origine_.X(), point->Y() - origine_.Y());
    origine_.Assign(point);
    vertice_.SetX(vertice_.X() + d.X());
    vertice_.SetY(vertice_.Y() + d.Y());
}

void TVettore::SetVertice(const TRealPoint* point)
{
    if (point == nullptr)
        return;
    vertice_.Assign(point);
    const Esteso dx = Esteso(vertice_.X()) - origine_.X();
    const Esteso dy = Esteso(vertice_.Y()) - origine_.Y();
    intensita_ = static_cast<double>(std::sqrt(dx * dx + dy * dy));
    double a = static_cast<double>(std::atan2(dy, dx) * RadInGradi);
    if (a < 0.0)
        a = a + 360.0;
    angolo_ = a;
}

void TVettore::Assign(const TPersistent* source)
{
    if (const auto* v = dynamic_cast<const TVettore*>(source)) {
        intensita_ = v->intensita_;
        angolo_ = v->angolo_;
        RicalcolaVertice();
    }
}

void CopiaInVettore(TVettore& destinazione, std::unique_ptr<TVettore> calcolato)
{
    destinazione.SetIntensita(calcolato->Intensita());
    destinazione.SetAngolo(calcolato->Angolo());
}

} // namespace tarvelo
