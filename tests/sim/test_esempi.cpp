#include "sim/simulazione.h"

#include "core/caricamento.h"
#include "core/esempi.h"
#include "core/scenario.h"
#include "core/vett_ani_ctrls.h"
#include "core/vettore.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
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

TEST(Examples, AtLeastNineEachWithATitleAndTwoLinesToObserve)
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
TEST(Examples, ShippedFilesAreAllInsideAndWrittenAsTheProgramWritesThem)
{
    const QStringList file = QDir(QStringLiteral(TARVELO_ESEMPI_DIR)).entryList({"*.tarvelo"}, QDir::Files, QDir::Name);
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

TEST(Examples, AnUnknownNameIsRefused)
{
    for (const char* nome : {"", "orbite", "../esempi/orbita", "orbita.tarvelo"}) {
        SCOPED_TRACE(nome);
        EXPECT_THROW(LeggiEsempio(nome), EScenarioNonValido);
    }
}

class Example : public ::testing::TestWithParam<std::string> {};

// Ten seconds of the batch runner, as a user would run them: every number
// of every row finite, both bodies inside the box.
TEST_P(Example, RunsTenSecondsFiniteAndInsideTheBox)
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
TEST_P(Example, StaysInsideTheBoxAfterEveryStep)
{
    const TScenario scenario = LeggiEsempio(GetParam());
    TSimulazione simulazione;
    TSorgenteValori sorgente(scenario.Valori);
    simulazione.Sistema().Carica(sorgente);
    const TVettAniCtrls& c1 = simulazione.Sistema().Corpo1();
    const TVettAniCtrls& c2 = simulazione.Sistema().Corpo2();
    for (int passo = 1; passo <= 1000; ++passo) {
        simulazione.Sistema().PassoCorpi();
        SCOPED_TRACE("step " + std::to_string(passo));
        for (const TVettAniCtrls* c : {&c1, &c2}) {
            const double x = c->Posizione()->Vertice()->X();
            const double y = c->Posizione()->Vertice()->Y();
            ASSERT_TRUE(std::isfinite(c->Velocita()->Intensita()) && std::isfinite(c->Velocita()->Angolo()));
            ASSERT_TRUE(DentroLaScatola(x, y, c->Raggio())) << c->Name();
        }
        if (passo % 10 == 0)
            simulazione.Sistema().TickVisualizzazione();
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, Example, ::testing::ValuesIn(NomiEsempi()),
                         [](const auto& info) { return NomeTest(info.param); });
