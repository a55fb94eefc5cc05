#include "interazione.h"

#include "function_vett.h"
#include "numeri.h"
#include "vett_ani_ctrls.h"
#include "vettore.h"

#include <cmath>
#include <memory>
#include <string_view>

namespace tarvelo {

namespace {

std::unique_ptr<TVettore> Termine(const TVettAniCtrls& corpo, double base, const TImpostazioniInterazione& impostazioni)
{
    const TVettoreAnimato* partner = corpo.ControlledVettAni();
    if (partner == nullptr)
        return nullptr;

    const auto separazione = TFunctionVett::Differenza(*partner->Posizione(), *corpo.Posizione());
    const double distanza = separazione->Intensita();
    const double direzione = separazione->Angolo();

    double intensita = base;
    if (impostazioni.MollaAttiva) {
        // A body of mass zero would take an infinite (or undefined) spring
        // acceleration into its state; it feels the base alone instead.
        const auto totale = static_cast<double>(
            ((Esteso(distanza) - impostazioni.LungMolla) * impostazioni.ConstMolla) / corpo.Massa() + base);
        if (std::isfinite(totale))
            intensita = totale;
    }
    return TVettore::CreatePolare(nullptr, intensita, direzione);
}

} // namespace

std::unique_ptr<TVettore> TermineInterazione(const TVettAniCtrls& corpo, const TImpostazioniInterazione& impostazioni)
{
    const double base = corpo.Name() == std::string_view("VettAniCtrls1") ? impostazioni.AccVerso2
                                                                         : impostazioni.AccVerso1;
    return Termine(corpo, base, impostazioni);
}

void AggiungiInterazione(TVettAniCtrls& corpo, const TImpostazioniInterazione& impostazioni)
{
    const double base = corpo.Name() == std::string_view("VettAniCtrls1") ? impostazioni.AccVerso2
                                                                         : impostazioni.AccVerso1;
    const auto termine = Termine(corpo, base, impostazioni);
    if (termine)
        CopiaInVettore(*corpo.Accelerazione(), TFunctionVett::Somma(*corpo.Accelerazione(), *termine));
}

void TogliInterazione(TVettAniCtrls& corpo, const TImpostazioniInterazione& impostazioni)
{
    const double base = corpo.Name() == std::string_view("VettAniCtrls2") ? impostazioni.AccVerso1
                                                                         : impostazioni.AccVerso2;
    const auto termine = Termine(corpo, base, impostazioni);
    if (termine)
        CopiaInVettore(*corpo.Accelerazione(), TFunctionVett::Differenza(*corpo.Accelerazione(), *termine));
}

} // namespace tarvelo
