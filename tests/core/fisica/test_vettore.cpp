#include "aiuti.h"

#include "core/fisica/function_vett.h"
#include "core/fisica/numeri.h"
#include "core/fisica/seno_coseno.h"
#include "core/fisica/vettore.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <memory>
#include <vector>

using namespace tarvelo;
using namespace tarvelo::prova;

namespace {

// --- The angle rule: a negative angle gets 360 added once, nothing else is reduced.

struct CasoAngolo {
    const char* nome;
    double scritto;
    double memorizzato;
};

void PrintTo(const CasoAngolo& c, std::ostream* os) { *os << c.nome; }

class RegolaAngolo : public ::testing::TestWithParam<CasoAngolo> {};

TEST_P(RegolaAngolo, WritingAndCreatePolareStoreTheSameAngle)
{
    const CasoAngolo& c = GetParam();

    TVettore scritto;
    Scrivi(scritto, 10.0, c.scritto);
    EXPECT_EQ(scritto.Angolo(), c.memorizzato);
    EXPECT_EQ(scritto.Intensita(), 10.0);

    const auto polare = TVettore::CreatePolare(nullptr, 10.0, c.scritto);
    EXPECT_EQ(polare->Angolo(), c.memorizzato);
    EXPECT_EQ(polare->Intensita(), 10.0);
    // Same stored values, same tip: the tip follows the stored angle.
    EXPECT_EQ(polare->Vertice()->X(), scritto.Vertice()->X());
    EXPECT_EQ(polare->Vertice()->Y(), scritto.Vertice()->Y());
    const double theta = c.memorizzato * M_PI / 180.0;
    EXPECT_TRUE(PuntaVicina(scritto, 10.0 * std::cos(theta), 10.0 * std::sin(theta)));
}

INSTANTIATE_TEST_SUITE_P(Vettore, RegolaAngolo,
                         ::testing::Values(CasoAngolo{"minus90", -90, 270}, CasoAngolo{"minus360", -360, 0},
                                           CasoAngolo{"minus400", -400, -40}, CasoAngolo{"zero", 0, 0},
                                           CasoAngolo{"plus360", 360, 360}, CasoAngolo{"plus400", 400, 400},
                                           CasoAngolo{"plus540", 540, 540}),
                         [](const auto& info) { return NomeCaso(info.param.nome); });

// --- Writing the intensity and the angle: the tip follows both, in either order.

TEST(Vettore, NegativeIntensityStaysNegativeAndPointsToTheOppositeSide)
{
    TVettore v;
    Scrivi(v, -5.0, 0.0);
    EXPECT_EQ(v.Intensita(), -5.0);
    EXPECT_EQ(v.Angolo(), 0.0);
    EXPECT_TRUE(PuntaVicina(v, -5.0, 0.0, 0.0));

    // Neither a new angle nor a new tail turns the intensity positive.
    v.SetAngolo(90.0);
    const TRealPoint coda(1.0, 2.0);
    v.SetOrigine(&coda);
    EXPECT_EQ(v.Intensita(), -5.0);
    EXPECT_TRUE(PuntaVicina(v, 1.0, -3.0));
}

TEST(Vettore, TheOrderOfTheWritesDoesNotChangeTheTip)
{
    TVettore prima;
    Scrivi(prima, 10.0, 90.0);
    EXPECT_TRUE(PuntaVicina(prima, 0.0, 10.0, 1e-12)); // up to the error of cos(pi/2)

    TVettore dopo;
    dopo.SetAngolo(90.0);
    dopo.SetIntensita(10.0);
    EXPECT_EQ(dopo.Vertice()->X(), prima.Vertice()->X());
    EXPECT_EQ(dopo.Vertice()->Y(), prima.Vertice()->Y());
}

TEST(Vettore, CreatePolareWithAnOwnerLeavesTheListWhenFreed)
{
    TComponent proprietario;
    {
        auto v = TVettore::CreatePolare(&proprietario, 2.0, -45.0);
        EXPECT_EQ(v->Owner(), &proprietario);
        EXPECT_EQ(proprietario.ComponentCount(), 1);
        EXPECT_EQ(v->Angolo(), 315.0);
        EXPECT_EQ(v->Origine()->X(), 0.0);
        EXPECT_EQ(v->Origine()->Y(), 0.0);
    }
    EXPECT_EQ(proprietario.ComponentCount(), 0);
}

// --- Writing the tip: the polar form follows it, the tail stays.

struct CasoVertice {
    const char* nome;
    double origineX, origineY;
    double verticeX, verticeY;
    double intensita;
    double angolo;
    double tolleranzaAngolo;
};

void PrintTo(const CasoVertice& c, std::ostream* os) { *os << c.nome; }

class ScritturaPunta : public ::testing::TestWithParam<CasoVertice> {};

TEST_P(ScritturaPunta, DerivesIntensityAndAngle)
{
    const CasoVertice& c = GetParam();
    TVettore v;
    Scrivi(v, 7.0, 33.0);
    const TRealPoint coda(c.origineX, c.origineY);
    v.SetOrigine(&coda);

    const TRealPoint punta(c.verticeX, c.verticeY);
    v.SetVertice(&punta);

    EXPECT_NEAR(v.Intensita(), c.intensita, 1e-12);
    EXPECT_NEAR(v.Angolo(), c.angolo, c.tolleranzaAngolo);
    EXPECT_GE(v.Intensita(), 0.0);
    EXPECT_GE(v.Angolo(), 0.0);
    EXPECT_LE(v.Angolo(), 360.0);
    EXPECT_EQ(v.Origine()->X(), c.origineX);
    EXPECT_EQ(v.Origine()->Y(), c.origineY);
    EXPECT_EQ(v.Vertice()->X(), c.verticeX);
    EXPECT_EQ(v.Vertice()->Y(), c.verticeY);
    // The vector keeps its own point: the caller's is copied, not taken.
    EXPECT_NE(v.Vertice(), &punta);
}

INSTANTIATE_TEST_SUITE_P(
    Vettore, ScritturaPunta,
    ::testing::Values(CasoVertice{"three-minus-four", 0, 0, 3, -4, 5, 306.87, 0.005},
                      CasoVertice{"same-as-the-tail", 2, 3, 2, 3, 0, 0, 0},
                      CasoVertice{"moved-tail", 10, 10, 13, 14, 5, 53.13, 0.005},
                      CasoVertice{"negative-x-axis", 0, 0, -2, 0, 2, 180, 1e-12},
                      CasoVertice{"negative-y-axis", 0, 0, 0, -1, 1, 270, 1e-12},
                      // A negative angle too small to survive 360 + a gives 360 itself.
                      CasoVertice{"negative-almost-zero", 0, 0, 1, -1e-20, 1, 360, 0}),
    [](const auto& info) { return NomeCaso(info.param.nome); });

TEST(Vettore, WritingTheTailMovesTheWholeVector)
{
    TVettore v;
    const TRealPoint punta(3.0, 4.0);
    v.SetVertice(&punta);
    const double angolo = v.Angolo();
    const TRealPoint* propriaOrigine = v.Origine();

    const TRealPoint coda(10.0, 10.0);
    v.SetOrigine(&coda);

    EXPECT_EQ(v.Origine(), propriaOrigine);
    EXPECT_EQ(v.Origine()->X(), 10.0);
    EXPECT_EQ(v.Origine()->Y(), 10.0);
    EXPECT_TRUE(PuntaVicina(v, 13.0, 14.0, 1e-12));
    EXPECT_EQ(v.Intensita(), 5.0);
    EXPECT_EQ(v.Angolo(), angolo);
}

TEST(Vettore, WritesWithoutAPointChangeNothing)
{
    TVettore v;
    Scrivi(v, 5.0, 30.0);
    const double x = v.Vertice()->X();
    const double y = v.Vertice()->Y();

    v.SetOrigine(nullptr);
    v.SetVertice(nullptr);

    EXPECT_EQ(v.Intensita(), 5.0);
    EXPECT_EQ(v.Angolo(), 30.0);
    EXPECT_EQ(v.Origine()->X(), 0.0);
    EXPECT_EQ(v.Origine()->Y(), 0.0);
    EXPECT_EQ(v.Vertice()->X(), x);
    EXPECT_EQ(v.Vertice()->Y(), y);
}

// --- The tip after any run of writes and reads: the same bits as if it were
// worked out again at every write of the intensity or the angle.

enum class Scrittura { Intensita, Angolo, Polare, Origine, Vertice, Assign, Lettura };

struct Passo {
    Scrittura scrittura;
    double a;
    double b;
};

struct CasoSequenza {
    const char* nome;
    std::vector<Passo> passi;
};

void PrintTo(const CasoSequenza& c, std::ostream* os) { *os << c.nome; }

// The tail and the tip as a vector that works out its tip at every write
// would hold them.
struct PuntaAdOgniScrittura {
    double origineX = 0, origineY = 0;
    double x = 0, y = 0;

    void Ricalcola(const TVettore& v)
    {
        const TCosenoSeno cs = CosenoSenoGradi(v.Angolo());
        x = static_cast<double>(origineX + v.Intensita() * cs.coseno);
        y = static_cast<double>(origineY + v.Intensita() * cs.seno);
    }
};

class SequenzaScrittura : public ::testing::TestWithParam<CasoSequenza> {};

TEST_P(SequenzaScrittura, TipAsIfWorkedOutAtEveryWrite)
{
    TVettore v;
    PuntaAdOgniScrittura atteso;
    for (const Passo& p : GetParam().passi) {
        const TRealPoint punto(p.a, p.b);
        switch (p.scrittura) {
        case Scrittura::Intensita:
            v.SetIntensita(p.a);
            atteso.Ricalcola(v);
            break;
        case Scrittura::Angolo:
            v.SetAngolo(p.a);
            atteso.Ricalcola(v);
            break;
        case Scrittura::Polare:
            v.ImpostaPolare(p.a, p.b);
            atteso.Ricalcola(v);
            break;
        case Scrittura::Origine:
            // The tip moves by the tail's displacement, added in doubles.
            atteso.x += p.a - atteso.origineX;
            atteso.y += p.b - atteso.origineY;
            atteso.origineX = p.a;
            atteso.origineY = p.b;
            v.SetOrigine(&punto);
            break;
        case Scrittura::Vertice:
            v.SetVertice(&punto);
            atteso.x = p.a;
            atteso.y = p.b;
            break;
        case Scrittura::Assign: {
            TVettore sorgente;
            Scrivi(sorgente, p.a, p.b);
            v.Assign(&sorgente);
            atteso.Ricalcola(v);
            break;
        }
        case Scrittura::Lettura:
            EXPECT_EQ(v.Vertice()->X(), atteso.x);
            EXPECT_EQ(v.Vertice()->Y(), atteso.y);
            break;
        }
    }
    EXPECT_EQ(v.Vertice()->X(), atteso.x);
    EXPECT_EQ(v.Vertice()->Y(), atteso.y);
    EXPECT_EQ(v.Origine()->X(), atteso.origineX);
    EXPECT_EQ(v.Origine()->Y(), atteso.origineY);
}

using S = Scrittura;

// 7.3 at 33 degrees from the tail (0.1, -7.7): the tip worked out from the
// new tail differs in the last bit from the old tip moved by the difference.
INSTANTIATE_TEST_SUITE_P(
    Vettore, SequenzaScrittura,
    ::testing::Values(
        CasoSequenza{"tail-moved-before-reading", {{S::Polare, 7.3, 33}, {S::Origine, 0.1, -7.7}}},
        CasoSequenza{"tail-moved-after-a-read",
                     {{S::Polare, 7.3, 33}, {S::Lettura, 0, 0}, {S::Origine, 0.1, -7.7}, {S::Lettura, 0, 0}}},
        CasoSequenza{"intensity-and-angle-around-the-tail",
                     {{S::Intensita, 7.3, 0},
                      {S::Origine, 0.1, -7.7},
                      {S::Angolo, 33, 0},
                      {S::Origine, -7.7, 0.1},
                      {S::Intensita, -2.5, 0},
                      {S::Origine, 1234.5678, 0.1}}},
        CasoSequenza{"tip-written-then-tail",
                     {{S::Origine, 0.1, -7.7}, {S::Vertice, 3, 4}, {S::Origine, -7.7, 0.1}, {S::Angolo, 200, 0}}},
        CasoSequenza{"assign-then-tail", {{S::Origine, 0.1, 0.1}, {S::Assign, 7.3, 71.5}, {S::Origine, -7.7, -7.7}}},
        CasoSequenza{"two-tails-in-a-row", {{S::Polare, 123.456, 33}, {S::Origine, 0.1, 0.1}, {S::Origine, -7.7, 0.1}}}),
    [](const auto& info) { return NomeCaso(info.param.nome); });

// --- Copy from another object: only a source of the same class is copied.

TEST(PuntoReale, AssignCopiesOnlyFromAPoint)
{
    TRealPoint p(1.0, 2.0);
    const TRealPoint sorgente(-3.5, 4.25);
    p.Assign(&sorgente);
    EXPECT_EQ(p.X(), -3.5);
    EXPECT_EQ(p.Y(), 4.25);

    TVettore altraClasse;
    Scrivi(altraClasse, 9.0, 9.0);
    p.Assign(&altraClasse);
    p.Assign(nullptr);
    EXPECT_EQ(p.X(), -3.5);
    EXPECT_EQ(p.Y(), 4.25);
}

TEST(Vettore, AssignCopiesTheStoredValuesWithoutTheAngleRule)
{
    // -400 is stored as -40, which the rule would turn into 320 if applied again.
    TVettore sorgente;
    Scrivi(sorgente, -2.5, -400.0);
    ASSERT_EQ(sorgente.Angolo(), -40.0);

    TVettore v;
    const TRealPoint coda(1.0, 1.0);
    v.SetOrigine(&coda);
    v.Assign(&sorgente);

    EXPECT_EQ(v.Intensita(), -2.5);
    EXPECT_EQ(v.Angolo(), -40.0);
    EXPECT_EQ(v.Origine()->X(), 1.0);
    EXPECT_EQ(v.Origine()->Y(), 1.0);
    const double theta = -40.0 * M_PI / 180.0;
    EXPECT_TRUE(PuntaVicina(v, 1.0 - 2.5 * std::cos(theta), 1.0 - 2.5 * std::sin(theta)));
}

TEST(Vettore, AssignIgnoresASourceOfAnotherClass)
{
    TVettore v;
    Scrivi(v, 5.0, 30.0);
    const double x = v.Vertice()->X();

    const TRealPoint punto(100.0, 100.0);
    v.Assign(&punto);
    TComponent componente;
    v.Assign(&componente);
    v.Assign(nullptr);

    EXPECT_EQ(v.Intensita(), 5.0);
    EXPECT_EQ(v.Angolo(), 30.0);
    EXPECT_EQ(v.Vertice()->X(), x);
}

} // namespace

namespace {

// The sine and cosine a vector hands out must always be those of its stored
// angle, whichever write changed that angle last.
TEST(Vettore, SineAndCosineFollowEveryWriteOfTheAngle)
{
    TVettore v;
    TVettore altro;
    Scrivi(altro, 4.0, 123.0);
    const TRealPoint punta(-3.0, 4.0);
    const auto verifica = [&](const char* dopo) {
        const TCosenoSeno cs = CosenoSenoGradi(v.Angolo());
        EXPECT_EQ(v.CosenoAngolo(), cs.coseno) << dopo;
        EXPECT_EQ(v.SenoAngolo(), cs.seno) << dopo;
        EXPECT_EQ(v.Vertice()->X(), static_cast<double>(v.Origine()->X() + v.Intensita() * cs.coseno)) << dopo;
    };

    verifica("costruzione");
    v.SetAngolo(-0.0);
    verifica("angolo -0");
    EXPECT_TRUE(std::signbit(static_cast<double>(v.SenoAngolo())));
    Scrivi(v, 2.0, 30.0);
    verifica("scrittura");
    v.SetVertice(&punta);
    verifica("vertice");
    v.Assign(&altro);
    verifica("assign");
    CopiaInVettore(v, TVettore::CreatePolare(nullptr, 1.0, -45.0));
    verifica("copia");
    CopiaInVettore(v, TFunctionVett::MoltiplicaScalare(altro, -2.0));
    verifica("copia di un multiplo");
    v.SetAngolo(std::nan(""));
    EXPECT_TRUE(std::isnan(static_cast<double>(v.CosenoAngolo())));
}

} // namespace

namespace {

// A tip handed over with a polar form is what a vector with its tail at +0
// works out; it is taken only where the tail is +0 too, so that every vector
// ends in the state a lazily worked out tip gives it, bit for bit (a tail of
// -0 turns a zero component's sign).
TEST(Vettore, ATipHandedOverFromTheOriginIsTakenOnlyThere)
{
    struct Caso {
        const char* nome;
        double codaX, codaY;
        TPolare polare;
    };
    const Caso casi[] = {
        {"origin", 0.0, 0.0, {5.0, 30.0}},
        {"origin, on an axis", 0.0, 0.0, {5.0, 90.0}},
        {"tail -0, on an axis, negative", -0.0, 0.0, {-5.0, 90.0}},
        {"tail -0 on y, on an axis", 0.0, -0.0, {-0.0, 0.0}},
        {"tail elsewhere", 40.0, -70.0, {5.0, 30.0}},
    };
    for (const Caso& c : casi) {
        TVettore dallOrigine;
        dallOrigine.AssegnaPolare(c.polare);
        const double x = dallOrigine.Vertice()->X();
        const double y = dallOrigine.Vertice()->Y();

        const TRealPoint coda(c.codaX, c.codaY);
        TVettore atteso;
        atteso.SetOrigine(&coda);
        atteso.AssegnaPolare(c.polare);
        atteso.Vertice();
        TVettore v;
        v.SetOrigine(&coda);
        v.AssegnaPolareDallOrigine(c.polare, x, y);
        v.Vertice();
        EXPECT_EQ(v.Stato(), atteso.Stato()) << c.nome;
        EXPECT_EQ(std::signbit(v.Vertice()->X()), std::signbit(atteso.Vertice()->X())) << c.nome;
        EXPECT_EQ(std::signbit(v.Vertice()->Y()), std::signbit(atteso.Vertice()->Y())) << c.nome;
    }
}

} // namespace
