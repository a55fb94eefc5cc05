// The lesson without any window: its settings as typed, the steps of the
// set-up, one check of the values, another lesson opened, start and stop.

#include "app/corsa.h"
#include "app/lezione/lezione.h"
#include "core/lezione/caricamento.h"
#include "core/lezione/scenario.h"
#include "core/lezione/storia_corsa.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace tarvelo;
using enum TCampo;

namespace {

class ModelloLezione : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo"));
        QCoreApplication::setApplicationName(QStringLiteral("Tarvelo"));
        QSettings().clear();
        localePrecedente_ = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override { QLocale::setDefault(localePrecedente_); }

    // The settings with one field's text changed.
    static TStatoCampi Con(TStatoCampi stato, TCampo campo, const char* testo)
    {
        stato.Testo(campo) = QString::fromUtf8(testo);
        return stato;
    }
    // Ten steps of the run, as its clock delivers them.
    static void Periodo(TLezione& lezione)
    {
        for (unsigned i = 0; i < TSistema::PassiPerVisualizzazione; ++i)
            lezione.Corsa().Tick();
    }

private:
    QLocale localePrecedente_;
};

TEST_F(ModelloLezione, UnPassoSiAnnullaESiRipete)
{
    TLezione lezione;
    QSignalSpy campi(&lezione, &TLezione::CampiCambiati);
    const TStatoCampi iniziale = StatoIniziale();
    ASSERT_EQ(lezione.Campi(), iniziale);
    ASSERT_FALSE(lezione.Modificata());

    const TStatoCampi dopo = Con(iniziale, Massa1, "7");
    lezione.Applica(dopo);
    EXPECT_EQ(lezione.Campi(), dopo);
    EXPECT_EQ(lezione.Registrato(), dopo);
    EXPECT_EQ(lezione.Pila().count(), 1);
    EXPECT_TRUE(lezione.Modificata());
    EXPECT_EQ(campi.count(), 1);

    lezione.Annulla();
    EXPECT_EQ(lezione.Campi(), iniziale);
    EXPECT_FALSE(lezione.Modificata());
    EXPECT_EQ(campi.count(), 2);
    lezione.Ripeti();
    EXPECT_EQ(lezione.Campi(), dopo);
    // The same settings again are no step.
    lezione.Applica(dopo);
    EXPECT_EQ(lezione.Pila().count(), 1);
}

// Typing is the lesson's at every key, and a step once it is committed;
// the spring's fields keep both columns equal.
TEST_F(ModelloLezione, IlTestoBattutoEUnPassoQuandoERegistrato)
{
    TLezione lezione;
    lezione.SetTesto(Massa1, QStringLiteral("5"));
    lezione.SetTesto(Massa1, QStringLiteral("57"));
    EXPECT_EQ(lezione.Campi().Testo(Massa1), "57");
    EXPECT_EQ(lezione.Pila().count(), 0);
    EXPECT_TRUE(lezione.Modificata());
    lezione.Registra();
    EXPECT_EQ(lezione.Pila().count(), 1);
    lezione.Registra();
    EXPECT_EQ(lezione.Pila().count(), 1);

    lezione.SetTesto(LungMolla2, QStringLiteral("80"));
    EXPECT_EQ(lezione.Campi().Testo(LungMolla), "80");
    lezione.SetMolla(true);
    // Going back first makes the typing a step of its own.
    lezione.Annulla();
    EXPECT_EQ(lezione.Pila().count(), 2);
    EXPECT_EQ(lezione.Campi().Testo(Massa1), "57");
    EXPECT_EQ(lezione.Campi().Testo(LungMolla2), StatoIniziale().Testo(LungMolla2));
    EXPECT_FALSE(lezione.Campi().Molla);
}

// Key moves of one part become one step; moves of another part, a change
// without a unione, or typing in between start a new one.
TEST_F(ModelloLezione, LeMosseDiUnaParteSonoUnPasso)
{
    struct Mossa {
        int unione;
        const char* battuto; // typed into Raggio2 before the move; nullptr: nothing
    };
    const struct {
        const char* nome;
        std::vector<Mossa> mosse;
        int passi;
    } casi[] = {
        {"one-part", {{101, nullptr}, {101, nullptr}, {101, nullptr}}, 1},
        {"two-parts", {{101, nullptr}, {101, nullptr}, {102, nullptr}, {102, nullptr}}, 2},
        {"back-to-first", {{101, nullptr}, {102, nullptr}, {101, nullptr}}, 3},
        {"no-unione", {{-1, nullptr}, {-1, nullptr}}, 2},
        {"typing-between", {{101, nullptr}, {101, "31"}, {101, nullptr}}, 3},
    };
    for (const auto& caso : casi) {
        TLezione lezione;
        int x = 100;
        for (const Mossa& m : caso.mosse) {
            if (m.battuto != nullptr)
                lezione.SetTesto(Raggio2, QString::fromUtf8(m.battuto));
            lezione.Applica(Con(lezione.Campi(), IntPos1, QByteArray::number(--x).constData()), m.unione);
        }
        EXPECT_EQ(lezione.Pila().count(), caso.passi) << caso.nome;
        // All the way back is the start again, whatever merged.
        while (lezione.Pila().canUndo())
            lezione.Annulla();
        EXPECT_EQ(lezione.Campi(), StatoIniziale()) << caso.nome;
    }
}

// The values are checked once, as the loading checks them, against the box
// of the lesson's own bodies.
TEST_F(ModelloLezione, IValoriSiControllanoControLaScatolaDeiCorpi)
{
    const struct {
        const char* nome;
        TCampo campo;
        const char* testo;
        std::optional<TCampo> rifiutato;
    } casi[] = {
        {"valid", Massa1, "3", std::nullopt},
        {"zero-mass", Massa2, "0", Massa2},
        {"not-a-number", IntVel1, "dieci", IntVel1},
        {"empty", Raggio1, " ", Raggio1},
        {"outside-the-box", IntPos1, "400", IntPos1},
        {"spring-off-any-constant", ConstMolla, "1e9", std::nullopt},
    };
    for (const auto& caso : casi) {
        TLezione lezione;
        lezione.SetTesto(caso.campo, QString::fromUtf8(caso.testo));
        if (!caso.rifiutato) {
            EXPECT_NO_THROW(lezione.Valori()) << caso.nome;
            continue;
        }
        try {
            lezione.Valori();
            ADD_FAILURE() << caso.nome << ": accepted";
        } catch (const EImpostazioneNonValida& e) {
            EXPECT_EQ(e.Campo(), *caso.rifiutato) << caso.nome << ": " << e.what();
        }
    }

    // A box twice as wide takes the disc at 400 px, and the run loads it there.
    TLezione larga;
    for (TVettAniCtrls* corpo : {&larga.Corpo1(), &larga.Corpo2()}) {
        corpo->SetAreaRight(1000);
        corpo->SetAreaBottom(800);
    }
    larga.SetTesto(IntPos1, QStringLiteral("400"));
    EXPECT_EQ(larga.Valori()[IntPos1], 400);
    larga.Avvia();
    EXPECT_EQ(larga.Corsa().Stato(), TCorsa::TStato::InCorsa);
}

TEST_F(ModelloLezione, AvviaEArresta)
{
    TLezione lezione;
    lezione.SetTesto(Massa1, QStringLiteral("7"));
    lezione.SetTesto(IntVel1, QStringLiteral("50"));
    lezione.Avvia();
    EXPECT_EQ(lezione.Corsa().Stato(), TCorsa::TStato::InCorsa);
    EXPECT_EQ(lezione.Sistema().Corpo1().Massa(), 7);
    Periodo(lezione);
    EXPECT_DOUBLE_EQ(lezione.Sistema().TempoTrascorso(), 0.1);
    EXPECT_EQ(lezione.Scie().Corpo1().Punti().size(), 1u);

    // A refused field changes nothing of the run that goes on.
    const double massa2 = lezione.Sistema().Corpo2().Massa();
    lezione.SetTesto(Massa2, QStringLiteral("-1"));
    EXPECT_THROW(lezione.Avvia(), EImpostazioneNonValida);
    EXPECT_EQ(lezione.Corsa().Stato(), TCorsa::TStato::InCorsa);
    EXPECT_DOUBLE_EQ(lezione.Sistema().TempoTrascorso(), 0.1);
    EXPECT_EQ(lezione.Sistema().Corpo2().Massa(), massa2);

    lezione.Arresta();
    EXPECT_EQ(lezione.Corsa().Stato(), TCorsa::TStato::Ferma);
    EXPECT_TRUE(lezione.Corsa().Storia().Vuota());
}

// Another lesson ends the run of the last one, takes its settings as one
// step and its words and series as the file's.
TEST_F(ModelloLezione, UnAltraLezioneRicominciaDaCapo)
{
    TLezione lezione;
    lezione.Avvia();
    Periodo(lezione);
    lezione.SetTitoloEDescrizione("Prima", "Vecchia");
    QSignalSpy aperta(&lezione, &TLezione::LezioneAperta);

    TScenario scenario;
    scenario.Titolo = "Urto";
    scenario.Descrizione = "Guarda le velocità.";
    scenario.Valori[Massa2] = 40;
    scenario.Valori.SetMolla(true);
    TSceltaGrafici scelta;
    scelta.Metti(0, TSerie{});
    scenario.Grafici = scelta;
    lezione.Apri(scenario);
    EXPECT_EQ(aperta.count(), 1);
    EXPECT_EQ(lezione.Corsa().Stato(), TCorsa::TStato::Ferma);
    EXPECT_TRUE(lezione.Corsa().Storia().Vuota());
    EXPECT_EQ(lezione.Campi(), StatoDaValori(scenario.Valori, QLocale()));
    EXPECT_EQ(lezione.Titolo(), "Urto");
    EXPECT_EQ(lezione.Descrizione(), "Guarda le velocità.");
    EXPECT_EQ(lezione.SceltaGrafici(), scelta);
    EXPECT_FALSE(lezione.Modificata());
    EXPECT_EQ(lezione.Pila().count(), 1);
    EXPECT_EQ(lezione.Scenario(), scenario);

    // A scenario without series keeps the ones shown.
    TScenario senza = scenario;
    senza.Grafici.reset();
    senza.Valori[Massa2] = 30;
    lezione.Apri(senza);
    EXPECT_EQ(lezione.SceltaGrafici(), scelta);

    lezione.SetTitoloEDescrizione("Urto rivisto", "");
    EXPECT_TRUE(lezione.Modificata());
    lezione.Nuova();
    EXPECT_EQ(aperta.count(), 3);
    EXPECT_EQ(lezione.Campi(), StatoIniziale());
    EXPECT_EQ(lezione.Titolo(), "");
    EXPECT_EQ(lezione.Descrizione(), "");
    EXPECT_FALSE(lezione.Modificata());
    // Each one a step: back goes to the lesson before.
    lezione.Annulla();
    EXPECT_EQ(lezione.Campi(), StatoDaValori(senza.Valori, QLocale()));
}

TEST_F(ModelloLezione, LeParoleELeSerieContanoComeModifiche)
{
    TLezione lezione;
    QSignalSpy descrizione(&lezione, &TLezione::DescrizioneCambiata);
    lezione.SetTitoloEDescrizione("Molla", "Guarda l'energia.");
    EXPECT_EQ(descrizione.count(), 1);
    EXPECT_TRUE(lezione.Modificata());
    lezione.Salvata();
    EXPECT_FALSE(lezione.Modificata());

    TSceltaGrafici altra = lezione.SceltaGrafici();
    altra.Metti(2, TSerie{}, !altra.Ha(2, TSerie{}));
    QSignalSpy serie(&lezione, &TLezione::SceltaGraficiCambiata);
    lezione.SetSceltaGrafici(altra);
    EXPECT_EQ(serie.count(), 1);
    EXPECT_TRUE(lezione.Modificata());
    // Remembered for the next session's lesson.
    EXPECT_EQ(TLezione().SceltaGrafici(), altra);

    // The file's words again in another language: still the file's.
    lezione.Salvata();
    lezione.RinnovaTesti("Spring", "Watch the energy.");
    EXPECT_FALSE(lezione.Modificata());
    EXPECT_TRUE(lezione.TestiComeNelFile());
}

} // namespace
