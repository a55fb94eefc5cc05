// The energy bars: one scale fixed at Avvia, the change of the total below
// zero when energy is lost, and a mark where a bar goes beyond the panel.
#include "canvas_reale_registratore.h"

#include "core/disegno/barre_energia.h"
#include "core/disegno/scena.h"
#include "core/disegno/scena_vista.h"
#include "core/fisica/osservazione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

using Tipo = ChiamataReale::Tipo;

constexpr double Larghezza = 400;
constexpr double Altezza = 300;

// The filled bars, left to right: their rectangles and colours.
std::vector<ChiamataReale> Barre(const TCanvasRealeRegistratore& c)
{
    std::vector<ChiamataReale> barre;
    for (const ChiamataReale& k : c.DiTipo(Tipo::Rettangolo))
        if (k.pennello != ColoreFondoNote)
            barre.push_back(k);
    return barre;
}

// The zero line: the widest line in the notes' colour.
double Zero(const TCanvasRealeRegistratore& c)
{
    for (const ChiamataReale& k : c.ConPenna(ColoreNote))
        if (k.tipo == Tipo::Linea && k.b == k.d && k.c - k.a > Larghezza / 2)
            return k.b;
    ADD_FAILURE() << "no zero line";
    return 0;
}

bool HaTesto(const TCanvasRealeRegistratore& c, const std::string& testo)
{
    const auto testi = c.DiTipo(Tipo::Testo);
    return std::any_of(testi.begin(), testi.end(), [&](const ChiamataReale& k) { return k.testo == testo; });
}

TEST(BarreEnergia, EachBarIsItsEnergyOnTheRunsScaleAndTheLossGoesBelowZero)
{
    TBarreEnergia b;
    b.Scala = 1000;
    b.Valori = {300, 450, 50, 800, -200};
    TCanvasRealeRegistratore c;
    DisegnaBarreEnergia(c, Larghezza, Altezza, 1, b);
    const auto barre = Barre(c);
    ASSERT_EQ(barre.size(), 5u);
    const TColor colori[] = {ColoreOggetto1, ColoreOggetto2, ColoreMolla, ColoreNote, ColoreTraOggetti};
    for (std::size_t i = 0; i < barre.size(); ++i) {
        EXPECT_EQ(barre[i].pennello, colori[i]) << i;
        if (i > 0) {
            EXPECT_GT(barre[i].a, barre[i - 1].c) << "side by side, in order";
        }
    }
    const double zero = Zero(c);
    const double k = (zero - barre[0].b) / 300;
    EXPECT_NEAR(zero - barre[1].b, 450 * k, 1e-9);
    EXPECT_NEAR(zero - barre[3].b, 800 * k, 1e-9);
    EXPECT_DOUBLE_EQ(barre[3].d, zero);
    // The loss hangs from the zero line.
    EXPECT_DOUBLE_EQ(barre[4].b, zero);
    EXPECT_NEAR(barre[4].d - zero, 200 * k, 1e-9);
    for (const char* testo : {"300", "450", "50", "800", "-200", "Ec₁", "Ec₂", "molla", "Em", "ΔEm"})
        EXPECT_TRUE(HaTesto(c, testo)) << testo;
}

TEST(BarreEnergia, ABarBeyondThePanelStopsAtItsEdgeWithAMark)
{
    const auto segni = [](const TCanvasRealeRegistratore& c, TColor colore) {
        const auto linee = c.ConPenna(colore);
        return std::count_if(linee.begin(), linee.end(), [](const ChiamataReale& k) { return k.tipo == Tipo::Linea; });
    };
    TBarreEnergia b;
    b.Scala = 1000;
    // The total of a run that keeps its energy, to the rounding of its sums.
    b.Valori = {100, 100, 0, 1000 * (1 + 1e-12), 0};
    TCanvasRealeRegistratore pieno;
    DisegnaBarreEnergia(pieno, Larghezza, Altezza, 1, b);
    EXPECT_EQ(segni(pieno, ColoreNote), 1) << "only the zero line: a bar that reaches the scale is not cut";

    b.Valori = {5000, 100, 0, 5100, -2000};
    TCanvasRealeRegistratore oltre;
    DisegnaBarreEnergia(oltre, Larghezza, Altezza, 1, b);
    const auto barre = Barre(oltre);
    ASSERT_EQ(barre.size(), 4u); // no spring energy: no bar
    EXPECT_DOUBLE_EQ(barre[0].b, barre[2].b) << "both stop at the full scale";
    EXPECT_EQ(segni(oltre, ColoreOggetto1), 2);
    EXPECT_EQ(segni(oltre, ColoreOggetto2), 0);
    EXPECT_EQ(segni(oltre, ColoreTraOggetti), 2);
    // The values still say how much.
    EXPECT_TRUE(HaTesto(oltre, "5.000"));
    EXPECT_TRUE(HaTesto(oltre, "-2.000"));
    EXPECT_TRUE(HaTesto(oltre, "0")) << "the spring reads 0";
}

TEST(BarreEnergia, AGainSinceAvviaIsSignedAndTheChangeCountsFromTheStart)
{
    TOsservazione o;
    o.Corpo1.EnergiaCinetica = 120;
    o.Corpo2.EnergiaCinetica = 30;
    o.EnergiaMolla = 50;
    o.EnergiaMeccanica = 200;
    const TEnergie e = EnergieOsservate(o, 180);
    EXPECT_EQ(e.Cinetica1, 120);
    EXPECT_EQ(e.Cinetica2, 30);
    EXPECT_EQ(e.Molla, 50);
    EXPECT_EQ(e.Totale, 200);
    EXPECT_EQ(e.Variazione, 20);

    TBarreEnergia b;
    b.Scala = 180;
    b.Valori = e;
    TCanvasRealeRegistratore c;
    DisegnaBarreEnergia(c, Larghezza, Altezza, 1, b);
    EXPECT_TRUE(HaTesto(c, "+20"));
}

} // namespace
