#include "unita.h"

#include <array>

namespace tarvelo {

namespace {

using enum TCampo;

QString Qs(std::string_view testo)
{
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

constexpr std::array<TLetturaDati, 24> Letture{{
    {"PosX1", "Posizione X dell'Oggetto 1", "px"},
    {"PosY1", "Posizione Y dell'Oggetto 1", "px"},
    {"IntVelocita1", "Intensità della velocità dell'Oggetto 1", "px/s"},
    {"AngVelocita1", "Angolo della velocità dell'Oggetto 1", "gradi"},
    {"IntAcc1", "Intensità dell'accelerazione dell'Oggetto 1, interazione compresa", "px/s²"},
    {"angAcc1", "Angolo dell'accelerazione dell'Oggetto 1", "gradi"},
    {"Massa1", "Massa dell'Oggetto 1", "unità di massa"},
    {"Raggio1", "Raggio dell'Oggetto 1", "px"},
    {"CoeffAttritoViscoso1", "Coefficiente di attrito viscoso dell'Oggetto 1", "numero puro"},
    {"CoeffElastico1", "Coefficiente elastico dell'Oggetto 1", "numero puro"},
    {"PosX2", "Posizione X dell'Oggetto 2", "px"},
    {"PosY2", "Posizione Y dell'Oggetto 2", "px"},
    {"IntVelocita2", "Intensità della velocità dell'Oggetto 2", "px/s"},
    {"AngVelocita2", "Angolo della velocità dell'Oggetto 2", "gradi"},
    {"IntAcc2", "Intensità dell'accelerazione dell'Oggetto 2, interazione compresa", "px/s²"},
    {"AngAcc2", "Angolo dell'accelerazione dell'Oggetto 2", "gradi"},
    {"Massa2", "Massa dell'Oggetto 2", "unità di massa"},
    {"Raggio2", "Raggio dell'Oggetto 2", "px"},
    {"CoeffAttritoViscoso2", "Coefficiente di attrito viscoso dell'Oggetto 2", "numero puro"},
    {"CoeffElastico2", "Coefficiente elastico dell'Oggetto 2", "numero puro"},
    {"CmPosX", "Posizione X del centro di massa", "px"},
    {"CmPosY", "Posizione Y del centro di massa", "px"},
    {"IntVelCm", "Intensità della velocità del centro di massa", "px/s"},
    {"AngVelCm", "Angolo della velocità del centro di massa", "gradi"},
}};

} // namespace

QString UnitaCampo(TCampo campo)
{
    switch (campo) {
    case Massa1:
    case Massa2:
        return QStringLiteral("unità di massa");
    case ConstMolla:
    case ConstMolla2:
        // k (d − L) / m is an acceleration, so k is a mass per second squared.
        return QStringLiteral("unità di massa/s²");
    case CoeffElast1:
    case CoeffElast2:
    case AttVisc1:
    case AttVisc2:
        return QStringLiteral("numero puro");
    default:
        return Qs(SimboloUnita(Descrizione(campo).Unita));
    }
}

QString SignificatoCampo(TCampo campo)
{
    switch (campo) {
    case Raggio1: case Raggio2: return QStringLiteral("Raggio del disco");
    case Massa1: case Massa2: return QStringLiteral("Massa del disco");
    case IntPos1: case IntPos2: return QStringLiteral("Distanza iniziale del centro dal centro della scatola");
    case AngPos1: case AngPos2:
        return QStringLiteral("Direzione della posizione iniziale, in senso orario da +x");
    case IntVel1: case IntVel2: return QStringLiteral("Intensità della velocità iniziale");
    case AngVel1: case AngVel2:
        return QStringLiteral("Direzione della velocità iniziale, in senso orario da +x");
    case IntAcc1: case IntAcc2: return QStringLiteral("Intensità dell'accelerazione costante propria");
    case AngAcc1: case AngAcc2:
        return QStringLiteral("Direzione dell'accelerazione propria, in senso orario da +x");
    case CoeffElast1: case CoeffElast2:
        return QStringLiteral("Negli urti fra i dischi vale la media dei due coefficienti: "
                              "1 urto elastico, 0 urto perfettamente anelastico");
    case AttVisc1: case AttVisc2:
        return QStringLiteral("Attrito viscoso c: ogni passo di 0,01 s toglie la frazione c/10 della velocità");
    case AccVerso2: return QStringLiteral("Accelerazione costante dell'Oggetto 1 verso l'Oggetto 2");
    case AccVerso1: return QStringLiteral("Accelerazione costante dell'Oggetto 2 verso l'Oggetto 1");
    case Molla: case Molla2: return QStringLiteral("Unisce i due dischi con una molla fra i centri");
    case LungMolla: case LungMolla2: return QStringLiteral("Lunghezza a riposo della molla");
    case ConstMolla: case ConstMolla2:
        return QStringLiteral("Costante k della molla: su ciascun disco agisce k × (distanza − lunghezza a "
                              "riposo), divisa per la sua massa");
    }
    return {};
}

QString SuggerimentoCampo(TCampo campo)
{
    const TDescrizioneCampo& d = Descrizione(campo);
    QString testo = SignificatoCampo(campo);
    const bool coppia = campo == Molla || campo == Molla2 || campo == LungMolla || campo == LungMolla2
                        || campo == ConstMolla || campo == ConstMolla2 || campo == AccVerso1 || campo == AccVerso2;
    if (!coppia)
        testo += QStringLiteral(" (Oggetto %1)").arg(d.Corpo);
    const QString unita = UnitaCampo(campo);
    if (!unita.isEmpty())
        testo += QStringLiteral(", in ") + unita;
    return testo + QLatin1Char('.');
}

std::span<const TLetturaDati> LettureDati()
{
    return Letture;
}

QString SuggerimentoLettura(const TLetturaDati& lettura)
{
    return QString::fromUtf8(lettura.Cosa) + QStringLiteral(", in ") + QString::fromUtf8(lettura.Unita);
}

} // namespace tarvelo
