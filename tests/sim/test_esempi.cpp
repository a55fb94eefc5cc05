#include "sim/simulazione.h"

#include "core/lezione/caricamento.h"
#include "core/lezione/esempi.h"
#include "core/lezione/scenario.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"

#include "../percorso_compilato.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>
#include <numbers>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace tarvelo;
using namespace tarvelo::sim;

namespace {

// The box is 500 × 400 px around the origin; a body is inside when its whole
// disc is, give or take the rounding of the wall correction.
constexpr double MezzaLarghezza = 250;
constexpr double MezzaAltezza = 200;
constexpr double Tolleranza = 1e-9;

::testing::AssertionResult DentroLaScatola(double x, double y, double raggio)
{
    if (std::fabs(x) + raggio <= MezzaLarghezza + Tolleranza && std::fabs(y) + raggio <= MezzaAltezza + Tolleranza)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "centre (" << x << ", " << y << "), radius " << raggio;
}

std::vector<std::string> Campi(const std::string& riga)
{
    std::vector<std::string> campi;
    std::istringstream in(riga);
    for (std::string campo; std::getline(in, campo, ',');)
        campi.push_back(campo);
    return campi;
}

std::string NomeTest(std::string nome)
{
    for (char& c : nome)
        if (c == '-')
            c = '_';
    return nome;
}

// A run of the batch runner as its user reads it: the header's columns and,
// for each 0.1 s, a row of numbers.
struct TCorsa {
    std::vector<std::string> Colonne;
    std::vector<std::vector<double>> Righe;

    std::size_t Indice(std::string_view colonna) const
    {
        const auto i = std::find(Colonne.begin(), Colonne.end(), colonna);
        if (i == Colonne.end())
            throw std::invalid_argument("no column " + std::string(colonna));
        return static_cast<std::size_t>(i - Colonne.begin());
    }

    double operator()(std::size_t riga, std::string_view colonna) const { return Righe.at(riga).at(Indice(colonna)); }

    std::vector<double> Colonna(std::string_view colonna) const
    {
        const std::size_t i = Indice(colonna);
        std::vector<double> valori;
        for (const std::vector<double>& riga : Righe)
            valori.push_back(riga[i]);
        return valori;
    }
};

// Every number of every row must read back whole and finite.
void Corri(const std::string& esempio, const char* secondi, TCorsa& corsa)
{
    const std::vector<std::string_view> argomenti = {"--esempio", esempio, "--secondi", secondi};
    std::ostringstream uscita;
    std::ostringstream errori;
    ASSERT_EQ(ProgrammaSim(argomenti, uscita, errori), 0) << errori.str();

    std::istringstream righe(uscita.str());
    std::string intestazione;
    std::getline(righe, intestazione);
    corsa.Colonne = Campi(intestazione);
    for (std::string riga; std::getline(righe, riga);) {
        SCOPED_TRACE(riga);
        const std::vector<std::string> campi = Campi(riga);
        ASSERT_EQ(campi.size(), corsa.Colonne.size());
        std::vector<double> v;
        for (std::size_t i = 0; i < campi.size(); ++i) {
            double x = 0;
            const auto r = std::from_chars(campi[i].data(), campi[i].data() + campi[i].size(), x);
            ASSERT_TRUE(r.ec == std::errc() && r.ptr == campi[i].data() + campi[i].size() && std::isfinite(x))
                << corsa.Colonne[i] << " = " << campi[i];
            v.push_back(x);
        }
        corsa.Righe.push_back(std::move(v));
    }
}

} // namespace

TEST(Esempi, AtLeastNineEachWithATitleAndTwoLinesToObserve)
{
    const std::vector<std::string> nomi = NomiEsempi();
    EXPECT_GE(nomi.size(), 9u);
    for (const std::string& nome : nomi) {
        SCOPED_TRACE(nome);
        const TScenario s = LeggiEsempio(nome);
        EXPECT_FALSE(s.Titolo.empty());
        const auto a_capo = s.Descrizione.find('\n');
        ASSERT_NE(a_capo, std::string::npos) << s.Descrizione;
        EXPECT_EQ(s.Descrizione.find('\n', a_capo + 1), std::string::npos) << s.Descrizione;
        EXPECT_GT(a_capo, 0u);
        EXPECT_LT(a_capo + 1, s.Descrizione.size());
    }
}

// The files in the source tree are the ones inside the program, byte for
// byte in the form the program itself writes, so a lesson saved from an
// example compares equal to it.
TEST(Esempi, ShippedFilesAreAllInsideAndWrittenAsTheProgramWritesThem)
{
    const QStringList file = QDir(QString::fromStdString(prove::PercorsoCompilato(TARVELO_ESEMPI_DIR))).entryList({"*.tarvelo"}, QDir::Files, QDir::Name);
    std::vector<std::string> nomiFile;
    for (const QString& f : file)
        nomiFile.push_back(f.chopped(8).toStdString());
    EXPECT_EQ(nomiFile, NomiEsempi()) << "each file of the examples' folder must be in data/CMakeLists.txt";

    for (const std::string& nome : NomiEsempi()) {
        SCOPED_TRACE(nome);
        QFile risorsa(QStringLiteral(":/esempi/%1.tarvelo").arg(QString::fromStdString(nome)));
        ASSERT_TRUE(risorsa.open(QIODevice::ReadOnly));
        EXPECT_EQ(risorsa.readAll().toStdString(), TestoScenario(LeggiEsempio(nome)).toStdString());
    }
}

TEST(Esempi, AnUnknownNameIsRefused)
{
    for (const char* nome : {"", "orbite", "../esempi/orbita", "orbita.tarvelo"}) {
        SCOPED_TRACE(nome);
        EXPECT_THROW(LeggiEsempio(nome), EScenarioNonValido);
    }
}

class Esempio : public ::testing::TestWithParam<std::string> {};

// Ten seconds of the batch runner, as a user would run them: every number
// of every row finite, both bodies inside the box.
TEST_P(Esempio, RunsTenSecondsFiniteAndInsideTheBox)
{
    const TScenario scenario = LeggiEsempio(GetParam());
    TCorsa corsa;
    ASSERT_NO_FATAL_FAILURE(Corri(GetParam(), "10", corsa));
    for (std::size_t i = 0; i < corsa.Righe.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        ASSERT_TRUE(DentroLaScatola(corsa(i, "x1"), corsa(i, "y1"), scenario.Valori[TCampo::Raggio1])) << "body 1";
        ASSERT_TRUE(DentroLaScatola(corsa(i, "x2"), corsa(i, "y2"), scenario.Valori[TCampo::Raggio2])) << "body 2";
    }
    EXPECT_EQ(corsa.Righe.size(), 100u);
}

// The same run looked at after every body step, where a body could leave the
// box and come back between two rows.
TEST_P(Esempio, StaysInsideTheBoxAfterEveryStep)
{
    const TScenario scenario = LeggiEsempio(GetParam());
    TSimulazione simulazione;
    TSorgenteValori sorgente(scenario.Valori);
    CaricaImpostazioni(sorgente, simulazione.Sistema());
    const TVettAniCtrls& c1 = simulazione.Sistema().Corpo1();
    const TVettAniCtrls& c2 = simulazione.Sistema().Corpo2();
    for (int passo = 1; passo <= 1000; ++passo) {
        simulazione.Sistema().Passo();
        SCOPED_TRACE("step " + std::to_string(passo));
        for (const TVettAniCtrls* c : {&c1, &c2}) {
            const double x = c->Posizione()->Vertice()->X();
            const double y = c->Posizione()->Vertice()->Y();
            ASSERT_TRUE(std::isfinite(c->Velocita()->Intensita()) && std::isfinite(c->Velocita()->Angolo()));
            ASSERT_TRUE(DentroLaScatola(x, y, c->Raggio())) << c->Name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Esempi, Esempio, ::testing::ValuesIn(NomiEsempi()),
                         [](const auto& info) { return NomeTest(info.param); });

namespace {

// A vector of the plane as the rows give it: x real, y imaginary (downward).
using TPiano = std::complex<double>;

TPiano Polare(double intensita, double gradi)
{
    return std::polar(intensita, gradi * std::numbers::pi / 180);
}

TPiano Posizione(const TCorsa& c, std::size_t riga, char corpo)
{
    return {c(riga, std::string("x") + corpo), c(riga, std::string("y") + corpo)};
}

TPiano Velocita(const TCorsa& c, std::size_t riga, char corpo)
{
    return Polare(c(riga, std::string("vel") + corpo), c(riga, std::string("ang_vel") + corpo));
}

TPiano Accelerazione(const TCorsa& c, std::size_t riga, char corpo)
{
    return Polare(c(riga, std::string("acc") + corpo), c(riga, std::string("ang_acc") + corpo));
}

TPiano QuantitaMoto(const TCorsa& c, std::size_t riga)
{
    return Polare(c(riga, "q"), c(riga, "ang_q"));
}

TPiano CentroDiMassa(const TCorsa& c, std::size_t riga)
{
    return {c(riga, "cm_x"), c(riga, "cm_y")};
}

double Distanza(const TCorsa& c, std::size_t riga)
{
    return std::abs(Posizione(c, riga, '2') - Posizione(c, riga, '1'));
}

::testing::AssertionResult Vicini(TPiano a, TPiano b, double tolleranza)
{
    if (std::abs(a - b) <= tolleranza)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " and " << b << " differ by " << std::abs(a - b);
}

// The first row after `da` in which either body's velocity differs from
// that of row `da`: without pulls, only a collision or a wall does that.
std::size_t FineTratto(const TCorsa& c, std::size_t da)
{
    std::size_t i = da + 1;
    while (i < c.Righe.size() && std::abs(Velocita(c, i, '1') - Velocita(c, da, '1')) < 1e-6
           && std::abs(Velocita(c, i, '2') - Velocita(c, da, '2')) < 1e-6)
        ++i;
    return i;
}

// The rows from the first collision to the next change, wall or collision;
// row 0 is before it.
void DopoIlPrimoUrto(const TCorsa& c, std::size_t& da)
{
    da = FineTratto(c, 0);
    ASSERT_LT(da, c.Righe.size()) << "the velocities never change";
    ASSERT_GE(FineTratto(c, da) - da, 5u) << "the outcome is on show for less than half a second";
}

void VelocitaScambiate(const TCorsa& c)
{
    std::size_t dopo = 0;
    ASSERT_NO_FATAL_FAILURE(DopoIlPrimoUrto(c, dopo));
    EXPECT_TRUE(Vicini(Velocita(c, dopo, '1'), Velocita(c, 0, '2'), 1e-6));
    EXPECT_TRUE(Vicini(Velocita(c, dopo, '2'), Velocita(c, 0, '1'), 1e-6));
}

void ProseguonoInsieme(const TCorsa& c)
{
    std::size_t dopo = 0;
    ASSERT_NO_FATAL_FAILURE(DopoIlPrimoUrto(c, dopo));
    EXPECT_TRUE(Vicini(Velocita(c, dopo, '1'), Velocita(c, dopo, '2'), 1e-6));
    EXPECT_TRUE(Vicini(QuantitaMoto(c, dopo), QuantitaMoto(c, 0), 1e-9 * c(0, "q")));
    EXPECT_NEAR(c(dopo, "ek"), c(0, "ek") / 2, 1e-9 * c(0, "ek"));
}

// "Nearly" is read as within a tenth of the incoming velocity.
void IlLeggeroTornaIndietro(const TCorsa& c)
{
    std::size_t dopo = 0;
    ASSERT_NO_FATAL_FAILURE(DopoIlPrimoUrto(c, dopo));
    const TPiano arrivo = Velocita(c, 0, '1');
    ASSERT_GT(std::abs(arrivo), 0);
    EXPECT_LT(std::real(Velocita(c, dopo, '1') / arrivo), -0.9) << "the light one comes back";
    EXPECT_LT(std::abs(Velocita(c, dopo, '2') / arrivo), 0.1) << "the heavy one barely moves";
}

void IlPesanteProsegue(const TCorsa& c)
{
    std::size_t dopo = 0;
    ASSERT_NO_FATAL_FAILURE(DopoIlPrimoUrto(c, dopo));
    const TPiano arrivo = Velocita(c, 0, '1');
    ASSERT_GT(std::abs(arrivo), 0);
    EXPECT_GT(std::real(Velocita(c, dopo, '1') / arrivo), 0.9) << "the heavy one goes on";
    const double leggero = std::real(Velocita(c, dopo, '2') / arrivo);
    EXPECT_GT(leggero, 1.8) << "the light one leaves at nearly twice the speed";
    EXPECT_LT(leggero, 2.0);
}

void AngoloRetto(const TCorsa& c)
{
    std::size_t dopo = 0;
    ASSERT_NO_FATAL_FAILURE(DopoIlPrimoUrto(c, dopo));
    const TPiano v1 = Velocita(c, dopo, '1');
    const TPiano v2 = Velocita(c, dopo, '2');
    ASSERT_GT(std::abs(v1), 1);
    ASSERT_GT(std::abs(v2), 1);
    EXPECT_NEAR(std::real(v1 * std::conj(v2)) / (std::abs(v1) * std::abs(v2)), 0, 1e-9);
}

// While the discs close in: each is pulled toward the other, the momenta are
// equal and opposite with the lighter at double the acceleration and speed,
// and the centre of mass stays where it was.
void AzioneEReazione(const TCorsa& c)
{
    std::size_t fine = 1;
    while (fine < c.Righe.size() && Distanza(c, fine) < Distanza(c, fine - 1))
        ++fine;
    ASSERT_LT(fine, c.Righe.size()) << "they never meet";
    ASSERT_GE(fine, 20u) << "they meet within two seconds";
    for (std::size_t i = 0; i < fine; ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const TPiano verso2 = Posizione(c, i, '2') - Posizione(c, i, '1');
        ASSERT_GT(std::real(Accelerazione(c, i, '1') * std::conj(verso2)), 0);
        ASSERT_GT(std::real(Accelerazione(c, i, '2') * std::conj(-verso2)), 0);
        ASSERT_NEAR(c(i, "acc1"), 2 * c(i, "acc2"), 1e-9 * c(i, "acc1"));
        ASSERT_NEAR(c(i, "vel1"), 2 * c(i, "vel2"), 1e-9 * c(i, "vel1"));
        ASSERT_NEAR(c(i, "q1"), c(i, "q2"), 1e-9 * c(i, "q1"));
        ASSERT_NEAR(c(i, "q"), 0, 1e-9 * c(i, "q1"));
        ASSERT_TRUE(Vicini(CentroDiMassa(c, i), CentroDiMassa(c, 0), 1e-9));
    }
    // Through every collision after that too, the total momentum stays 0.
    double scala = 0;
    for (std::size_t i = 0; i < c.Righe.size(); ++i)
        scala = std::max(scala, c(i, "q1"));
    for (std::size_t i = fine; i < c.Righe.size(); ++i)
        ASSERT_NEAR(c(i, "q"), 0, 1e-9 * scala) << "row " << i + 1;
}

// The pull, 40 px/s² at 200 px, is the centripetal acceleration of 63.25 px/s
// on a circle of radius 100 px. Over 600 s the rows keep the distance within
// 199.64–200.37 px and the speeds within 63.13–63.36 px/s.
void DistanzaEVelocitaCostanti(const TCorsa& c)
{
    const double velocita = std::sqrt(40.0 * 100.0);
    double giro = 0;
    for (std::size_t i = 0; i < c.Righe.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        ASSERT_NEAR(Distanza(c, i), 200, 0.5);
        ASSERT_NEAR(c(i, "vel1"), velocita, 0.15);
        ASSERT_NEAR(c(i, "vel2"), velocita, 0.15);
        if (i > 0)
            giro += std::arg((Posizione(c, i, '2') - Posizione(c, i, '1'))
                             / (Posizione(c, i - 1, '2') - Posizione(c, i - 1, '1')));
    }
    EXPECT_GT(std::abs(giro), 5 * 2 * std::numbers::pi) << "they go round each other";
}

// Spring constant 100 between two masses of 50: ω² = 100 × (1/50 + 1/50), a
// period of π s. The rows place each maximum of the distance to within 0.1 s.
void PeriodoCostante(const TCorsa& c)
{
    std::vector<double> massimi;
    for (std::size_t i = 1; i + 1 < c.Righe.size(); ++i)
        if (Distanza(c, i) >= Distanza(c, i - 1) && Distanza(c, i) > Distanza(c, i + 1))
            massimi.push_back(c(i, "tempo"));
    ASSERT_GE(massimi.size(), 15u);
    const double periodo = (massimi.back() - massimi.front()) / static_cast<double>(massimi.size() - 1);
    EXPECT_NEAR(periodo, std::numbers::pi, 0.01);
    for (std::size_t k = 1; k < massimi.size(); ++k)
        EXPECT_NEAR(massimi[k] - massimi[k - 1], periodo, 0.1 + 1e-9) << "maximum at " << massimi[k] << " s";
    for (std::size_t i = 0; i < c.Righe.size(); ++i) {
        ASSERT_TRUE(Vicini(CentroDiMassa(c, i), CentroDiMassa(c, 0), 1e-9)) << "row " << i + 1;
        ASSERT_LT(c(i, "vel_cm"), 1e-9) << "row " << i + 1;
    }
}

// Each turn of the spring, away from its rest length of 150 px, on the other
// side and nearer to it than the last; at the end the discs rest there.
void OscillazioniSmorzate(const TCorsa& c)
{
    constexpr double Riposo = 150;
    std::vector<double> scarti;
    for (std::size_t i = 1; i + 1 < c.Righe.size(); ++i)
        if ((Distanza(c, i) - Distanza(c, i - 1)) * (Distanza(c, i + 1) - Distanza(c, i)) < 0)
            scarti.push_back(Distanza(c, i) - Riposo);
    ASSERT_GE(scarti.size(), 3u) << "the spring turns at least three times";
    double precedente = Distanza(c, 0) - Riposo;
    for (const double scarto : scarti) {
        EXPECT_LT(scarto * precedente, 0) << "turn at " << Riposo + scarto << " px";
        EXPECT_LT(std::abs(scarto), std::abs(precedente)) << "turn at " << Riposo + scarto << " px";
        precedente = scarto;
    }
    const std::size_t ultima = c.Righe.size() - 1;
    EXPECT_NEAR(Distanza(c, ultima), Riposo, 0.1);
    EXPECT_LT(c(ultima, "vel1"), 0.01);
    EXPECT_LT(c(ultima, "vel2"), 0.01);
}

// The tops of the bounces as the rows show them (the lowest y between two
// rows that are lower still); the speed grows on the way down (a velocity
// angle with positive sine, y being downward) and shrinks on the way up.
void RimbalziAllaStessaAltezza(const TCorsa& c)
{
    for (std::size_t i = 0; i < c.Righe.size(); ++i)
        ASSERT_NEAR(c(i, "y1"), c(i, "y2"), 1e-9) << "row " << i + 1 << ": they fall together";
    for (const char corpo : {'1', '2'}) {
        SCOPED_TRACE(std::string("body ") + corpo);
        const std::vector<double> y = c.Colonna(std::string("y") + corpo);
        const std::vector<double> velocita = c.Colonna(std::string("vel") + corpo);
        const std::vector<double> angolo = c.Colonna(std::string("ang_vel") + corpo);
        std::vector<double> cime;
        for (std::size_t i = 1; i + 1 < y.size(); ++i)
            if (y[i] <= y[i - 1] && y[i] < y[i + 1])
                cime.push_back(y[i]);
        ASSERT_GE(cime.size(), 15u);
        const auto [bassa, alta] = std::minmax_element(cime.begin(), cime.end());
        EXPECT_LE(*alta - *bassa, 2.0) << "tops from " << *bassa << " to " << *alta << " px";
        for (std::size_t i = 1; i < y.size(); ++i) {
            const double prima = std::sin(angolo[i - 1] * std::numbers::pi / 180);
            const double ora = std::sin(angolo[i] * std::numbers::pi / 180);
            if (prima > 0.5 && ora > 0.5) {
                ASSERT_GT(velocita[i], velocita[i - 1]) << "falling, row " << i + 1;
            }
            if (prima < -0.5 && ora < -0.5) {
                ASSERT_LT(velocita[i], velocita[i - 1]) << "rising, row " << i + 1;
            }
        }
    }
}

// The tops of the bounces as the rows show them rise each E² = 0.64 times as
// high above the floor as the one before. A row may miss a top by up to
// 0.05 s, which at 500 px/s² is 0.6 px lower, and the steps of 0.01 s end a
// fall up to about v·dt/2 off the exact curve (v the speed at the floor):
// each top is held to E² times the last within v·dt + 1 px.
void RimbalziCheSiSmorzano(const TCorsa& c)
{
    constexpr double pavimento = 200 - 20;
    constexpr double caduta = 500;
    const std::vector<double> y = c.Colonna("y1");
    std::vector<double> cime{pavimento - y.front()};
    for (std::size_t i = 1; i + 1 < y.size(); ++i)
        if (y[i] <= y[i - 1] && y[i] < y[i + 1])
            cime.push_back(pavimento - y[i]);
    ASSERT_GE(cime.size(), 5u);
    for (std::size_t k = 1; k < 5; ++k) {
        const double tolleranza = std::sqrt(2 * caduta * cime[k - 1]) * 0.01 + 1;
        EXPECT_NEAR(cime[k], 0.64 * cime[k - 1], tolleranza) << "bounce " << k;
    }
    for (std::size_t i = 0; i < c.Righe.size(); ++i)
        ASSERT_EQ(c(i, "vel2"), 0) << "row " << i + 1 << ": body 2 stays out of the way";
}

// What each example's description promises, checked on the runner's rows
// over long enough a run to see it.
struct TAffermazione {
    const char* Esempio;
    const char* Secondi;
    void (*Controlla)(const TCorsa&);
};

void PrintTo(const TAffermazione& a, std::ostream* os)
{
    *os << a.Esempio;
}

const TAffermazione Affermazioni[] = {
    {"attrazione-reciproca", "10", AzioneEReazione},
    {"leggero-contro-pesante", "10", IlLeggeroTornaIndietro},
    {"molla-smorzata", "30", OscillazioniSmorzate},
    {"orbita", "60", DistanzaEVelocitaCostanti},
    {"oscillatore-a-molla", "60", PeriodoCostante},
    {"palla-che-rimbalza", "60", RimbalziAllaStessaAltezza},
    {"pesante-contro-leggero", "10", IlPesanteProsegue},
    {"rimbalzi-che-si-smorzano", "10", RimbalziCheSiSmorzano},
    {"urto-anelastico", "10", ProseguonoInsieme},
    {"urto-frontale", "10", VelocitaScambiate},
    {"urto-obliquo", "10", AngoloRetto},
};

} // namespace

TEST(Esempi, EachHasItsDescriptionChecked)
{
    std::vector<std::string> controllati;
    for (const TAffermazione& a : Affermazioni)
        controllati.emplace_back(a.Esempio);
    EXPECT_EQ(controllati, NomiEsempi());
}

class PromessaEsempio : public ::testing::TestWithParam<TAffermazione> {};

TEST_P(PromessaEsempio, ShowsWhatItsDescriptionSays)
{
    SCOPED_TRACE(LeggiEsempio(GetParam().Esempio).Descrizione);
    TCorsa corsa;
    ASSERT_NO_FATAL_FAILURE(Corri(GetParam().Esempio, GetParam().Secondi, corsa));
    GetParam().Controlla(corsa);
}

INSTANTIATE_TEST_SUITE_P(Esempi, PromessaEsempio, ::testing::ValuesIn(Affermazioni),
                         [](const auto& info) { return NomeTest(info.param.Esempio); });
