/*
 * Feeds each display tick to three independent trails, so a point that breaks one leaves the
 * others whole, and raises the version after every change.
 */
#include "scie.h"

namespace tarvelo {

TScie::TScie(double durata) : corpo1_(durata), corpo2_(durata), centro_(durata)
{
}

void TScie::AvvioCorsa()
{
    corpo1_.Svuota();
    corpo2_.Svuota();
    centro_.Svuota();
    ++versione_;
}

void TScie::Osservazione(const TOsservazione& o)
{
    corpo1_.Aggiungi(o.Tempo, o.Corpo1.X, o.Corpo1.Y);
    corpo2_.Aggiungi(o.Tempo, o.Corpo2.X, o.Corpo2.Y);
    centro_.Aggiungi(o.Tempo, o.CmX, o.CmY);
    ++versione_;
}

} // namespace tarvelo
