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

Esteso TVettoreAnimato::Dt(unsigned intervallo)
{
    return Esteso(intervallo) / 1000.0L;
}

void TVettoreAnimato::TimerOnTimer(TComponent* /*sender*/)
{
    if (!start_) {
        timer_->SetEnabled(false);
        return;
    }
    Avanza(timer_->Interval(), nullptr, true);
}

void TVettoreAnimato::Passo(unsigned intervallo, const TPolare* accelerazioneAggiunta)
{
    if (start_)
        Avanza(intervallo, accelerazioneAggiunta, false);
}

void TVettoreAnimato::Avanza(unsigned intervallo, const TPolare* accelerazioneAggiunta, bool conEventi)
{
    // Displacement of one tick: velocity, the acceleration at full strength
    // (a semi-implicit step: the velocity, displacement / dt, gains a × dt),
    // and viscous friction. The terms are polar forms only: no tick needs
    // them as vectors.
    if (conEventi)
        PrimaIncrementoVelocita(this);
    const Esteso dt = Dt(intervallo);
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
        Evolution(spostamento, intervallo);
}

void TVettoreAnimato::Evolution(TVettore& spostamento)
{
    Evolution(spostamento, timer_->Interval());
}

void TVettoreAnimato::Evolution(TVettore& spostamento, unsigned intervallo)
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
    ImpostaVelocitaDaSpostamento(spostamento, intervallo);
    TrattieniNellaScatola();
}

TVettoreAnimato::TEsitoPareti TVettoreAnimato::GestionePareti(TVettore& spostamento, bool conEventi)
{
    // Both wall tests use the tentative position, before any correction.
    // A body that moves adds its step to a new position every tick, a sum
    // that never comes back; one at rest adds the same zero step to the same
    // position, which the memo keeps.
    TVettore tentativa;
    tentativa.AssegnaPolare(spostamento.Intensita() != 0.0
                                ? TFunctionVett::SommaSenzaMemo(posizione_->Polare(), spostamento.Polare())
                                : TFunctionVett::Somma(posizione_->Polare(), spostamento.Polare()));
    const double px = tentativa.Vertice()->X();
    const double py = tentativa.Vertice()->Y();
    TEsitoPareti esito{tentativa.Polare(), px, py, px, py, false};

    // The centre may come no nearer a wall than the radius. A tentative
    // centre past that line is mirrored across it, so the body loses no
    // energy at the wall: moving it back and then applying the whole
    // displacement again, turned, would leave each bounce under a steady
    // pull higher than the last.
    const double r = raggio_;
    // A step longer than the box may end beyond the opposite line too: each
    // mirror that it still needs turns that component of the velocity and of
    // the displacement again, so that a very fast body goes on bouncing with
    // its speed instead of being left against a wall.
    const auto rifletti = [this, r, &spostamento](double p, double mezzoLato, Esteso base) {
        const auto riflettiAngolo = [base](TVettore& v) {
            v.SetAngolo(static_cast<double>(base - Esteso(v.Angolo())));
        };
        const Esteso limite = Esteso(mezzoLato) - r;
        const auto specchia = [limite](double q) {
            return static_cast<double>(2.0L * std::copysign(limite, Esteso(q)) - q);
        };
        // Mirrors, as many as the step needs: the first always (a body that
        // exactly touches the wall meets it), then while strictly beyond.
        // Two mirrors, across one line and then the other, move the centre
        // by a whole period of the folding (four times the room it has) and
        // leave the angles as they were: a step of many periods is first
        // brought within a period of the box that way. With no room at all
        // the mirrors stop after a few, and the box guard has the last word.
        int specchi = 0;
        if (limite > 0 && !(std::fabs(Esteso(p)) <= 9.0L * limite)) {
            const double ridotto = std::remainder(p, static_cast<double>(4.0L * limite));
            if (std::isfinite(ridotto)) {
                p = ridotto;
                specchi = 2;
            }
        }
        const auto specchio = [&] {
            riflettiAngolo(*velocita_);
            riflettiAngolo(spostamento);
            p = specchia(p);
            ++specchi;
        };
        if (specchi == 0)
            specchio();
        while (std::fabs(Esteso(p)) + r > mezzoLato && specchi < 12)
            specchio();
        return p;
    };

    // A wall that loses energy: the overshoot past the line comes back
    // scaled by the coefficient, and so do the components across the wall of
    // the velocity and of the displacement, reversed; their polar forms are
    // made anew from the components. The folding by whole periods above
    // holds only for a mirror, which keeps the speed: here every bounce is
    // taken in turn, up to the same cap, and the box guard has the last word.
    const Esteso e = coeffElasticoPareti_;
    const auto smorza = [this, r, e, &spostamento](double p, double mezzoLato, bool suY) {
        const Esteso limite = Esteso(mezzoLato) - r;
        const auto ribalta = [e, suY](TVettore& v) {
            v.AssegnaPolare(TFunctionVett::ComponenteRibaltata(v.Polare(), suY, static_cast<double>(e)));
        };
        int rimbalzi = 0;
        do {
            const Esteso linea = std::copysign(limite, Esteso(p));
            p = static_cast<double>(linea - e * (Esteso(p) - linea));
            ribalta(*velocita_);
            ribalta(spostamento);
            ++rimbalzi;
        } while (std::fabs(Esteso(p)) + r > mezzoLato && rimbalzi < 12);
        return p;
    };
    const bool perdeEnergia = e < 1.0L;

    // Top and bottom walls: a body that exactly touches a wall meets it.
    const double h = MezzaAltezza();
    if (!(h > std::fabs(Esteso(py)) + r)) {
        if (conEventi)
            PrimaProceduraEvoluzione(this);
        if (perdeEnergia)
            esito.Y = smorza(py, h, true);
        else
            esito.Y = rifletti(py, h, 360.0L);
        esito.Parete = true;
    }

    // Left and right walls; the angle 540 - a is deliberately not reduced.
    const double w = MezzaLarghezza();
    if (!(w > std::fabs(Esteso(px)) + r)) {
        if (conEventi)
            PrimaCollisioneMuro(this);
        if (perdeEnergia)
            esito.X = smorza(px, w, false);
        else
            esito.X = rifletti(px, w, 360.0L + 180.0L);
        esito.Parete = true;
    }
    return esito;
}

void TVettoreAnimato::SpostaA(const TEsitoPareti& esito)
{
    // Away from the walls the body moves by the displacement as a polar sum,
    // whose angle is already under the angle rule, and whose tip the wall
    // test has worked out.
    if (!esito.Parete) {
        posizione_->AssegnaPolareDallOrigine(esito.Tentativa, esito.PuntaX, esito.PuntaY);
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

void TVettoreAnimato::ImpostaVelocitaDaSpostamento(const TVettore& spostamento, unsigned intervallo)
{
    CopiaInVettore(*velocita_, TFunctionVett::MoltiplicaScalare(spostamento.Polare(),
                                                                static_cast<double>(1000.0L / intervallo)));
}

void TVettoreAnimato::VelocitaDaSpostamento(TPolare spostamento, unsigned intervallo, double (&xy)[2])
{
    TVettore velocita;
    CopiaInVettore(velocita, TFunctionVett::MoltiplicaScalare(spostamento, static_cast<double>(1000.0L / intervallo)));
    xy[0] = velocita.Vertice()->X();
    xy[1] = velocita.Vertice()->Y();
}

} // namespace tarvelo
