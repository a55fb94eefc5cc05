// The memos change what a value costs, never the value: runs with them on
// and off agree to the last bit.

#include "banco_sistema.h"

#include "core/fisica/function_vett.h"
#include "core/fisica/memo.h"
#include "core/fisica/osservabili.h"
#include "core/fisica/seno_coseno.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/lezione/campi.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace tarvelo;

namespace {

// Every observation of a run that meets walls, the partner, the spring,
// friction and a pull, with the memos as asked.
std::vector<TOsservazione> Corsa(bool conMemo)
{
    memo::Attiva(conMemo);
    prova::TBancoSistema banco;
    TValoriImpostazioni valori;
    valori[TCampo::Massa1] = 30;
    valori[TCampo::Massa2] = 70;
    valori[TCampo::IntVel1] = 310;
    valori[TCampo::AngVel1] = 17;
    valori[TCampo::IntVel2] = 230;
    valori[TCampo::AngVel2] = 203;
    valori[TCampo::IntAcc1] = 40;
    valori[TCampo::AngAcc1] = 90;
    valori[TCampo::AttVisc2] = 0.05;
    valori[TCampo::AccVerso2] = 3;
    valori.SetMolla(true);
    valori[TCampo::ConstMolla] = 20;
    valori[TCampo::LungMolla] = 150;
    banco.Avvia(valori);
    std::vector<TOsservazione> osservazioni;
    for (int tick = 0; tick < 200; ++tick)
        osservazioni.push_back(banco.Periodo());
    memo::Attiva(true);
    return osservazioni;
}

} // namespace

TEST(Memo, OnAndOffGiveTheSameRunToTheLastBit)
{
    ASSERT_TRUE(memo::Attivo()) << "on unless asked otherwise";
    // Off first, so that nothing the run needs can already be remembered.
    const std::vector<TOsservazione> senza = Corsa(false);
    const std::vector<TOsservazione> con = Corsa(true);
    const std::vector<TOsservazione> ancora = Corsa(true); // with the memos already full
    ASSERT_EQ(con.size(), senza.size());
    for (std::size_t i = 0; i < senza.size(); ++i) {
        EXPECT_EQ(std::memcmp(&con[i], &senza[i], sizeof(TOsservazione)), 0) << "tick " << i + 1;
        EXPECT_EQ(std::memcmp(&ancora[i], &senza[i], sizeof(TOsservazione)), 0) << "tick " << i + 1;
    }
    // The run did go somewhere.
    EXPECT_NE(senza.front().Corpo1.X, senza.back().Corpo1.X);
}

// Operations that differ in one part of their operands only (an intensity,
// an angle, the sign of a zero angle, the operation), many more than the memo
// holds, so that many share a place in it: each must still give its own result.
TEST(Memo, EveryPartOfTheOperandsCounts)
{
    struct Caso {
        bool somma;
        TPolare a;
        TPolare b;
    };
    std::vector<Caso> casi;
    for (int parte = 0; parte < 5; ++parte)
        for (int i = 0; i < 200; ++i) {
            Caso c{true, {3.0, 10.0}, {2.0, 100.0}};
            const double x = i * 0.37;
            switch (parte) {
            case 0: c.a.intensita += x; break;
            case 1: c.a.angolo = i % 2 == 0 ? x : -x; break; // +0 and -0 among them
            case 2: c.b.intensita -= x; break;
            case 3: c.b.angolo = std::nextafter(c.b.angolo, 1000.0 * (i % 2)) + x * (i / 2); break;
            case 4: c.somma = i % 2 == 0; c.b.angolo += x * (i / 2); break;
            }
            casi.push_back(c);
        }
    const auto calcola = [](const Caso& c) {
        const TPolare r = c.somma ? TFunctionVett::Somma(c.a, c.b) : TFunctionVett::Differenza(c.a, c.b);
        return std::pair(std::bit_cast<std::uint64_t>(r.intensita), std::bit_cast<std::uint64_t>(r.angolo));
    };

    memo::Attiva(false);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> attesi;
    for (const Caso& c : casi)
        attesi.push_back(calcola(c));
    memo::Attiva(true);
    for (int giro = 0; giro < 2; ++giro)
        for (std::size_t i = 0; i < casi.size(); ++i)
            EXPECT_EQ(calcola(casi[i]), attesi[i]) << "case " << i << ", round " << giro;
    for (std::size_t i = 0; i < casi.size(); ++i) {
        const std::size_t j = (i * 389) % casi.size();
        EXPECT_EQ(calcola(casi[j]), attesi[j]) << "case " << j << ", scattered";
    }
}

// The same for momenta: bodies that differ in their mass, their speed or
// their direction only, and sums that differ in one component only.
TEST(Memo, EveryPartOfAMomentumCounts)
{
    struct Caso {
        double massa;
        TPolare velocita;
    };
    std::vector<Caso> casi;
    for (int parte = 0; parte < 3; ++parte)
        for (int i = 0; i < 100; ++i) {
            Caso c{20.0, {50.0, 30.0}};
            const double x = i * 0.37;
            switch (parte) {
            case 0: c.massa += x; break;
            case 1: c.velocita.intensita -= x; break;
            case 2: c.velocita.angolo = i % 2 == 0 ? x : -x; break;
            }
            casi.push_back(c);
        }
    const auto quantita = [](const Caso& c) {
        TVettAniCtrls corpo;
        corpo.SetMassa(c.massa);
        corpo.Velocita()->AssegnaPolare(c.velocita);
        return QuantitaMotoCorpo(corpo);
    };
    const auto somma = [](std::size_t i) {
        TQuantitaMoto a{1.5, -2.5};
        TQuantitaMoto b{3.25, 4.0};
        const double x = static_cast<double>(i / 4) * 0.37;
        (i % 4 == 0 ? a.X : i % 4 == 1 ? a.Y : i % 4 == 2 ? b.X : b.Y) += x;
        return SommaQuantitaMoto(a, b);
    };
    const auto bit = [](const TQuantitaMoto& q) {
        return std::vector<std::uint64_t>{std::bit_cast<std::uint64_t>(q.X), std::bit_cast<std::uint64_t>(q.Y),
                                          std::bit_cast<std::uint64_t>(q.Intensita),
                                          std::bit_cast<std::uint64_t>(q.Angolo)};
    };

    memo::Attiva(false);
    std::vector<std::vector<std::uint64_t>> quantitaAttese;
    std::vector<std::vector<std::uint64_t>> sommeAttese;
    for (const Caso& c : casi)
        quantitaAttese.push_back(bit(quantita(c)));
    for (std::size_t i = 0; i < casi.size(); ++i)
        sommeAttese.push_back(bit(somma(i)));
    memo::Attiva(true);
    for (int giro = 0; giro < 2; ++giro)
        for (std::size_t i = 0; i < casi.size(); ++i) {
            EXPECT_EQ(bit(quantita(casi[i])), quantitaAttese[i]) << "momentum " << i << ", round " << giro;
            EXPECT_EQ(bit(somma(i)), sommeAttese[i]) << "sum " << i << ", round " << giro;
        }
}
