// The collision log's CSV: the rows of real contacts and walls, what they
// say of momentum and energy, and the restitution read from the velocities.

#include "../banco_sistema.h"

#include "core/lezione/csv_urti.h"
#include "core/lezione/registro_urti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace tarvelo {
namespace {

// Two discs on the horizontal line through the box's centre, 1 coming from
// the left, 2 from the right, with the given elasticities.
TValoriImpostazioni Frontale(double elastico, double massa2 = 50)
{
    TValoriImpostazioni v;
    v[TCampo::IntPos1] = 150;
    v[TCampo::AngPos1] = 180;
    v[TCampo::IntVel1] = 200;
    v[TCampo::AngVel1] = 0;
    v[TCampo::IntPos2] = 50;
    v[TCampo::AngPos2] = 0;
    v[TCampo::IntVel2] = 100;
    v[TCampo::AngVel2] = 180;
    v[TCampo::Massa2] = massa2;
    v[TCampo::CoeffElast1] = elastico;
    v[TCampo::CoeffElast2] = elastico;
    return v;
}

// The log of the first seconds of a run, and its masses.
struct TCorsaRegistrata {
    std::vector<TEventoUrto> eventi;
    double massa1 = 0, massa2 = 0;
};

TCorsaRegistrata Registra(const TValoriImpostazioni& valori, int periodi)
{
    prova::TBancoSistema banco;
    TRegistroUrti registro;
    banco.sistema.Iscrivi(&registro);
    banco.Avvia(valori);
    for (int i = 0; i < periodi; ++i)
        banco.Periodo();
    banco.sistema.Disiscrivi(&registro);
    return {registro.Eventi(), valori[TCampo::Massa1], valori[TCampo::Massa2]};
}

const TEventoUrto* Primo(const TCorsaRegistrata& corsa, TEventoUrto::TTipo tipo)
{
    for (const TEventoUrto& e : corsa.eventi)
        if (e.Tipo == tipo)
            return &e;
    return nullptr;
}

std::vector<std::string> Campi(const std::string& riga)
{
    std::vector<std::string> campi;
    std::stringstream s(riga);
    for (std::string campo; std::getline(s, campo, ',');)
        campi.push_back(campo);
    return campi;
}

TEST(CsvUrti, UnUrtoFrontaleConservaLaQuantitaDiMotoEQuantaEnergiaPerde)
{
    struct TCaso {
        const char* nome;
        double elastico;
        double massa2;
        double restituzione; // NaN: not checked
    };
    for (const TCaso& c : {TCaso{"elastico", 1, 50, 1}, {"elastico, masse diverse", 1, 150, 1},
                           {"anelastico", 0, 50, 0}, {"mezzo", 0.5, 80, NAN}}) {
        SCOPED_TRACE(c.nome);
        const TCorsaRegistrata corsa = Registra(Frontale(c.elastico, c.massa2), 20);
        const TEventoUrto* urto = Primo(corsa, TEventoUrto::TTipo::Urto);
        ASSERT_NE(urto, nullptr);
        const TBilancioUrto b = BilancioUrto(*urto, corsa.massa1, corsa.massa2);
        const double p = std::hypot(b.PxPrima, b.PyPrima);
        ASSERT_GT(p, 0);
        EXPECT_LE(std::hypot(b.PxDopo - b.PxPrima, b.PyDopo - b.PyPrima), 1e-9 * p);
        if (c.elastico == 1)
            EXPECT_NEAR(b.EkDopo, b.EkPrima, 1e-9 * b.EkPrima);
        else
            EXPECT_LT(b.EkDopo, b.EkPrima);
        const double e = RestituzioneEfficace(*urto);
        if (!std::isnan(c.restituzione))
            EXPECT_NEAR(e, c.restituzione, 1e-9);
        else
            EXPECT_TRUE(e > 0 && e < 1) << e;
    }
}

TEST(CsvUrti, LeRigheHannoLeColonneDellIntestazione)
{
    const TCorsaRegistrata corsa = Registra(Frontale(1), 300);
    const TEventoUrto* urto = Primo(corsa, TEventoUrto::TTipo::Urto);
    const TEventoUrto* parete = Primo(corsa, TEventoUrto::TTipo::Parete);
    ASSERT_NE(urto, nullptr);
    ASSERT_NE(parete, nullptr);

    std::ostringstream uscita;
    TScrittoreCsvUrti scrittore(uscita, corsa.massa1, corsa.massa2);
    scrittore.ScriviIntestazione();
    scrittore.ScriviRiga(*urto);
    scrittore.ScriviRiga(*parete);
    std::stringstream testo(uscita.str());
    std::string intestazione, rigaUrto, rigaParete, resto;
    std::getline(testo, intestazione);
    std::getline(testo, rigaUrto);
    std::getline(testo, rigaParete);
    EXPECT_FALSE(std::getline(testo, resto));
    EXPECT_EQ(intestazione, IntestazioneCsvUrti);
    const auto nomi = Campi(intestazione);
    ASSERT_EQ(nomi.size(), 17u);

    const auto u = Campi(rigaUrto);
    ASSERT_EQ(u.size(), nomi.size());
    EXPECT_EQ(u[1], "urto");
    EXPECT_EQ(std::stod(u[0]), static_cast<double>(urto->Passo) / 100);
    // The time is the step over 100, written as that double's shortest text.
    EXPECT_EQ(u[0].find("000"), std::string::npos) << u[0];
    EXPECT_EQ(std::stod(u[3]), urto->Prima[0][0]);
    EXPECT_EQ(std::stod(u[10]), urto->Dopo[1][1]);
    EXPECT_EQ(std::stod(u[11]), 50 * urto->Prima[0][0] + 50 * urto->Prima[1][0]);

    // A wall: the other disc keeps its velocity; the one at the wall gives
    // back its normal component and keeps the energy.
    const auto w = Campi(rigaParete);
    ASSERT_EQ(w.size(), nomi.size());
    EXPECT_EQ(w[1], "parete");
    const int o = parete->Oggetto - 1;
    EXPECT_EQ(w[2], std::to_string(parete->Oggetto));
    EXPECT_EQ(parete->Prima[1 - o][0], parete->Dopo[1 - o][0]);
    EXPECT_EQ(parete->Prima[1 - o][1], parete->Dopo[1 - o][1]);
    EXPECT_NEAR(std::stod(w[16]), std::stod(w[15]), 1e-9 * std::stod(w[15]));
    EXPECT_NE(std::stod(w[11]), std::stod(w[13]));
}

// Joined to the system, the writer streams the same rows as the log keeps.
TEST(CsvUrti, LoScrittoreIscrittoScriveQuelloCheIlRegistroTiene)
{
    const TValoriImpostazioni valori = prova::CorsaMovimentata();
    prova::TBancoSistema banco;
    TRegistroUrti registro;
    std::ostringstream uscita;
    TScrittoreCsvUrti scrittore(uscita, valori[TCampo::Massa1], valori[TCampo::Massa2]);
    banco.sistema.Iscrivi(&registro);
    banco.sistema.Iscrivi(&scrittore);
    banco.Avvia(valori);
    for (int i = 0; i < 100; ++i)
        banco.Periodo();
    banco.sistema.Disiscrivi(&scrittore);
    banco.sistema.Disiscrivi(&registro);
    ASSERT_GT(registro.Eventi().size(), 2u);
    std::string atteso;
    for (const TEventoUrto& e : registro.Eventi())
        AggiungiRigaCsvUrti(atteso, e, valori[TCampo::Massa1], valori[TCampo::Massa2]);
    EXPECT_EQ(uscita.str(), atteso);
}

TEST(CsvUrti, LaRestituzioneSiLeggeDalCambioDiVelocita)
{
    TEventoUrto e;
    e.Prima[0][0] = 100;
    e.Dopo[0][0] = 100;
    EXPECT_TRUE(std::isnan(RestituzioneEfficace(e)));
    // Oblique, along 45°: the tangential parts stay, the normal ones swap at
    // half their speed.
    TEventoUrto obliquo;
    const double r = std::sqrt(0.5);
    const double prima[2][2] = {{100 * r + 30 * r, 100 * r - 30 * r}, {0, 0}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            obliquo.Prima[i][j] = prima[i][j];
    // Normal speed 100 along (r, r) gives 25 and 75 with e = 0.5 and equal masses.
    obliquo.Dopo[0][0] = 25 * r + 30 * r;
    obliquo.Dopo[0][1] = 25 * r - 30 * r;
    obliquo.Dopo[1][0] = 75 * r;
    obliquo.Dopo[1][1] = 75 * r;
    EXPECT_NEAR(RestituzioneEfficace(obliquo), 0.5, 1e-12);
}

} // namespace
} // namespace tarvelo
