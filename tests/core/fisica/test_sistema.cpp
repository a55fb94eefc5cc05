// The system that both front ends drive: its set-up of the bodies, its
// listeners and the observation that every display tick hands them.

#include "banco_sistema.h"

#include "core/lezione/caricamento.h"
#include "core/lezione/csv.h"
#include "core/fisica/sistema.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"

#include "platform/timer.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace tarvelo;

namespace {

// Writes down what it hears: "avvio", or the time of an observation.
class Ascoltatore : public TOsservatoreSistema {
public:
    void AvvioCorsa() override { sentito.push_back("avvio"); }
    void Osservazione(const TOsservazione& o) override
    {
        sentito.push_back(std::to_string(o.Tempo).substr(0, 3));
        ultima = o;
    }

    std::vector<std::string> sentito;
    TOsservazione ultima;
};

using Banco = prova::TBancoSistema;

} // namespace

TEST(Sistema, SetsTheBodiesUpAsPartnersWithTheDesignSettings)
{
    Banco b;
    EXPECT_EQ(b.corpo1.Name(), "VettAniCtrls1");
    EXPECT_EQ(b.corpo2.Name(), "VettAniCtrls2");
    EXPECT_EQ(b.corpo1.ControlledVettAni(), &b.corpo2);
    EXPECT_EQ(b.corpo2.ControlledVettAni(), &b.corpo1);
    for (const TVettAniCtrls* c : {&b.corpo1, &b.corpo2}) {
        EXPECT_EQ(c->Raggio(), 30);
        EXPECT_EQ(c->Massa(), 20);
        EXPECT_EQ(c->Timer()->Interval(), TSistema::IntervalloCorpi);
        EXPECT_FALSE(c->Timer()->Enabled());
    }
}

// Loading a run starts the bodies, which switches their own timers on; in a
// system they stay held, and a body ticks only when the system steps it.
TEST(Sistema, TheBodiesOwnTimersNeverTick)
{
    Banco b;
    TValoriImpostazioni valori;
    valori[TCampo::IntVel1] = 100;
    b.Avvia(valori);
    for (const TVettAniCtrls* c : {&b.corpo1, &b.corpo2}) {
        EXPECT_TRUE(c->Start());
        EXPECT_TRUE(c->Timer()->Enabled());
        EXPECT_TRUE(c->Timer()->Sospeso());
        EXPECT_FALSE(c->Timer()->IsRunning());
    }
    // A snapshot put back, as going back in a run does, keeps them held.
    const TIstantanea inizio = b.sistema.Istantanea();
    b.Periodo();
    b.sistema.Ripristina(inizio);
    EXPECT_FALSE(b.corpo1.Timer()->IsRunning());
    EXPECT_EQ(b.corpo1.Posizione()->Vertice()->X(), -100);
}

// Every listener hears the start of a run first, then one observation per
// display tick, the same one the period returns; one that leaves hears
// nothing more.
TEST(Sistema, ListenersHearTheStartAndEveryDisplayTick)
{
    Banco b;
    Ascoltatore primo;
    Ascoltatore secondo;
    b.sistema.Iscrivi(&primo);
    b.sistema.Iscrivi(&secondo);
    b.sistema.Iscrivi(&primo); // once is enough

    TValoriImpostazioni valori;
    valori[TCampo::IntVel1] = 100;
    b.Avvia(valori);
    b.Periodo();
    const TOsservazione restituita = b.Periodo();
    b.sistema.Disiscrivi(&secondo);
    b.Periodo();
    b.Avvia(valori);

    EXPECT_EQ(primo.sentito, (std::vector<std::string>{"avvio", "0.1", "0.2", "0.3", "avvio"}));
    EXPECT_EQ(secondo.sentito, (std::vector<std::string>{"avvio", "0.1", "0.2"}));
    EXPECT_DOUBLE_EQ(secondo.ultima.Corpo1.X, restituita.Corpo1.X);
    EXPECT_DOUBLE_EQ(restituita.Corpo1.X, -100 + 20);
}

// A listener may leave from inside its own notification.
TEST(Sistema, AListenerMayLeaveWhileItHears)
{
    struct UnaVolta : TOsservatoreSistema {
        explicit UnaVolta(TSistema& s) : sistema(s) {}
        void Osservazione(const TOsservazione&) override
        {
            ++volte;
            sistema.Disiscrivi(this);
        }
        TSistema& sistema;
        int volte = 0;
    };
    Banco b;
    UnaVolta ascoltatore(b.sistema);
    Ascoltatore altro;
    b.sistema.Iscrivi(&ascoltatore);
    b.sistema.Iscrivi(&altro);
    b.Avvia(TValoriImpostazioni());
    b.Periodo();
    b.Periodo();
    EXPECT_EQ(ascoltatore.volte, 1);
    EXPECT_EQ(altro.sentito.size(), 3u);
}

// The observation's fields land in their own CSV columns, which the header
// and the table of columns name in the same order.
TEST(Sistema, EachObservedFieldHasItsOwnCsvColumn)
{
    TOsservazione o{1, {2, 3, 4, 5, 6, 7, 19, 25, 26, 0, 0}, {8, 9, 10, 11, 12, 13, 20, 27, 28, 0, 0}, 14, 15, 16,
                    17, 18};
    o.EnergiaMolla = 21;
    o.EnergiaMeccanica = 22;
    o.QuantitaMoto = 23;
    o.AngoloQuantitaMoto = 24;
    std::string riga;
    o.Tick = 10; // the tenth display tick: 1 s
    AggiungiRigaCsv(riga, o);
    EXPECT_EQ(riga, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28\n");

    std::string nomi;
    for (const TColonnaCsv& c : ColonneCsv()) {
        if (!nomi.empty())
            nomi += ',';
        nomi += c.Nome;
    }
    EXPECT_EQ(nomi, IntestazioneCsv);
}

// The body 1 acceleration shown is the one with the pull toward body 2, while
// the body keeps its own; right after the loading, it is the one the first
// step will use.
TEST(Sistema, ShowsTheAccelerationWithTheInteraction)
{
    Banco b;
    TValoriImpostazioni valori;
    valori[TCampo::AccVerso2] = 40;
    valori[TCampo::AccVerso1] = 10;
    b.Avvia(valori);
    const TOsservazione caricata = b.sistema.Osserva();
    EXPECT_EQ(caricata.Tick, 0u);
    EXPECT_NEAR(caricata.Corpo1.Accelerazione, 40, 1e-9);
    EXPECT_NEAR(caricata.Corpo2.AngoloAccelerazione, 180, 1e-9);
    const TOsservazione o = b.Periodo();
    EXPECT_NEAR(o.Corpo1.Accelerazione, 40, 1e-9);
    EXPECT_NEAR(o.Corpo1.AngoloAccelerazione, 0, 1e-9);
    EXPECT_NEAR(o.Corpo2.Accelerazione, 10, 1e-9);
    EXPECT_NEAR(o.Corpo2.AngoloAccelerazione, 180, 1e-9);
    EXPECT_NEAR(b.corpo1.Accelerazione()->Intensita(), 0, 1e-9);
    EXPECT_EQ(b.sistema.AccelerazioneMostrata(b.corpo2).Intensita, o.Corpo2.Accelerazione);
}

namespace {

// Every figure of an observation, to the bit.
void StesseOsservazioni(const std::vector<TOsservazione>& a, const std::vector<TOsservazione>& b)
{
    ASSERT_EQ(a.size(), b.size());
    std::string ta(IntestazioneCsv);
    std::string tb(IntestazioneCsv);
    for (std::size_t i = 0; i < a.size(); ++i) {
        AggiungiRigaCsv(ta, a[i]);
        AggiungiRigaCsv(tb, b[i]);
        ASSERT_EQ(a[i].Tick, b[i].Tick);
        ASSERT_EQ(a[i].Tempo, b[i].Tempo) << i;
    }
    // The CSV writes every field as the shortest text of its double.
    EXPECT_EQ(ta, tb);
}

} // namespace

// The run's clock: every tenth step ends with the display tick, which counts
// the run's ticks from 1; loading a run counts again from 0.
TEST(Sistema, EveryTenthStepIsADisplayTick)
{
    Banco b;
    Ascoltatore ascoltatore;
    b.sistema.Iscrivi(&ascoltatore);
    b.Avvia(TValoriImpostazioni());
    for (int passo = 1; passo <= 25; ++passo)
        EXPECT_EQ(b.sistema.Passo(), passo % 10 == 0) << passo;
    EXPECT_EQ(b.sistema.Passi(), 25u);
    EXPECT_EQ(b.sistema.Tick(), 2u);
    EXPECT_EQ(ascoltatore.ultima.Tick, 2u);
    EXPECT_EQ(b.sistema.Periodo().Tick, 3u);
    EXPECT_EQ(b.sistema.Passi(), 30u);
    b.Avvia(TValoriImpostazioni());
    EXPECT_EQ(b.sistema.Periodo().Tick, 1u);
    b.sistema.Disiscrivi(&ascoltatore);
}

// The interaction is handed to each body for its step: the acceleration the
// body keeps is its own, to the bit, however long the pull and the spring act.
TEST(Sistema, TheInteractionLeavesTheBodysOwnAccelerationAlone)
{
    Banco b;
    b.Avvia(prova::CorsaMovimentata());
    const auto bit = [](const TVettAniCtrls& c) {
        const TVettore& a = *c.Accelerazione();
        return std::array{std::bit_cast<std::uint64_t>(a.Intensita()), std::bit_cast<std::uint64_t>(a.Angolo()),
                          std::bit_cast<std::uint64_t>(a.Vertice()->X()), std::bit_cast<std::uint64_t>(a.Vertice()->Y())};
    };
    const auto prima1 = bit(b.corpo1);
    const auto prima2 = bit(b.corpo2);
    for (int p = 0; p < 100; ++p)
        b.Periodo();
    EXPECT_EQ(bit(b.corpo1), prima1);
    EXPECT_EQ(bit(b.corpo2), prima2);
    // What is shown is the body's own with the interaction.
    EXPECT_NE(b.sistema.UltimaOsservazione().Corpo2.Accelerazione, 0);
}

// Going back: the snapshot of display tick n, restored, runs on to the very
// rows the uninterrupted run gave after tick n, in the same system and in
// another one.
TEST(Sistema, ARestoredSnapshotRunsOnToTheSameBits)
{
    Banco b;
    b.Avvia(prova::CorsaMovimentata());
    for (int p = 0; p < 37; ++p)
        b.Periodo();
    const TIstantanea istantanea = b.sistema.Istantanea();
    EXPECT_EQ(istantanea.Tick, 37u);
    EXPECT_EQ(istantanea.Osservazione.Tick, 37u);

    std::vector<TOsservazione> seguito;
    for (int p = 0; p < 300; ++p)
        seguito.push_back(b.Periodo());

    b.sistema.Ripristina(istantanea);
    EXPECT_EQ(b.sistema.UltimaOsservazione().Tick, 37u);
    // Observed now, the restored state shows what its display tick showed.
    std::string ora;
    std::string allora;
    AggiungiRigaCsv(ora, b.sistema.Osserva());
    AggiungiRigaCsv(allora, istantanea.Osservazione);
    EXPECT_EQ(ora, allora);
    std::vector<TOsservazione> ripreso;
    for (int p = 0; p < 300; ++p)
        ripreso.push_back(b.Periodo());
    StesseOsservazioni(seguito, ripreso);

    Banco altro;
    altro.Avvia(TValoriImpostazioni());
    altro.sistema.Ripristina(istantanea);
    std::vector<TOsservazione> altrove;
    for (int p = 0; p < 300; ++p)
        altrove.push_back(altro.Periodo());
    StesseOsservazioni(seguito, altrove);
}

// A snapshot taken between display ticks, with one body stopped by friction,
// holds the step count and the stopped body too.
TEST(Sistema, ASnapshotBetweenDisplayTicksKeepsTheStepCountAndAStoppedBody)
{
    Banco b;
    TValoriImpostazioni v = prova::CorsaMovimentata();
    v[TCampo::AttVisc1] = 20; // body 1 stops at its first step
    b.Avvia(v);
    for (int p = 0; p < 7; ++p)
        b.sistema.Passo();
    ASSERT_FALSE(b.corpo1.Start());
    const TIstantanea istantanea = b.sistema.Istantanea();
    std::vector<TOsservazione> seguito;
    for (int p = 0; p < 20; ++p)
        seguito.push_back(b.Periodo());
    b.sistema.Ripristina(istantanea);
    EXPECT_FALSE(b.corpo1.Start());
    EXPECT_EQ(b.sistema.Passi(), 7u);
    std::vector<TOsservazione> ripreso;
    for (int p = 0; p < 20; ++p)
        ripreso.push_back(b.Periodo());
    StesseOsservazioni(seguito, ripreso);
}

// The step's length is the system's, handed to each body with the step: the
// bodies' own timers (held, never ticking) have no say in it.
TEST(Sistema, EachBodyStepsByTheSystemsStepWhateverItsTimerHolds)
{
    Banco b;
    TValoriImpostazioni valori;
    valori[TCampo::IntVel1] = 100;
    b.Avvia(valori);
    b.corpo1.Timer()->SetInterval(50);
    b.sistema.Passo();
    EXPECT_DOUBLE_EQ(b.corpo1.Posizione()->Vertice()->X(), -100 + 100 * TSistema::IntervalloCorpi / 1000.0);
    EXPECT_DOUBLE_EQ(b.corpo1.Velocita()->Intensita(), 100);
}

// Forces between the bodies that cancel (the two pulls, m1 × a1 = m2 × a2,
// and the spring, the same force on each) keep the total momentum, which
// starts at 0, through every collision, as long as no wall is hit.
TEST(Sistema, ForcesThatCancelKeepTheMomentumThroughEveryCollision)
{
    struct Caso {
        const char* nome;
        double massa1, massa2;
        double accVerso2, accVerso1; // body 1's pull toward body 2, body 2's toward body 1
        bool molla;
        double costante, lunghezza;
    };
    const Caso casi[] = {
        {"pulls-50-and-100", 50, 100, 40, 20, false, 0, 0},
        {"spring-30-and-70", 30, 70, 0, 0, true, 50, 100},
        {"pulls-and-spring", 20, 80, 100, 25, true, 10, 100},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        TValoriImpostazioni v;
        v[TCampo::Massa1] = c.massa1;
        v[TCampo::Massa2] = c.massa2;
        v[TCampo::IntPos1] = 150;
        v[TCampo::IntPos2] = 150;
        v[TCampo::AccVerso2] = c.accVerso2;
        v[TCampo::AccVerso1] = c.accVerso1;
        v.SetMolla(c.molla);
        v[TCampo::ConstMolla] = c.costante;
        v[TCampo::LungMolla] = c.lunghezza;
        b.Avvia(v);
        int urti = 0; // times the discs turn from approaching to parting
        double avvicinamento = 0; // the relative velocity along x
        for (int passo = 0; passo < 3000; ++passo) {
            b.sistema.Passo();
            const TRealPoint& v1 = *b.corpo1.Velocita()->Vertice();
            const TRealPoint& v2 = *b.corpo2.Velocita()->Vertice();
            ASSERT_NEAR(c.massa1 * v1.X() + c.massa2 * v2.X(), 0, 1e-9) << passo;
            ASSERT_NEAR(c.massa1 * v1.Y() + c.massa2 * v2.Y(), 0, 1e-9) << passo;
            // Never near a wall: the momentum is the bodies' alone.
            ASSERT_LT(std::fabs(b.corpo1.Posizione()->Vertice()->X()), 215) << passo;
            ASSERT_LT(std::fabs(b.corpo2.Posizione()->Vertice()->X()), 215) << passo;
            const bool siAvvicinavano = avvicinamento < 0;
            avvicinamento = v2.X() - v1.X();
            urti += siAvvicinavano && avvicinamento > 0 ? 1 : 0;
        }
        EXPECT_GE(urti, 3);
    }
}
