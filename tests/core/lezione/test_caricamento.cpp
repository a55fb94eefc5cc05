#include "core/lezione/caricamento.h"
#include "core/lezione/controlli.h"
#include "core/fisica/interazione.h"
#include "core/fisica/progetto.h"
#include "core/fisica/sistema.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"

#include "platform/errori.h"
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace tarvelo;

namespace {

// The fields in the order of loading, each with the value it lands in.
struct Destinazione {
    const char* campo;
    std::function<double(const TVettAniCtrls&, const TVettAniCtrls&, const TImpostazioniInterazione&)> leggi;
};

using C = const TVettAniCtrls&;
using I = const TImpostazioniInterazione&;

const std::vector<Destinazione> ordine = {
    {"EditRaggio1", [](C a, C, I) { return a.Raggio(); }},
    {"EditMassa1", [](C a, C, I) { return a.Massa(); }},
    {"EditIntPos1", [](C a, C, I) { return a.Posizione()->Intensita(); }},
    {"EditAngPos1", [](C a, C, I) { return a.Posizione()->Angolo(); }},
    {"EditIntVel1", [](C a, C, I) { return a.Velocita()->Intensita(); }},
    {"EditAngVel1", [](C a, C, I) { return a.Velocita()->Angolo(); }},
    {"EditIntAcc1", [](C a, C, I) { return a.Accelerazione()->Intensita(); }},
    {"EditAngAcc1", [](C a, C, I) { return a.Accelerazione()->Angolo(); }},
    {"EditCoeffElast1", [](C a, C, I) { return a.CoeffElastico(); }},
    {"EditAttVisc1", [](C a, C, I) { return a.CoeffAttritoViscoso(); }},
    {"EditRaggio2", [](C, C b, I) { return b.Raggio(); }},
    {"EditMassa2", [](C, C b, I) { return b.Massa(); }},
    {"EditIntPos2", [](C, C b, I) { return b.Posizione()->Intensita(); }},
    {"EditAngPos2", [](C, C b, I) { return b.Posizione()->Angolo(); }},
    {"EditIntVel2", [](C, C b, I) { return b.Velocita()->Intensita(); }},
    {"EditAngVel2", [](C, C b, I) { return b.Velocita()->Angolo(); }},
    {"EditIntAcc2", [](C, C b, I) { return b.Accelerazione()->Intensita(); }},
    {"EditAngAcc2", [](C, C b, I) { return b.Accelerazione()->Angolo(); }},
    {"EditCoeffElast2", [](C, C b, I) { return b.CoeffElastico(); }},
    {"EditAttVisc2", [](C, C b, I) { return b.CoeffAttritoViscoso(); }},
    {"EditAccVerso2", [](C, C, I s) { return s.AccVerso2; }},
    {"EditAccVerso1", [](C, C, I s) { return s.AccVerso1; }},
    {"CheckMolla1", [](C, C, I s) { return s.MollaAttiva ? 1.0 : 0.0; }},
    {"EditLungMolla1", [](C, C, I s) { return s.LungMolla; }},
    {"EditConstMolla1", [](C, C, I s) { return s.ConstMolla; }},
    // The walls are the lesson's: both bodies take the one value.
    {"EditCoeffElastPareti",
     [](C a, C b, I) { return a.CoeffElasticoPareti() == b.CoeffElasticoPareti() ? a.CoeffElasticoPareti() : -1.0; }},
};

// A value every check accepts, different for each position in the order:
// radii fit the box, start positions lie in it, on either side of the centre
// so that the discs lie apart, and the elastic coefficients lie from 0 to 1.
double Valore(std::size_t i)
{
    const std::string campo = ordine[i].campo;
    if (campo == "CheckMolla1")
        return 1.0;
    if (campo.starts_with("EditRaggio"))
        return 10.0 + static_cast<double>(i);
    if (campo.starts_with("EditCoeffElast"))
        return static_cast<double>(i) / 100.0;
    // Start positions whose discs lie inside the box.
    if (campo.starts_with("EditIntPos"))
        return 100.0 + static_cast<double>(i);
    if (campo == "EditAngPos2")
        return 1180.0 + static_cast<double>(i);
    return 1000.0 + static_cast<double>(i);
}

// Records what is read; gives Valore of the field's position, ticks the box,
// and throws the conversion error at the field numbered guasto.
class SorgenteRegistrata : public TSorgenteImpostazioni {
public:
    explicit SorgenteRegistrata(std::size_t guasto = SIZE_MAX) : guasto_(guasto) {}

    double Numero(const TDescrizioneCampo& campo) override { return Valore(Leggi(campo.Nome)); }
    bool Casella(const TDescrizioneCampo& campo) override
    {
        Leggi(campo.Nome);
        return true;
    }

    std::vector<std::string> letti;

private:
    std::size_t Leggi(std::string_view campo)
    {
        const std::size_t n = letti.size();
        letti.emplace_back(campo);
        if (n == guasto_)
            throw EConvertError("'x' non è un valore in virgola mobile valido");
        return n;
    }

    std::size_t guasto_;
};

double Atteso(std::size_t i)
{
    return Valore(i);
}

// Bodies as the window sets them up, with every loaded value at 7.
struct Sistema {
    Sistema()
    {
        ImpostaCorpoDiProgetto(corpo1, &corpo2);
        ImpostaCorpoDiProgetto(corpo2, &corpo1);
        for (TVettAniCtrls* c : {&corpo1, &corpo2}) {
            c->SetRaggio(7);
            c->SetMassa(7);
            for (TVettore* v : {c->Posizione(), c->Velocita(), c->Accelerazione()}) {
                v->SetIntensita(7);
                v->SetAngolo(7);
            }
            c->SetCoeffElastico(7);
            c->SetCoeffAttritoViscoso(7);
            c->SetCoeffElasticoPareti(7);
        }
        interazione = {7, 7, false, 7, 7};
    }

    TVettAniCtrls corpo1;
    TVettAniCtrls corpo2;
    TImpostazioniInterazione interazione;
};

} // namespace

TEST(Caricamento, ReadsEveryFieldOnceInOrderAndStartsBothBodies)
{
    Sistema s;
    auto& [corpo1, corpo2, interazione] = s;
    SorgenteRegistrata sorgente;
    CaricaImpostazioni(sorgente, corpo1, corpo2, interazione);

    ASSERT_EQ(sorgente.letti.size(), ordine.size());
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        SCOPED_TRACE(ordine[i].campo);
        EXPECT_EQ(sorgente.letti[i], ordine[i].campo);
        EXPECT_EQ(ordine[i].leggi(corpo1, corpo2, interazione), Atteso(i));
    }
    EXPECT_TRUE(corpo1.Start() && corpo1.Timer()->Enabled());
    EXPECT_TRUE(corpo2.Start() && corpo2.Timer()->Enabled());
    // Loading leaves the box and the tick length alone.
    EXPECT_EQ(corpo1.AreaRight(), 500);
    EXPECT_EQ(corpo2.Timer()->Interval(), 10u);
}

// A field that fails ends the loading there: what came before stays, nothing
// after it is written, and a body starts only once all its fields are in.
TEST(Caricamento, AFailingFieldKeepsExactlyTheEarlierWrites)
{
    for (std::size_t guasto = 0; guasto < ordine.size(); ++guasto) {
        SCOPED_TRACE(ordine[guasto].campo);
        Sistema iniziale; // fresh bodies for each failing field
        SorgenteRegistrata sorgente(guasto);
        EXPECT_THROW(CaricaImpostazioni(sorgente, iniziale.corpo1, iniziale.corpo2, iniziale.interazione),
                     EConvertError);
        for (std::size_t i = 0; i < ordine.size(); ++i) {
            const double valore = ordine[i].leggi(iniziale.corpo1, iniziale.corpo2, iniziale.interazione);
            const double prima = ordine[i].campo == std::string("CheckMolla1") ? 0.0 : 7.0;
            EXPECT_EQ(valore, i < guasto ? Atteso(i) : prima) << ordine[i].campo;
        }
        EXPECT_EQ(iniziale.corpo1.Start(), guasto >= 10);
        EXPECT_EQ(iniziale.corpo2.Start(), guasto >= 20);
    }
}

// Discs that would start over each other are refused at body 2's position,
// like any value a run cannot take: body 2 has its position's intensity, not
// yet its angle, and does not start.
TEST(Caricamento, DiscsOverEachOtherAreRefusedAtBody2sPosition)
{
    Sistema s;
    TValoriImpostazioni valori;
    valori[TCampo::IntPos1] = 10;
    valori[TCampo::IntPos2] = 10;
    TSorgenteValori sorgente(valori);
    try {
        CaricaImpostazioni(sorgente, s.corpo1, s.corpo2, s.interazione);
        FAIL() << "loaded";
    } catch (const EImpostazioneNonValida& e) {
        EXPECT_EQ(e.Campo(), TCampo::IntPos2);
        EXPECT_NE(std::string(e.what()).find("separato dall'oggetto 1"), std::string::npos) << e.what();
    }
    EXPECT_EQ(s.corpo2.Posizione()->Intensita(), 10);
    EXPECT_EQ(s.corpo2.Posizione()->Angolo(), 7);
    EXPECT_TRUE(s.corpo1.Start());
    EXPECT_FALSE(s.corpo2.Start());

    // Touching is allowed.
    valori[TCampo::IntPos1] = 30;
    valori[TCampo::IntPos2] = 30;
    Sistema t;
    EXPECT_NO_THROW(CaricaImpostazioni(sorgente, t.corpo1, t.corpo2, t.interazione));
}

// Into a system, as "Avvia" loads it: the listeners hear of the start first,
// even from a loading that a field ends; the values read are in, a body
// whose fields were all read runs, and the counts start again.
TEST(Caricamento, IntoASystemAsFarAsTheFieldsGo)
{
    struct Ascolto : TOsservatoreSistema {
        int avvii = 0;
        void AvvioCorsa() override { ++avvii; }
        void Osservazione(const TOsservazione&) override {}
    };
    for (const std::size_t guasto : {SIZE_MAX, std::size_t{15}}) {
        SCOPED_TRACE(guasto);
        TVettAniCtrls corpo1;
        TVettAniCtrls corpo2;
        TSistema sistema(corpo1, corpo2);
        Ascolto ascolto;
        sistema.Iscrivi(&ascolto);
        SorgenteRegistrata sorgente(guasto);
        if (guasto == SIZE_MAX)
            CaricaImpostazioni(sorgente, sistema);
        else
            EXPECT_THROW(CaricaImpostazioni(sorgente, sistema), EConvertError);
        EXPECT_EQ(ascolto.avvii, 1);
        EXPECT_EQ(sistema.Passi(), 0u);
        for (std::size_t i = 0; i < ordine.size() && i < guasto; ++i)
            EXPECT_EQ(ordine[i].leggi(corpo1, corpo2, sistema.Interazione()), Atteso(i)) << ordine[i].campo;
        EXPECT_TRUE(corpo1.Start());
        EXPECT_EQ(corpo2.Start(), guasto == SIZE_MAX);
        sistema.Disiscrivi(&ascolto);
    }
}

// The settings are read and checked once; a run loaded from what the check
// gave reads nothing again and starts exactly where the checking load does.
TEST(Caricamento, ACheckedSetLoadsAsTheCheckingLoadWithoutReadingAgain)
{
    SorgenteRegistrata sorgente;
    const TValoriControllati valori = ControllaImpostazioni(sorgente);
    ASSERT_EQ(sorgente.letti.size(), ordine.size());
    for (std::size_t i = 0; i < ordine.size(); ++i)
        EXPECT_EQ(sorgente.letti[i], ordine[i].campo);
    // One spring for the pair: body 2's copies are body 1's.
    EXPECT_EQ(valori.Valori()[TCampo::ConstMolla2], valori.Valori()[TCampo::ConstMolla]);
    EXPECT_EQ(valori.Valori()[TCampo::LungMolla2], valori.Valori()[TCampo::LungMolla]);

    TVettAniCtrls a1;
    TVettAniCtrls a2;
    TSistema controllati(a1, a2);
    CaricaImpostazioni(valori, controllati);
    EXPECT_EQ(sorgente.letti.size(), ordine.size());
    TVettAniCtrls b1;
    TVettAniCtrls b2;
    TSistema letti(b1, b2);
    SorgenteRegistrata altra;
    CaricaImpostazioni(altra, letti);
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        EXPECT_EQ(ordine[i].leggi(a1, a2, controllati.Interazione()), Atteso(i)) << ordine[i].campo;
        EXPECT_EQ(ordine[i].leggi(b1, b2, letti.Interazione()), Atteso(i)) << ordine[i].campo;
    }
    EXPECT_TRUE(a1.Start() && a2.Start());
}

// The check names the first field a run would refuse, and says what it needs,
// in the box and with the step it is given.
TEST(Caricamento, TheCheckNamesTheFieldAndWhatItNeedsInTheBoxGiven)
{
    const struct {
        const char* nome;
        TCampo campo;
        double valore;
        double larghezza, altezza;
        std::optional<TCampo> rifiutato;
    } casi[] = {
        {"zero-mass", TCampo::Massa2, 0, 500, 400, TCampo::Massa2},
        {"outside-the-box", TCampo::IntPos1, 400, 500, 400, TCampo::IntPos1},
        {"inside-a-wider-box", TCampo::IntPos1, 400, 1000, 800, std::nullopt},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        TValoriImpostazioni valori;
        valori[caso.campo] = caso.valore;
        TSorgenteValori sorgente(valori);
        TContestoControlli limiti;
        limiti.Larghezza = caso.larghezza;
        limiti.Altezza = caso.altezza;
        if (!caso.rifiutato) {
            EXPECT_EQ(ControllaImpostazioni(sorgente, limiti).Valori()[caso.campo], caso.valore);
            continue;
        }
        try {
            ControllaImpostazioni(sorgente, limiti);
            ADD_FAILURE() << "accepted";
        } catch (const EImpostazioneNonValida& e) {
            EXPECT_EQ(e.Campo(), *caso.rifiutato);
            const auto errore = ControllaValori(valori);
            ASSERT_TRUE(errore);
            EXPECT_EQ(e.Atteso(), errore->Atteso);
            EXPECT_NE(std::string(e.what()).find(e.Atteso()), std::string::npos) << e.what();
        }
    }
}

TEST(Progetto, BodySetUpAsTheGraphicalWindowDoes)
{
    TVettAniCtrls corpo;
    TVettAniCtrls partner;
    corpo.SetStart(true);
    ImpostaCorpoDiProgetto(corpo, &partner);

    EXPECT_EQ(corpo.Raggio(), 30);
    EXPECT_EQ(corpo.Massa(), 20);
    EXPECT_FALSE(corpo.Start());
    EXPECT_EQ(corpo.Colore(), 0u);
    EXPECT_EQ(corpo.AreaLeft(), 0);
    EXPECT_EQ(corpo.AreaTop(), 0);
    EXPECT_EQ(corpo.AreaRight(), 500);
    EXPECT_EQ(corpo.AreaBottom(), 400);
    EXPECT_EQ(corpo.Timer()->Interval(), 10u);
    EXPECT_FALSE(corpo.Timer()->Enabled());
    EXPECT_EQ(corpo.ControlledVettAni(), &partner);
}
