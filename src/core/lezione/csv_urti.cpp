/*
 * Writes collisions and wall hits as CSV rows and derives the figures that go with them. An event
 * brings both bodies' velocities before and after; these are summed with the masses into momentum
 * and kinetic energy, and the row function joins them to the time, the kind and the raw
 * components. The writer's observer callback leads straight to a row, while the header is written
 * only on request, so it must be asked for before the first event. Effective restitution is worked
 * out separately and is not a column.
 */
#include "csv_urti.h"

#include "core/fisica/numeri.h"
#include "csv.h"

#include <cmath>
#include <limits>
#include <ostream>

namespace tarvelo {

namespace {

struct TSomme {
    Esteso Px = 0, Py = 0, Ek = 0;
};

// v is indexed by body, then by axis (0 is x, 1 is y). With masses 2 and 3 and velocities (3, 4)
// and (0, −2): Px = 6, Py = 8 − 6 = 2, Ek = 25 + 6 = 31.
TSomme Somme(const double (&v)[2][2], double massa1, double massa2)
{
    const Esteso m[2] = {massa1, massa2};
    TSomme s;
    for (int corpo = 0; corpo < 2; ++corpo) {
        const Esteso vx = v[corpo][0];
        const Esteso vy = v[corpo][1];
        s.Px += m[corpo] * vx;
        s.Py += m[corpo] * vy;
        s.Ek += 0.5L * m[corpo] * (vx * vx + vy * vy);
    }
    return s;
}

} // namespace

TBilancioUrto BilancioUrto(const TEventoUrto& evento, double massa1, double massa2)
{
    const TSomme prima = Somme(evento.Prima, massa1, massa2);
    const TSomme dopo = Somme(evento.Dopo, massa1, massa2);
    TBilancioUrto b;
    b.PxPrima = static_cast<double>(prima.Px);
    b.PyPrima = static_cast<double>(prima.Py);
    b.PxDopo = static_cast<double>(dopo.Px);
    b.PyDopo = static_cast<double>(dopo.Py);
    b.EkPrima = static_cast<double>(prima.Ek);
    b.EkDopo = static_cast<double>(dopo.Ek);
    return b;
}

double TempoEvento(const TEventoUrto& evento)
{
    // Divided once, as the CSV's own time column: 0.01, 0.02, ... exactly as
    // typed, never a sum that drifts.
    return static_cast<double>(evento.Passo) / 100.0;
}

// Takes (2, 0) and (0, 0) before, (0.5, 0) and (1.5, 0) after: body 1 changes by (−1.5, 0), so the
// normal is (−1, 0), the relative speed along it goes from 2 to −1, and the result is 0.5.
double RestituzioneEfficace(const TEventoUrto& evento)
{
    constexpr double nessuna = std::numeric_limits<double>::quiet_NaN();
    Esteso d[2][2];
    for (int corpo = 0; corpo < 2; ++corpo)
        for (int asse = 0; asse < 2; ++asse)
            d[corpo][asse] = Esteso(evento.Dopo[corpo][asse]) - evento.Prima[corpo][asse];
    // The lighter disc changes more: its change gives the direction best.
    const Esteso q1 = d[0][0] * d[0][0] + d[0][1] * d[0][1];
    const Esteso q2 = d[1][0] * d[1][0] + d[1][1] * d[1][1];
    const int scelto = q1 >= q2 ? 0 : 1;
    const Esteso q = std::max(q1, q2);
    // Written as a negation so that a NaN is refused together with zero, which would leave no
    // direction to divide out.
    if (!(q > 0) || !std::isfinite(static_cast<double>(q)))
        return nessuna;
    const Esteso lunghezza = std::sqrt(q);
    const Esteso nx = d[scelto][0] / lunghezza;
    const Esteso ny = d[scelto][1] / lunghezza;
    // Velocity of body 2 relative to body 1, projected on the normal. Reversing the normal flips
    // both projections, so their ratio does not depend on which disc gave it.
    const auto normale = [nx, ny](const double (&v)[2][2]) {
        return (Esteso(v[1][0]) - v[0][0]) * nx + (Esteso(v[1][1]) - v[0][1]) * ny;
    };
    const Esteso prima = normale(evento.Prima);
    const Esteso dopo = normale(evento.Dopo);
    // Whichever way the normal points, the approach and the separation have
    // opposite signs along it.
    if (!(prima != 0) || !(prima * dopo <= 0))
        return nessuna;
    return static_cast<double>(-dopo / prima);
}

void AggiungiRigaCsvUrti(std::string& riga, const TEventoUrto& evento, double massa1, double massa2)
{
    AggiungiNumeroCsv(riga, TempoEvento(evento));
    // The literal brings the commas on both its sides, which is why the loop below puts one before
    // each number.
    riga += evento.Tipo == TEventoUrto::TTipo::Urto ? ",urto," : ",parete,";
    riga += evento.Oggetto == 2 ? '2' : '1';
    const TBilancioUrto b = BilancioUrto(evento, massa1, massa2);
    for (const double v : {evento.Prima[0][0], evento.Prima[0][1], evento.Prima[1][0], evento.Prima[1][1],
                           evento.Dopo[0][0], evento.Dopo[0][1], evento.Dopo[1][0], evento.Dopo[1][1], b.PxPrima,
                           b.PyPrima, b.PxDopo, b.PyDopo, b.EkPrima, b.EkDopo}) {
        riga += ',';
        AggiungiNumeroCsv(riga, v);
    }
    riga += '\n';
}

void TScrittoreCsvUrti::ScriviIntestazione()
{
    uscita_ << IntestazioneCsvUrti << '\n';
}

void TScrittoreCsvUrti::ScriviRiga(const TEventoUrto& evento)
{
    riga_.clear();
    AggiungiRigaCsvUrti(riga_, evento, massa1_, massa2_);
    uscita_.write(riga_.data(), static_cast<std::streamsize>(riga_.size()));
}

} // namespace tarvelo
