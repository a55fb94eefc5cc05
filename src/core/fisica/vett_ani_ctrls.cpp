#include "vett_ani_ctrls.h"

#include "function_vett.h"
#include "numeri.h"
#include "vettore.h"

#include "platform/timer.h"

#include <cmath>

namespace tarvelo {

TVettAniCtrls::TVettAniCtrls(TComponent* owner) : TVettoreAnimato(owner) {}

namespace {

// Whether the straight way from inizio to fine reaches, at a point the step
// gets to (0 <= t <= 1 along it), a point closer to centro than distanza. A
// way of length zero reaches nothing beyond where it starts.
bool ViaPassaVicino(const TRealPoint& inizio, double fineX, double fineY, const TRealPoint& centro, Esteso distanza)
{
    const Esteso dx = Esteso(fineX) - inizio.X();
    const Esteso dy = Esteso(fineY) - inizio.Y();
    const Esteso cx = Esteso(centro.X()) - inizio.X();
    const Esteso cy = Esteso(centro.Y()) - inizio.Y();
    const Esteso lunghezza2 = dx * dx + dy * dy;
    const Esteso proiezione = cx * dx + cy * dy; // t × lunghezza2
    if (!(lunghezza2 > 0) || proiezione < 0 || proiezione > lunghezza2)
        return false;
    const Esteso t = proiezione / lunghezza2;
    const Esteso qx = cx - t * dx;
    const Esteso qy = cy - t * dy;
    return qx * qx + qy * qy < distanza * distanza;
}

// Whether the centres of two positions are surely further apart than
// soglia, read from their tips, which are at hand after every tick. A tip is
// the position's components rounded to doubles once; the distance that the
// contact test works out from those components at extended precision is
// within a few units in the last place of the coordinates of this estimate,
// and the margin here is some ten million times that. False when undecided:
// near the threshold, with a tail away from the origin, or with a
// coordinate or a threshold that is not finite.
bool SicuramentePiuLontani(const TVettore& a, const TVettore& b, Esteso soglia)
{
    const TRealPoint& oa = *a.Origine();
    const TRealPoint& ob = *b.Origine();
    if (oa.X() != 0.0 || oa.Y() != 0.0 || ob.X() != 0.0 || ob.Y() != 0.0)
        return false;
    const TRealPoint& pa = *a.Vertice();
    const TRealPoint& pb = *b.Vertice();
    const double dx = pb.X() - pa.X();
    const double dy = pb.Y() - pa.Y();
    const double stima = std::sqrt(dx * dx + dy * dy);
    const double margine =
        1e-9 * (std::fabs(pa.X()) + std::fabs(pa.Y()) + std::fabs(pb.X()) + std::fabs(pb.Y()) + stima) + 1e-300;
    return Esteso(stima) - margine > soglia;
}

} // namespace

void TVettAniCtrls::Evolution(TVettore& spostamento, unsigned intervallo)
{
    if (!Start()) {
        Timer()->SetEnabled(false);
        return;
    }
    // A listener hears the wall with the velocity the step would have given
    // without it: the displacement as it was before the walls turned it.
    TAscoltoUrti* const ascolto = AscoltoUrti();
    const TPolare spostamentoLibero = spostamento.Polare();
    const TEsitoPareti esito = GestionePareti(spostamento, false);

    // Without a partner only the walls act, on the velocity alone.
    TVettoreAnimato* partner = controlledVettAni_;
    if (partner == nullptr)
        return;

    const auto diParete = [&] {
        if (ascolto == nullptr || !esito.Parete)
            return;
        TUrtoCorpo urto;
        urto.Parete = true;
        VelocitaDaSpostamento(spostamentoLibero, intervallo, urto.Proprio[0]);
        urto.Proprio[1][0] = Velocita()->Vertice()->X();
        urto.Proprio[1][1] = Velocita()->Vertice()->Y();
        urto.Partner[0][0] = urto.Partner[1][0] = partner->Velocita()->Vertice()->X();
        urto.Partner[0][1] = urto.Partner[1][1] = partner->Velocita()->Vertice()->Y();
        // A disc at rest against a wall, or sliding along it, touches it at
        // every step without being turned: nothing happened to tell.
        if (urto.Proprio[0][0] == urto.Proprio[1][0] && urto.Proprio[0][1] == urto.Proprio[1][1])
            return;
        ascolto->Urto(*this, urto);
    };

    // Contact where the discs are is strict: discs that exactly touch move
    // on. Were touching contact, an overlap of 0 would move neither body and
    // a response run at every tick would undo itself, locking the pair.
    const Esteso sommaRaggi = Esteso(partner->Raggio()) + Raggio();
    const Esteso passo = std::fabs(Esteso(spostamento.Intensita()));
    bool contatto = false;
    // A fast step could carry the disc past or through the partner between
    // two ticks. The way is never longer than the displacement, so a partner
    // further than that plus the radii is out of reach (and not in contact),
    // which is almost always the case: the tips tell it without the distance
    // itself.
    if (!SicuramentePiuLontani(*partner->Posizione(), *Posizione(), sommaRaggi + passo)) {
        // Only the distance is needed here, not the direction, which costs
        // an arc tangent; a collision works the direction out for itself.
        const double distanza =
            TFunctionVett::IntensitaDifferenza(partner->Posizione()->Polare(), Posizione()->Polare());
        contatto = Esteso(distanza) < sommaRaggi;
        if (!contatto && Esteso(distanza) - passo < sommaRaggi)
            contatto = ViaPassaVicino(*Posizione()->Vertice(), esito.X, esito.Y, *partner->Posizione()->Vertice(),
                                      sommaRaggi);
    }
    if (contatto) {
        // The body stays where it was, with the velocity the step gives it
        // (a wall met on the way already turned it). The push apart may
        // carry either body past a wall, near one: both are kept in the box.
        ImpostaVelocitaDaSpostamento(spostamento, intervallo);
        diParete();
        TUrtoCorpo urto;
        if (ascolto != nullptr) {
            urto.Proprio[0][0] = Velocita()->Vertice()->X();
            urto.Proprio[0][1] = Velocita()->Vertice()->Y();
            urto.Partner[0][0] = partner->Velocita()->Vertice()->X();
            urto.Partner[0][1] = partner->Velocita()->Vertice()->Y();
        }
        UrtoElastico(*partner->Velocita(), *Velocita(), partner->Massa(), Massa());
        if (ascolto != nullptr) {
            urto.Proprio[1][0] = Velocita()->Vertice()->X();
            urto.Proprio[1][1] = Velocita()->Vertice()->Y();
            urto.Partner[1][0] = partner->Velocita()->Vertice()->X();
            urto.Partner[1][1] = partner->Velocita()->Vertice()->Y();
            ascolto->Urto(*this, urto);
        }
        TrattieniNellaScatola();
        partner->TrattieniNellaScatola();
        return;
    }
    SpostaA(esito);
    ImpostaVelocitaDaSpostamento(spostamento, intervallo);
    diParete();
    TrattieniNellaScatola();
}

void TVettAniCtrls::UrtoElastico(TVettore& vA, TVettore& vB, double mA, double mB)
{
    TVettoreAnimato& partner = *controlledVettAni_;

    // Line of centres, from this body toward the partner.
    auto r = TFunctionVett::Differenza(*partner.Posizione(), *Posizione());
    const double theta = r->Angolo();
    const double distanza = r->Intensita();
    r.reset();

    TVettore normale;
    normale.SetAngolo(theta);
    normale.SetIntensita(1.0);

    // Component of the relative velocity along the normal, and the momentum
    // exchange.
    const double d = TFunctionVett::ProdottoScalare(normale, *TFunctionVett::Differenza(vA, vB));
    // Restitution: the mean of the two bodies' elastic coefficients (1, 1 is
    // the elastic collision; 0, 0 leaves one common velocity along the line).
    const auto* partnerInterattivo = dynamic_cast<const TVettAniCtrls*>(&partner);
    const Esteso coeffPartner = partnerInterattivo != nullptr ? partnerInterattivo->CoeffElastico() : coeffElastico_;
    const Esteso restituzione = (coeffPartner + coeffElastico_) / 2.0L;
    const Esteso sommaMasse = Esteso(mA) + mB;
    const double kA = static_cast<double>((Esteso(d) * mB) * (1.0L + restituzione) / sommaMasse);
    const double kB = static_cast<double>((Esteso(d) * mA) * (1.0L + restituzione) / sommaMasse);

    // Masses that add up to zero (or beyond the real range) give no finite
    // exchange: the velocities then stay as they were, and the bodies are
    // still pushed apart below.
    if (std::isfinite(kA) && std::isfinite(kB)) {
        auto nuovaA = TFunctionVett::Differenza(vA, *TFunctionVett::MoltiplicaScalare(normale, kA));
        auto nuovaB = TFunctionVett::Somma(vB, *TFunctionVett::MoltiplicaScalare(normale, kB));
        if (std::isfinite(nuovaA->Intensita()) && std::isfinite(nuovaB->Intensita())) {
            CopiaInVettore(vA, std::move(nuovaA));
            CopiaInVettore(vB, std::move(nuovaB));
        }
    }

    // Each body is pushed by the whole overlap, in opposite directions. A
    // collision found on the way, between discs still apart, moves neither.
    const auto sovrapposizione = static_cast<double>(Esteso(partner.Raggio()) + Raggio() - distanza);
    if (!(sovrapposizione > 0))
        return;
    TVettore separazione;
    separazione.SetIntensita(sovrapposizione);
    separazione.SetAngolo(theta);
    CopiaInVettore(*partner.Posizione(), TFunctionVett::Somma(*partner.Posizione(), separazione));
    separazione.SetIntensita(separazione.Intensita());
    separazione.SetAngolo(static_cast<double>(Esteso(separazione.Angolo()) + 180.0L));
    CopiaInVettore(*Posizione(), TFunctionVett::Somma(*Posizione(), separazione));
}

} // namespace tarvelo
