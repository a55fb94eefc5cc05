#include "campi.h"

#include <charconv>

namespace tarvelo {

namespace {

using enum TCampo;
using enum TUnita;

constexpr std::array<TDescrizioneCampo, NumeroCampi> tabella{{
    {Raggio1, "EditRaggio1", "Raggio:", 1, "30", Px, false, true, "oggetto1.raggio"},
    {Massa1, "EditMassa1", "Massa:", 1, "50", Nessuna, false, true, "oggetto1.massa"},
    {IntPos1, "EditIntPos1", "Intensità posizione:", 1, "100", Px, false, true, "oggetto1.intensita_posizione"},
    {AngPos1, "EditAngPos1", "Angolo posizione:", 1, "180", Gradi, false, true, "oggetto1.angolo_posizione"},
    {IntVel1, "EditIntVel1", "Intensità Velocità:", 1, "0", PxS, false, true, "oggetto1.intensita_velocita"},
    {AngVel1, "EditAngVel1", "Angolo Velocità:", 1, "0", Gradi, false, true, "oggetto1.angolo_velocita"},
    {IntAcc1, "EditIntAcc1", "Intensità accelerazione:", 1, "0", PxS2, false, true, "oggetto1.intensita_accelerazione"},
    {AngAcc1, "EditAngAcc1", "Angolo accelerazione:", 1, "0", Gradi, false, true, "oggetto1.angolo_accelerazione"},
    {CoeffElast1, "EditCoeffElast1", "Coefficente elastico:", 1, "1", Nessuna, false, true, "oggetto1.coefficiente_elastico"},
    {AttVisc1, "EditAttVisc1", "Attrito viscoso:", 1, "0", Nessuna, false, true, "oggetto1.attrito_viscoso"},
    {Raggio2, "EditRaggio2", "Raggio:", 2, "30", Px, false, true, "oggetto2.raggio"},
    {Massa2, "EditMassa2", "Massa:", 2, "50", Nessuna, false, true, "oggetto2.massa"},
    {IntPos2, "EditIntPos2", "Intensità posizione:", 2, "100", Px, false, true, "oggetto2.intensita_posizione"},
    {AngPos2, "EditAngPos2", "Angolo posizione:", 2, "0", Gradi, false, true, "oggetto2.angolo_posizione"},
    {IntVel2, "EditIntVel2", "Intensità Velocità:", 2, "0", PxS, false, true, "oggetto2.intensita_velocita"},
    {AngVel2, "EditAngVel2", "Angolo Velocità:", 2, "0", Gradi, false, true, "oggetto2.angolo_velocita"},
    {IntAcc2, "EditIntAcc2", "Intensità accelerazione:", 2, "0", PxS2, false, true, "oggetto2.intensita_accelerazione"},
    {AngAcc2, "EditAngAcc2", "Angolo accelerazione:", 2, "0", Gradi, false, true, "oggetto2.angolo_accelerazione"},
    {CoeffElast2, "EditCoeffElast2", "Coefficente elastico:", 2, "1", Nessuna, false, true, "oggetto2.coefficiente_elastico"},
    {AttVisc2, "EditAttVisc2", "Attrito viscoso:", 2, "0", Nessuna, false, true, "oggetto2.attrito_viscoso"},
    {AccVerso2, "EditAccVerso2", "Intensità accelerazione verso oggetto 2:", 1, "0", PxS2, false, true, "oggetto1.accelerazione_verso_oggetto2"},
    {AccVerso1, "EditAccVerso1", "Intensità accelerazione verso oggetto 1:", 2, "0", PxS2, false, true, "oggetto2.accelerazione_verso_oggetto1"},
    {Molla, "CheckMolla1", "Interazione a molla", 1, "", Nessuna, true, true, "molla.attiva"},
    {LungMolla, "EditLungMolla1", "Lunghezza molla scarica:", 1, "150", Px, false, true, "molla.lunghezza_scarica"},
    {ConstMolla, "EditConstMolla1", "Costante della molla:", 1, "100", Nessuna, false, true, "molla.costante"},
    {Molla2, "CheckMolla2", "Interazione a molla", 2, "", Nessuna, true, false, ""},
    {ConstMolla2, "EditConstMolla2", "Costante della molla:", 2, "100", Nessuna, false, false, ""},
    {LungMolla2, "EditLungMolla2", "Lunghezza molla scarica:", 2, "150", Px, false, false, ""},
}};

// The table is indexed by its own first column.
constexpr bool InOrdine()
{
    for (std::size_t i = 0; i < tabella.size(); ++i)
        if (static_cast<std::size_t>(tabella[i].Campo) != i)
            return false;
    return true;
}
static_assert(InOrdine());

} // namespace

std::string_view SimboloUnita(TUnita unita)
{
    switch (unita) {
    case Px:
        return "px";
    case PxS:
        return "px/s";
    case PxS2:
        return "px/s²";
    case Gradi:
        return "gradi";
    case Nessuna:
        break;
    }
    return "";
}

const std::array<TDescrizioneCampo, NumeroCampi>& CampiImpostazione()
{
    return tabella;
}

double ValoreIniziale(TCampo campo)
{
    const std::string_view testo = Descrizione(campo).TestoIniziale;
    double valore = 0;
    std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    return valore;
}

std::string NomeLeggibile(TCampo campo)
{
    const TDescrizioneCampo& d = Descrizione(campo);
    std::string_view etichetta = d.Etichetta;
    if (etichetta.ends_with(':'))
        etichetta.remove_suffix(1);
    // The spring is one for the pair: its fields name no body.
    if (campo == Molla || campo == LungMolla || campo == ConstMolla || campo == Molla2 || campo == ConstMolla2
        || campo == LungMolla2)
        return std::string(etichetta);
    return std::string(etichetta) + " (Oggetto " + std::to_string(d.Corpo) + ")";
}

TValoriImpostazioni::TValoriImpostazioni()
{
    for (const TDescrizioneCampo& d : tabella)
        numeri_[static_cast<std::size_t>(d.Campo)] = ValoreIniziale(d.Campo);
}

} // namespace tarvelo
