#include "sistema.h"

#include "core/lezione/caricamento.h"
#include "function_vett.h"
#include "numeri.h"
#include "progetto.h"
#include "vett_ani_ctrls.h"
#include "vettore.h"

#include "platform/timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace tarvelo {

namespace {

bool EPrimo(const TVettAniCtrls& corpo)
{
    return corpo.Name() == "VettAniCtrls1";
}

} // namespace

TSistema::TSistema(TVettAniCtrls& corpo1, TVettAniCtrls& corpo2) : corpo1_(corpo1), corpo2_(corpo2)
{
    corpo1_.SetName("VettAniCtrls1");
    corpo2_.SetName("VettAniCtrls2");
    const TNotifyEvent prima(this, &TSistema::PrimaIncrementoAccelerazione);
    const TNotifyEvent dopo(this, &TSistema::DopoIncrementoAccelerazione);
    ImpostaCorpoDiProgetto(corpo1_, &corpo2_, prima, dopo);
    ImpostaCorpoDiProgetto(corpo2_, &corpo1_, prima, dopo);
    // Every tick passes through the guard; the body's own step is unchanged.
    corpo1_.Timer()->SetOnTimer([this](TComponent*) { TickCorpo(corpo1_); });
    corpo2_.Timer()->SetOnTimer([this](TComponent*) { TickCorpo(corpo2_); });
}

void TSistema::Carica(TSorgenteImpostazioni& sorgente)
{
    // A copy: a listener may leave while it hears.
    for (TOsservatoreSistema* o : std::vector(osservatori_))
        o->AvvioCorsa();
    for (int i = 0; i < 2; ++i) {
        terminePronto_[i].reset();
        termineInUso_[i].reset();
    }
    CaricaImpostazioni(sorgente, corpo1_, corpo2_, interazione_);
}

void TSistema::PassoCorpi()
{
    if (corpo1_.Timer()->Enabled())
        TickCorpo(corpo1_);
    if (corpo2_.Timer()->Enabled())
        TickCorpo(corpo2_);
}

void TSistema::PassiDiUnPeriodo()
{
    for (unsigned i = 0; i < PassiPerVisualizzazione; ++i)
        PassoCorpi();
}

namespace {

// What a step may change of a body: the collision writes the partner too.
struct TStatoCorpo {
    double pos[2], vel[2], acc[2];
    bool start;

    explicit TStatoCorpo(const TVettAniCtrls& c)
        : pos{c.Posizione()->Intensita(), c.Posizione()->Angolo()},
          vel{c.Velocita()->Intensita(), c.Velocita()->Angolo()},
          acc{c.Accelerazione()->Intensita(), c.Accelerazione()->Angolo()}, start(c.Start())
    {
    }

    void Ripristina(TVettAniCtrls& c) const
    {
        c.Posizione()->SetIntensita(pos[0]);
        c.Posizione()->SetAngolo(pos[1]);
        c.Velocita()->SetIntensita(vel[0]);
        c.Velocita()->SetAngolo(vel[1]);
        c.Accelerazione()->SetIntensita(acc[0]);
        c.Accelerazione()->SetAngolo(acc[1]);
    }
};

bool Finito(const TVettore& v)
{
    return std::isfinite(v.Intensita()) && std::isfinite(v.Angolo()) && std::isfinite(v.Vertice()->X())
           && std::isfinite(v.Vertice()->Y());
}

// Every figure that the display tick and the CSV derive from one body.
bool CorpoFinito(const TVettAniCtrls& c)
{
    if (!Finito(*c.Posizione()) || !Finito(*c.Velocita()) || !Finito(*c.Accelerazione()))
        return false;
    const TQuantitaMoto q = QuantitaMotoCorpo(c);
    return std::isfinite(EnergiaCineticaCorpo(c)) && std::isfinite(q.Intensita);
}

} // namespace

bool TSistema::StatoFinito() const
{
    if (!CorpoFinito(corpo1_) || !CorpoFinito(corpo2_))
        return false;
    const Esteso cinetica = Esteso(EnergiaCineticaTotale(corpo1_, corpo2_));
    const Esteso molla = interazione_.MollaAttiva
                             ? Esteso(EnergiaMolla(corpo1_, corpo2_, interazione_.ConstMolla, interazione_.LungMolla))
                             : 0.0L;
    const TQuantitaMoto q = SommaQuantitaMoto(QuantitaMotoCorpo(corpo1_), QuantitaMotoCorpo(corpo2_));
    return std::isfinite(static_cast<double>(cinetica)) && std::isfinite(static_cast<double>(molla))
           && std::isfinite(static_cast<double>(cinetica + molla)) && std::isfinite(q.Intensita);
}

void TSistema::TickCorpo(TVettAniCtrls& corpo)
{
    const TStatoCorpo prima1(corpo1_);
    const TStatoCorpo prima2(corpo2_);
    corpo.TimerOnTimer(corpo.Timer());
    if (StatoFinito())
        return;

    // The step is undone: the bodies keep the last state that every figure
    // can show, and the run stops there.
    prima1.Ripristina(corpo1_);
    prima2.Ripristina(corpo2_);
    corpo1_.SetStart(false);
    corpo2_.SetStart(false);
    for (int i = 0; i < 2; ++i) {
        terminePronto_[i].reset();
        termineInUso_[i].reset();
    }
    char tempo[32];
    std::snprintf(tempo, sizeof tempo, "%.2f", tempoTrascorso_);
    throw ECorsaInterrotta(std::string("La simulazione si è fermata dopo ") + tempo + " s: un passo dell'"
                           + (Indice(corpo) == 0 ? "oggetto 1" : "oggetto 2")
                           + " avrebbe portato i valori oltre ciò che si può calcolare. Gli oggetti restano "
                             "nell'ultimo stato valido; riduci i valori più estremi e riavvia.");
}

TOsservazione TSistema::TickVisualizzazione(unsigned intervalloMs)
{
    centro_ = tarvelo::CentroDiMassa(corpo1_, corpo2_);
    tempoTrascorso_ = TempoDopoTick(intervalloMs, tempoTrascorso_);
    energiaCinetica_ = EnergiaCineticaTotale(corpo1_, corpo2_);

    const auto corpo = [](const TVettAniCtrls& c, const TAccelerazioneMostrata& a) {
        const TRealPoint& p = *c.Posizione()->Vertice();
        const TQuantitaMoto q = QuantitaMotoCorpo(c);
        return TOsservazioneCorpo{p.X(), p.Y(), c.Velocita()->Intensita(), c.Velocita()->Angolo(),
                                  a.Intensita, a.Angolo, EnergiaCineticaCorpo(c),
                                  q.Intensita, q.Angolo, q.X, q.Y};
    };
    TOsservazione o;
    o.Tempo = tempoTrascorso_;
    o.Corpo1 = corpo(corpo1_, mostrata1_);
    o.Corpo2 = corpo(corpo2_, mostrata2_);
    o.CmX = centro_.Posizione->Vertice()->X();
    o.CmY = centro_.Posizione->Vertice()->Y();
    o.VelocitaCm = centro_.Velocita->Intensita();
    o.AngoloVelocitaCm = centro_.Velocita->Angolo();
    o.EnergiaCinetica = energiaCinetica_;
    o.EnergiaMolla = interazione_.MollaAttiva
                         ? EnergiaMolla(corpo1_, corpo2_, interazione_.ConstMolla, interazione_.LungMolla)
                         : 0.0;
    o.EnergiaMeccanica = static_cast<double>(Esteso(o.EnergiaCinetica) + o.EnergiaMolla);
    const TQuantitaMoto q = SommaQuantitaMoto({o.Corpo1.QuantitaMotoX, o.Corpo1.QuantitaMotoY},
                                              {o.Corpo2.QuantitaMotoX, o.Corpo2.QuantitaMotoY});
    o.QuantitaMoto = q.Intensita;
    o.AngoloQuantitaMoto = q.Angolo;
    o.QuantitaMotoX = q.X;
    o.QuantitaMotoY = q.Y;

    for (TOsservatoreSistema* osservatore : std::vector(osservatori_))
        osservatore->Osservazione(o);
    return o;
}

void TSistema::PrimaIncrementoAccelerazione(TComponent* sender)
{
    auto* corpo = dynamic_cast<TVettAniCtrls*>(sender);
    if (corpo == nullptr)
        return;
    const int i = Indice(*corpo);
    if (!terminePronto_[i]) {
        terminePronto_[0] = TermineInterazione(corpo1_, interazione_);
        terminePronto_[1] = TermineInterazione(corpo2_, interazione_);
    }
    termineInUso_[i] = std::move(terminePronto_[i]);
    if (termineInUso_[i])
        CopiaInVettore(*corpo->Accelerazione(), TFunctionVett::Somma(*corpo->Accelerazione(), *termineInUso_[i]));
    auto& mostrata = EPrimo(*corpo) ? mostrata1_ : mostrata2_;
    mostrata = {corpo->Accelerazione()->Intensita(), corpo->Accelerazione()->Angolo()};
}

void TSistema::DopoIncrementoAccelerazione(TComponent* sender)
{
    auto* corpo = dynamic_cast<TVettAniCtrls*>(sender);
    if (corpo == nullptr)
        return;
    auto& termine = termineInUso_[Indice(*corpo)];
    if (termine)
        CopiaInVettore(*corpo->Accelerazione(), TFunctionVett::Differenza(*corpo->Accelerazione(), *termine));
    termine.reset();
}

void TSistema::Iscrivi(TOsservatoreSistema* osservatore)
{
    if (osservatore != nullptr && std::find(osservatori_.begin(), osservatori_.end(), osservatore) == osservatori_.end())
        osservatori_.push_back(osservatore);
}

void TSistema::Disiscrivi(TOsservatoreSistema* osservatore)
{
    std::erase(osservatori_, osservatore);
}

const TSistema::TAccelerazioneMostrata& TSistema::AccelerazioneMostrata(const TVettAniCtrls& corpo) const
{
    return EPrimo(corpo) ? mostrata1_ : mostrata2_;
}

} // namespace tarvelo
