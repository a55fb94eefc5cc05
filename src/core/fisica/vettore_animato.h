#pragma once

#include "evento_urto.h"
#include "vettore.h"

#include "platform/component.h"
#include "platform/notify_event.h"

#include <cstdint>
#include <memory>

namespace tarvelo {

class TFunctionVett;
class TTimer;
class TVettore;

// A circular body that moves in a rectangular box. World units are pixels;
// the box is centred on the origin, y grows downward, angles are degrees.
// It carries its own periodic timer and the eight events of its tick, and a
// body on its own steps on that timer; the bodies of a system never do: the
// system holds their timers and steps them itself (Passo), with the step's
// length as a parameter of the step.
class TVettoreAnimato : public TComponent {
public:
    explicit TVettoreAnimato(TComponent* owner = nullptr);
    ~TVettoreAnimato() override;

    double Raggio() const { return raggio_; } // world units
    void SetRaggio(double value) { raggio_ = value; }
    double Massa() const { return massa_; }
    void SetMassa(double value) { massa_ = value; }

    // World units per second.
    const TVettore* Velocita() const { return velocita_.get(); }
    TVettore* Velocita() { return velocita_.get(); }
    // The centre, from the centre of the box.
    const TVettore* Posizione() const { return posizione_.get(); }
    TVettore* Posizione() { return posizione_.get(); }
    // World units per second squared.
    const TVettore* Accelerazione() const { return accelerazione_.get(); }
    TVettore* Accelerazione() { return accelerazione_.get(); }

    double Tempo() const { return tempo_; }
    void SetTempo(double value) { tempo_ = value; }
    double Smorzamento() const { return smorzamento_; }
    void SetSmorzamento(double value) { smorzamento_ = value; }
    double CoeffAttritoViscoso() const { return coeffAttritoViscoso_; }
    void SetCoeffAttritoViscoso(double value) { coeffAttritoViscoso_ = value; }
    // The share of the speed across a wall that a bounce gives back, from 0
    // to 1; at 1 (the default) the walls are perfectly elastic.
    double CoeffElasticoPareti() const { return coeffElasticoPareti_; }
    void SetCoeffElasticoPareti(double value) { coeffElasticoPareti_ = value; }

    // Writing true also enables the timer. Writing false leaves the timer on:
    // the next tick finds the flag off and switches it off.
    bool Start() const { return start_; }
    void SetStart(bool value);

    std::uint32_t Colore() const { return colore_; }
    void SetColore(std::uint32_t value) { colore_ = value; }

    // The box, in world units; only the differences right - left and bottom - top matter.
    std::int32_t AreaLeft() const { return areaLeft_; }
    void SetAreaLeft(std::int32_t value) { areaLeft_ = value; }
    std::int32_t AreaTop() const { return areaTop_; }
    void SetAreaTop(std::int32_t value) { areaTop_ = value; }
    std::int32_t AreaRight() const { return areaRight_; }
    void SetAreaRight(std::int32_t value) { areaRight_ = value; }
    std::int32_t AreaBottom() const { return areaBottom_; }
    void SetAreaBottom(std::int32_t value) { areaBottom_ = value; }

    const TTimer* Timer() const { return timer_.get(); }
    TTimer* Timer() { return timer_.get(); }

    // The timer's tick: one time step of the timer's Interval.
    void TimerOnTimer(TComponent* sender);

    // The same time step, intervallo ms long, driven by whoever owns the
    // clock instead of the body's own timer (which it leaves alone), without
    // the tick's events: nothing while Start is off.
    // The extra acceleration, px/s², when given, joins the body's own for this
    // step alone: that is how the system hands each body its share of the
    // interaction.
    void Passo(unsigned intervallo, const TPolare* accelerazioneAggiunta = nullptr);

    // Keeps the body in the box, moves it by the displacement and sets its new
    // velocity, the displacement over a step of intervallo ms. The
    // displacement belongs to the caller; its angle may change.
    virtual void Evolution(TVettore& spostamento, unsigned intervallo);
    // The same over a step of the timer's Interval, as the timer's tick calls it.
    void Evolution(TVettore& spostamento);

    // The box guard: on each axis where the centre lies beyond a wall (the
    // disc passing it), the centre is put against that wall, at
    // ±(half-size − radius). The velocity stays as it is.
    void TrattieniNellaScatola();

    // Who hears the walls and the contacts of the steps a system drives (not
    // owned; none by default, and then nothing is worked out for it).
    TAscoltoUrti* AscoltoUrti() const { return ascoltoUrti_; }
    void SetAscoltoUrti(TAscoltoUrti* ascolto) { ascoltoUrti_ = ascolto; }

    // Raised with the body as sender, when assigned.
    TNotifyEvent PrimaIncrementoVelocita;
    TNotifyEvent PrimaIncrementoAccelerazione;
    TNotifyEvent DopoIncrementoAccelerazione;
    TNotifyEvent PrimaIncrementoViscoso;
    TNotifyEvent PrimaProceduraEvoluzione;
    TNotifyEvent PrimaCollisioneMuro;
    TNotifyEvent PrimaEvoluzioneFinalePosizione;
    TNotifyEvent PrimaEvoluzioneFinaleVelocita;

protected:
    // Half the box's width and height: the integer differences halved as reals.
    double MezzaLarghezza() const;
    double MezzaAltezza() const;
    // Seconds of a step of intervallo ms, at extended precision.
    static long double Dt(unsigned intervallo);

    // The wall step. The tentative position, position + displacement, is
    // tested against the top and bottom walls and against the left and right
    // walls. On each axis whose wall it meets, it is mirrored across the line
    // that the centre may not pass, and the angles of the velocity and of the
    // displacement are reflected; a step longer than the box may leave it
    // beyond the opposite line, and it is mirrored again, with both angles,
    // while it lies strictly beyond one. Both axes are handled in the same
    // tick. With a coefficient of the walls under 1, a wall gives back only
    // that share: the overshoot past the line comes back scaled by it, and
    // the components across the wall of the velocity and of the displacement
    // are reversed and scaled by it, again while it lies beyond a line.
    // The body itself does not move here: the result is where it ends if it
    // moves this tick. With conEventi it raises the wall events (once per
    // wall met, however many mirrors).
    struct TEsitoPareti {
        TPolare Tentativa; // position + displacement
        double PuntaX, PuntaY; // its tip, from the origin
        double X, Y;       // where the body ends: the tentative position, mirrored
        bool Parete;       // a wall was met
    };
    TEsitoPareti GestionePareti(TVettore& spostamento, bool conEventi);
    // Moves the centre to where the wall step ended it.
    void SpostaA(const TEsitoPareti& esito);
    // The velocity becomes the displacement divided by the step's length.
    void ImpostaVelocitaDaSpostamento(const TVettore& spostamento, unsigned intervallo);
    // The tip of the velocity that displacement over a step of intervallo ms
    // gives, worked out as ImpostaVelocitaDaSpostamento does, without setting
    // it: x and y, px/s.
    static void VelocitaDaSpostamento(TPolare spostamento, unsigned intervallo, double (&xy)[2]);

private:
    // The step itself, with the extra acceleration when there is one; the
    // four tick events are the timer tick's.
    void Avanza(unsigned intervallo, const TPolare* accelerazioneAggiunta, bool conEventi);

    // A timer is switched off before it goes, so that no tick reaches a body
    // being taken apart.
    struct TSpegniEDistruggi {
        void operator()(TTimer* timer) const;
    };

    // The body's parts, declared in the reverse of the order they are
    // destroyed in: the arithmetic object, the timer, then the position, the
    // velocity and the acceleration. They are also owned components of the
    // body (found by name, listed), and each leaves the body's list as it goes.
    std::unique_ptr<TVettore> accelerazione_;
    std::unique_ptr<TVettore> velocita_;
    std::unique_ptr<TVettore> posizione_;
    std::unique_ptr<TTimer, TSpegniEDistruggi> timer_;
    std::unique_ptr<TFunctionVett> functionVett_;

    std::uint32_t colore_ = 0;
    bool start_ = false;
    double smorzamento_ = 0.0;
    double massa_ = 0.0;
    double raggio_ = 0.0;
    double tempo_ = 0.0;
    std::int32_t areaLeft_ = 0;
    std::int32_t areaTop_ = 0;
    std::int32_t areaRight_ = 100;
    std::int32_t areaBottom_ = 100;
    double coeffAttritoViscoso_ = 0.0;
    double coeffElasticoPareti_ = 1.0;
    TAscoltoUrti* ascoltoUrti_ = nullptr;
};

} // namespace tarvelo
