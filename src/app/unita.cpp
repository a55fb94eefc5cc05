/*
 * Puts into words what the settings fields and the data window's values are and what they are
 * measured in. For a field, SuggerimentoCampo joins the meaning from SignificatoCampo, the body's
 * number where it applies and the unit from UnitaCampo. For a value label, SuggerimentoLettura
 * does the same from a row of a fixed table. Texts are translated at each call and none is kept,
 * so after a change of language the callers have to ask again.
 */
#include "unita.h"

#include <QCoreApplication>

#include <array>

namespace tarvelo {

namespace {

using enum TCampo;

// A string_view need not end with a zero, so the length is passed along with the pointer.
QString Qs(std::string_view testo)
{
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

// Ten rows for each body, then four for the centre of mass. QT_TRANSLATE_NOOP only marks a text
// for the translation tools and leaves the Italian in the table; SuggerimentoLettura translates it
// when asked. The size has to follow the rows: one row too many does not compile, one too few
// leaves a last row of null pointers.
constexpr std::array<TLetturaDati, 24> Letture{{
    {"PosX1", QT_TRANSLATE_NOOP("Unita", "Posizione X dell'Oggetto 1"), "px"},
    {"PosY1", QT_TRANSLATE_NOOP("Unita", "Posizione Y dell'Oggetto 1"), "px"},
    {"IntVelocita1", QT_TRANSLATE_NOOP("Unita", "Intensità della velocità dell'Oggetto 1"), "px/s"},
    {"AngVelocita1", QT_TRANSLATE_NOOP("Unita", "Angolo della velocità dell'Oggetto 1"), QT_TRANSLATE_NOOP("Unita", "gradi")},
    {"IntAcc1", QT_TRANSLATE_NOOP("Unita", "Intensità dell'accelerazione dell'Oggetto 1, interazione compresa"), "px/s²"},
    {"angAcc1", QT_TRANSLATE_NOOP("Unita", "Angolo dell'accelerazione dell'Oggetto 1"), QT_TRANSLATE_NOOP("Unita", "gradi")},
    {"Massa1", QT_TRANSLATE_NOOP("Unita", "Massa dell'Oggetto 1"), QT_TRANSLATE_NOOP("Unita", "unità di massa")},
    {"Raggio1", QT_TRANSLATE_NOOP("Unita", "Raggio dell'Oggetto 1"), "px"},
    {"CoeffAttritoViscoso1", QT_TRANSLATE_NOOP("Unita", "Coefficiente di attrito viscoso dell'Oggetto 1"), QT_TRANSLATE_NOOP("Unita", "numero puro")},
    {"CoeffElastico1", QT_TRANSLATE_NOOP("Unita", "Coefficiente elastico dell'Oggetto 1"), QT_TRANSLATE_NOOP("Unita", "numero puro")},
    {"PosX2", QT_TRANSLATE_NOOP("Unita", "Posizione X dell'Oggetto 2"), "px"},
    {"PosY2", QT_TRANSLATE_NOOP("Unita", "Posizione Y dell'Oggetto 2"), "px"},
    {"IntVelocita2", QT_TRANSLATE_NOOP("Unita", "Intensità della velocità dell'Oggetto 2"), "px/s"},
    {"AngVelocita2", QT_TRANSLATE_NOOP("Unita", "Angolo della velocità dell'Oggetto 2"), QT_TRANSLATE_NOOP("Unita", "gradi")},
    {"IntAcc2", QT_TRANSLATE_NOOP("Unita", "Intensità dell'accelerazione dell'Oggetto 2, interazione compresa"), "px/s²"},
    {"AngAcc2", QT_TRANSLATE_NOOP("Unita", "Angolo dell'accelerazione dell'Oggetto 2"), QT_TRANSLATE_NOOP("Unita", "gradi")},
    {"Massa2", QT_TRANSLATE_NOOP("Unita", "Massa dell'Oggetto 2"), QT_TRANSLATE_NOOP("Unita", "unità di massa")},
    {"Raggio2", QT_TRANSLATE_NOOP("Unita", "Raggio dell'Oggetto 2"), "px"},
    {"CoeffAttritoViscoso2", QT_TRANSLATE_NOOP("Unita", "Coefficiente di attrito viscoso dell'Oggetto 2"), QT_TRANSLATE_NOOP("Unita", "numero puro")},
    {"CoeffElastico2", QT_TRANSLATE_NOOP("Unita", "Coefficiente elastico dell'Oggetto 2"), QT_TRANSLATE_NOOP("Unita", "numero puro")},
    {"CmPosX", QT_TRANSLATE_NOOP("Unita", "Posizione X del centro di massa"), "px"},
    {"CmPosY", QT_TRANSLATE_NOOP("Unita", "Posizione Y del centro di massa"), "px"},
    {"IntVelCm", QT_TRANSLATE_NOOP("Unita", "Intensità della velocità del centro di massa"), "px/s"},
    {"AngVelCm", QT_TRANSLATE_NOOP("Unita", "Angolo della velocità del centro di massa"), QT_TRANSLATE_NOOP("Unita", "gradi")},
}};

} // namespace

QString UnitaCampo(TCampo campo)
{
    switch (campo) {
    case Massa1:
    case Massa2:
        return QCoreApplication::translate("Unita", "unità di massa");
    case ConstMolla:
    case ConstMolla2:
        // k (d − L) / m is an acceleration, so k is a mass per second squared.
        return QCoreApplication::translate("Unita", "unità di massa/s²");
    case CoeffElast1:
    case CoeffElast2:
    case CoeffElastPareti:
    case AttVisc1:
    case AttVisc2:
        return QCoreApplication::translate("Unita", "numero puro");
    // The table's symbol is used untranslated. When it is empty, SuggerimentoCampo leaves the unit
    // out.
    default:
        return Qs(SimboloUnita(Descrizione(campo).Unita));
    }
}

QString SignificatoCampo(TCampo campo)
{
    // The Italian text is also the key by which its translation is found: a change of even one
    // character shows the Italian in every language until the translations are updated.
    switch (campo) {
    case Raggio1: case Raggio2: return QCoreApplication::translate("Campi", "Raggio del disco");
    case Massa1: case Massa2: return QCoreApplication::translate("Campi", "Massa del disco");
    case IntPos1: case IntPos2: return QCoreApplication::translate("Campi", "Distanza iniziale del centro dal centro della scatola");
    // Positions are told as a distance and a direction from the box's centre: with +x to the
    // right, 100 px at a quarter turn clockwise lies 100 px straight below it.
    case AngPos1: case AngPos2:
        return QCoreApplication::translate("Campi", "Direzione della posizione iniziale, in senso orario da +x");
    case IntVel1: case IntVel2: return QCoreApplication::translate("Campi", "Intensità della velocità iniziale");
    case AngVel1: case AngVel2:
        return QCoreApplication::translate("Campi", "Direzione della velocità iniziale, in senso orario da +x");
    case IntAcc1: case IntAcc2: return QCoreApplication::translate("Campi", "Intensità dell'accelerazione costante propria");
    case AngAcc1: case AngAcc2:
        return QCoreApplication::translate("Campi", "Direzione dell'accelerazione propria, in senso orario da +x");
    // By this text, coefficients 1 and 0.5 make a collision with 0.75.
    case CoeffElast1: case CoeffElast2:
        return QCoreApplication::translate("Campi", "Negli urti fra i dischi vale la media dei due coefficienti: "
                              "1 urto elastico, 0 urto perfettamente anelastico");
    // By this text, c = 2 takes away 0.2 of the speed at each step: 100 px/s becomes 80 after one
    // step and 64 after two.
    case AttVisc1: case AttVisc2:
        return QCoreApplication::translate("Campi", "Attrito viscoso c: ogni passo di 0,01 s toglie la frazione c/10 della velocità");
    // Only the part of the velocity across the wall is meant: with 0.8, 100 px/s towards it comes
    // back as 80.
    case CoeffElastPareti:
        return QCoreApplication::translate("Campi", "Frazione della velocità perpendicolare alla parete che resta dopo "
                              "ogni rimbalzo: 1 pareti elastiche, 0 il disco resta fermo contro la parete");
    case AccVerso2: return QCoreApplication::translate("Campi", "Accelerazione costante dell'Oggetto 1 verso l'Oggetto 2");
    case AccVerso1: return QCoreApplication::translate("Campi", "Accelerazione costante dell'Oggetto 2 verso l'Oggetto 1");
    case Molla: case Molla2: return QCoreApplication::translate("Campi", "Unisce i due dischi con una molla fra i centri");
    case LungMolla: case LungMolla2: return QCoreApplication::translate("Campi", "Lunghezza a riposo della molla");
    // For example k = 50, a rest length of 100 px and a distance of 120 give 50 × 20 = 1000, which
    // is 500 px/s² on a disc of mass 2.
    case ConstMolla: case ConstMolla2:
        return QCoreApplication::translate("Campi", "Costante k della molla: su ciascun disco agisce k × (distanza − lunghezza a "
                              "riposo), divisa per la sua massa");
    }
    // With no default in the switch, a compiler that warns about unhandled enum values can point
    // out a field added without a text; such a field gets an empty meaning.
    return {};
}

QString SuggerimentoCampo(TCampo campo)
{
    const TDescrizioneCampo& d = Descrizione(campo);
    QString testo = SignificatoCampo(campo);
    // These fields concern both discs, so no single body is named for them, whatever number the
    // table gives as their Corpo.
    const bool coppia = campo == Molla || campo == Molla2 || campo == LungMolla || campo == LungMolla2
                        || campo == ConstMolla || campo == ConstMolla2 || campo == AccVerso1 || campo == AccVerso2;
    // Massa2, with Corpo 2, goes from "Massa del disco" to "Massa del disco (Oggetto 2)", then
    // gains ", in unità di massa" and the full stop. Passing both strings to one arg call replaces
    // the markers in a single pass, so a percent sign in the text is not taken for a marker.
    if (!coppia && d.Corpo != CorpoLezione)
        testo = QCoreApplication::translate("Campi", "%1 (Oggetto %2)").arg(testo, QString::number(d.Corpo));
    const QString unita = UnitaCampo(campo);
    if (!unita.isEmpty())
        //: What a field or a value is, and its unit: "Raggio del disco (Oggetto 1), in px".
        testo = QCoreApplication::translate("Unita", "%1, in %2").arg(testo, unita);
    return testo + QLatin1Char('.');
}

std::span<const TLetturaDati> LettureDati()
{
    // The table is static, so the span stays valid as long as the program runs.
    return Letture;
}

QString SuggerimentoLettura(const TLetturaDati& lettura)
{
    // A unit such as px has no mark for translation; translate returns its source text when it
    // finds no entry.
    return QCoreApplication::translate("Unita", "%1, in %2")
        .arg(QCoreApplication::translate("Unita", lettura.Cosa), QCoreApplication::translate("Unita", lettura.Unita));
}

} // namespace tarvelo
