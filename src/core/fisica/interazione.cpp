#include "interazione.h"

#include "function_vett.h"
#include "numeri.h"
#include "vett_ani_ctrls.h"
#include "vettore.h"

#include <cmath>

namespace tarvelo {

std::optional<TPolare> TermineInterazione(const TVettAniCtrls& corpo, int indice,
                                          const TImpostazioniInterazione& impostazioni)
{
    const TVettoreAnimato* partner = corpo.ControlledVettAni();
    if (partner == nullptr)
        return std::nullopt;

    const double base = indice == 0 ? impostazioni.AccVerso2 : impostazioni.AccVerso1;
    // No pull and no spring: no term at all, so the body's own acceleration
    // is used as it stands, not as a sum with a zero vector (which would
    // round it and turn its angle). Most lessons are this case.
    if (base == 0 && !impostazioni.MollaAttiva)
        return std::nullopt;

    const TPolare separazione = TFunctionVett::Differenza(partner->Posizione()->Polare(), corpo.Posizione()->Polare());
    double intensita = base;
    if (impostazioni.MollaAttiva) {
        // A body of mass zero would take an infinite (or undefined) spring
        // acceleration into its state; it feels the base alone instead.
        const auto totale = static_cast<double>(
            ((Esteso(separazione.intensita) - impostazioni.LungMolla) * impostazioni.ConstMolla) / corpo.Massa()
            + base);
        if (std::isfinite(totale))
            intensita = totale;
    }
    // The direction is the separation's, whatever the sign of the intensity.
    TVettore termine;
    termine.ImpostaPolare(intensita, separazione.angolo);
    return termine.Polare();
}

} // namespace tarvelo
