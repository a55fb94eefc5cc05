#include "controlli.h"

#include "core/fisica/function_vett.h"
#include "core/fisica/numeri.h"
#include "core/fisica/seno_coseno.h"
#include "core/fisica/vettore.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>
#include <initializer_list>

namespace tarvelo {

namespace {

// As the user would type it back in the program's language (the batch
// runner's default locale is "C", as its options are).
QString Numero(double v)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(v, 'g', 6);
}

} // namespace

double SommaRaggiMassima(double larghezza, double altezza)
{
    // Two discs can lie apart when the diagonal of the rectangle their centres
    // may reach, (W − s) × (H − s) with s the sum of the radii, is longer
    // than s: s² = (W − s)² + (H − s)² at the bound.
    const Esteso w = larghezza;
    const Esteso h = altezza;
    return static_cast<double>(w + h - std::sqrt(2.0L * w * h));
}

double CostanteMollaMassima(double massa1, double massa2, double dt)
{
    return static_cast<double>(1.0L / (Esteso(dt) * dt * (1.0L / Esteso(massa1) + 1.0L / Esteso(massa2))));
}

namespace {

bool Finito(Esteso v)
{
    return std::isfinite(static_cast<double>(v));
}

// Kinetic energy and momentum of a body, at extended precision.
Esteso Energia(double massa, double velocita)
{
    return Esteso(velocita) * velocita * (Esteso(massa) * 0.5L);
}

Esteso Quantita(double massa, double velocita)
{
    return std::fabs(Esteso(massa) * velocita);
}

// The spring's energy for the positions read so far.
Esteso EnergiaMollaLetta(const TValoriImpostazioni& v, double costante)
{
    const TCosenoSeno a1 = CosenoSenoGradi(v[TCampo::AngPos1]);
    const TCosenoSeno a2 = CosenoSenoGradi(v[TCampo::AngPos2]);
    const Esteso dx = v[TCampo::IntPos2] * a2.coseno - v[TCampo::IntPos1] * a1.coseno;
    const Esteso dy = v[TCampo::IntPos2] * a2.seno - v[TCampo::IntPos1] * a1.seno;
    const Esteso allungamento = std::sqrt(dx * dx + dy * dy) - v[TCampo::LungMolla];
    return 0.5L * costante * allungamento * allungamento;
}

// Where a start position puts the centre, exactly as the body's own vector
// will hold it.
struct TCentro {
    double x, y;
};

TCentro Centro(double intensita, double angolo)
{
    TVettore v;
    v.ImpostaPolare(intensita, angolo);
    return {v.Vertice()->X(), v.Vertice()->Y()};
}

// The distance between two start positions, as a step measures it between
// the bodies' own vectors.
double DistanzaCentri(double intensita1, double angolo1, double intensita2, double angolo2)
{
    TVettore p1;
    TVettore p2;
    p1.ImpostaPolare(intensita1, angolo1);
    p2.ImpostaPolare(intensita2, angolo2);
    return TFunctionVett::Differenza(p2.Polare(), p1.Polare()).intensita;
}

// "Massa (Oggetto 1) = 1e+300, Intensità Velocità (Oggetto 1) = 2 e Massa
// (Oggetto 2) = 3": the fields read so far that a refused value overflows with.
QString Elenco(std::initializer_list<TCampo> campi, const TContestoControlli& c)
{
    QStringList voci;
    for (const TCampo campo : campi)
        voci << QStringLiteral("%1 = %2").arg(QString::fromStdString(c.NomeCampo ? c.NomeCampo(campo) : NomeLeggibile(campo)),
                                              Numero(c.Letti[campo]));
    if (voci.size() < 2)
        return voci.join(QString());
    const QString ultima = voci.takeLast();
    //: The last two of a list: "A, B e C".
    return QCoreApplication::translate("Controlli", "%1 e %2").arg(voci.join(QStringLiteral(", ")), ultima);
}

std::string FuoriIntervallo(std::initializer_list<TCampo> campi, const TContestoControlli& c)
{
    return QCoreApplication::translate("Controlli", "fuori intervallo: insieme a %1 dà un'energia o una quantità di "
                                                    "moto che non si può calcolare")
        .arg(Elenco(campi, c))
        .toStdString();
}

} // namespace

namespace {

// What is wrong with valore for campo; nominato is set to the field to name
// when it is another one.
std::optional<std::string> Controlla(TCampo campo, double valore, const TContestoControlli& c, TCampo& nominato)
{
    using enum TCampo;
    if (!std::isfinite(valore))
        return QCoreApplication::translate("Controlli", "serve un numero finito").toStdString();
    const TValoriImpostazioni& letti = c.Letti;
    switch (campo) {
    case Massa1:
    case Massa2:
        if (!(valore > 0))
            return QCoreApplication::translate("Controlli", "serve una massa maggiore di 0").toStdString();
        break;
    case Raggio1:
    case Raggio2: {
        const double lato = std::min(c.Larghezza, c.Altezza);
        if (!(valore > 0) || !(2 * Esteso(valore) < lato))
            return QCoreApplication::translate(
                       "Controlli", "serve un raggio maggiore di 0 e minore di %1 px, perché l'oggetto stia nella scatola")
                .arg(Numero(lato / 2))
                .toStdString();
        if (campo == Raggio2) {
            // Two discs too large to lie apart would push each other out of the box for good.
            const double massima = SommaRaggiMassima(c.Larghezza, c.Altezza);
            if (!(Esteso(letti[Raggio1]) + valore < massima))
                return QCoreApplication::translate("Controlli",
                                                   "serve un raggio minore di %1 px, perché con l'oggetto 1 (raggio %2 "
                                                   "px) i due dischi possano stare separati nella scatola")
                    .arg(Numero(massima - letti[Raggio1]), Numero(letti[Raggio1]))
                    .toStdString();
        }
        break;
    }
    case AngPos1:
    case AngPos2: {
        // The whole disc starts inside the box; touching a wall is allowed.
        const bool primo = campo == AngPos1;
        const double raggio = letti[primo ? Raggio1 : Raggio2];
        const double intensita = letti[primo ? IntPos1 : IntPos2];
        const TCentro centro = Centro(intensita, valore);
        // How far the disc is from the centre is what puts it out of the box
        // or onto the other one: the angle alone cannot.
        nominato = primo ? IntPos1 : IntPos2;
        const Esteso mezzaLarghezza = c.Larghezza / 2.0L;
        const Esteso mezzaAltezza = c.Altezza / 2.0L;
        if (std::fabs(Esteso(centro.x)) + raggio > mezzaLarghezza
            || std::fabs(Esteso(centro.y)) + raggio > mezzaAltezza)
            return QCoreApplication::translate("Controlli",
                                               "serve una posizione con il disco dentro la scatola (|x| + raggio ≤ %1 e "
                                               "|y| + raggio ≤ %2): con intensità %3 il centro è in x = %4, y = %5 e il "
                                               "raggio è %6")
                .arg(Numero(c.Larghezza / 2), Numero(c.Altezza / 2), Numero(intensita), Numero(centro.x),
                     Numero(centro.y), Numero(raggio))
                .toStdString();
        // Discs that start over each other would be thrown apart by the first
        // step. The distance is the one the step itself measures, so that a
        // start that passes is no contact there: touching is allowed.
        if (!primo) {
            const double distanza = DistanzaCentri(letti[IntPos1], letti[AngPos1], intensita, valore);
            const Esteso sommaRaggi = Esteso(letti[Raggio1]) + raggio;
            if (Esteso(distanza) < sommaRaggi)
                return QCoreApplication::translate("Controlli",
                                                   "serve una posizione con il disco separato dall'oggetto 1 (può "
                                                   "toccarlo): i centri distano %1 px, meno della somma dei raggi, %2 px")
                    .arg(Numero(distanza), Numero(static_cast<double>(sommaRaggi)))
                    .toStdString();
        }
        nominato = campo;
        break;
    }
    case AttVisc1:
    case AttVisc2:
        if (valore < 0)
            return QCoreApplication::translate("Controlli", "serve un attrito maggiore o uguale a 0").toStdString();
        break;
    case CoeffElast1:
    case CoeffElast2:
    case CoeffElastPareti:
        if (valore < 0 || valore > 1)
            return QCoreApplication::translate("Controlli", "serve un coefficiente da 0 a 1").toStdString();
        break;
    case LungMolla:
    case LungMolla2:
        if (valore < 0)
            return QCoreApplication::translate("Controlli", "serve una lunghezza maggiore o uguale a 0").toStdString();
        break;
    case ConstMolla:
    case ConstMolla2:
        if (valore < 0)
            return QCoreApplication::translate("Controlli", "serve una costante maggiore o uguale a 0").toStdString();
        if (campo == ConstMolla && letti.Molla()) {
            const double m1 = letti[Massa1];
            const double m2 = letti[Massa2];
            const Esteso omega2 = Esteso(valore) * (1.0L / Esteso(m1) + 1.0L / Esteso(m2));
            if (!(omega2 * c.Dt * c.Dt < 1.0L))
                return QCoreApplication::translate(
                           "Controlli",
                           "la molla è troppo rigida per il passo di %1 ms: con queste masse serve una costante minore di %2")
                    .arg(Numero(c.Dt * 1000), Numero(CostanteMollaMassima(m1, m2, c.Dt)))
                    .toStdString();
            const Esteso molla = EnergiaMollaLetta(letti, valore);
            const Esteso cinetica = Energia(m1, letti[IntVel1]) + Energia(m2, letti[IntVel2]);
            if (!Finito(molla))
                return FuoriIntervallo({IntPos1, IntPos2, LungMolla}, c);
            if (!Finito(molla + cinetica))
                return FuoriIntervallo({Massa1, IntVel1, Massa2, IntVel2}, c);
        }
        break;
    case IntVel1:
        if (!Finito(Energia(letti[Massa1], valore)) || !Finito(Quantita(letti[Massa1], valore)))
            return FuoriIntervallo({Massa1}, c);
        break;
    case IntVel2: {
        const Esteso e1 = Energia(letti[Massa1], letti[IntVel1]);
        const Esteso e2 = Energia(letti[Massa2], valore);
        const Esteso q1 = Quantita(letti[Massa1], letti[IntVel1]);
        const Esteso q2 = Quantita(letti[Massa2], valore);
        if (!Finito(e2) || !Finito(q2))
            return FuoriIntervallo({Massa2}, c);
        if (!Finito(e1 + e2) || !Finito(q1 + q2))
            return FuoriIntervallo({Massa1, IntVel1, Massa2}, c);
        break;
    }
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<TErroreCampo> ControllaCampo(TCampo campo, double valore, const TContestoControlli& contesto)
{
    TCampo nominato = campo;
    if (auto atteso = Controlla(campo, valore, contesto, nominato))
        return TErroreCampo{nominato, std::move(*atteso)};
    return std::nullopt;
}

std::optional<std::string> ControllaValore(TCampo campo, double valore, const TContestoControlli& contesto)
{
    if (auto errore = ControllaCampo(campo, valore, contesto))
        return std::move(errore->Atteso);
    return std::nullopt;
}

std::optional<TErroreCampo> ControllaValori(const TValoriImpostazioni& valori,
                                            std::function<std::string(TCampo)> nomeCampo)
{
    TContestoControlli contesto;
    contesto.NomeCampo = std::move(nomeCampo);
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        if (!d.Caricato)
            continue;
        if (d.Casella) {
            contesto.Letti.SetMolla(valori.Molla());
            continue;
        }
        const double v = valori[d.Campo];
        if (auto errore = ControllaCampo(d.Campo, v, contesto))
            return errore;
        contesto.Letto(d.Campo, v);
    }
    return std::nullopt;
}

} // namespace tarvelo
