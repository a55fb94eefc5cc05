// The momentum guide: off unless chosen, each body's m·v drawn as a wide
// faint band on the mean mass's scale, its value and its row of the legend.
#include "canvas_reale_registratore.h"

#include "core/disegno/scena.h"
#include "core/disegno/scena_vista.h"
#include "core/disegno/valori_frecce.h"
#include "core/disegno/vista.h"
#include "core/lezione/scelta_guide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

using Tipo = ChiamataReale::Tipo;

// Body 1 light and fast to the right, body 2 three times as heavy going up:
// the mean mass is 100.
TScenaVista Scena()
{
    TScenaVista s;
    s.Corpo1 = {-100, 0, 20, 100, 0, 0, 0, 50};
    s.Corpo2 = {100, 0, 20, 0, -40, 0, 0, 150};
    s.Guide = true;
    return s;
}

// The bands' shafts: the momentum's lines, each the first of its arrow.
std::vector<ChiamataReale> Fasce(const TCanvasRealeRegistratore& c, TColor colore)
{
    std::vector<ChiamataReale> fasce;
    for (const ChiamataReale& k : c.ConPenna(colore))
        if (k.tipo == Tipo::Linea && k.opacitaPenna == OpacitaQuantitaMoto)
            fasce.push_back(k);
    return fasce;
}

TEST(GuidaQuantitaMoto, IsChosenOnlyByNameAndKeepsTheEarlierChoiceAsItWas)
{
    const TSceltaGuide prima;
    EXPECT_FALSE(prima.Ha(TGuida::QuantitaMoto));
    EXPECT_TRUE(prima.Ha(TGuida::Velocita));
    // A remembered list of the first five reads as the default.
    EXPECT_EQ(SceltaGuideDaTesto("posizioni velocita accelerazioni tra_oggetti centro_massa"), prima);
    EXPECT_EQ(GuidaDaChiave("quantita_moto"), TGuida::QuantitaMoto);
    TSceltaGuide scelta = prima;
    scelta.Metti(TGuida::QuantitaMoto);
    EXPECT_EQ(SceltaGuideDaTesto(TestoSceltaGuide(scelta)), scelta);

    // The default draws no band and no legend row for it.
    const TVista v(500, 400, 1);
    TCanvasRealeRegistratore c;
    DisegnaScenaVista(c, v, Scena());
    EXPECT_TRUE(Fasce(c, ColoreOggetto1).empty());
    const auto testi = c.DiTipo(Tipo::Testo);
    EXPECT_TRUE(std::none_of(testi.begin(), testi.end(),
                             [](const ChiamataReale& k) { return k.testo == "quantità di moto"; }));
}

TEST(GuidaQuantitaMoto, EachBandIsTheVelocityTimesMassOverTheMeanMassWithItsValueAndLegend)
{
    TScenaVista s = Scena();
    s.Quali.Metti(TGuida::QuantitaMoto);
    s.Valori = true;
    const TVista v(500, 400, 1);
    TCanvasRealeRegistratore c;
    DisegnaScenaVista(c, v, s);
    const struct {
        TColor colore;
        double x, y, dx, dy;
    } attese[] = {{ColoreOggetto1, -100, 0, 0.5 * 100, 0}, {ColoreOggetto2, 100, 0, 0, 1.5 * -40}};
    for (const auto& a : attese) {
        const auto fasce = Fasce(c, a.colore);
        ASSERT_EQ(fasce.size(), 3u) << "shaft and two barbs";
        EXPECT_DOUBLE_EQ(fasce[0].spessore, v.Lunghezza(SpessoreQuantitaMoto));
        EXPECT_DOUBLE_EQ(fasce[0].a, v.X(a.x));
        EXPECT_DOUBLE_EQ(fasce[0].b, v.Y(a.y));
        EXPECT_DOUBLE_EQ(fasce[0].c, v.X(a.x + a.dx));
        EXPECT_DOUBLE_EQ(fasce[0].d, v.Y(a.y + a.dy));
    }
    const auto testi = c.DiTipo(Tipo::Testo);
    const auto ha = [&](const std::string& t) {
        return std::any_of(testi.begin(), testi.end(), [&](const ChiamataReale& k) { return k.testo == t; });
    };
    EXPECT_TRUE(ha("quantità di moto"));
    EXPECT_TRUE(ha("p₁ = 5.000 u.m.·px/s"));
    EXPECT_TRUE(ha("p₂ = 6.000 u.m.·px/s"));
}

TEST(GuidaQuantitaMoto, WithoutTheMassesNoBandIsDrawn)
{
    TScenaVista s = Scena();
    s.Corpo1.Massa = 0;
    s.Corpo2.Massa = 0;
    s.Quali.Metti(TGuida::QuantitaMoto);
    TCanvasRealeRegistratore c;
    DisegnaScenaVista(c, TVista(500, 400, 1), s);
    EXPECT_TRUE(Fasce(c, ColoreOggetto1).empty());
    EXPECT_TRUE(Fasce(c, ColoreOggetto2).empty());
}

} // namespace
