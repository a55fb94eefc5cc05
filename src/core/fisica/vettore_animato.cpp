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
    Avanza(nullptr, true);
}

void TVettoreAnimato::Passo(const TPolare* accelerazioneAggiunta)
{
    if (start_)
        Avanza(accelerazioneAggiunta, false);
}

void TVettoreAnimato::Avanza(const TPolare* accelerazioneAggiunta, bool conEventi)
{
    // Displacement of one tick: velocity, the acceleration at full strength
    // (a semi-implicit step: the velocity, displacement / dt, gains a × dt),
    // and viscous friction. The terms are polar forms only: no tick needs
    // them as vectors.
    if (conEventi)
        PrimaIncrementoVelocita(this);
    const Esteso dt = Dt();
    const TPolare terminoVelocita = TFunctionVett::MoltiplicaScalare(velocita_->Polare(), static_cast<double>(dt));

    if (conEventi)
        PrimaIncrementoAccelerazione(this);
    const TPolare accelerazione = accelerazioneAggiunta != nullptr
                                      ? TFunctionVett::Somma(accelerazione_->Polare(), *accelerazioneAggiunta)
                                      : accelerazione_->Polare();
    const TPolare terminoAccelerazione = TFunctionVett::MoltiplicaScalare(accelerazione, static_cast<double>(dt * dt));
    if (conEventi) {
        DopoIncrementoAccelerazione(this);
        PrimaIncrementoViscoso(this);
    }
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
    const TEsitoPareti esito = GestionePareti(spostamento, true);

    PrimaEvoluzioneFinalePosizione(this);
    SpostaA(esito);
    PrimaEvoluzioneFinaleVelocita(this);
    ImpostaVelocitaDaSpostamento(spostamento);
    TrattieniNellaScatola();
}

TVettoreAnimato::TEsitoPareti TVettoreAnimato::GestionePareti(TVettore& spostamento, bool conEventi)
{
    // Both wall tests use the tentative position, before any correction.
    TVettore tentativa;
    tentativa.AssegnaPolare(TFunctionVett::Somma(posizione_->Polare(), spostamento.Polare()));
    const double px = tentativa.Vertice()->X();
    const double py = tentativa.Vertice()->Y();
    TEsitoPareti esito{tentativa.Polare(), px, py, false};

    // The centre may come no nearer a wall than the radius. A tentative
    // centre past that line is mirrored across it, so the body loses no
    // energy at the wall: moving it back and then applying the whole
    // displacement again, turned, would leave each bounce under a steady
    // pull higher than the last.
    const double r = raggio_;
    const auto specchia = [r](double p, double mezzoLato) {
        const Esteso limite = Esteso(mezzoLato) - r;
        return static_cast<double>(2.0L * std::copysign(limite, Esteso(p)) - p);
    };
    const auto riflettiAngolo = [](TVettore& v, Esteso base) {
        v.SetAngolo(static_cast<double>(base - Esteso(v.Angolo())));
    };

    // Top and bottom walls: a body that exactly touches a wall meets it.
    const double h = MezzaAltezza();
    if (!(h > std::fabs(Esteso(py)) + r)) {
        if (conEventi)
            PrimaProceduraEvoluzione(this);
        riflettiAngolo(*velocita_, 360.0L);
        riflettiAngolo(spostamento, 360.0L);
        esito.Y = specchia(py, h);
        esito.Parete = true;
    }

    // Left and right walls; the angle 540 - a is deliberately not reduced.
    const double w = MezzaLarghezza();
    if (!(w > std::fabs(Esteso(px)) + r)) {
        if (conEventi)
            PrimaCollisioneMuro(this);
        riflettiAngolo(*velocita_, 540.0L);
        riflettiAngolo(spostamento, 540.0L);
        esito.X = specchia(px, w);
        esito.Parete = true;
    }
    return esito;
}

void TVettoreAnimato::SpostaA(const TEsitoPareti& esito)
{
    // Away from the walls the body moves by the displacement as a polar sum.
    if (!esito.Parete) {
        CopiaInVettore(*posizione_, esito.Tentativa);
        return;
    }
    const TRealPoint finale(esito.X, esito.Y);
    posizione_->SetVertice(&finale);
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
