#include "corsa.h"

#include "core/fisica/sistema.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/lezione/caricamento.h"
#include "core/lezione/registro_urti.h"
#include "platform/timer.h"

#include <algorithm>
#include <cmath>

namespace tarvelo {

TCorsa::TCorsa(TSistema& sistema, QObject* parent) : QObject(parent), sistema_(sistema)
{
    setObjectName(QStringLiteral("Corsa"));
    orologio_ = std::make_unique<TTimer>();
    orologio_->SetName("Orologio");
    orologio_->SetEnabled(false);
    orologio_->SetInterval(TSistema::IntervalloCorpi);
    orologio_->SetOnTimer([this](TComponent*) { Tick(); });
    // Two steps a wake-up: the picture moves fifty times a second, as
    // smoothly as the steps allow, and the process wakes half as often.
    orologio_->SetRisveglioMinimo(RisveglioOrologioMs);
}

TCorsa::~TCorsa() = default;

void TCorsa::Avvia(const TValoriControllati& valori)
{
    CaricaImpostazioni(valori, sistema_);
    storia_.Svuota();
    storia_.Aggiungi(sistema_.Istantanea());
    mostrato_ = 0;
    soloCaricata_ = true;
    AggiornaRallentamento();
    Imposta(TStato::InCorsa);
    emit Osservata(sistema_.Osserva());
}

void TCorsa::Arresta()
{
    if (!Attiva())
        return;
    // No going back in a stopped run: its memory is given back now, before
    // anyone hears that it stopped and shows the moment it is at.
    storia_.Svuota();
    mostrato_ = 0;
    Imposta(TStato::Ferma);
    AggiornaRallentamento();
    sistema_.Corpo1().SetStart(false);
    sistema_.Corpo2().SetStart(false);
}

void TCorsa::Pausa()
{
    if (stato_ != TStato::InCorsa)
        return;
    // The rest of the display period first, at once: a few steps that nobody
    // sees on their own.
    while (sistema_.Passi() % TSistema::PassiPerVisualizzazione != 0)
        Avanza();
    Imposta(TStato::InPausa);
}

void TCorsa::Riprendi()
{
    if (stato_ != TStato::InPausa)
        return;
    ProseguiDaQui();
    Imposta(TStato::InCorsa);
}

void TCorsa::PassoAvanti()
{
    if (stato_ != TStato::InPausa)
        return;
    ProseguiDaQui();
    while (!Avanza()) {
    }
}

void TCorsa::PassoIndietro()
{
    if (stato_ != TStato::InPausa)
        return;
    if (const TIstantanea* precedente = storia_.Precedente(mostrato_))
        VaiA(precedente->Tick);
}

void TCorsa::VaiA(unsigned long long tick)
{
    if (stato_ != TStato::InPausa)
        return;
    const TIstantanea* istantanea = storia_.FinoA(tick);
    if (istantanea == nullptr || istantanea->Tick == mostrato_)
        return;
    sistema_.Ripristina(*istantanea);
    mostrato_ = istantanea->Tick;
    soloCaricata_ = false;
    AggiornaRallentamento();
    emit Ripristinata(mostrato_);
    emit Osservata(sistema_.Osserva());
}

void TCorsa::ProseguiDaQui()
{
    if (storia_.Vuota() || mostrato_ == storia_.Ultima().Tick)
        return;
    storia_.TagliaDopo(mostrato_);
    emit Tagliata(mostrato_);
}

void TCorsa::SetVelocita(double velocita)
{
    if (!(std::isfinite(velocita) && velocita > 0))
        return;
    velocita_ = velocita;
    orologio_->SetFattoreVelocita(VelocitaEffettiva());
    emit StatoCambiato();
}

double TCorsa::VelocitaEffettiva() const
{
    return rallentato_ ? std::min(velocita_, VelocitaRallentata) : velocita_;
}

void TCorsa::SetRegistroUrti(const TRegistroUrti* registro)
{
    registroUrti_ = registro;
    AggiornaRallentamento();
}

void TCorsa::SetRallentaAgliUrti(bool rallenta)
{
    if (rallenta == rallenta_)
        return;
    rallenta_ = rallenta;
    AggiornaRallentamento();
    emit StatoCambiato();
}

void TCorsa::AggiornaRallentamento()
{
    bool lento = false;
    if (rallenta_ && registroUrti_ != nullptr && Attiva()) {
        // Going back to a moment just after a contact slows the run again
        // for what is left of its half second.
        const unsigned long long passi = sistema_.Passi();
        const TEventoUrto* urto = registroUrti_->UltimoUrtoFinoA(passi);
        lento = urto != nullptr && passi - urto->Passo < PassiRallentati;
    }
    if (lento == rallentato_)
        return;
    rallentato_ = lento;
    orologio_->SetFattoreVelocita(VelocitaEffettiva());
    emit StatoCambiato();
}

void TCorsa::Tick()
{
    if (stato_ != TStato::InCorsa)
        return;
    Avanza();
    emit Avanzata();
}

bool TCorsa::Avanza()
{
    const bool visualizzazione = sistema_.Passo();
    if (rallenta_ || rallentato_)
        AggiornaRallentamento();
    if (!visualizzazione)
        return false;
    storia_.Aggiungi(sistema_.Istantanea());
    mostrato_ = sistema_.Tick();
    soloCaricata_ = false;
    emit Osservata(sistema_.UltimaOsservazione());
    return true;
}

void TCorsa::Imposta(TStato stato)
{
    stato_ = stato;
    orologio_->SetEnabled(stato_ == TStato::InCorsa);
    emit StatoCambiato();
}

} // namespace tarvelo
