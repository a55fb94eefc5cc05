#include "vettore_animato.h"

#include "function_vett.h"
#include "numeri.h"
#include "vettore.h"

#include "platform/timer.h"

#include <cmath>

namespace tarvelo {

void TVettoreAnimato::TSpegniEDistruggi::operator()(TTimer* timer) const
{
    timer->SetEnabled(false);
    delete timer;
}

TVettoreAnimato::TVettoreAnimato(TComponent* owner) : TComponent(owner)
{
    // Made in the order of the body's component list, which is not the
    // order of the declarations.
    velocita_ = std::make_unique<TVettore>(this);
    posizione_ = std::make_unique<TVettore>(this);
    accelerazione_ = std::make_unique<TVettore>(this);

    timer_.reset(new TTimer(this));
    timer_->SetName("TimerVettore");
    timer_->SetOnTimer(TNotifyEvent(this, &TVettoreAnimato::TimerOnTimer));
    timer_->SetEnabled(false);
    timer_->SetSubComponent(true);
    timer_->SetInterval(100);

    functionVett_ = std::make_unique<TFunctionVett>(this);
}

// The parts go as their declarations say.
TVettoreAnimato::~TVettoreAnimato() = default;

void TVettoreAnimato::SetStart(bool value)
{
    start_ = value;
    if (value)
        timer_->SetEnabled(true);
}

double TVettoreAnimato::MezzaLarghezza() const
{
    return std::int32_t(areaRight_ - areaLeft_) / 2.0;
}

double TVettoreAnimato::MezzaAltezza() const
{
    return std::int32_t(areaBottom_ - areaTop_) / 2.0;
}

Esteso TVettoreAnimato::Dt() const
{
    return Esteso(timer_->Interval()) / 1000.0L;
}

void TVettoreAnimato::TimerOnTimer(TComponent* /*sender*/)
{
    if (!start_) {
        timer_->SetEnabled(false);
        return;
    }

    // Displacement of one tick: velocity, the acceleration at full strength
    // (a semi-implicit step: the velocity, displacement / dt, gains a × dt),
    // and viscous friction. The terms are polar forms only: no tick needs
    // them as vectors.
    PrimaIncrementoVelocita(this);
    const Esteso dt = Dt();
    const TPolare terminoVelocita = TFunctionVett::MoltiplicaScalare(velocita_->Polare(), static_cast<double>(dt));

    PrimaIncrementoAccelerazione(this);
    const TPolare terminoAccelerazione =
        TFunctionVett::MoltiplicaScalare(accelerazione_->Polare(), static_cast<double>(dt * dt));
    DopoIncrementoAccelerazione(this);

    PrimaIncrementoViscoso(this);
    // The friction takes a fixed share of the velocity per tick, whatever the interval.
    const TPolare terminoViscoso =
        TFunctionVett::MoltiplicaScalare(velocita_->Polare(), static_cast<double>(-coeffAttritoViscoso_ / 1000.0L));

    const TPolare parziale = TFunctionVett::Somma(terminoVelocita, terminoAccelerazione);
    TVettore spostamento;
    spostamento.AssegnaPolare(TFunctionVett::Somma(parziale, terminoViscoso));

    // Friction that outweighs the motion stops the body where it is.
    if (-terminoViscoso.intensita > parziale.intensita)
        SetStart(false);
    else
        Evolution(spostamento);
}

void TVettoreAnimato::Evolution(TVettore& spostamento)
{
    if (!start_) {
        timer_->SetEnabled(false);
        return;
    }
    PrimaCollisioneMuro(this);
    GestionePareti(spostamento, true);

    PrimaEvoluzioneFinalePosizione(this);
    CopiaInVettore(*posizione_, TFunctionVett::Somma(posizione_->Polare(), spostamento.Polare()));
    PrimaEvoluzioneFinaleVelocita(this);
    ImpostaVelocitaDaSpostamento(spostamento);
    TrattieniNellaScatola();
}

void TVettoreAnimato::GestionePareti(TVettore& spostamento, bool conEventi)
{
    // Both wall tests use the tentative position, before any correction.
    TVettore tentativa;
    tentativa.AssegnaPolare(TFunctionVett::Somma(posizione_->Polare(), spostamento.Polare()));
    const Esteso oltreY = std::fabs(Esteso(tentativa.Vertice()->Y())) + raggio_;
    const Esteso oltreX = std::fabs(Esteso(tentativa.Vertice()->X())) + raggio_;

    // Top and bottom walls: a body that exactly touches a wall meets it. The
    // velocity is reflected, the body is moved back by as much as it would pass
    // the wall, and the displacement turns to the new direction.
    const double h = MezzaAltezza();
    if (!(h > oltreY)) {
        if (conEventi)
            PrimaProceduraEvoluzione(this);
        velocita_->SetAngolo(static_cast<double>(360.0L - Esteso(velocita_->Angolo())));
        spostamento.SetAngolo(velocita_->Angolo());
        TVettore correzione;
        correzione.SetIntensita(static_cast<double>(h - oltreY));
        const double ap = posizione_->Angolo();
        correzione.SetAngolo(0.0 < ap && ap < 180.0 ? 90.0 : -90.0);
        CopiaInVettore(*posizione_, TFunctionVett::Somma(posizione_->Polare(), correzione.Polare()));
    }

    // Left and right walls; the angle 540 - a is deliberately not reduced.
    const double w = MezzaLarghezza();
    if (!(w > oltreX)) {
        if (conEventi)
            PrimaCollisioneMuro(this);
        velocita_->SetAngolo(static_cast<double>(360.0L - (Esteso(velocita_->Angolo()) - 180.0L)));
        spostamento.SetAngolo(velocita_->Angolo());
        TVettore correzione;
        correzione.SetIntensita(static_cast<double>(w - oltreX));
        const double ap = posizione_->Angolo();
        correzione.SetAngolo(90.0 < ap && ap < 270.0 ? 180.0 : 0.0);
        CopiaInVettore(*posizione_, TFunctionVett::Somma(posizione_->Polare(), correzione.Polare()));
    }
}

void TVettoreAnimato::TrattieniNellaScatola()
{
    const TRealPoint& centro = *posizione_->Vertice();
    const double r = raggio_;
    const auto trattenuta = [r](double coordinata, double mezzoLato) {
        if (!(std::fabs(Esteso(coordinata)) + r > mezzoLato))
            return coordinata;
        return std::copysign(static_cast<double>(Esteso(mezzoLato) - r), coordinata);
    };
    const double x = trattenuta(centro.X(), MezzaLarghezza());
    const double y = trattenuta(centro.Y(), MezzaAltezza());
    if (x == centro.X() && y == centro.Y())
        return;
    const TRealPoint contro(x, y);
    posizione_->SetVertice(&contro);
}

void TVettoreAnimato::ImpostaVelocitaDaSpostamento(const TVettore& spostamento)
{
    CopiaInVettore(*velocita_, TFunctionVett::MoltiplicaScalare(spostamento.Polare(),
                                                                static_cast<double>(1000.0L / timer_->Interval())));
}

} // namespace tarvelo
