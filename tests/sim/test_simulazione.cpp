#include "sim/opzioni_sim.h"
#include "sim/simulazione.h"

#include "core/lezione/caricamento.h"
#include "core/lezione/csv.h"
#include "core/fisica/vettore.h"

#include "platform/timer.h"

#include "../percorso_compilato.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace tarvelo;
using namespace tarvelo::sim;

namespace {

enum Colonna { Tempo, X1, Y1, Vel1, AngVel1, Acc1, AngAcc1, X2, Y2, Vel2, AngVel2, Acc2, AngAcc2, CmX, CmY, VelCm,
               AngVelCm, Ek, Ek1, Ek2, EpMolla, EMecc, Q, AngQ, Q1, AngQ1, Q2, AngQ2, NumeroColonne };

const char* const nomiColonne[] = {"tempo", "x1", "y1", "vel1", "ang_vel1", "acc1", "ang_acc1", "x2", "y2",
                                   "vel2", "ang_vel2", "acc2", "ang_acc2", "cm_x", "cm_y", "vel_cm",
                                   "ang_vel_cm", "ek", "ek1", "ek2", "ep_molla", "e_mecc", "q", "ang_q", "q1",
                                   "ang_q1", "q2", "ang_q2"};

using Riga = std::vector<double>;

double LeggiValore(std::string_view testo)
{
    if (testo == "nan")
        return std::numeric_limits<double>::quiet_NaN();
    if (testo == "inf")
        return std::numeric_limits<double>::infinity();
    if (testo == "-inf")
        return -std::numeric_limits<double>::infinity();
    double v = 0;
    const auto r = std::from_chars(testo.data(), testo.data() + testo.size(), v);
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == testo.data() + testo.size()) << testo;
    return v;
}

// The header and the rows of a CSV text.
struct Tabella {
    std::string intestazione;
    std::vector<Riga> righe;
};

Tabella LeggiCsv(const std::string& testo)
{
    Tabella t;
    std::istringstream in(testo);
    std::getline(in, t.intestazione);
    for (std::string linea; std::getline(in, linea);) {
        Riga r;
        std::size_t inizio = 0;
        for (;;) {
            const auto virgola = linea.find(',', inizio);
            r.push_back(LeggiValore(std::string_view(linea).substr(inizio, virgola - inizio)));
            if (virgola == std::string::npos)
                break;
            inizio = virgola + 1;
        }
        EXPECT_EQ(r.size(), static_cast<std::size_t>(std::count(t.intestazione.begin(), t.intestazione.end(), ',') + 1))
            << linea;
        t.righe.push_back(std::move(r));
    }
    return t;
}

Tabella Esegui(std::vector<std::string_view> argomenti)
{
    std::ostringstream uscita;
    std::ostringstream errori;
    EXPECT_EQ(ProgrammaSim(argomenti, uscita, errori), 0) << errori.str();
    EXPECT_EQ(errori.str(), "");
    return LeggiCsv(uscita.str());
}

// Angles are compared on the circle: 0 and 360 are one direction.
double DistanzaAngolo(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

bool EAngolo(int colonna)
{
    return colonna == AngVel1 || colonna == AngAcc1 || colonna == AngVel2 || colonna == AngAcc2
           || colonna == AngVelCm || colonna == AngQ || colonna == AngQ1 || colonna == AngQ2;
}

struct Atteso {
    int colonna;
    double valore;
};

// Checks a row of a run against values worked out by hand.
void Controlla(const Riga& riga, std::initializer_list<Atteso> attesi, double tolleranza = 1e-9)
{
    for (const auto& a : attesi) {
        const double d = EAngolo(a.colonna) ? DistanzaAngolo(riga[a.colonna], a.valore)
                                            : std::fabs(riga[a.colonna] - a.valore);
        EXPECT_LE(d, tolleranza * std::max(1.0, std::fabs(a.valore)))
            << nomiColonne[a.colonna] << " = " << riga[a.colonna] << ", expected " << a.valore;
    }
}

} // namespace

TEST(Simulazione, HeaderLine)
{
    std::ostringstream uscita;
    std::ostringstream errori;
    const std::vector<std::string_view> argomenti = {"--secondi", "0"};
    EXPECT_EQ(ProgrammaSim(argomenti, uscita, errori), 0);
    EXPECT_EQ(uscita.str(), "tempo,x1,y1,vel1,ang_vel1,acc1,ang_acc1,x2,y2,vel2,ang_vel2,acc2,ang_acc2,"
                            "cm_x,cm_y,vel_cm,ang_vel_cm,ek,ek1,ek2,ep_molla,e_mecc,q,ang_q,q1,ang_q1,q2,ang_q2\n");
}

TEST(Simulazione, DefaultsAreAtRestForTenSeconds)
{
    const Tabella t = Esegui({});
    ASSERT_EQ(t.righe.size(), 100u);
    for (std::size_t i = 0; i < t.righe.size(); ++i)
        Controlla(t.righe[i], {{Tempo, 0.1 * static_cast<double>(i + 1)}, {X1, -100}, {Y1, 0}, {Vel1, 0},
                               {X2, 100}, {Y2, 0}, {Vel2, 0}, {CmX, 0}, {CmY, 0}, {VelCm, 0}, {Ek, 0}});
}

// At 100 px/s a body moves 1 px per 10 ms tick: x = -200 + k after k ticks. It
// meets the right wall at the tick that would take it from 219 to 220 (220 + 30
// reaches 250): the velocity turns to 540 degrees, the correction is zero, and
// the turned displacement takes it to 218; then it goes back 1 px per tick.
TEST(Simulazione, BodyCrossingTheBoxAtConstantSpeedAndBouncing)
{
    const Tabella t = Esegui({"--posizione1", "200,180", "--velocita1", "100,0", "--posizione2", "150,90",
                              "--secondi", "5"});
    ASSERT_EQ(t.righe.size(), 50u);
    for (int riga = 1; riga <= 41; ++riga) {
        SCOPED_TRACE(riga);
        const double x1 = -200 + 10.0 * riga;
        Controlla(t.righe[riga - 1], {{X1, x1}, {Y1, 0}, {Vel1, 100}, {AngVel1, 0}, {Acc1, 0},
                                      {X2, 0}, {Y2, 150}, {Vel2, 0},
                                      {CmX, x1 / 2}, {CmY, 75}, {VelCm, 50}, {AngVelCm, 0}, {Ek, 250000}});
    }
    // At its 420th tick the tentative 220 touches the wall (220 + 30 = 250) and
    // is mirrored onto itself: the body turns at the wall, losing nothing.
    Controlla(t.righe[41], {{X1, 220}, {Vel1, 100}, {AngVel1, 180}, {VelCm, 50}, {AngVelCm, 180}, {Ek, 250000}});
    Controlla(t.righe[49], {{X1, 140}, {Vel1, 100}, {AngVel1, 180}, {CmX, 70}, {Ek, 250000}});
    // The reflected angle, 540, is kept until the next tick's sum reduces it.
    EXPECT_NEAR(t.righe[41][AngVel1], 540, 1e-9);
    EXPECT_NEAR(t.righe[49][AngVel1], 180, 1e-9);
}

// Equal masses, body 1 at 150 px/s toward body 2 at rest: 1.5 px per tick, so
// at its 95th tick body 1 is at 41, 59 from body 2 (radii 30 + 30): the
// collision exchanges the velocities and pushes each body 1 px apart (the
// whole overlap each), to 40 and 101. Body 2 then moves 1.5 px in that tick.
TEST(Simulazione, HeadOnCollisionOfEqualMassesExchangesVelocities)
{
    const Tabella t = Esegui({"--velocita1", "150,0", "--secondi", "1.2"});
    ASSERT_EQ(t.righe.size(), 12u);
    Controlla(t.righe[8], {{X1, -100 + 1.5 * 90}, {Vel1, 150}, {AngVel1, 0}, {X2, 100}, {Vel2, 0}, {Ek, 562500},
                           {VelCm, 75}, {AngVelCm, 0}});
    for (int riga = 10; riga <= 12; ++riga) {
        SCOPED_TRACE(riga);
        const double x2 = 101 + 1.5 * (10 * riga - 94);
        Controlla(t.righe[riga - 1], {{X1, 40}, {Y1, 0}, {Vel1, 0}, {X2, x2}, {Y2, 0}, {Vel2, 150}, {AngVel2, 0},
                                      {CmX, (40 + x2) / 2}, {VelCm, 75}, {AngVelCm, 0}, {Ek, 562500}});
    }
}

// Friction that outweighs the motion stops the body at its first tick, where it
// is, with its velocity kept (and counted in the energy). At exactly the
// balance the rule does not fire: the displacement is zero and the velocity
// becomes zero.
TEST(Simulazione, StopRule)
{
    struct Caso {
        const char* nome;
        const char* attrito;
        double vel1;
        double ek;
        bool fermo;
    };
    const Caso casi[] = {
        {"friction-20-stops", "20", 100, 250000, true},
        {"friction-10-balances", "10", 0, 0, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const Tabella t = Esegui({"--velocita1", "100,0", "--attrito1", c.attrito, "--secondi", "0.3"});
        ASSERT_EQ(t.righe.size(), 3u);
        for (const Riga& r : t.righe)
            Controlla(r, {{X1, -100}, {Y1, 0}, {Vel1, c.vel1}, {AngVel1, 0}, {X2, 100}, {Vel2, 0}, {Ek, c.ek}});

        TSimulazione s;
        TOpzioniSim o = LeggiOpzioni(std::vector<std::string_view>{"--velocita1", "100,0", "--attrito1", c.attrito});
        TSorgenteValori sorgente(o.Valori);
        TSistema& sistema = s.Sistema();
        CaricaImpostazioni(sorgente, sistema);
        sistema.Passo();
        sistema.Passo();
        EXPECT_EQ(sistema.Corpo1().Start(), !c.fermo);
        EXPECT_TRUE(sistema.Corpo2().Start());
    }
}

// acc-verso2 1000 pulls body 1 toward body 2. Per tick the velocity grows by
// a * dt (10 px/s) and the body moves v * dt + a * dt^2, so after n ticks
// x = -100 + 0.1 * n * (n + 1) / 2. The acceleration columns show the
// interaction; the one kept in the body stays zero.
TEST(Simulazione, ConstantPullTowardThePartner)
{
    TSimulazione s;
    TOpzioniSim o = LeggiOpzioni(std::vector<std::string_view>{"--acc-verso2", "1000"});
    TSorgenteValori sorgente(o.Valori);
    TSistema& sistema = s.Sistema();
    CaricaImpostazioni(sorgente, sistema);
    std::string testo(IntestazioneCsv);
    testo += '\n';
    AggiungiRigaCsv(testo, sistema.Periodo());
    const Tabella t = LeggiCsv(testo);
    ASSERT_EQ(t.righe.size(), 1u);
    Controlla(t.righe[0], {{Tempo, 0.1}, {X1, -100 + 0.1 * 55}, {Vel1, 100}, {AngVel1, 0},
                           {Acc1, 1000}, {AngAcc1, 0}, {X2, 100}, {Acc2, 0}, {Ek, 250000}});
    EXPECT_NEAR(sistema.Corpo1().Accelerazione()->Intensita(), 0, 1e-9);
}

// Head on at 100 px a step and more, the discs collide: after every step,
// body 1 is still on its side of body 2, and the first collision hands body 2
// the whole speed of body 1 (the masses are equal; body 2 may meet a wall in
// the same step) while neither disc has moved into the other.
TEST(Simulazione, FastDiscsHeadOnCollideInsteadOfPassingThrough)
{
    for (const char* velocita : {"10000,0", "15000,0", "20000,0"}) {
        SCOPED_TRACE(velocita);
        TSimulazione s;
        const TOpzioniSim o = LeggiOpzioni(std::vector<std::string_view>{"--velocita1", velocita, "--massa2", "50"});
        TSorgenteValori sorgente(o.Valori);
        TSistema& sistema = s.Sistema();
        CaricaImpostazioni(sorgente, sistema);
        const double v0 = o.Valori[TCampo::IntVel1];
        bool urtato = false;
        for (int passo = 1; passo <= 200; ++passo) {
            sistema.Passo();
            const TRealPoint& p1 = *sistema.Corpo1().Posizione()->Vertice();
            const TRealPoint& p2 = *sistema.Corpo2().Posizione()->Vertice();
            ASSERT_LT(p1.X(), p2.X()) << passo;
            ASSERT_EQ(p1.Y(), 0) << passo;
            ASSERT_EQ(p2.Y(), 0) << passo;
            if (!urtato && sistema.Corpo2().Velocita()->Intensita() != 0) {
                urtato = true;
                EXPECT_NEAR(sistema.Corpo1().Velocita()->Intensita(), 0, 1e-9 * v0);
                EXPECT_NEAR(sistema.Corpo2().Velocita()->Intensita(), v0, 1e-9 * v0);
                EXPECT_GE(p2.X() - p1.X(), 60 - 1e-9) << passo;
            }
        }
        EXPECT_TRUE(urtato);
    }
}

// Faster than a box a step: the disc keeps bouncing with its speed, neither
// stuck to a wall nor out of the box, and the collisions, elastic, keep the
// energy of the pair.
TEST(Simulazione, AVeryFastDiscKeepsBouncingWithItsEnergy)
{
    for (const char* velocita : {"100000,30", "1000000,30", "1e9,73"}) {
        SCOPED_TRACE(velocita);
        const Tabella t = Esegui({"--velocita1", velocita, "--posizione2", "150,90", "--secondi", "2"});
        ASSERT_EQ(t.righe.size(), 20u);
        const double energia = t.righe[0][Ek];
        int controUnaParete = 0;
        for (std::size_t i = 0; i < t.righe.size(); ++i) {
            const Riga& r = t.righe[i];
            SCOPED_TRACE(i + 1);
            EXPECT_NEAR(r[Ek], energia, 1e-9 * energia);
            for (const auto& [x, y] : {std::pair{X1, Y1}, std::pair{X2, Y2}}) {
                EXPECT_LE(std::fabs(r[x]), 220);
                EXPECT_LE(std::fabs(r[y]), 170);
            }
            controUnaParete += std::fabs(r[X1]) == 220 || std::fabs(r[Y1]) == 170 ? 1 : 0;
        }
        EXPECT_LE(controUnaParete, 1);
    }
}

// A ball dropped on walls of coefficient E rises each time to E² times the
// height it fell from. The rows come every 0.1 s, and may miss a top by up to
// 0.05 s, 0.6 px lower at 500 px/s²; the 0.01 s steps end a fall up to about
// v·dt/2 off the exact curve (v the speed at the floor): each top is held to
// E² times the last within v·dt + 1 px.
TEST(Simulazione, ABallOnWallsOfCoefficientEBouncesToESquaredOfItsHeight)
{
    struct Caso {
        const char* pareti;
        double e;
        std::size_t rimbalzi;
    };
    for (const Caso& c : {Caso{"0.8", 0.8, 4}, Caso{"0.5", 0.5, 2}}) {
        SCOPED_TRACE(c.pareti);
        const Tabella t = Esegui({"--raggio1", "20", "--posizione1", "150,270", "--accelerazione1", "500,90",
                                  "--raggio2", "10", "--posizione2", "230,0", "--elastico-pareti", c.pareti,
                                  "--secondi", "15"});
        constexpr double pavimento = 180;
        std::vector<double> cime{pavimento + 150};
        for (std::size_t i = 1; i + 1 < t.righe.size(); ++i)
            if (t.righe[i][Y1] <= t.righe[i - 1][Y1] && t.righe[i][Y1] < t.righe[i + 1][Y1])
                cime.push_back(pavimento - t.righe[i][Y1]);
        ASSERT_GT(cime.size(), c.rimbalzi);
        for (std::size_t k = 1; k <= c.rimbalzi; ++k)
            EXPECT_NEAR(cime[k], c.e * c.e * cime[k - 1], std::sqrt(1000 * cime[k - 1]) * 0.01 + 1) << "bounce " << k;
        // Falling from ever lower, it ends at rest on the floor.
        EXPECT_NEAR(t.righe.back()[Y1], pavimento, 0.5);
        EXPECT_LT(t.righe.back()[Vel1], 15);
    }
}

// The time column is the display tick's number over 10, written exactly:
// added up tick by tick, 0.1 s would already read 0.30000000000000004 at the
// third row.
TEST(Simulazione, TheTimeColumnReadsTheTenthsExactly)
{
    std::ostringstream uscita;
    std::ostringstream errori;
    const std::vector<std::string_view> argomenti = {"--velocita1", "120,30", "--secondi", "12.5"};
    ASSERT_EQ(ProgrammaSim(argomenti, uscita, errori), 0) << errori.str();
    std::istringstream righe(uscita.str());
    std::string riga;
    std::getline(righe, riga);
    int tick = 0;
    while (std::getline(righe, riga)) {
        ++tick;
        std::string atteso = std::to_string(tick / 10);
        if (tick % 10 != 0) {
            atteso += '.';
            atteso += static_cast<char>('0' + tick % 10);
        }
        ASSERT_EQ(riga.substr(0, riga.find(',')), atteso) << "row " << tick;
    }
    EXPECT_EQ(tick, 125);
}

TEST(Simulazione, NumbersReadBackToTheSameDouble)
{
    const double valori[] = {0.1, 1.0 / 3, -2.0 / 3, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                             -0.0, 0.0, 272000, 3.0000000000000013, 1e21, 123456789.123456789};
    for (const double v : valori) {
        std::string testo;
        AggiungiNumeroCsv(testo, v);
        EXPECT_EQ(testo.find_first_not_of("0123456789.e+-"), std::string::npos) << testo;
        const double letto = LeggiValore(testo);
        EXPECT_EQ(std::memcmp(&letto, &v, sizeof v), 0) << testo;
    }
    // The shortest such text: no digit more than the value needs.
    const std::pair<double, const char*> testi[] = {
        {0.1, "0.1"}, {272000, "272000"}, {0.1 + 0.2, "0.30000000000000004"}, {1.0 / 3, "0.3333333333333333"},
        {-0.0, "-0"}, {1e-5, "1e-05"}, {1e21, "1e+21"}, {-87.99999999999997, "-87.99999999999997"},
    };
    for (const auto& [v, atteso] : testi) {
        std::string testo;
        AggiungiNumeroCsv(testo, v);
        EXPECT_EQ(testo, atteso);
    }
    const std::pair<double, const char*> speciali[] = {
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-std::numeric_limits<double>::quiet_NaN(), "nan"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto& [v, atteso] : speciali) {
        std::string testo;
        AggiungiNumeroCsv(testo, v);
        EXPECT_EQ(testo, atteso);
    }
}

// A run whose step would overflow keeps the rows so far, says why on one line
// and exits with status 3; no value written is NaN or infinite.
TEST(Simulazione, ARunStoppedByTheGuardKeepsItsRowsAndExitsWithThree)
{
    std::ostringstream uscita;
    std::ostringstream errori;
    const std::vector<std::string_view> argomenti = {"--massa1", "1e20", "--acc-verso2", "1e296", "--secondi", "2"};
    EXPECT_EQ(ProgrammaSim(argomenti, uscita, errori), 3);
    const Tabella t = LeggiCsv(uscita.str());
    EXPECT_TRUE(t.intestazione.starts_with("tempo,"));
    EXPECT_LT(t.righe.size(), 20u);
    for (const Riga& r : t.righe)
        for (const double v : r)
            EXPECT_TRUE(std::isfinite(v));
    const std::string messaggio = errori.str();
    EXPECT_TRUE(messaggio.starts_with("tarvelo-sim: La simulazione si è fermata dopo ")) << messaggio;
    EXPECT_EQ(std::count(messaggio.begin(), messaggio.end(), '\n'), 1);
}

// A stream that takes nothing: the failure is reported, not hidden.
TEST(Simulazione, AnOutputThatCannotBeWrittenIsAnError)
{
    std::ostream rotta(nullptr);
    std::ostringstream errori;
    const std::vector<std::string_view> argomenti = {"--secondi", "1"};
    EXPECT_EQ(ProgrammaSim(argomenti, rotta, errori), 1);
    EXPECT_NE(errori.str().find("tarvelo-sim: "), std::string::npos);
}

namespace {

struct CasoGolden {
    const char* file;
    std::vector<std::string_view> argomenti;
};

class CorseDiRiferimento : public ::testing::TestWithParam<CasoGolden> {};

} // namespace

// Runs of an independent model, value by value: within 1e-9 relative, with a
// floor for values near zero, and angles of zero-length vectors left out.
TEST_P(CorseDiRiferimento, MatchesValueByValue)
{
    const CasoGolden& c = GetParam();
    std::ifstream file(prove::PercorsoCompilato(TARVELO_SIM_GOLDEN_DIR) + "/" + c.file);
    ASSERT_TRUE(file) << c.file;
    std::stringstream contenuto;
    contenuto << file.rdbuf();
    const Tabella attesa = LeggiCsv(contenuto.str());
    const Tabella ottenuta = Esegui(c.argomenti);

    // The reference runs have the first columns; ours go on with more.
    EXPECT_TRUE(ottenuta.intestazione.starts_with(attesa.intestazione));
    ASSERT_EQ(ottenuta.righe.size(), attesa.righe.size());
    for (std::size_t i = 0; i < attesa.righe.size(); ++i) {
        const Riga& a = attesa.righe[i];
        const Riga& o = ottenuta.righe[i];
        for (int k = 0; k < static_cast<int>(a.size()); ++k) {
            // Every angle column follows its intensity's column.
            if (EAngolo(k) && std::fabs(a[k - 1]) < 1e-9)
                continue;
            const double d = EAngolo(k) ? DistanzaAngolo(o[k], a[k]) : std::fabs(o[k] - a[k]);
            EXPECT_LE(d, 1e-9 * std::max(std::fabs(a[k]), 1e-3))
                << c.file << " row " << i + 1 << " " << nomiColonne[k] << ": " << o[k] << " vs " << a[k];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Simulazione, CorseDiRiferimento,
    ::testing::Values(
        CasoGolden{"headon-30-70.csv",
                   {"--massa1", "30", "--massa2", "70", "--velocita1", "120,0", "--velocita2", "40,180",
                    "--secondi", "3"}},
        CasoGolden{"spring-80-170.csv",
                   {"--molla", "--costante-molla", "80", "--lunghezza-molla", "170", "--velocita2", "50,90",
                    "--secondi", "3"}},
        CasoGolden{"floor-friction-pull.csv",
                   {"--posizione1", "50,200", "--velocita1", "90,20", "--accelerazione1", "400,90", "--attrito1",
                    "0.2", "--acc-verso1", "50", "--secondi", "3"}},
        CasoGolden{"touch-10-100.csv", {"--massa1", "10", "--massa2", "100", "--velocita1", "100,0", "--secondi", "3"}},
        CasoGolden{"restitution-05-08.csv",
                   {"--elastico1", "0.5", "--elastico2", "0.8", "--massa1", "30", "--velocita1", "120,10",
                    "--velocita2", "60,200", "--secondi", "3"}},
        CasoGolden{"tunnel.csv", {"--velocita1", "100000,30", "--posizione2", "150,90", "--secondi", "1"}},
        CasoGolden{"bounce-floor.csv",
                   {"--massa1", "10", "--raggio1", "20", "--posizione1", "180,240", "--accelerazione1", "300,90",
                    "--massa2", "40", "--raggio2", "20", "--posizione2", "180,300", "--accelerazione2", "300,90",
                    "--secondi", "20"}},
        CasoGolden{"wall-squeeze.csv",
                   {"--raggio1", "100", "--raggio2", "60", "--posizione1", "140,180", "--posizione2", "170,0",
                    "--velocita2", "3000,180", "--secondi", "0.5"}},
        CasoGolden{"pull-pair.csv",
                   {"--massa1", "50", "--massa2", "100", "--posizione1", "150,180", "--posizione2", "150,0",
                    "--acc-verso2", "40", "--acc-verso1", "20", "--secondi", "20"}},
        CasoGolden{"fast-headon.csv", {"--velocita1", "10000,0", "--secondi", "2"}}),
    [](const auto& info) {
        std::string nome = info.param.file;
        nome = nome.substr(0, nome.find('.'));
        for (char& ch : nome)
            if (ch == '-')
                ch = '_';
        return nome;
    });
