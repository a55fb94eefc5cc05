// The graphs' series as files and settings name them, and the choice of the
// charts as one line of settings.
#include "core/lezione/csv.h"
#include "core/lezione/scelta_grafici.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

using namespace tarvelo;

// Every series has its own name, and where the batch runner has a column of
// the same quantity, the name is that column's.
TEST(SceltaGrafici, EverySeriesHasItsOwnNameAndTheCsvsWhereItHasOne)
{
    std::set<std::string_view> nomi;
    for (std::size_t i = 0; i < NumeroSerie; ++i) {
        const auto serie = static_cast<TSerie>(i);
        const std::string_view nome = ChiaveSerie(serie);
        EXPECT_TRUE(nomi.insert(nome).second) << nome;
        EXPECT_EQ(SerieDaChiave(nome), serie) << nome;
    }
    EXPECT_EQ(SerieDaChiave("vx3"), std::nullopt);
    EXPECT_EQ(SerieDaChiave(""), std::nullopt);

    std::string colonne(",");
    colonne.append(IntestazioneCsv).append(",");
    for (TSerie s : {TSerie::EnergiaCinetica1, TSerie::EnergiaCinetica2, TSerie::EnergiaCinetica, TSerie::EnergiaMolla,
                     TSerie::EnergiaMeccanica, TSerie::Velocita1, TSerie::Velocita2, TSerie::X1, TSerie::Y1, TSerie::X2,
                     TSerie::Y2, TSerie::CmX, TSerie::CmY})
    {
        std::string colonna(",");
        colonna.append(ChiaveSerie(s)).append(",");
        EXPECT_NE(colonne.find(colonna), std::string::npos) << ChiaveSerie(s);
    }
}

TEST(SceltaGrafici, TheFirstChoiceIsTheEnergiesTheTotalMomentumAndTheSpeeds)
{
    EXPECT_EQ(TestoScelta(SceltaGraficiIniziale()), "ek1 ek2 ek ep_molla e_mecc | qx qy | vel1 vel2");
}

TEST(SceltaGrafici, OneLineOfSettingsReadsBack)
{
    TSceltaGrafici vuota;
    TSceltaGrafici tutte;
    for (std::size_t g = 0; g < NumeroGrafici; ++g)
        tutte.Grafici[g].set();
    TSceltaGrafici frontale;
    frontale.Metti(1, TSerie::VelocitaX1);
    frontale.Metti(1, TSerie::VelocitaX2);
    for (const TSceltaGrafici& scelta : {vuota, tutte, frontale, SceltaGraficiIniziale()})
        EXPECT_EQ(SceltaDaTesto(TestoScelta(scelta)), scelta) << TestoScelta(scelta);
    EXPECT_EQ(TestoScelta(vuota), " | |");
    EXPECT_EQ(TestoScelta(frontale), " | vx1 vx2 |");
    EXPECT_EQ(SceltaDaTesto("vx1|vx2|"), [] {
        TSceltaGrafici s;
        s.Metti(0, TSerie::VelocitaX1);
        s.Metti(1, TSerie::VelocitaX2);
        return s;
    }());
}

// Settings written by hand or by another version: anything that is not three
// charts of known series is no choice at all.
TEST(SceltaGrafici, ALineThatIsNotAChoiceGivesNothing)
{
    for (const char* testo : {"", "ek1", "ek1 | qx", "ek1 | qx | vel1 | x1", "ek1 | qx | vel3", "ek1, qx | | ",
                              "EK1 | |"})
        EXPECT_EQ(SceltaDaTesto(testo), std::nullopt) << testo;
}
