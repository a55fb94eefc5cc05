#include "corsa.h"

#include "core/fisica/sistema.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "platform/timer.h"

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
}

TCorsa::~TCorsa() = default;

void TCorsa::Avvia(TSorgenteImpostazioni& sorgente)
{
    sistema_.Carica(sorgente);
    Imposta(TStato::InCorsa);
    emit Osservata(sistema_.Osserva());
}

void TCorsa::Arresta()
{
    if (!Attiva())
        return;
    Imposta(TStato::Ferma);
    sistema_.Corpo1().SetStart(false);
    sistema_.Corpo2().SetStart(false);
}

void TCorsa::Pausa()
{
    if (stato_ != TStato::InCorsa)
        return;
    Imposta(TStato::InPausa);
    // The rest of the display period, at once: a few steps that nobody sees.
    while (sistema_.Passi() % TSistema::PassiPerVisualizzazione != 0)
        Avanza();
}

void TCorsa::Riprendi()
{
    if (stato_ == TStato::InPausa)
        Imposta(TStato::InCorsa);
}

void TCorsa::PassoAvanti()
{
    if (stato_ != TStato::InPausa)
        return;
    while (!Avanza()) {
    }
}

void TCorsa::SetVelocita(double velocita)
{
    if (!(std::isfinite(velocita) && velocita > 0))
        return;
    velocita_ = velocita;
    orologio_->SetFattoreVelocita(velocita);
    emit StatoCambiato();
}

void TCorsa::Tick()
{
    if (stato_ == TStato::InCorsa)
        Avanza();
}

bool TCorsa::Avanza()
{
    if (!sistema_.Passo())
        return false;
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
