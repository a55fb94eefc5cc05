// The checks a value passes before a run takes it.

#include "core/lezione/controlli.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>
#include <string>

using namespace tarvelo;

namespace {

struct CasoControllo {
    const char* nome;
    TCampo campo;
    double valore;
    bool accettato;
    bool molla = false;
};

class Controlli : public ::testing::TestWithParam<CasoControllo> {};

} // namespace

TEST_P(Controlli, AcceptsOrRefusesAtTheBoundary)
{
    const CasoControllo& c = GetParam();
    TContestoControlli contesto;
    contesto.Letti.SetMolla(c.molla);
    const auto esito = ControllaValore(c.campo, c.valore, contesto);
    EXPECT_EQ(!esito.has_value(), c.accettato) << (esito ? *esito : "");
    if (esito) {
        EXPECT_TRUE(esito->starts_with("serve") || esito->starts_with("la molla") || esito->starts_with("fuori intervallo"))
            << *esito;
    }
}

// With masses 50 and 50 and a 10 ms step the bound is 1 / (0.0001 × 0.04) = 250000.
INSTANTIATE_TEST_SUITE_P(
    Fields, Controlli,
    ::testing::Values(CasoControllo{"mass_zero", TCampo::Massa1, 0, false},
                      CasoControllo{"mass_negative", TCampo::Massa2, -3, false},
                      CasoControllo{"mass_tiny", TCampo::Massa2, 1e-300, true},
                      CasoControllo{"radius_zero", TCampo::Raggio1, 0, false},
                      CasoControllo{"radius_fits", TCampo::Raggio1, 199.99, true},
                      CasoControllo{"radius_as_high_as_the_box", TCampo::Raggio2, 200, false},
                      CasoControllo{"friction_zero", TCampo::AttVisc1, 0, true},
                      CasoControllo{"friction_negative", TCampo::AttVisc2, -1e-9, false},
                      CasoControllo{"elastic_zero", TCampo::CoeffElast1, 0, true},
                      CasoControllo{"elastic_one", TCampo::CoeffElast2, 1, true},
                      CasoControllo{"elastic_above_one", TCampo::CoeffElast2, 1.01, false},
                      CasoControllo{"elastic_negative", TCampo::CoeffElast1, -0.1, false},
                      CasoControllo{"walls_zero", TCampo::CoeffElastPareti, 0, true},
                      CasoControllo{"walls_one", TCampo::CoeffElastPareti, 1, true},
                      CasoControllo{"walls_above_one", TCampo::CoeffElastPareti, 1.01, false},
                      CasoControllo{"walls_negative", TCampo::CoeffElastPareti, -0.1, false},
                      CasoControllo{"rest_length_zero", TCampo::LungMolla, 0, true},
                      CasoControllo{"rest_length_negative", TCampo::LungMolla, -1, false},
                      CasoControllo{"constant_negative_spring_off", TCampo::ConstMolla, -1, false},
                      CasoControllo{"stiff_constant_spring_off", TCampo::ConstMolla, 1e9, true},
                      CasoControllo{"constant_under_the_bound", TCampo::ConstMolla, 249999, true, true},
                      CasoControllo{"constant_at_the_bound", TCampo::ConstMolla, 250000, false, true},
                      CasoControllo{"negative_speed", TCampo::IntVel1, -1e100, true},
                      CasoControllo{"speed_past_a_finite_energy", TCampo::IntVel1, 1e300, false},
                      CasoControllo{"repelling_pull", TCampo::AccVerso1, -50, true},
                      CasoControllo{"infinite_angle", TCampo::AngPos1, std::numeric_limits<double>::infinity(), false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Controlli, TheStiffSpringMessageGivesTheLargestConstant)
{
    TContestoControlli contesto;
    contesto.Letto(TCampo::Massa1, 20);
    contesto.Letto(TCampo::Massa2, 80);
    contesto.Letti.SetMolla(true);
    EXPECT_DOUBLE_EQ(CostanteMollaMassima(20, 80, 0.01), 160000);
    const auto esito = ControllaValore(TCampo::ConstMolla, 1e6, contesto);
    ASSERT_TRUE(esito);
    EXPECT_NE(esito->find("minore di 160000"), std::string::npos) << *esito;
}

// A whole set is checked in the loading order: the first failing field is named.
TEST(Controlli, AWholeSetNamesItsFirstFailingField)
{
    TValoriImpostazioni valori;
    EXPECT_FALSE(ControllaValori(valori));
    valori[TCampo::CoeffElast2] = 3;
    valori[TCampo::Massa2] = 0;
    const auto errore = ControllaValori(valori);
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->Campo, TCampo::Massa2);

    // Extreme values that pass one by one, but whose energy would overflow.
    TValoriImpostazioni estremi;
    estremi[TCampo::Massa1] = 1e300;
    estremi[TCampo::IntVel1] = 1e200;
    ASSERT_TRUE(ControllaValori(estremi));
    EXPECT_EQ(ControllaValori(estremi)->Campo, TCampo::IntVel1);
    EXPECT_TRUE(ControllaValori(estremi)->Atteso.starts_with("fuori intervallo"));
    estremi[TCampo::IntVel1] = 1.5e4; // each energy 1.1e308, their sum past a double
    estremi[TCampo::Massa2] = 1e300;
    estremi[TCampo::IntVel2] = 1.5e4;
    ASSERT_TRUE(ControllaValori(estremi));
    EXPECT_EQ(ControllaValori(estremi)->Campo, TCampo::IntVel2);
    estremi[TCampo::IntVel2] = 1;
    estremi.SetMolla(true);
    estremi[TCampo::LungMolla] = 1e300;
    ASSERT_TRUE(ControllaValori(estremi));
    EXPECT_EQ(ControllaValori(estremi)->Campo, TCampo::ConstMolla);

    TValoriImpostazioni molla;
    molla.SetMolla(true);
    molla[TCampo::ConstMolla] = 1e7;
    ASSERT_TRUE(ControllaValori(molla));
    EXPECT_EQ(ControllaValori(molla)->Campo, TCampo::ConstMolla);
}

// What the box can hold: a disc that starts inside it (touching a wall is
// allowed), two radii whose discs can lie apart in it, and body 2's disc off
// body 1's (touching it is allowed). A start position is judged at its angle,
// the last of the three values it needs, and named at its intensity, which
// is what puts the disc there.
TEST(Controlli, StartPositionsAndRadiiTheBoxCanHold)
{
    struct Caso {
        const char* nome;
        std::vector<std::pair<TCampo, double>> valori;
        std::optional<TCampo> errato;
    };
    using enum TCampo;
    const Caso casi[] = {
        {"touching_the_right_wall", {{IntPos1, 220}, {AngPos1, 0}}, std::nullopt},
        {"past_the_right_wall", {{IntPos1, 220.001}, {AngPos1, 0}}, IntPos1},
        {"touching_the_floor", {{IntPos2, 170}, {AngPos2, 90}}, std::nullopt},
        {"past_the_ceiling", {{IntPos2, 171}, {AngPos2, 270}}, IntPos2},
        {"corner_inside_on_both_axes", {{IntPos1, std::hypot(220.0, 170.0)}, {AngPos1, std::atan2(170.0, 220.0) * 180 / M_PI}}, std::nullopt},
        {"negative_intensity", {{IntPos1, -230}, {AngPos1, 0}}, IntPos1},
        {"large_disc_at_the_centre", {{Raggio1, 190}, {IntPos1, 0}, {Raggio2, 10}, {IntPos2, 220}}, std::nullopt},
        {"equal_radii_that_fit_apart",
         {{Raggio1, 133}, {IntPos1, std::hypot(116.9, 66.9)}, {AngPos1, 180 + std::atan2(66.9, 116.9) * 180 / M_PI},
          {Raggio2, 133}, {IntPos2, std::hypot(116.9, 66.9)}, {AngPos2, std::atan2(66.9, 116.9) * 180 / M_PI}},
         std::nullopt},
        // Radii 30: body 1 at x = -10, body 2 at x = 10.
        {"discs_over_each_other", {{IntPos1, 10}, {IntPos2, 10}}, IntPos2},
        {"discs_touching", {{IntPos1, 30}, {IntPos2, 30}}, std::nullopt},
        {"discs_overlapping_by_a_hair", {{IntPos1, 30}, {IntPos2, 29.999}}, IntPos2},
        {"one_place_for_both", {{IntPos1, 50}, {AngPos1, 90}, {IntPos2, 50}, {AngPos2, 90}}, IntPos2},
        {"large_disc_over_a_small_one", {{Raggio1, 100}, {IntPos1, 140}, {Raggio2, 60}, {IntPos2, 0}}, IntPos2},
        {"equal_radii_too_large_to_lie_apart", {{Raggio1, 134}, {IntPos1, 0}, {Raggio2, 134}}, Raggio2},
        {"radii_150_and_150", {{Raggio1, 150}, {IntPos1, 0}, {Raggio2, 150}}, Raggio2},
    };
    for (const Caso& c : casi) {
        TValoriImpostazioni valori;
        for (const auto& [campo, valore] : c.valori)
            valori[campo] = valore;
        const auto errore = ControllaValori(valori);
        EXPECT_EQ(errore ? std::optional(errore->Campo) : std::nullopt, c.errato)
            << c.nome << ": " << (errore ? errore->Atteso : "");
        if (errore) {
            EXPECT_TRUE(errore->Atteso.starts_with("serve")) << errore->Atteso;
        }
    }
    // The refusal of discs over each other says how far apart the centres are
    // and how far they must be.
    TValoriImpostazioni sovrapposti;
    sovrapposti[IntPos1] = 10;
    sovrapposti[IntPos2] = 10;
    const auto errore = ControllaValori(sovrapposti);
    ASSERT_TRUE(errore);
    EXPECT_NE(errore->Atteso.find("separato dall'oggetto 1"), std::string::npos) << errore->Atteso;
    EXPECT_NE(errore->Atteso.find("distano 20 px, meno della somma dei raggi, 60 px"), std::string::npos)
        << errore->Atteso;

    // At the bound the sum of the radii is (W + H) − √(2 W H).
    EXPECT_NEAR(SommaRaggiMassima(500, 400), 900 - std::sqrt(400000.0), 1e-12);
}

// The field a refused value is named at: the one the teacher has to change.
TEST(Controlli, ARefusedValueNamesTheFieldToChange)
{
    using enum TCampo;
    const struct {
        const char* nome;
        std::vector<std::pair<TCampo, double>> letti;
        TCampo campo;
        double valore;
        TCampo nominato;
        const char* dice;
    } casi[] = {
        // An angle that is no number is the angle's fault, not the position's.
        {"an-angle-that-is-no-number", {{IntPos1, 10}}, AngPos1, std::numeric_limits<double>::infinity(), AngPos1,
         "numero finito"},
        {"kinetic-energy-of-body-1", {{Massa1, 1e300}}, IntVel1, 1e200, IntVel1, "insieme a Massa (Oggetto 1) = 1e+300 dà"},
        {"energy-of-body-2", {{Massa2, 1e300}}, IntVel2, 1e10, IntVel2, "insieme a Massa (Oggetto 2) = 1e+300 dà"},
        {"total-energy",
         {{Massa1, 1e300}, {IntVel1, 15000}, {Massa2, 1e300}},
         IntVel2, 15000, IntVel2,
         "insieme a Massa (Oggetto 1) = 1e+300, Intensità Velocità (Oggetto 1) = 15000 e Massa (Oggetto 2) = 1e+300 dà"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        TContestoControlli contesto;
        for (const auto& [campo, valore] : caso.letti)
            contesto.Letto(campo, valore);
        const auto errore = ControllaCampo(caso.campo, caso.valore, contesto);
        ASSERT_TRUE(errore.has_value());
        EXPECT_EQ(errore->Campo, caso.nominato);
        EXPECT_NE(errore->Atteso.find(caso.dice), std::string::npos) << errore->Atteso;
    }

    // The batch runner names them by its options.
    TValoriImpostazioni valori;
    valori[Massa1] = 1e300;
    valori[IntVel1] = 1e200;
    const auto errore = ControllaValori(valori, [](TCampo c) { return c == Massa1 ? "--massa1" : "?"; });
    ASSERT_TRUE(errore.has_value());
    EXPECT_EQ(errore->Campo, IntVel1);
    EXPECT_NE(errore->Atteso.find("insieme a --massa1 = 1e+300 dà"), std::string::npos) << errore->Atteso;
}
