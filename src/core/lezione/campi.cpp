/*
 * Keeps one constant row per settings field and answers from it: unit symbol, starting number,
 * translated label and the name used in messages. Descrizione, in the header, reaches a row by
 * using the field's enum value as an index, so the lookups here rely on the row order, which is
 * checked at compile time. The loading walks the same rows from first to last, so their order also
 * decides which field is read and checked first. Labels are stored in Italian and translated at
 * each call, so the table itself never depends on the language.
 */
#include "campi.h"

#include <QCoreApplication>

#include <charconv>

namespace tarvelo {

namespace {

using enum TCampo;
using enum TUnita;

// QT_TRANSLATE_NOOP only marks a label for extraction and leaves the literal as it is; its context
// "Campi" must match the one EtichettaCampo passes, or the translation is not found. The digit in
// AccVerso2 is the body accelerated towards, not the column: its row has Corpo 1, and AccVerso1
// has Corpo 2.
constexpr std::array<TDescrizioneCampo, NumeroCampi> tabella{{
    {Raggio1, "EditRaggio1", QT_TRANSLATE_NOOP("Campi", "Raggio:"), 1, "30", Px, false, true, "oggetto1.raggio"},
    {Massa1, "EditMassa1", QT_TRANSLATE_NOOP("Campi", "Massa:"), 1, "50", Nessuna, false, true, "oggetto1.massa"},
    {IntPos1, "EditIntPos1", QT_TRANSLATE_NOOP("Campi", "Intensità posizione:"), 1, "100", Px, false, true, "oggetto1.intensita_posizione"},
    {AngPos1, "EditAngPos1", QT_TRANSLATE_NOOP("Campi", "Angolo posizione:"), 1, "180", Gradi, false, true, "oggetto1.angolo_posizione"},
    {IntVel1, "EditIntVel1", QT_TRANSLATE_NOOP("Campi", "Intensità Velocità:"), 1, "0", PxS, false, true, "oggetto1.intensita_velocita"},
    {AngVel1, "EditAngVel1", QT_TRANSLATE_NOOP("Campi", "Angolo Velocità:"), 1, "0", Gradi, false, true, "oggetto1.angolo_velocita"},
    {IntAcc1, "EditIntAcc1", QT_TRANSLATE_NOOP("Campi", "Intensità accelerazione:"), 1, "0", PxS2, false, true, "oggetto1.intensita_accelerazione"},
    {AngAcc1, "EditAngAcc1", QT_TRANSLATE_NOOP("Campi", "Angolo accelerazione:"), 1, "0", Gradi, false, true, "oggetto1.angolo_accelerazione"},
    {CoeffElast1, "EditCoeffElast1", QT_TRANSLATE_NOOP("Campi", "Coefficente elastico:"), 1, "1", Nessuna, false, true, "oggetto1.coefficiente_elastico"},
    {AttVisc1, "EditAttVisc1", QT_TRANSLATE_NOOP("Campi", "Attrito viscoso:"), 1, "0", Nessuna, false, true, "oggetto1.attrito_viscoso"},
    {Raggio2, "EditRaggio2", QT_TRANSLATE_NOOP("Campi", "Raggio:"), 2, "30", Px, false, true, "oggetto2.raggio"},
    {Massa2, "EditMassa2", QT_TRANSLATE_NOOP("Campi", "Massa:"), 2, "50", Nessuna, false, true, "oggetto2.massa"},
    {IntPos2, "EditIntPos2", QT_TRANSLATE_NOOP("Campi", "Intensità posizione:"), 2, "100", Px, false, true, "oggetto2.intensita_posizione"},
    {AngPos2, "EditAngPos2", QT_TRANSLATE_NOOP("Campi", "Angolo posizione:"), 2, "0", Gradi, false, true, "oggetto2.angolo_posizione"},
    {IntVel2, "EditIntVel2", QT_TRANSLATE_NOOP("Campi", "Intensità Velocità:"), 2, "0", PxS, false, true, "oggetto2.intensita_velocita"},
    {AngVel2, "EditAngVel2", QT_TRANSLATE_NOOP("Campi", "Angolo Velocità:"), 2, "0", Gradi, false, true, "oggetto2.angolo_velocita"},
    {IntAcc2, "EditIntAcc2", QT_TRANSLATE_NOOP("Campi", "Intensità accelerazione:"), 2, "0", PxS2, false, true, "oggetto2.intensita_accelerazione"},
    {AngAcc2, "EditAngAcc2", QT_TRANSLATE_NOOP("Campi", "Angolo accelerazione:"), 2, "0", Gradi, false, true, "oggetto2.angolo_accelerazione"},
    {CoeffElast2, "EditCoeffElast2", QT_TRANSLATE_NOOP("Campi", "Coefficente elastico:"), 2, "1", Nessuna, false, true, "oggetto2.coefficiente_elastico"},
    {AttVisc2, "EditAttVisc2", QT_TRANSLATE_NOOP("Campi", "Attrito viscoso:"), 2, "0", Nessuna, false, true, "oggetto2.attrito_viscoso"},
    {AccVerso2, "EditAccVerso2", QT_TRANSLATE_NOOP("Campi", "Intensità accelerazione verso oggetto 2:"), 1, "0", PxS2, false, true, "oggetto1.accelerazione_verso_oggetto2"},
    {AccVerso1, "EditAccVerso1", QT_TRANSLATE_NOOP("Campi", "Intensità accelerazione verso oggetto 1:"), 2, "0", PxS2, false, true, "oggetto2.accelerazione_verso_oggetto1"},
    {Molla, "CheckMolla1", QT_TRANSLATE_NOOP("Campi", "Interazione a molla"), 1, "", Nessuna, true, true, "molla.attiva"},
    {LungMolla, "EditLungMolla1", QT_TRANSLATE_NOOP("Campi", "Lunghezza molla scarica:"), 1, "150", Px, false, true, "molla.lunghezza_scarica"},
    {ConstMolla, "EditConstMolla1", QT_TRANSLATE_NOOP("Campi", "Costante della molla:"), 1, "100", Nessuna, false, true, "molla.costante"},
    {CoeffElastPareti, "EditCoeffElastPareti", QT_TRANSLATE_NOOP("Campi", "Coefficiente elastico delle pareti:"), CorpoLezione, "1", Nessuna, false, true, "pareti.coefficiente_elastico"},
    {Molla2, "CheckMolla2", QT_TRANSLATE_NOOP("Campi", "Interazione a molla"), 2, "", Nessuna, true, false, ""},
    {ConstMolla2, "EditConstMolla2", QT_TRANSLATE_NOOP("Campi", "Costante della molla:"), 2, "100", Nessuna, false, false, ""},
    {LungMolla2, "EditLungMolla2", QT_TRANSLATE_NOOP("Campi", "Lunghezza molla scarica:"), 2, "150", Px, false, false, ""},
}};

// The table is indexed by its own first column.
constexpr bool InOrdine()
{
    // A missing row is caught as well as a misplaced one: the array has 29 places, and one left
    // unfilled is zeroed, so its Campo reads as Raggio1, which is 0 and cannot equal the index 28.
    for (std::size_t i = 0; i < tabella.size(); ++i)
        if (static_cast<std::size_t>(tabella[i].Campo) != i)
            return false;
    return true;
}
// Without this, a row out of place would still compile, and Descrizione would quietly hand out
// another field's label, starting text and key.
static_assert(InOrdine());

} // namespace

std::string SimboloUnita(TUnita unita)
{
    switch (unita) {
    case Px:
        return "px";
    case PxS:
        return "px/s";
    case PxS2:
        return "px/s²";
    case Gradi:
        return QCoreApplication::translate("Unita", "gradi").toStdString();
    // Shares the empty result below. The switch has no default, so a compiler can warn when a new
    // unit is not handled.
    case Nessuna:
        break;
    }
    return "";
}

// The reference is to a constant with static storage, so callers may keep it, and the string views
// in its rows, for the whole run.
const std::array<TDescrizioneCampo, NumeroCampi>& CampiImpostazione()
{
    return tabella;
}

double ValoreIniziale(TCampo campo)
{
    const std::string_view testo = Descrizione(campo).TestoIniziale;
    double valore = 0;
    // from_chars ignores the locale, so "." is the decimal sign in every language. On an empty
    // text it writes nothing and the 0 set above stands: "150" gives 150, a check box's "" gives
    // 0.
    std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    return valore;
}

// Falls back to the Italian label when no translation is installed, since translate then returns
// its source text.
std::string EtichettaCampo(TCampo campo)
{
    // The table's labels are literals, so each one ends where its text does.
    return QCoreApplication::translate("Campi", Descrizione(campo).Etichetta.data()).toStdString();
}

// Builds on the translated label, so both the name and the "(Oggetto n)" part follow the language.
// AccVerso2 becomes "Intensità accelerazione verso oggetto 2 (Oggetto 1)".
std::string NomeLeggibile(TCampo campo)
{
    std::string etichetta = EtichettaCampo(campo);
    // Tested on the translated text; check box captions have no colon and pass unchanged.
    if (etichetta.ends_with(':'))
        etichetta.pop_back();
    // The spring is one for the pair, and the walls are the lesson's: their
    // fields name no body.
    if (campo == Molla || campo == LungMolla || campo == ConstMolla || campo == Molla2 || campo == ConstMolla2
        || campo == LungMolla2 || Descrizione(campo).Corpo == CorpoLezione)
        return etichetta;
    //: A settings field's name and the object it belongs to: "Massa (Oggetto 2)".
    return QCoreApplication::translate("Campi", "%1 (Oggetto %2)")
        .arg(QString::fromStdString(etichetta), QString::number(Descrizione(campo).Corpo))
        .toStdString();
}

TValoriImpostazioni::TValoriImpostazioni()
{
    // Covers the fields that are never loaded too, so the spring copies start equal to body 1's,
    // at 100 and 150. A check box only gets an unused 0 here: its state is molla_, which starts
    // false.
    for (const TDescrizioneCampo& d : tabella)
        numeri_[static_cast<std::size_t>(d.Campo)] = ValoreIniziale(d.Campo);
}

} // namespace tarvelo
