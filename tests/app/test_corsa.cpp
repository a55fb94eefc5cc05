// A run driven from the windows: loading, start and stop, refused settings,
// the display tick's numbers and the interaction's labels, the one clock.
// Ticks are called directly.

#include "finestre.h"

#include "app/azioni_lezione.h"
#include "app/cstm_stat_bar_dg_clock.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/testo_fisso.h"
#include "core/fisica/vettore.h"
#include "core/lezione/campi.h"
#include "core/lezione/caricamento.h"
#include "core/lezione/csv.h"
#include "sim/simulazione.h"
#include "platform/errori.h"
#include "platform/timer.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

using namespace tarvelo;

class ControlloCorsa : public FinestreConAzioni {
protected:
    QLocale Locale() const override { return QLocale(QLocale::English, QLocale::UnitedStates); }
    static void Avvia() { FormImposta->BtnAvvia->click(); }
    static TCorsa& Corsa() { return FormAnteprima->Corsa(); }
    static QString Pannello(TForm* form, int indice)
    {
        TCstmStatBarDgClock* barra = form == FormImposta      ? FormImposta->CstmStatBarDgClock1
                                     : form == FormAnteprima ? FormAnteprima->CstmStatBarDgClock1
                                                             : FormDati->CstmStatBarDgClock1;
        return barra->Panels()[indice]->Text();
    }
    static TVettAniCtrls& Corpo1() { return *FormAnteprima->VettAniCtrls1; }
    static TVettAniCtrls& Corpo2() { return *FormAnteprima->VettAniCtrls2; }
    // F5 pressed in finestra, which the user has just brought forward: the
    // key reaches the command through the window's own menu bar.
    static void PremiF5(QWidget* finestra)
    {
        finestra->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_TRUE(finestra->isActiveWindow());
        QTest::keyClick(finestra, Qt::Key_F5);
    }
    // The run's clock on, or a body's own timer counting.
    static bool QualcheTimerAcceso()
    {
        return Corsa().Orologio().Enabled() || Corpo1().Timer()->IsRunning() || Corpo2().Timer()->IsRunning();
    }

};

TEST_F(ControlloCorsa, AvviaLoadsTheDefaultsAndShowsTheGraphicalWindow)
{
    Mostra("SD");
    Avvia();
    EXPECT_TRUE(errori.empty());
    EXPECT_EQ(Visibili(), "G");
    EXPECT_EQ(FormImposta->BtnAvvia->text(), "Arresta");
    EXPECT_EQ(Corsa().Stato(), TCorsa::TStato::InCorsa);
    EXPECT_TRUE(Corsa().Orologio().Enabled());
    for (TVettAniCtrls* corpo : {&Corpo1(), &Corpo2()}) {
        EXPECT_EQ(corpo->Massa(), 50);
        EXPECT_EQ(corpo->Raggio(), 30);
        EXPECT_EQ(corpo->CoeffElastico(), 1);
        EXPECT_EQ(corpo->CoeffElasticoPareti(), 1);
        EXPECT_TRUE(corpo->Start());
        EXPECT_EQ(corpo->Velocita()->Intensita(), 0);
    }
    EXPECT_NEAR(Corpo1().Posizione()->Vertice()->X(), -100, 1e-12);
    EXPECT_NEAR(Corpo2().Posizione()->Vertice()->X(), 100, 1e-12);
    EXPECT_FALSE(FormAnteprima->Sistema().Interazione().MollaAttiva);
    EXPECT_EQ(FormAnteprima->Sistema().Interazione().LungMolla, 150);
    EXPECT_EQ(FormAnteprima->Sistema().Interazione().ConstMolla, 100);
}

// Arresta comes back to the settings window from wherever it is given, leaves
// the data window as it was, and stops every clock.
TEST_F(ControlloCorsa, ArrestaFromAnyWindowStopsTheRunAndShowsTheSettings)
{
    const struct {
        const char* nome;
        const char* schermo; // the windows shown while the run goes on
        std::function<void()> arresta;
        const char* dopo;
    } casi[] = {
        {"graphical-menu", "G", [this] { azioni->Avvia->trigger(); }, "S"},
        {"graphical-menu-with-data", "GD", [this] { azioni->Avvia->trigger(); }, "SD"},
        {"graphical-key", "G", [] { PremiF5(FormAnteprima); }, "S"},
        {"graphical-key-with-data", "GD", [] { PremiF5(FormAnteprima); }, "SD"},
        {"settings-button", "S", [] { FormImposta->BtnAvvia->click(); }, "S"},
        {"settings-button-with-data", "SD", [] { FormImposta->BtnAvvia->click(); }, "SD"},
        {"settings-key-all-shown", "SGD", [] { PremiF5(FormImposta); }, "SD"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Avvia();
        ASSERT_EQ(FormImposta->BtnAvvia->text(), "Arresta");
        Mostra(caso.schermo);
        caso.arresta();

        EXPECT_EQ(Visibili(), caso.dopo);
        EXPECT_EQ(FormImposta->BtnAvvia->text(), "Avvia");
        EXPECT_EQ(QString(azioni->Avvia->text()).remove('&'), "Avvia");
        EXPECT_FALSE(azioni->Pausa->isEnabled());
        EXPECT_EQ(Corsa().Stato(), TCorsa::TStato::Ferma);
        EXPECT_FALSE(Corpo1().Start());
        EXPECT_FALSE(Corpo2().Start());
        EXPECT_FALSE(QualcheTimerAcceso());
    }
    EXPECT_TRUE(errori.empty());
}

TEST_F(ControlloCorsa, ANewAvviaRestartsFromTheFieldsNotFromWhereTheBodiesStopped)
{
    Scrivi("EditIntVel1", "100");
    Avvia();
    for (int i = 0; i < 5; ++i)
        Corsa().Tick();
    EXPECT_NEAR(Corpo1().Posizione()->Vertice()->X(), -95, 1e-9);
    Avvia();
    Avvia();
    EXPECT_NEAR(Corpo1().Posizione()->Vertice()->X(), -100, 1e-12);
}

namespace {
// Everything of a run that a refused Avvia must leave as it was.
struct Fotografia {
    std::vector<double> numeri;  // both bodies' state and settings, the interaction, time
    std::vector<bool> accesi;    // the bodies' start, the three timers, the pause
    unsigned long scie = 0;      // changes at every start of a run
    QStringList testi;           // the status bars' time and energy, the data window's values
    bool operator==(const Fotografia&) const = default;
};

Fotografia Fotografa()
{
    Fotografia f;
    for (const TVettAniCtrls* c : {Finestre::FormAnteprima->VettAniCtrls1, Finestre::FormAnteprima->VettAniCtrls2}) {
        f.numeri.insert(f.numeri.end(),
                        {c->Posizione()->Vertice()->X(), c->Posizione()->Vertice()->Y(), c->Velocita()->Intensita(),
                         c->Velocita()->Angolo(), c->Accelerazione()->Intensita(), c->Accelerazione()->Angolo(),
                         c->Massa(), c->Raggio(), c->CoeffElastico(), c->CoeffAttritoViscoso()});
        f.accesi.insert(f.accesi.end(), {c->Start(), c->Timer()->IsRunning()});
    }
    const TSistema& s = Finestre::FormAnteprima->Sistema();
    const TImpostazioniInterazione& i = s.Interazione();
    f.numeri.insert(f.numeri.end(), {i.AccVerso1, i.AccVerso2, i.LungMolla, i.ConstMolla, s.TempoTrascorso()});
    const TCorsa& corsa = Finestre::FormAnteprima->Corsa();
    f.accesi.insert(f.accesi.end(), {i.MollaAttiva, corsa.Orologio().Enabled(), corsa.Attiva(), corsa.InPausa()});
    f.scie = Finestre::FormAnteprima->Scie().Versione();
    for (TCstmStatBarDgClock* barra :
         {Finestre::FormImposta->CstmStatBarDgClock1, Finestre::FormAnteprima->CstmStatBarDgClock1, Finestre::FormDati->CstmStatBarDgClock1})
        f.testi << barra->Panels()[1]->Text() << barra->Panels()[2]->Text();
    for (const QLabel* l : {Finestre::FormDati->PosX1, Finestre::FormDati->IntVelocita1, Finestre::FormDati->IntAcc1, Finestre::FormDati->PosX2,
                            Finestre::FormDati->Massa2, Finestre::FormDati->CmPosX})
        f.testi << l->text();
    return f;
}

void PrintTo(const Fotografia& f, std::ostream* os)
{
    for (double n : f.numeri)
        *os << n << ' ';
    for (bool b : f.accesi)
        *os << b;
    *os << " scie " << f.scie << ' ' << f.testi.join(QStringLiteral(" | ")).toStdString();
}

struct CasoRifiuto {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> campi; // bad texts, typed in this order
    const char* primo;     // the field named and given the cursor
    const char* messaggio; // the whole message; null: the field's name, then its text quoted
};
void PrintTo(const CasoRifiuto& caso, std::ostream* os)
{
    *os << caso.nome;
}
} // namespace

// A refused Avvia changes nothing: checked after a run was stopped, with the
// bodies moved away from every field's value, and with good fields before the
// bad one that a partial loading would write.
class AvviaRifiutato : public ControlloCorsa, public ::testing::WithParamInterface<CasoRifiuto> {
protected:
    QLocale Locale() const override { return QLocale(QLocale::Italian, QLocale::Italy); }

    static void CorsaArrestata()
    {
        Scrivi("EditIntVel1", "100");
        Scrivi("EditIntVel2", "40");
        Scrivi("EditAngVel2", "90");
        Scrivi("EditAccVerso1", "2");
        Avvia();
        for (int i = 0; i < 3; ++i)
            Periodo();
        Avvia(); // stop
        ASSERT_FALSE(QualcheTimerAcceso());
        ASSERT_EQ(Visibili(), "S");
        // Good values that differ from the stopped run in every place a
        // partial loading would write.
        Scrivi("EditRaggio1", "40");
        Scrivi("EditMassa1", "20");
        Scrivi("EditIntPos1", "60"); // clear of body 2 at x = 1, radius 12, once mended
        Scrivi("EditRaggio2", "12");
        Scrivi("EditMassa2", "70");
        Scrivi("EditAccVerso2", "3");
        FormImposta->CheckMolla1->setChecked(true);
        Scrivi("EditLungMolla1", "7");
        Scrivi("EditConstMolla1", "1");
    }
};

TEST_P(AvviaRifiutato, NamesTheFirstBadFieldAndChangesNothing)
{
    const CasoRifiuto& caso = GetParam();
    CorsaArrestata();
    for (const auto& [campo, testo] : caso.campi)
        Scrivi(campo, testo);
    const Fotografia prima = Fotografa();
    const auto* primo = FormImposta->findChild<QLineEdit*>(QString::fromLatin1(caso.primo));
    ASSERT_NE(primo, nullptr);
    const QString testoPrimo = primo->text();

    Avvia();

    ASSERT_EQ(errori.size(), 1u);
    if (caso.messaggio != nullptr) {
        EXPECT_EQ(errori[0], caso.messaggio);
    } else {
        TCampo campo{};
        for (const TDescrizioneCampo& d : CampiImpostazione())
            if (d.Nome == caso.primo)
                campo = d.Campo;
        EXPECT_TRUE(errori[0].starts_with(NomeLeggibile(campo) + ": \"" + testoPrimo.toStdString() + "\" non è "))
            << errori[0];
    }
    EXPECT_EQ(FormImposta->focusWidget(), primo);
    EXPECT_EQ(primo->selectedText(), testoPrimo);
    EXPECT_EQ(Fotografa(), prima);
    EXPECT_FALSE(QualcheTimerAcceso());
    EXPECT_EQ(FormImposta->BtnAvvia->text(), "Avvia");
    EXPECT_EQ(QString(azioni->Avvia->text()).remove('&'), "Avvia");
    EXPECT_FALSE(azioni->Pausa->isEnabled());
    EXPECT_FALSE(azioni->Passo->isEnabled());
    EXPECT_EQ(Visibili(), "S");

    // Mended, the same button loads the whole run.
    for (const auto& [campo, testo] : caso.campi)
        Scrivi(campo, "1");
    Avvia();
    EXPECT_EQ(errori.size(), 1u);
    EXPECT_EQ(FormImposta->BtnAvvia->text(), "Arresta");
    EXPECT_TRUE(Corsa().Orologio().Enabled());
    EXPECT_TRUE(Corpo2().Start());
    EXPECT_EQ(FormAnteprima->Sistema().Interazione().LungMolla,
              std::string_view(caso.campi.front().first) == "EditLungMolla1" ? 1 : 7);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, AvviaRifiutato,
    ::testing::Values(
        CasoRifiuto{"thousands_in_mass1", {{"EditMassa1", "1.000,5"}}, "EditMassa1",
                    "Massa (Oggetto 1): \"1.000,5\" non è accettabile: il punto separa le migliaia, che nei campi "
                    "non si scrivono; scrivi 1000,5."},
        // A point alone may have meant the decimal comma: both readings shown.
        CasoRifiuto{"thousands_or_decimals", {{"EditMassa2", "1.500"}}, "EditMassa2",
                    "Massa (Oggetto 2): \"1.500\" non è accettabile: il punto separa le migliaia, che nei campi "
                    "non si scrivono; scrivi 1500. Se il punto voleva dire la virgola dei decimali, scrivi 1,500."},
        CasoRifiuto{"one_point_is_no_thousands", {{"EditMassa2", "1.5"}}, "EditMassa2",
                    "Massa (Oggetto 2): \"1.5\" non è un numero valido; usa la virgola come separatore decimale."},
        // A start position is judged at its angle, once both parts are in,
        // and named at its intensity, which is what puts the disc there.
        CasoRifiuto{"disc_outside_the_box", {{"EditIntPos1", "250"}}, "EditIntPos1", nullptr},
        CasoRifiuto{"discs_over_each_other", {{"EditIntPos2", "-50"}}, "EditIntPos2", nullptr},
        // A value that overflows an energy names the values it does so with,
        // written as the language writes numbers.
        CasoRifiuto{"energy_of_body1", {{"EditMassa1", "1e300"}, {"EditIntVel1", "1e200"}}, "EditIntVel1",
                    "Intensità Velocità (Oggetto 1): \"1e200\" non è accettabile: fuori intervallo: insieme a Massa "
                    "(Oggetto 1) = 1E+300 dà un'energia o una quantità di moto che non si può calcolare."},
        CasoRifiuto{"total_energy",
                    {{"EditMassa1", "1e300"}, {"EditIntVel1", "15000"}, {"EditMassa2", "1e300"}, {"EditIntVel2", "15000"}},
                    "EditIntVel2",
                    "Intensità Velocità (Oggetto 2): \"15000\" non è accettabile: fuori intervallo: insieme a Massa "
                    "(Oggetto 1) = 1E+300, Intensità Velocità (Oggetto 1) = 15000 e Massa (Oggetto 2) = 1E+300 dà "
                    "un'energia o una quantità di moto che non si può calcolare."},
        CasoRifiuto{"spring_energy", {{"EditLungMolla1", "1e200"}}, "EditConstMolla1",
                    "Costante della molla: \"1\" non è accettabile: fuori intervallo: insieme a Intensità posizione "
                    "(Oggetto 1) = 60, Intensità posizione (Oggetto 2) = 100 e Lunghezza molla scarica = 1E+200 dà "
                    "un'energia o una quantità di moto che non si può calcolare."},
        CasoRifiuto{"radius1", {{"EditRaggio1", "abc"}}, "EditRaggio1", nullptr},
        CasoRifiuto{"empty_velocity_angle1", {{"EditAngVel1", ""}}, "EditAngVel1",
                    "Angolo Velocità (Oggetto 1): il campo è vuoto."},
        CasoRifiuto{"mass2", {{"EditMassa2", "5 kg"}}, "EditMassa2", nullptr},
        CasoRifiuto{"radius2_beyond_the_box", {{"EditRaggio2", "250"}}, "EditRaggio2", nullptr},
        CasoRifiuto{"acceleration_towards1", {{"EditAccVerso1", "x"}}, "EditAccVerso1", nullptr},
        CasoRifiuto{"spring_constant", {{"EditConstMolla1", "1,,2"}}, "EditConstMolla1", nullptr},
        CasoRifiuto{"nan", {{"EditMassa1", "nan"}}, "EditMassa1", nullptr},
        CasoRifiuto{"infinity", {{"EditIntPos2", "inf"}}, "EditIntPos2", nullptr},
        CasoRifiuto{"beyond_double", {{"EditAttVisc2", "1e400"}}, "EditAttVisc2", nullptr},
        CasoRifiuto{"negative_mass2", {{"EditMassa2", "-3"}}, "EditMassa2", nullptr},
        CasoRifiuto{"elasticity2_above_one", {{"EditCoeffElast2", "1,5"}}, "EditCoeffElast2", nullptr},
        CasoRifiuto{"walls_above_one", {{"EditCoeffElastPareti", "1,5"}}, "EditCoeffElastPareti",
                    "Coefficiente elastico delle pareti: \"1,5\" non è accettabile: serve un coefficiente da 0 a 1."},
        CasoRifiuto{"spring_too_stiff", {{"EditConstMolla1", "1e9"}}, "EditConstMolla1", nullptr},
        // Two bad fields: the first in the loading order is named, whatever
        // is wrong with either.
        CasoRifiuto{"mass1_before_radius2", {{"EditRaggio2", "250"}, {"EditMassa1", "1.000,5"}}, "EditMassa1",
                    nullptr},
        CasoRifiuto{"range_before_not_a_number", {{"EditMassa2", "x"}, {"EditCoeffElast1", "2"}},
                    "EditCoeffElast1", nullptr},
        CasoRifiuto{"body2_before_the_spring", {{"EditConstMolla1", ""}, {"EditAngAcc2", "1.5"}}, "EditAngAcc2",
                    nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

// The walls' coefficient is the lesson's: both bodies start with it.
TEST_F(ControlloCorsa, TheWallsCoefficientTypedReachesBothBodies)
{
    Scrivi("EditCoeffElastPareti", "0.5");
    Avvia();
    EXPECT_TRUE(errori.empty());
    EXPECT_EQ(Corpo1().CoeffElasticoPareti(), 0.5);
    EXPECT_EQ(Corpo2().CoeffElasticoPareti(), 0.5);
}

// Discs that would start over each other: the message says so, and the
// cursor waits in body 2's position's intensity; touching discs start.
TEST_F(ControlloCorsa, DiscsOverEachOtherAreRefusedAtBody2sPosition)
{
    Scrivi("EditIntPos1", "10");
    Scrivi("EditIntPos2", "10");
    Avvia();
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_NE(errori[0].find("separato dall'oggetto 1"), std::string::npos) << errori[0];
    EXPECT_EQ(FormImposta->focusWidget(), FormImposta->EditIntPos2);
    EXPECT_FALSE(QualcheTimerAcceso());

    Scrivi("EditIntPos1", "30");
    Scrivi("EditIntPos2", "30");
    Avvia();
    EXPECT_EQ(errori.size(), 1u);
    EXPECT_TRUE(Corpo2().Start());
}

// On a fresh program too: the bodies keep the design settings and no clock
// starts, though the bad field is the last one loaded.
TEST_F(ControlloCorsa, ARefusedAvviaOnAFreshProgramLeavesTheBodiesAsTheyWere)
{
    Scrivi("EditIntVel1", "10");
    FormImposta->CheckMolla1->setChecked(true);
    Scrivi("EditConstMolla1", "-1");
    const double x1 = Corpo1().Posizione()->Vertice()->X();
    const double massa2 = Corpo2().Massa();
    const unsigned long scie = FormAnteprima->Scie().Versione();

    azioni->Avvia->trigger();

    ASSERT_EQ(errori.size(), 1u);
    EXPECT_EQ(FormImposta->focusWidget(), FormImposta->EditConstMolla1);
    EXPECT_FALSE(QualcheTimerAcceso());
    EXPECT_FALSE(Corpo1().Start());
    EXPECT_FALSE(Corpo2().Start());
    EXPECT_EQ(Corpo1().Posizione()->Vertice()->X(), x1);
    EXPECT_EQ(Corpo1().Velocita()->Intensita(), 0);
    EXPECT_EQ(Corpo2().Massa(), massa2);
    EXPECT_FALSE(FormAnteprima->Sistema().Interazione().MollaAttiva);
    EXPECT_EQ(FormAnteprima->Scie().Versione(), scie);
    EXPECT_EQ(FormAnteprima->Sistema().TempoTrascorso(), 0);
    EXPECT_EQ(FormImposta->BtnAvvia->text(), "Avvia");
    EXPECT_EQ(Visibili(), "S");
}

// An empty field, or one of blanks only, is named and said to be empty; the
// cursor goes back into it as for any refused field.
TEST_F(ControlloCorsa, AnEmptyFieldSaysItIsEmpty)
{
    const struct {
        const char* campo;
        const char* testo;
        const char* messaggio;
    } casi[] = {
        {"EditMassa1", "", "Massa (Oggetto 1): il campo è vuoto."},
        {"EditMassa1", "   ", "Massa (Oggetto 1): il campo è vuoto."},
        {"EditAngPos2", "\t ", "Angolo posizione (Oggetto 2): il campo è vuoto."},
        {"EditIntAcc2", "\u00a0", "Intensità accelerazione (Oggetto 2): il campo è vuoto."},
        {"EditLungMolla1", "", "Lunghezza molla scarica: il campo è vuoto."},
    };
    FormImposta->CheckMolla1->setChecked(true);
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.campo + std::string(" \"") + caso.testo + "\"");
        errori.clear();
        Scrivi(caso.campo, caso.testo);
        Avvia();
        ASSERT_EQ(errori.size(), 1u);
        EXPECT_EQ(errori[0], caso.messaggio);
        const auto* edit = FormImposta->findChild<QLineEdit*>(QString::fromLatin1(caso.campo));
        EXPECT_EQ(FormImposta->focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), edit->text());
        EXPECT_FALSE(Corsa().Attiva());
        Scrivi(caso.campo, "1");
    }
}

// Avvia given in the graphical window while the settings are hidden: the
// settings window comes back with the cursor in the refused field.
TEST_F(ControlloCorsa, ARefusedAvviaFromTheGraphicalWindowShowsTheField)
{
    Avvia();
    Avvia(); // stop
    FormImposta->BtnAnteprima->click();
    ASSERT_EQ(Visibili(), "G");
    Scrivi("EditRaggio2", "abc");
    PremiF5(FormAnteprima);
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_EQ(Visibili(), "SG");
    EXPECT_EQ(FormImposta->focusWidget(), FormImposta->EditRaggio2);
    EXPECT_FALSE(QualcheTimerAcceso());
}

TEST_F(ControlloCorsa, TheDecimalCommaFollowsTheUsersLanguage)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    Scrivi("EditMassa1", "1,5");
    Avvia();
    EXPECT_TRUE(errori.empty());
    EXPECT_EQ(Corpo1().Massa(), 1.5);

    Avvia(); // stop
    Scrivi("EditMassa1", "1.5");
    Avvia();
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_NE(errori[0].find("\"1.5\""), std::string::npos);
    EXPECT_EQ(FormImposta->BtnAvvia->text(), "Avvia");

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Avvia();
    EXPECT_EQ(errori.size(), 1u);
    EXPECT_EQ(Corpo1().Massa(), 1.5);
}

// Only the display tick writes the status bars: Avvia shows the loaded state
// in the picture and the data window, and the bars keep their first texts
// until the first tick.
TEST_F(ControlloCorsa, TheDisplayWritesTimeAndEnergyInEveryStatusBar)
{
    const auto barre = std::initializer_list<TForm*>{FormAnteprima, FormImposta, FormDati};
    Scrivi("EditIntVel1", "10");
    Avvia();
    EXPECT_EQ(FormDati->IntVelocita1->text(), "  10.00");
    for (TForm* form : barre) {
        EXPECT_EQ(Pannello(form, 1), "Tempo trascorso (sec): 0");
        EXPECT_EQ(Pannello(form, 2), "Ek : 0");
    }
    // Paused at once, the run has had no tick yet either.
    Corsa().Pausa();
    EXPECT_EQ(Pannello(FormImposta, 1), "Tempo trascorso (sec): 0");
    Corsa().Riprendi();
    Periodo();
    for (TForm* form : barre) {
        EXPECT_EQ(Pannello(form, 1), "Tempo trascorso (sec):    0.10");
        EXPECT_EQ(Pannello(form, 2), "Ek Sistema:    2500.00");
    }
    for (int i = 1; i < 100; ++i)
        Periodo();
    EXPECT_EQ(Pannello(FormDati, 1), "Tempo trascorso (sec):   10.00");
    // Gone back to the start while paused, the bars show that moment.
    Corsa().Pausa();
    Corsa().VaiA(0);
    EXPECT_EQ(Pannello(FormAnteprima, 1), "Tempo trascorso (sec):    0.00");
}

TEST_F(ControlloCorsa, TheElapsedTimeGoesOnAfterAStop)
{
    Avvia();
    for (int i = 0; i < 123; ++i)
        Periodo();
    EXPECT_EQ(Pannello(FormImposta, 1), "Tempo trascorso (sec):   12.30");
    Avvia(); // stop
    Scrivi("EditIntVel1", "10");
    Avvia();
    // The new run's loaded state is no tick: the bars keep the last one's.
    EXPECT_EQ(Pannello(FormImposta, 1), "Tempo trascorso (sec):   12.30");
    EXPECT_EQ(Pannello(FormImposta, 2), "Ek Sistema:       0.00");
    Periodo();
    EXPECT_EQ(Pannello(FormImposta, 1), "Tempo trascorso (sec):   12.40");
    EXPECT_EQ(Pannello(FormImposta, 2), "Ek Sistema:    2500.00");
}

TEST_F(ControlloCorsa, TheDisplayWritesTheDataOfTheBodiesAndOfTheCentreOfMass)
{
    Scrivi("EditMassa1", "20");
    Scrivi("EditMassa2", "60");
    Scrivi("EditIntVel1", "10");
    Scrivi("EditAttVisc2", "0.125");
    Avvia(); // the loaded state, shown at once
    EXPECT_EQ(FormDati->PosX1->text(), "-100.00");
    // At 180 degrees the body lies exactly on the axis: sin 180 is 0.
    EXPECT_EQ(FormDati->PosY1->text(), "   0.00");
    EXPECT_EQ(FormDati->IntVelocita1->text(), "  10.00");
    EXPECT_EQ(FormDati->AngVelocita1->text(), "   0.00");
    EXPECT_EQ(FormDati->Massa1->text(), "  20.00");
    EXPECT_EQ(FormDati->Raggio1->text(), "  30.00");
    EXPECT_EQ(FormDati->CoeffElastico1->text(), "   1.00");
    EXPECT_EQ(FormDati->PosX2->text(), " 100.00");
    EXPECT_EQ(FormDati->Massa2->text(), "  60.00");
    EXPECT_EQ(FormDati->CoeffAttritoViscoso2->text(), "   0.13");
    EXPECT_EQ(FormDati->CmPosX->text(), "  50.00");
    EXPECT_EQ(FormDati->CmPosY->text(), "   0.00");
    EXPECT_EQ(FormDati->IntVelCm->text(), "   2.50");
    EXPECT_EQ(FormDati->AngVelCm->text(), "   0.00");
    EXPECT_EQ(FormDati->IntAcc1->text(), "   0.00");
    EXPECT_EQ(FormDati->AngAcc2->text(), "   0.00");

    // One display period later: 0.1 s at 10 px/s.
    Periodo();
    EXPECT_EQ(FormDati->PosX1->text(), " -99.00");
    EXPECT_EQ(FormDati->Massa1->text(), "  20.00");
}

// The acceleration labels show each body's own acceleration with its share of
// the interaction, as the step uses it; the body keeps its own. They are
// written with the other figures: from the loaded state at Avvia, then at
// every display tick.
TEST_F(ControlloCorsa, TheAccelerationLabelsIncludeTheInteraction)
{
    const struct {
        const char* nome;
        const char* intAcc1; // body 1's own acceleration, at 0 degrees
        const char* massa1;
        bool molla;          // constant 100
        const char* lungMolla;
        const char* accVerso2;
        QString attese[4];   // body 1 intensity, angle; body 2 intensity, angle
    } casi[] = {
        // A negative intensity comes back rebuilt from its components.
        {"negative-own", "-5", "50", false, "150", "0", {"   5.00", " 180.00", "   0.00", "   0.00"}},
        // Centres 200 apart, rest length 150, constant 100: each body is
        // pulled by 5000 / its own mass.
        {"spring", "0", "20", true, "150", "0", {" 250.00", "   0.00", " 100.00", " 180.00"}},
        // At the rest length only the base attraction acts.
        {"rest-length", "0", "50", true, "200", "4", {"   4.00", "   0.00", "   0.00", "   0.00"}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Scrivi("EditIntAcc1", caso.intAcc1);
        Scrivi("EditAngAcc1", "0");
        Scrivi("EditMassa1", caso.massa1);
        FormImposta->CheckMolla1->setChecked(caso.molla);
        Scrivi("EditConstMolla1", "100");
        Scrivi("EditLungMolla1", caso.lungMolla);
        Scrivi("EditAccVerso2", caso.accVerso2);
        Avvia();
        ASSERT_TRUE(Corsa().Attiva());
        const QLabel* etichette[] = {FormDati->IntAcc1, FormDati->angAcc1, FormDati->IntAcc2, FormDati->AngAcc2};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(etichette[i]->text(), caso.attese[i]) << i;
        // The body keeps its own acceleration, to the bit, however long the
        // interaction acts.
        for (int i = 0; i < 5; ++i)
            Periodo();
        EXPECT_EQ(Corpo1().Accelerazione()->Intensita(), std::atof(caso.intAcc1));
        EXPECT_EQ(Corpo1().Accelerazione()->Angolo(), 0);
        Avvia(); // stop
    }
    EXPECT_TRUE(errori.empty());
}

namespace {
bool ContieneColore(const QImage& immagine, QRgb colore)
{
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if ((immagine.pixel(x, y) & 0xFFFFFF) == (colore & 0xFFFFFF))
                return true;
    return false;
}
} // namespace

TEST_F(ControlloCorsa, TheDisplayDrawsTheBodiesAndTheGuidesOnlyWhenAsked)
{
    Avvia();
    Periodo();
    const QImage senzaGuide = FormAnteprima->Image1->Immagine().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(senzaGuide.size(), QSize(500, 400));
    // Body 1's box starts at x = 250 - 100 - 30, body 2's ends at 250 + 100 + 30.
    EXPECT_EQ(senzaGuide.pixel(120, 200) & 0xFFFFFF, qRgb(0, 128, 0) & 0xFFFFFF);
    EXPECT_EQ(senzaGuide.pixel(379, 200) & 0xFFFFFF, qRgb(0, 0, 255) & 0xFFFFFF);
    EXPECT_FALSE(ContieneColore(senzaGuide, qRgb(255, 0, 0)));
    EXPECT_FALSE(ContieneColore(senzaGuide, qRgb(128, 0, 0)));

    FormAnteprima->Button4->click();
    Periodo();
    const QImage conGuide = FormAnteprima->Image1->Immagine().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(ContieneColore(conGuide, qRgb(255, 0, 0)));
    EXPECT_TRUE(ContieneColore(conGuide, qRgb(128, 0, 0)));
}

// A refused field is named with its label and body, its text is quoted, the
// message says what is expected, and the cursor then waits in that field.
TEST_F(ControlloCorsa, ARefusedFieldIsNamedAndGetsTheCursorBack)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    Scrivi("EditMassa2", "1.5");
    Avvia();
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_EQ(errori[0], "Massa (Oggetto 2): \"1.5\" non è un numero valido; usa la virgola come separatore decimale.");
    EXPECT_EQ(FormImposta->focusWidget(), FormImposta->EditMassa2);
    EXPECT_EQ(FormImposta->EditMassa2->selectedText(), "1.5");

    Scrivi("EditMassa2", "50");
    Scrivi("EditCoeffElast1", "-0,5");
    Avvia();
    ASSERT_EQ(errori.size(), 2u);
    EXPECT_EQ(errori[1], "Coefficente elastico (Oggetto 1): \"-0,5\" non è accettabile: serve un coefficiente da 0 a 1.");
    EXPECT_EQ(FormImposta->focusWidget(), FormImposta->EditCoeffElast1);
    EXPECT_EQ(FormImposta->EditCoeffElast1->selectedText(), "-0,5");
    EXPECT_EQ(FormImposta->BtnAvvia->text(), "Avvia");
}

// Values that pass the checks but whose first step overflows: the clock's
// tick stops the bodies, the user is told, and the bodies keep their last
// finite state, so the display writes no infinity or NaN.
TEST_F(ControlloCorsa, AStepPastADoubleStopsTheRunAndSaysSo)
{
    Scrivi("EditMassa1", "1e20");
    Scrivi("EditAccVerso2", "1e300");
    Avvia();
    ASSERT_TRUE(errori.empty());
    Corsa().Orologio().Tick();
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_TRUE(errori[0].starts_with("La simulazione si è fermata")) << errori[0];
    EXPECT_FALSE(Corpo1().Start());
    EXPECT_FALSE(Corpo2().Start());
    EXPECT_NEAR(Corpo1().Posizione()->Vertice()->X(), -100, 1e-9);
    Periodo();
    for (const QLabel* etichetta : {FormDati->PosX1, FormDati->IntVelocita1, FormDati->CmPosX})
        EXPECT_EQ(etichetta->text().trimmed().toStdString().find_first_not_of("-0123456789."), std::string::npos)
            << etichetta->text().toStdString();
    EXPECT_FALSE(Pannello(FormDati, 2).contains(QStringLiteral("inf"))) << Pannello(FormDati, 2).toStdString();
}

// The one clock: each of its ticks is one whole step of the system, so every
// display tick, and every figure shown at it, is the batch runner's display
// period to the last bit, never a state between the two bodies' steps. The
// bodies' own timers, which loading a run switches on, never count.
TEST_F(ControlloCorsa, TheClockStepsTheSystemAsTheBatchRunnerDoes)
{
    ScriviCorsaDiProva();
    std::vector<TOsservazione> viste;
    QObject::connect(&Corsa(), &TCorsa::Osservata, &Corsa(),
                     [&viste](const TOsservazione& o) { viste.push_back(o); });
    Avvia();
    EXPECT_EQ(Corsa().Orologio().Interval(), TSistema::IntervalloCorpi);
    for (TVettAniCtrls* corpo : {&Corpo1(), &Corpo2()}) {
        EXPECT_TRUE(corpo->Timer()->Enabled());
        EXPECT_FALSE(corpo->Timer()->IsRunning());
    }
    // The loaded state first, then one observation every tenth tick.
    ASSERT_EQ(viste.size(), 1u);
    EXPECT_EQ(viste[0].Tick, 0u);
    for (int tick = 1; tick <= 400; ++tick) {
        Corsa().Tick();
        ASSERT_EQ(viste.size(), 1u + tick / 10) << tick;
    }

    const TValoriImpostazioni valori = CorsaDiProva();
    sim::TSimulazione lotto;
    TSorgenteValori sorgente(valori);
    CaricaImpostazioni(sorgente, lotto.Sistema());
    std::string attese;
    std::string mostrate;
    for (std::size_t i = 1; i < viste.size(); ++i) {
        AggiungiRigaCsv(attese, lotto.Periodo());
        AggiungiRigaCsv(mostrate, viste[i]);
    }
    EXPECT_EQ(mostrate, attese);
    // What the windows show is the last of them.
    EXPECT_EQ(FormDati->PosX1->text(), QString::fromStdString(TestoFisso(viste.back().Corpo1.X, 7, 2)));
}

// The picture follows the bodies step by step: every step of the running
// clock is told, none while paused or stopped, and the clock may bring the
// steps two at a time without losing one.
TEST_F(ControlloCorsa, EveryStepOfTheRunningClockIsToldToThePicture)
{
    ScriviCorsaDiProva();
    int passi = 0;
    QObject::connect(&Corsa(), &TCorsa::Avanzata, &Corsa(), [&passi] { ++passi; });
    Avvia();
    EXPECT_GE(Corsa().Orologio().RisveglioMinimo(), 2 * TSistema::IntervalloCorpi);
    for (int i = 0; i < 25; ++i)
        Corsa().Tick();
    EXPECT_EQ(passi, 25);
    Corsa().Pausa(); // goes on to the next display tick, without the clock
    const int inPausa = passi;
    Corsa().Tick();
    EXPECT_EQ(passi, inPausa);
    Corsa().Arresta();
    Corsa().Tick();
    EXPECT_EQ(passi, inPausa);
}

// The run's state lives in the run object: the button and the menus only
// show it, whoever changes it, and a caption that reads otherwise (a
// translation) changes nothing of what they do.
TEST_F(ControlloCorsa, TheButtonAndTheMenusShowTheRunsStateAndNeverReadIt)
{
    const auto didascalie = [this] {
        return FormImposta->BtnAvvia->text() + '|' + QString(azioni->Avvia->text()).remove('&') + '|'
               + QString(azioni->Pausa->text()).remove('&') + '|' + (azioni->Pausa->isEnabled() ? "P" : "-")
               + (azioni->Passo->isEnabled() ? "S" : "-");
    };
    EXPECT_EQ(didascalie(), "Avvia|Avvia|Pausa|--");
    Avvia();
    EXPECT_EQ(didascalie(), "Arresta|Arresta|Pausa|P-");
    Corsa().Pausa();
    EXPECT_EQ(didascalie(), "Arresta|Arresta|Riprendi|PS");
    Corsa().Riprendi();
    EXPECT_EQ(didascalie(), "Arresta|Arresta|Pausa|P-");
    Corsa().Arresta();
    EXPECT_EQ(didascalie(), "Avvia|Avvia|Pausa|--");

    // Captions in another language: the button still starts, and stops.
    Avvia();
    FormImposta->BtnAvvia->setText(QStringLiteral("Stop"));
    azioni->Avvia->setText(QStringLiteral("Stop"));
    azioni->Avvia->trigger();
    EXPECT_EQ(Corsa().Stato(), TCorsa::TStato::Ferma);
    FormImposta->BtnAvvia->setText(QStringLiteral("Arresta"));
    FormImposta->BtnAvvia->click();
    EXPECT_EQ(Corsa().Stato(), TCorsa::TStato::InCorsa);
    EXPECT_EQ(FormImposta->BtnAvvia->text(), "Arresta");
    EXPECT_TRUE(errori.empty());
}
