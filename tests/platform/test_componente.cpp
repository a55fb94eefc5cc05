// The components' ownership and the events they hand on: what every body,
// vector and timer of the program relies on.
#include "platform/component.h"
#include "platform/notify_event.h"

#include "../sonda_componente.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tarvelo;
using tarvelo::prove::Sonda;

namespace {

TEST(Componente, OwnerDestroysWhatItOwnsNewestFirst)
{
    std::vector<std::string> distrutti;
    auto proprietario = std::make_unique<Sonda>(nullptr, "proprietario", distrutti);
    auto* primo = new Sonda(proprietario.get(), "primo", distrutti);
    new Sonda(proprietario.get(), "secondo", distrutti);
    new Sonda(primo, "nipote", distrutti); // owned in turn by an owned component

    EXPECT_EQ(proprietario->ComponentCount(), 2);
    EXPECT_EQ(proprietario->FindComponent("primo"), primo);
    EXPECT_EQ(primo->Owner(), proprietario.get());

    proprietario.reset();

    // A component's own destructor runs before the base destroys what it owns.
    const std::vector<std::string> attesi = {"proprietario", "secondo", "primo", "nipote"};
    EXPECT_EQ(distrutti, attesi);
}

TEST(Componente, AComponentFreedFirstLeavesItsOwnersList)
{
    std::vector<std::string> distrutti;
    {
        Sonda proprietario(nullptr, "proprietario", distrutti);
        new Sonda(&proprietario, "resta", distrutti);
        auto* liberato = new Sonda(&proprietario, "liberato", distrutti);
        ASSERT_EQ(proprietario.ComponentCount(), 2);

        delete liberato;
        EXPECT_EQ(proprietario.ComponentCount(), 1);
        EXPECT_EQ(proprietario.FindComponent("liberato"), nullptr);
        EXPECT_EQ(proprietario.Components(0)->Name(), "resta");
    }
    // Each destroyed exactly once: a double free would also stop the sanitizer build.
    const std::vector<std::string> attesi = {"liberato", "proprietario", "resta"};
    EXPECT_EQ(distrutti, attesi);
}

TEST(EventoNotifica, CalledOnlyWhenAssigned)
{
    TNotifyEvent vuoto;
    EXPECT_FALSE(vuoto.Assigned());
    vuoto(nullptr); // nothing happens

    TNotifyEvent nullo = nullptr;
    EXPECT_FALSE(nullo.Assigned());
    nullo(nullptr);

    TComponent mittente;
    std::vector<TComponent*> ricevuti;
    TNotifyEvent lambda = [&](TComponent* s) { ricevuti.push_back(s); };
    EXPECT_TRUE(lambda.Assigned());
    lambda(&mittente);
    ASSERT_EQ(ricevuti.size(), 1u);
    EXPECT_EQ(ricevuti[0], &mittente);

    lambda = nullptr;
    EXPECT_FALSE(lambda.Assigned());
    lambda(&mittente);
    EXPECT_EQ(ricevuti.size(), 1u);
}

TEST(EventoNotifica, MethodOfAnObject)
{
    struct Ricevitore {
        TComponent* ultimo = nullptr;
        int chiamate = 0;
        void Gestore(TComponent* s)
        {
            ultimo = s;
            ++chiamate;
        }
    };
    Ricevitore r;
    TComponent mittente;
    const TNotifyEvent evento(&r, &Ricevitore::Gestore);
    EXPECT_TRUE(evento.Assigned());
    evento(&mittente);
    EXPECT_EQ(r.chiamate, 1);
    EXPECT_EQ(r.ultimo, &mittente);
}

} // namespace
