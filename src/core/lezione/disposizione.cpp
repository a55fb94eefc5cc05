/*
 * Ties the picture of the start to the settings fields, in both directions. Places are worked out
 * from the polar fields each time they are needed. PresaIn turns a pointer position into a TPresa
 * by way of ManigliaPresa, and Trascina writes a new place for that TPresa back as rounded fields.
 * Sposta does the same for the keyboard, by calling Trascina with points further and further along
 * the key's way. No state is kept between calls: the functions that change a set-up return a
 * changed copy.
 */
#include "disposizione.h"

#include "controlli.h"
#include "testo_campo.h"
#include "core/fisica/vettore.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <iterator>
#include <limits>

namespace tarvelo {

namespace {

using enum TCampo;

// Nessuna is left out on purpose: PresaSeguente relies on not finding it here. PresaIn walks the
// same table, so the order also settles which of two equally near tips is taken.
constexpr TPresa OrdineTab[] = {TPresa::Corpo1, TPresa::Velocita1, TPresa::Accelerazione1,
                                TPresa::Corpo2, TPresa::Velocita2, TPresa::Accelerazione2};

// Goes through TVettore rather than its own sine and cosine, so that the drawn point and the
// vector agree to the last bit, negative intensities included.
TPuntoMondo Punta(double intensita, double angolo)
{
    TVettore v;
    v.ImpostaPolare(intensita, angolo);
    return {v.Vertice()->X(), v.Vertice()->Y()};
}

double Distanza(TPuntoMondo a, TPuntoMondo b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

// Any number but 1 reads the second radius. Callers pass 3 - corpo for the other disc, so corpo
// has to be 1 or 2: the 0 that CorpoPresa gives for Nessuna must be ruled out first.
double Raggio(const TValoriImpostazioni& valori, int corpo)
{
    return valori[corpo == 1 ? Raggio1 : Raggio2];
}

// A disc's place a run would take: every field passes its check (the disc in
// the box among them), and the discs lie apart.
bool Accettabile(const TValoriImpostazioni& valori)
{
    return !ControllaValori(valori).has_value() && DischiSeparati(valori);
}

// Halves go away from zero: with a step of 10, 14 gives 10 and 15 gives 20. A small negative value
// gives -0, which PolareArrotondata has to clear. The step must not be zero.
double Arrotonda(double valore, double passo)
{
    return std::round(valore / passo) * passo;
}

} // namespace

int CorpoPresa(TPresa presa)
{
    switch (presa) {
    case TPresa::Corpo1: case TPresa::Velocita1: case TPresa::Accelerazione1: return 1;
    case TPresa::Corpo2: case TPresa::Velocita2: case TPresa::Accelerazione2: return 2;
    case TPresa::Nessuna: break;
    }
    return 0;
}

bool PuntaPresa(TPresa presa)
{
    return presa != TPresa::Nessuna && presa != TPresa::Corpo1 && presa != TPresa::Corpo2;
}

TPresa PresaSeguente(TPresa presa, bool indietro)
{
    constexpr int n = static_cast<int>(std::size(OrdineTab));
    int i = -1;
    for (int k = 0; k < n; ++k)
        if (OrdineTab[k] == presa)
            i = k;
    // Nessuna is not in the table, so i is still -1 and the walk starts at one of the ends. From
    // Accelerazione2 forward, j is 6 and the walk ends in Nessuna, which lets Tab leave the
    // picture.
    if (i < 0)
        return indietro ? OrdineTab[n - 1] : OrdineTab[0];
    const int j = indietro ? i - 1 : i + 1;
    return j < 0 || j >= n ? TPresa::Nessuna : OrdineTab[j];
}

std::pair<TCampo, TCampo> CampiPresa(TPresa presa)
{
    switch (presa) {
    case TPresa::Corpo1: return {IntPos1, AngPos1};
    case TPresa::Velocita1: return {IntVel1, AngVel1};
    case TPresa::Accelerazione1: return {IntAcc1, AngAcc1};
    case TPresa::Corpo2: return {IntPos2, AngPos2};
    case TPresa::Velocita2: return {IntVel2, AngVel2};
    case TPresa::Accelerazione2: return {IntAcc2, AngAcc2};
    case TPresa::Nessuna: break;
    }
    // Nessuna shares the fields of the first disc's position, so code that writes through these
    // fields must turn Nessuna away beforehand, as Trascina does.
    return {IntPos1, AngPos1};
}

TPuntoMondo CentroCorpo(const TValoriImpostazioni& valori, int corpo)
{
    return corpo == 1 ? Punta(valori[IntPos1], valori[AngPos1]) : Punta(valori[IntPos2], valori[AngPos2]);
}

TPuntoMondo PuntoPresa(const TValoriImpostazioni& valori, TPresa presa)
{
    if (presa == TPresa::Nessuna)
        return {};
    const TPuntoMondo centro = CentroCorpo(valori, CorpoPresa(presa));
    if (!PuntaPresa(presa))
        return centro;
    const auto [intensita, angolo] = CampiPresa(presa);
    const TPuntoMondo freccia = Punta(valori[intensita], valori[angolo]);
    // An arrow starts at its disc's centre: with the centre at (100, 0) and a velocity of 50 at
    // 90°, the tip is at (100, 50), below the centre as y grows downward.
    return {centro.X + freccia.X, centro.Y + freccia.Y};
}

bool PuntaNascosta(const TValoriImpostazioni& valori, TPresa presa)
{
    if (!PuntaPresa(presa))
        return false;
    const int corpo = CorpoPresa(presa);
    // The distance is the arrow's length whatever its sign. With a radius of 20 a velocity of 15
    // is hidden; a tip that reaches the rim counts as visible.
    return Distanza(PuntoPresa(valori, presa), CentroCorpo(valori, corpo)) < Raggio(valori, corpo);
}

TPuntoMondo ManigliaPresa(const TValoriImpostazioni& valori, TPresa presa)
{
    // Discs and Nessuna leave here too, since PuntaNascosta is false for them; what follows deals
    // with hidden arrows only.
    if (!PuntaNascosta(valori, presa))
        return PuntoPresa(valori, presa);
    const int corpo = CorpoPresa(presa);
    const TPuntoMondo centro = CentroCorpo(valori, corpo);
    const double r = Raggio(valori, corpo);
    // The arrow's own way: its angle, turned round by a negative intensity
    // as the run's vector is.
    const auto [campoIntensita, campoAngolo] = CampiPresa(presa);
    // A vector of length 1, so that it can be scaled by vicino and lontano. An intensity of zero
    // counts as positive: the arrow has no length, but its angle field still gives a way to go.
    const TPuntoMondo verso = Punta(valori[campoIntensita] < 0 ? -1 : 1, valori[campoAngolo]);
    // Clear of the ring (half its 2 px) by a few px, then one handle further.
    const double vicino = r + 1 + 3 + RaggioManiglia;
    // With a radius of 20, vicino is 28 and lontano 39. The 11 px between them exceed the 10 that
    // libera asks between two handles, so the acceleration's handle fits beyond the velocity's on
    // the same ray.
    const double lontano = vicino + 2 * RaggioManiglia + 3;

    const TContestoControlli scatola;
    const TPuntoMondo altro = CentroCorpo(valori, 3 - corpo);
    const double rAltro = Raggio(valori, 3 - corpo);
    // The velocity's handle, or its tip, is there first.
    const bool dopoVelocita = presa == TPresa::Accelerazione1 || presa == TPresa::Accelerazione2;
    // The call goes one level deep at most, because dopoVelocita is false for a velocity. It also
    // makes the velocity's place independent of the acceleration's.
    const TPuntoMondo velocita =
        dopoVelocita ? ManigliaPresa(valori, corpo == 1 ? TPresa::Velocita1 : TPresa::Velocita2) : TPuntoMondo{};
    // The world's origin is the centre of the box, so half its size less the handle's radius keeps
    // the whole handle inside. The other limits leave a gap of 1 px to the other disc and 2 px
    // between handles.
    const auto libera = [&](TPuntoMondo p) {
        return std::abs(p.X) <= scatola.Larghezza / 2 - RaggioManiglia
               && std::abs(p.Y) <= scatola.Altezza / 2 - RaggioManiglia
               && Distanza(p, altro) >= rAltro + RaggioManiglia + 1
               && (!dopoVelocita || Distanza(p, velocita) >= 2 * RaggioManiglia + 2);
    };
    // The arrow's own way, the opposite one, then the two across: for (1, 0) these are (-1, 0),
    // (0, 1) and (0, -1).
    const TPuntoMondo vie[] = {verso, {-verso.X, -verso.Y}, {-verso.Y, verso.X}, {verso.Y, -verso.X}};
    TPuntoMondo primo{};
    bool trovato = false;
    // Both distances are tried on one way before the next way, so a handle moves outward sooner
    // than it changes side.
    for (const TPuntoMondo& via : vie) {
        for (double l : {vicino, lontano}) {
            const TPuntoMondo p{centro.X + via.X * l, centro.Y + via.Y * l};
            if (!trovato) {
                primo = p;
                trovato = true;
            }
            if (libera(p))
                return p;
        }
    }
    // Nowhere free (a box hardly larger than the disc): at the arrow's angle.
    return primo;
}

TPresa PresaIn(const TValoriImpostazioni& valori, TPuntoMondo punto, double tolleranza)
{
    const auto inUnDisco = [&] {
        return Distanza(punto, CentroCorpo(valori, 1)) < Raggio(valori, 1)
               || Distanza(punto, CentroCorpo(valori, 2)) < Raggio(valori, 2);
    };
    // The tips and handles first: they lie over the discs.
    TPresa migliore = TPresa::Nessuna;
    double vicina = std::numeric_limits<double>::infinity();
    for (TPresa presa : OrdineTab) {
        if (!PuntaPresa(presa))
            continue;
        // A handle's centre is 8 px off the rim, so a tolerance above 8 would reach into the disc
        // and stop it from being taken near its edge.
        if (PuntaNascosta(valori, presa) && inUnDisco())
            continue;
        // ManigliaPresa gives the tip itself for a visible arrow, so one distance serves both
        // cases. The handle's radius is the least tolerance, so that a press anywhere on the
        // handle counts.
        const double d = Distanza(ManigliaPresa(valori, presa), punto);
        // Strictly nearer: of two tips on one spot, the first in Tab order.
        if (d <= std::max(tolleranza, RaggioManiglia) && d < vicina) {
            migliore = presa;
            vicina = d;
        }
    }
    // A tip or handle within reach wins even when a disc's centre is nearer. Past this point
    // vicina is still infinite, so the discs are compared only with each other.
    if (migliore != TPresa::Nessuna)
        return migliore;
    for (TPresa presa : {TPresa::Corpo1, TPresa::Corpo2}) {
        const int corpo = CorpoPresa(presa);
        const double d = Distanza(CentroCorpo(valori, corpo), punto);
        // A disc smaller than the tolerance can still be taken from just outside its rim. At equal
        // distances the first disc stays chosen.
        if (d <= std::max(Raggio(valori, corpo), tolleranza) && d < vicina) {
            migliore = presa;
            vicina = d;
        }
    }
    return migliore;
}

// The angle is rounded before it is brought into range: at a step of 15, -8° becomes -15 and then
// 345, while -7° becomes -0, which the final sum turns into 0. A zero vector gives intensity 0 and
// angle 0.
TPolare PolareArrotondata(double dx, double dy, TPassi passi)
{
    const double intensita = Arrotonda(std::hypot(dx, dy), passi.Lunghezza);
    double angolo = Arrotonda(std::atan2(dy, dx) * 57.29577951308232, passi.Angolo);
    if (angolo < 0)
        angolo += 360;
    if (angolo >= 360)
        angolo -= 360;
    // No "-0" in a field.
    return {intensita + 0.0, angolo + 0.0};
}

std::string DescrizionePresa(const TValoriImpostazioni& valori, TPresa presa, const QLocale& locale)
{
    if (presa == TPresa::Nessuna)
        return {};
    const auto [intensita, angolo] = CampiPresa(presa);
    const QString corpo = QString::number(CorpoPresa(presa));
    const QString i = TestoCampo(valori[intensita], locale);
    const QString a = TestoCampo(valori[angolo], locale);
    switch (presa) {
    case TPresa::Corpo1:
    case TPresa::Corpo2:
        return QCoreApplication::translate("Disposizione", "Oggetto %1, posizione: %2 px, %3°")
            .arg(corpo, i, a)
            .toStdString();
    case TPresa::Velocita1:
    case TPresa::Velocita2:
        return QCoreApplication::translate("Disposizione", "Oggetto %1, velocità: %2 px/s, %3°")
            .arg(corpo, i, a)
            .toStdString();
    // Only the two accelerations get here, as Nessuna has returned above.
    default:
        return QCoreApplication::translate("Disposizione", "Oggetto %1, accelerazione: %2 px/s², %3°")
            .arg(corpo, i, a)
            .toStdString();
    }
}

// The steps named in these texts are those of PassiGrossi, written out by hand: a change there
// needs a change here and in the translations. For a disc, maniglia has no effect.
std::string SuggerimentoPresa(TPresa presa, bool maniglia)
{
    const QString corpo = QString::number(CorpoPresa(presa));
    if (maniglia && PuntaPresa(presa)) {
        if (presa == TPresa::Velocita1 || presa == TPresa::Velocita2)
            return QCoreApplication::translate("Disposizione",
                                               "Trascina per estrarre la velocità dell'oggetto %1 (Maiusc: passi "
                                               "di 10 px/s e 15°; Esc annulla)")
                .arg(corpo)
                .toStdString();
        return QCoreApplication::translate("Disposizione",
                                           "Trascina per estrarre l'accelerazione dell'oggetto %1 (Maiusc: passi "
                                           "di 10 px/s² e 15°; Esc annulla)")
            .arg(corpo)
            .toStdString();
    }
    switch (presa) {
    case TPresa::Nessuna:
        return {};
    case TPresa::Corpo1:
    case TPresa::Corpo2:
        return QCoreApplication::translate("Disposizione",
                                           "Trascina per spostare la posizione iniziale dell'oggetto %1 (Maiusc: "
                                           "passi di 10 px e 15°; Esc annulla)")
            .arg(corpo)
            .toStdString();
    case TPresa::Velocita1:
    case TPresa::Velocita2:
        return QCoreApplication::translate("Disposizione",
                                           "Trascina la punta per cambiare intensità e angolo della velocità "
                                           "dell'oggetto %1 (Maiusc: passi di 10 px/s e 15°; Esc annulla)")
            .arg(corpo)
            .toStdString();
    default:
        return QCoreApplication::translate("Disposizione",
                                           "Trascina la punta per cambiare intensità e angolo dell'accelerazione "
                                           "dell'oggetto %1 (Maiusc: passi di 10 px/s² e 15°; Esc annulla)")
            .arg(corpo)
            .toStdString();
    }
}

bool DischiSeparati(const TValoriImpostazioni& valori)
{
    // With radii of 20 and 30, centres 50 apart pass and 49 do not.
    return Distanza(CentroCorpo(valori, 1), CentroCorpo(valori, 2)) >= valori[Raggio1] + valori[Raggio2];
}

TValoriImpostazioni Trascina(const TValoriImpostazioni& valori, TPresa presa, TPuntoMondo punto, TPassi passi)
{
    if (presa == TPresa::Nessuna || !std::isfinite(punto.X) || !std::isfinite(punto.Y))
        return valori;
    const auto [campoIntensita, campoAngolo] = CampiPresa(presa);
    const int corpo = CorpoPresa(presa);
    TValoriImpostazioni esito = valori;

    // An arrow's tip is bound neither to the box nor by the other disc, so no search is needed. A
    // negative intensity comes out positive, with the angle turned round to match.
    if (PuntaPresa(presa)) {
        const TPuntoMondo centro = CentroCorpo(valori, corpo);
        const TPolare p = PolareArrotondata(punto.X - centro.X, punto.Y - centro.Y, passi);
        esito[campoIntensita] = p.intensita;
        esito[campoAngolo] = p.angolo;
        return esito;
    }

    // A disc: first the place it may take nearest to punto, off the other
    // disc and inside the box, then the rounded fields nearest to that place
    // that still keep it there.
    const double r = Raggio(valori, corpo);
    const double rAltro = Raggio(valori, 3 - corpo);
    const TPuntoMondo altro = CentroCorpo(valori, 3 - corpo);
    TPuntoMondo voluto = punto;
    const double d = Distanza(voluto, altro);
    // With radii of 20 and 30 and the other disc at the origin, a punto of (30, 0) is pushed out
    // to (50, 0), where the discs touch.
    if (d < r + rAltro) {
        // Out along the line from the other centre; straight on from where
        // the disc is when punto is that centre itself.
        TPuntoMondo da = d > 0 ? voluto : CentroCorpo(valori, corpo);
        double dx = da.X - altro.X;
        double dy = da.Y - altro.Y;
        double l = std::hypot(dx, dy);
        // Both centres on one spot give no line to follow, so the disc goes out to the right;
        // dividing by l would give NaN.
        if (!(l > 0)) {
            dx = 1;
            dy = 0;
            l = 1;
        }
        voluto = {altro.X + dx / l * (r + rAltro), altro.Y + dy / l * (r + rAltro)};
    }
    // The box that the run's checks hold a start position to.
    const TContestoControlli scatola;
    const double mezzaL = scatola.Larghezza / 2 - r;
    const double mezzaA = scatola.Altezza / 2 - r;
    // This comes after the push and may bring the disc back over the other one near a wall. That
    // is allowed here, because the search below accepts only places that pass Accettabile.
    voluto.X = std::clamp(voluto.X, -mezzaL, mezzaL);
    voluto.Y = std::clamp(voluto.Y, -mezzaA, mezzaA);

    const TPolare base = PolareArrotondata(voluto.X, voluto.Y, passi);
    // Rounding voluto can put the disc a fraction of a px into a wall or the other disc, so 7 by 7
    // neighbours are tried: up to 3 px and 3° away at fine steps, 30 px and 45° at coarse ones.
    constexpr int Intorno = 3; // steps either way
    double migliore = std::numeric_limits<double>::infinity();
    // Stays as it is when no neighbour is acceptable, which is how the set-up comes back
    // unchanged.
    TValoriImpostazioni scelto = valori;
    for (int i = -Intorno; i <= Intorno; ++i) {
        const double intensita = base.intensita + i * passi.Lunghezza;
        if (intensita < 0)
            continue;
        for (int a = -Intorno; a <= Intorno; ++a) {
            double angolo = base.angolo + a * passi.Angolo;
            // The neighbours of an angle near 0 wrap round: 358 + 3 gives 1, and 1 - 3 gives 358.
            angolo = angolo < 0 ? angolo + 360 : angolo >= 360 ? angolo - 360 : angolo;
            esito[campoIntensita] = intensita;
            esito[campoAngolo] = angolo + 0.0;
            const double lontano = Distanza(CentroCorpo(esito, corpo), voluto);
            // The distance is compared first, so that the full check runs only for a place that
            // would improve on the best one.
            if (lontano < migliore && Accettabile(esito)) {
                migliore = lontano;
                scelto = esito;
            }
        }
    }
    return scelto;
}

TValoriImpostazioni Sposta(const TValoriImpostazioni& valori, TPresa presa, double dx, double dy)
{
    const double l = std::hypot(dx, dy);
    if (presa == TPresa::Nessuna || !(l > 0))
        return valori;
    // The tip itself, not the handle: an arrow of zero length grows from its disc's centre.
    const TPuntoMondo da = PuntoPresa(valori, presa);
    constexpr double Massimo = 50; // px
    // Each try starts again from valori, so nothing adds up between them. A velocity of 300 at 0°
    // moved by (0, 1) still rounds to 0° for k = 1 and 2, and reaches 1° at k = 3. With l = 10
    // there are up to 5 tries; a move longer than 50 px gets exactly one.
    for (int k = 1; k * l <= std::max(Massimo, l); ++k) {
        const TValoriImpostazioni esito =
            Trascina(valori, presa, {da.X + dx * k, da.Y + dy * k}, PassiFini);
        const TPuntoMondo a = PuntoPresa(esito, presa);
        // Forward along the key's way, not just anywhere else.
        if ((a.X - da.X) * dx + (a.Y - da.Y) * dy > 1e-9)
            return esito;
    }
    return valori;
}

} // namespace tarvelo
