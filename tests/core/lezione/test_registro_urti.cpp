// The run's log of walls and contacts: kept in order, cut when the run goes
// on from an earlier moment, and asked for the last contact up to a moment.

#include "../banco_sistema.h"

#include "core/lezione/registro_urti.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

TEventoUrto Evento(TEventoUrto::TTipo tipo, unsigned long long passo)
{
    TEventoUrto e;
    e.Tipo = tipo;
    e.Passo = passo;
    return e;
}

TEST(RegistroUrti, TagliaEUltimoUrtoSeguonoIPassi)
{
    using enum TEventoUrto::TTipo;
    TRegistroUrti registro;
    for (const auto& [tipo, passo] : {std::pair{Parete, 3ULL}, {Urto, 5ULL}, {Parete, 5ULL}, {Parete, 9ULL},
                                      {Urto, 12ULL}, {Parete, 20ULL}})
        registro.Urto(Evento(tipo, passo));

    struct TCaso {
        unsigned long long passo;
        std::size_t fino;
        long long ultimoUrto; // -1: none
    };
    for (const TCaso& c : {TCaso{0, 0, -1}, {3, 1, -1}, {4, 1, -1}, {5, 3, 5}, {11, 4, 5}, {12, 5, 12}, {99, 6, 12}}) {
        EXPECT_EQ(registro.FinoA(c.passo), c.fino) << c.passo;
        const TEventoUrto* u = registro.UltimoUrtoFinoA(c.passo);
        EXPECT_EQ(u == nullptr ? -1LL : static_cast<long long>(u->Passo), c.ultimoUrto) << c.passo;
    }

    registro.TagliaDopo(10);
    EXPECT_EQ(registro.Eventi().size(), 4u);
    EXPECT_EQ(registro.UltimoUrtoFinoA(99)->Passo, 5u);
    registro.Urto(Evento(Urto, 11));
    EXPECT_EQ(registro.UltimoUrtoFinoA(99)->Passo, 11u);
    registro.AvvioCorsa();
    EXPECT_TRUE(registro.Eventi().empty());
    EXPECT_EQ(registro.UltimoUrtoFinoA(99), nullptr);
}

// Listening on a system, a new run starts the log again.
TEST(RegistroUrti, UnaNuovaCorsaRicominciaIlRegistro)
{
    prova::TBancoSistema banco;
    TRegistroUrti registro;
    banco.sistema.Iscrivi(&registro);
    banco.Avvia(prova::CorsaMovimentata());
    for (int i = 0; i < 100; ++i)
        banco.Periodo();
    ASSERT_FALSE(registro.Eventi().empty());
    EXPECT_LE(registro.Eventi().back().Passo, banco.sistema.Passi());
    banco.Avvia(prova::CorsaMovimentata());
    EXPECT_TRUE(registro.Eventi().empty());
    banco.sistema.Disiscrivi(&registro);
}

} // namespace
} // namespace tarvelo
