#include "aiuti.h"

#include "core/fisica/function_vett.h"
#include "core/fisica/memo.h"
#include "core/fisica/seno_coseno.h"
#include "core/fisica/numeri.h"
#include "core/fisica/vettore.h"

#include <gtest/gtest.h>

#include <ostream>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <set>
#include <thread>
#include <vector>

using namespace tarvelo;
using namespace tarvelo::prova;

namespace {

struct Polare {
    double intensita;
    double angolo;
};

enum class Operazione { Somma, Differenza, Multipla };

struct CasoVettoriale {
    const char* nome;
    Operazione operazione;
    Polare a;
    Polare b;      // second operand of Somma and Differenza
    double k;      // factor of MoltiplicaScalare
    Polare atteso; // intensity and angle of the result
    double tolleranzaAngolo;
};

void PrintTo(const CasoVettoriale& c, std::ostream* os) { *os << c.nome; }

class OperazioniVettori : public ::testing::TestWithParam<CasoVettoriale> {};

TEST_P(OperazioniVettori, Result)
{
    const CasoVettoriale& c = GetParam();
    TVettore a;
    Scrivi(a, c.a.intensita, c.a.angolo);
    TVettore b;
    Scrivi(b, c.b.intensita, c.b.angolo);
    // Only the operands' intensity and angle count: a tail elsewhere changes nothing.
    const TRealPoint coda(40.0, -70.0);
    a.SetOrigine(&coda);

    std::unique_ptr<TVettore> r;
    switch (c.operazione) {
    case Operazione::Somma: r = TFunctionVett::Somma(a, b); break;
    case Operazione::Differenza: r = TFunctionVett::Differenza(a, b); break;
    case Operazione::Multipla: r = TFunctionVett::MoltiplicaScalare(a, c.k); break;
    }

    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Owner(), nullptr);
    EXPECT_NEAR(r->Intensita(), c.atteso.intensita, 1e-12);
    EXPECT_NEAR(r->Angolo(), c.atteso.angolo, c.tolleranzaAngolo);
    EXPECT_EQ(r->Origine()->X(), 0.0);
    EXPECT_EQ(r->Origine()->Y(), 0.0);
    // The result's tip agrees with its own polar form.
    const double theta = r->Angolo() * M_PI / 180.0;
    EXPECT_TRUE(PuntaVicina(*r, r->Intensita() * std::cos(theta), r->Intensita() * std::sin(theta), 1e-12));
    // The operands are only read.
    EXPECT_EQ(a.Intensita(), c.a.intensita);
    EXPECT_EQ(b.Intensita(), c.b.intensita);
}

INSTANTIATE_TEST_SUITE_P(
    FunctionVett, OperazioniVettori,
    ::testing::Values(
        CasoVettoriale{"sum-3-4", Operazione::Somma, {3, 0}, {4, 90}, 0, {5, 53.13}, 0.005},
        CasoVettoriale{"sum-of-opposites", Operazione::Somma, {5, 0}, {-5, 0}, 0, {0, 0}, 0},
        CasoVettoriale{"sum-negative-and-zero", Operazione::Somma, {-5, 0}, {0, 0}, 0, {5, 180}, 1e-12},
        CasoVettoriale{"sum-negative-30", Operazione::Somma, {-5, 30}, {0, 0}, 0, {5, 210}, 1e-12},
        // A sum pointing below the x axis comes out between 180 and 360, not negative.
        CasoVettoriale{"sum-pointing-up", Operazione::Somma, {1, 0}, {1, 270}, 0, {M_SQRT2, 315}, 1e-12},
        CasoVettoriale{"opposite-difference", Operazione::Differenza, {3, 0}, {4, 90}, 0, {5, 306.87}, 0.005},
        CasoVettoriale{"difference-of-equals", Operazione::Differenza, {7, 123}, {7, 123}, 0, {0, 0}, 0},
        CasoVettoriale{"negative-multiple", Operazione::Multipla, {2, 45}, {0, 0}, -3, {-6, 45}, 0},
        CasoVettoriale{"zero-multiple", Operazione::Multipla, {7, 123}, {0, 0}, 0, {0, 123}, 0},
        // The angle is kept as stored, even beyond 360.
        CasoVettoriale{"multiple-540", Operazione::Multipla, {2, 540}, {0, 0}, 100, {200, 540}, 0}),
    [](const auto& info) { return NomeCaso(info.param.nome); });

TEST(FunctionVett, DifferenceOfAVectorWithItselfIsZero)
{
    TVettore v;
    Scrivi(v, 7.0, 123.0);
    const auto r = TFunctionVett::Differenza(v, v);
    EXPECT_EQ(r->Intensita(), 0.0);
    EXPECT_EQ(r->Angolo(), 0.0);
    EXPECT_EQ(r->Vertice()->X(), 0.0);
    EXPECT_EQ(r->Vertice()->Y(), 0.0);

    const auto doppio = TFunctionVett::Somma(v, v);
    EXPECT_NEAR(doppio->Intensita(), 14.0, 1e-12);
    EXPECT_NEAR(doppio->Angolo(), 123.0, 1e-12);
}

TEST(FunctionVett, ReversedDifferencesPointHalfATurnApart)
{
    const Polare coppie[][2] = {{{3, 0}, {4, 90}}, {{10, 200}, {-2, 17}}, {{1, 359}, {1, 1}}};
    for (const auto& coppia : coppie) {
        TVettore a;
        Scrivi(a, coppia[0].intensita, coppia[0].angolo);
        TVettore b;
        Scrivi(b, coppia[1].intensita, coppia[1].angolo);
        const auto ab = TFunctionVett::Differenza(a, b);
        const auto ba = TFunctionVett::Differenza(b, a);
        EXPECT_NEAR(ab->Intensita(), ba->Intensita(), 1e-12);
        EXPECT_NEAR(std::fabs(ab->Angolo() - ba->Angolo()), 180.0, 1e-9);
    }
}

TEST(FunctionVett, NegativeScalarMultiplePointsToTheOppositeSide)
{
    TVettore v;
    Scrivi(v, 2.0, 45.0);
    const auto r = TFunctionVett::MoltiplicaScalare(v, -3.0);
    EXPECT_EQ(r->Intensita(), -6.0);
    EXPECT_EQ(r->Angolo(), 45.0);
    EXPECT_TRUE(PuntaVicina(*r, -4.2426406871, -4.2426406871, 1e-9));
}

struct CasoProdotto {
    Polare a;
    Polare b;
    double atteso;
};

TEST(FunctionVett, DotProduct)
{
    const CasoProdotto casi[] = {
        {{3, 30}, {4, 90}, 6.0},
        // Intensities enter as absolute values: the sign of an operand never flips the result.
        {{-3, 30}, {4, 90}, 6.0},
        {{-3, 30}, {-4, 90}, 6.0},
        // Only the absolute difference of the angles enters.
        {{3, 350}, {4, 10}, 12.0 * std::cos(340.0 * M_PI / 180.0)},
        {{3, 10}, {4, 350}, 12.0 * std::cos(340.0 * M_PI / 180.0)},
        {{2, 0}, {5, 180}, -10.0},
        {{2, 0}, {5, 90}, 0.0},
    };
    for (const CasoProdotto& c : casi) {
        TVettore a;
        Scrivi(a, c.a.intensita, c.a.angolo);
        TVettore b;
        Scrivi(b, c.b.intensita, c.b.angolo);
        EXPECT_NEAR(TFunctionVett::ProdottoScalare(a, b), c.atteso, 1e-12)
            << "(" << c.a.intensita << ", " << c.a.angolo << ") . (" << c.b.intensita << ", " << c.b.angolo << ")";
    }
}

// Sums and differences that come back are not worked out again. Whatever
// came before, a result must be the one a thread with nothing remembered
// gets: zero components of every sign (whose arc tangents differ), and
// components that differ only in the exponent or only in the sign.
TEST(FunctionVett, RepeatedResultsEqualThoseOfAFreshThread)
{
    struct Caso {
        Operazione operazione;
        Polare a;
        Polare b;
    };
    std::vector<Caso> casi;
    const Polare zeri[] = {{0.0, 0}, {-0.0, 0}, {0.0, 90}, {-0.0, 90}, {0.0, 180}, {-0.0, 180}, {0.0, 270}};
    for (const Polare& a : zeri)
        for (const Polare& b : zeri) {
            casi.push_back({Operazione::Somma, a, b});
            casi.push_back({Operazione::Differenza, a, b});
        }
    for (double scala : {1.0, 2.0, 0.5, -1.0, -2.0})
        for (double angolo : {45.0, 135.0, 300.0}) {
            casi.push_back({Operazione::Somma, {scala, angolo}, {scala, angolo}});
            casi.push_back({Operazione::Differenza, {scala, angolo}, {-scala, angolo}});
        }
    // The same operands, summed and subtracted; enough pairs that some share
    // a place in any small table.
    for (int i = 1; i <= 100; ++i) {
        const Polare a{3.0, 10.0};
        const Polare b{i * 0.37 - 20.0, i * 7.1};
        casi.push_back({Operazione::Somma, a, b});
        casi.push_back({Operazione::Differenza, a, b});
    }
    // Equal vectors but for the sign of a zero angle: the difference is zero
    // with a sign of its own.
    for (double angoloA : {0.0, -0.0})
        for (double angoloB : {0.0, -0.0})
            casi.push_back({Operazione::Differenza, {5.0, angoloA}, {5.0, angoloB}});

    struct Risultato {
        std::uint64_t intensita;
        std::uint64_t angolo;
        bool operator==(const Risultato&) const = default;
    };
    const auto calcola = [](const Caso& c) {
        TVettore a;
        Scrivi(a, c.a.intensita, c.a.angolo);
        TVettore b;
        Scrivi(b, c.b.intensita, c.b.angolo);
        const auto r = c.operazione == Operazione::Somma ? TFunctionVett::Somma(a, b) : TFunctionVett::Differenza(a, b);
        return Risultato{std::bit_cast<std::uint64_t>(r->Intensita()), std::bit_cast<std::uint64_t>(r->Angolo())};
    };

    std::vector<Risultato> attesi;
    for (const Caso& c : casi) {
        Risultato r{};
        std::thread nuovo([&] { r = calcola(c); });
        nuovo.join();
        attesi.push_back(r);
    }
    // The zeros' results do differ (0, -0, 180...), or the table would prove nothing.
    std::set<std::uint64_t> angoliDegliZeri;
    for (std::size_t i = 0; i < 2 * std::size(zeri) * std::size(zeri); ++i)
        angoliDegliZeri.insert(attesi[i].angolo);
    EXPECT_GE(angoliDegliZeri.size(), 3u);

    const auto verifica = [&](std::size_t i, const char* giro) {
        EXPECT_EQ(calcola(casi[i]), attesi[i]) << giro << " case " << i;
    };
    for (int volta = 0; volta < 2; ++volta)
        for (std::size_t i = 0; i < casi.size(); ++i)
            verifica(i, "forward");
    for (std::size_t i = casi.size(); i-- > 0;)
        verifica(i, "backward");
    for (std::size_t i = 0; i < casi.size(); ++i) {
        verifica(i, "mixed");
        verifica((i * 37) % casi.size(), "scattered");
    }
}

// The sum of two zero vectors has zero components, with the signs of the
// cosines and sines times the signs of the intensities, and those signs
// decide the angle of the result. Far from the axes the signs are known
// without working out the pair; near them, for huge angles and for angles
// that are not numbers they must still come out as the pair gives them.
TEST(FunctionVett, SumsOfZeroVectorsAsTheSineAndCosineGiveThem)
{
    std::vector<double> angoli = {0.0, -0.0, 90.0, 180.0, 270.0, 360.0, 450.0, -90.0, -180.0, -270.0, -360.0,
                                  5e-324, 1e6, -1e6, 1e6 + 45.5, 1e300, -1e300,
                                  std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    // Angles so large that degrees and radians no longer agree on the quadrant.
    for (double grande = 1e7 + 45.0; grande < 1e300; grande *= 7.3e9)
        for (double verso : {-1.0, 1.0})
            angoli.push_back(verso * grande);
    // Around every axis from -720 to 1080, just inside and outside a hundredth of a degree.
    for (int asse = -8; asse <= 12; ++asse)
        for (double scarto : {0.0099999, 0.01, 0.0100001, 1e-9, 45.0})
            for (double verso : {-1.0, 1.0})
                angoli.push_back(asse * 90.0 + verso * scarto);

    struct Atteso {
        double intensita;
        std::uint64_t angolo;
    };
    // The result as the two operands' pairs make it.
    const auto atteso = [](TPolare a, TPolare b, bool somma) {
        const TCosenoSeno ta = CosenoSenoGradi(a.angolo);
        const TCosenoSeno tb = CosenoSenoGradi(b.angolo);
        const Esteso ax = ta.coseno * a.intensita;
        const Esteso ay = ta.seno * a.intensita;
        const Esteso bx = tb.coseno * b.intensita;
        const Esteso by = tb.seno * b.intensita;
        const Esteso x = somma ? ax + bx : ax - bx;
        const Esteso y = somma ? ay + by : ay - by;
        return Atteso{static_cast<double>(std::sqrt(x * x + y * y)),
                      std::bit_cast<std::uint64_t>(
                          TVettore::RegolaAngolo(static_cast<double>(std::atan2(y, x) * RadInGradi)))};
    };
    for (double angolo : angoli)
        for (double intensita : {0.0, -0.0})
            for (const Polare altro : {Polare{0.0, 0.0}, Polare{-0.0, 200.0}, Polare{intensita, angolo}})
                for (bool somma : {true, false}) {
                    TVettore a;
                    Scrivi(a, intensita, angolo);
                    TVettore b;
                    Scrivi(b, altro.intensita, altro.angolo);
                    const auto r = somma ? TFunctionVett::Somma(a, b) : TFunctionVett::Differenza(a, b);
                    const Atteso e = atteso(a.Polare(), b.Polare(), somma);
                    const auto detto = ::testing::Message() << (somma ? "sum" : "difference") << " of (" << intensita
                                                            << ", " << angolo << ") and (" << altro.intensita << ", "
                                                            << altro.angolo << ")";
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(r->Intensita()), std::bit_cast<std::uint64_t>(e.intensita))
                        << detto;
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(r->Angolo()), e.angolo) << detto;
                }
}

// The operations on polar forms give exactly what the vectors returned by the
// operations on vectors store, and a polar form copied into a vector goes in
// as a computed vector does (the angle rule applied again).
TEST(FunctionVett, PolarFormsAsTheVectors)
{
    const Polare operandi[] = {{3, 0}, {4, 90}, {-5, 30}, {2.5, -40}, {7, 540}, {1e-300, 359.99}, {0, 123}};
    for (const Polare& pa : operandi)
        for (const Polare& pb : operandi) {
            TVettore a;
            a.AssegnaPolare({pa.intensita, pa.angolo}); // as stored, -40 included
            TVettore b;
            Scrivi(b, pb.intensita, pb.angolo);
            const auto uguali = [&](const std::unique_ptr<TVettore>& v, TPolare p, const char* operazione) {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(v->Intensita()), std::bit_cast<std::uint64_t>(p.intensita))
                    << operazione << " (" << pa.intensita << ", " << pa.angolo << ") (" << pb.intensita << ", "
                    << pb.angolo << ")";
                EXPECT_EQ(std::bit_cast<std::uint64_t>(v->Angolo()), std::bit_cast<std::uint64_t>(p.angolo))
                    << operazione << " (" << pa.intensita << ", " << pa.angolo << ") (" << pb.intensita << ", "
                    << pb.angolo << ")";

                TVettore daVettore;
                CopiaInVettore(daVettore, TFunctionVett::MoltiplicaScalare(*v, 1.0));
                TVettore daPolare;
                CopiaInVettore(daPolare, TFunctionVett::MoltiplicaScalare(p, 1.0));
                EXPECT_EQ(daPolare.Angolo(), daVettore.Angolo()) << operazione;
                EXPECT_EQ(daPolare.Vertice()->X(), daVettore.Vertice()->X()) << operazione;
            };
            uguali(TFunctionVett::Somma(a, b), TFunctionVett::Somma(a.Polare(), b.Polare()), "sum");
            uguali(TFunctionVett::Differenza(a, b), TFunctionVett::Differenza(a.Polare(), b.Polare()), "difference");
            uguali(TFunctionVett::MoltiplicaScalare(a, pb.intensita),
                   TFunctionVett::MoltiplicaScalare(a.Polare(), pb.intensita), "multiple");
        }

    // -40 as stored: a multiple turns it into 320 (the rule, applied once
    // more), and so does copying a polar form that holds it.
    TVettore v;
    v.AssegnaPolare({2.0, -40.0});
    EXPECT_EQ(v.Angolo(), -40.0);
    EXPECT_EQ(TFunctionVett::MoltiplicaScalare(v.Polare(), 3.0).angolo, 320.0);
    TVettore copia;
    CopiaInVettore(copia, v.Polare());
    EXPECT_EQ(copia.Angolo(), 320.0);
    EXPECT_EQ(copia.Intensita(), 2.0);
}

} // namespace

namespace {

// The narrower operations give the bits of the full ones, memo on or off:
// zeros of both signs at the axes (whose sums take their sign from the
// operands), angles that are not finite, far turns, tiny and huge operands,
// and the same operands met twice.
TEST(FunctionVett, NarrowerOperationsGiveTheBitsOfTheFullOnes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const TPolare operandi[] = {{0.0, 0},      {-0.0, 0},     {0.0, 90},       {-0.0, 270},   {0.0, -0.0},
                                {3, 0},        {4, 90},       {-5, 30},        {2.5, -40},    {7, 540},
                                {1e-300, 359.99}, {1e300, 45}, {0, nan},       {2, inf},      {nan, 10},
                                {250, 1e7 + 0.5}, {5.0, 0.0},  {5.0, -0.0},    {123.456, 217.3}};
    const auto bit = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    for (bool attivo : {true, false}) {
        memo::Attiva(attivo);
        for (int volta = 0; volta < 2; ++volta)
            for (const TPolare& a : operandi)
                for (const TPolare& b : operandi) {
                    const TPolare somma = TFunctionVett::Somma(a, b);
                    const TPolare sommaSenzaMemo = TFunctionVett::SommaSenzaMemo(a, b);
                    const auto caso = ::testing::Message() << "memo " << attivo << " (" << a.intensita << ", "
                                                           << a.angolo << ") (" << b.intensita << ", " << b.angolo
                                                           << ")";
                    EXPECT_EQ(bit(sommaSenzaMemo.intensita), bit(somma.intensita)) << caso;
                    EXPECT_EQ(bit(sommaSenzaMemo.angolo), bit(somma.angolo)) << caso;
                    EXPECT_EQ(bit(TFunctionVett::IntensitaDifferenza(a, b)),
                              bit(TFunctionVett::Differenza(a, b).intensita))
                        << caso;
                }
    }
    memo::Attiva(true);
}

} // namespace
