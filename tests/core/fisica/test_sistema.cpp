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
        EXPECT_TRUE(c->PrimaIncrementoAccelerazione.Assigned());
        EXPECT_TRUE(c->DopoIncrementoAccelerazione.Assigned());
    }
}

// Every listener hears the start of a run first, then one observation per
// display tick, the same one the tick returns; one that leaves hears nothing more.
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
    AggiungiRigaCsv(riga, o, 10); // the tenth display tick: 1 s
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
// the body keeps its own.
TEST(Sistema, ShowsTheAccelerationWithTheInteraction)
{
    Banco b;
    TValoriImpostazioni valori;
    valori[TCampo::AccVerso2] = 40;
    valori[TCampo::AccVerso1] = 10;
    b.Avvia(valori);
    const TOsservazione o = b.Periodo();
    EXPECT_NEAR(o.Corpo1.Accelerazione, 40, 1e-9);
    EXPECT_NEAR(o.Corpo1.AngoloAccelerazione, 0, 1e-9);
    EXPECT_NEAR(o.Corpo2.Accelerazione, 10, 1e-9);
    EXPECT_NEAR(o.Corpo2.AngoloAccelerazione, 180, 1e-9);
    EXPECT_NEAR(b.corpo1.Accelerazione()->Intensita(), 0, 1e-9);
    EXPECT_EQ(b.sistema.AccelerazioneMostrata(b.corpo2).Intensita, o.Corpo2.Accelerazione);
}
