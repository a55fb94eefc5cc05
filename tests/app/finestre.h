#pragma once

#include "app/avvio.h"
#include "app/azioni_lezione.h"
#include "app/corsa.h"
#include "app/form_anteprima.h"
#include "app/form_dati.h"
#include "app/form_imposta.h"
#include "app/lezione/lezione.h"
#include "app/lezione/stato_campi.h"
#include "app/programma.h"
#include "platform/errori.h"
#include "core/fisica/sistema.h"
#include "core/lezione/campi.h"
#include "core/lezione/controlli.h"
#include "platform/gui/application.h"
#include "platform/timer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QObject>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvelo {

// What the settings window's fields show, read from the widgets themselves.
inline TStatoCampi StatoCampi(const TFormImposta& form)
{
    TStatoCampi stato;
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        const QString nome = QString::fromUtf8(d.Nome.data(), static_cast<qsizetype>(d.Nome.size()));
        if (!d.Casella)
            stato.Testo(d.Campo) = form.findChild<QLineEdit*>(nome)->text();
    }
    stato.Molla = form.CheckMolla1->isChecked();
    return stato;
}

// The same as numbers, checked as a run checks them in the usual box.
inline TValoriImpostazioni LeggiCampi(const TFormImposta& form)
{
    return ControllaCampi(StatoCampi(form), TContestoControlli{}).Valori();
}

// Types every field's text and sets the spring's box, as a hand would.
inline void ScriviCampi(TFormImposta& form, const TStatoCampi& stato)
{
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        const QString nome = QString::fromUtf8(d.Nome.data(), static_cast<qsizetype>(d.Nome.size()));
        if (!d.Casella)
            form.findChild<QLineEdit*>(nome)->setText(stato.Testo(d.Campo));
    }
    form.CheckMolla1->setChecked(stato.Molla);
}

} // namespace tarvelo

// The three windows as the program creates them, fresh for every test.
class Finestre : public ::testing::Test {
public:
    // The windows of the program under test, and what joins them: set for
    // the test's length, so that helpers outside the fixture reach them too.
    inline static tarvelo::TProgramma* Programma = nullptr;
    inline static tarvelo::TFormImposta* FormImposta = nullptr;
    inline static tarvelo::TFormAnteprima* FormAnteprima = nullptr;
    inline static tarvelo::TFormDati* FormDati = nullptr;

protected:
    void SetUp() override
    {
        // No window remembers a place from an earlier test.
        QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo"));
        QCoreApplication::setApplicationName(QStringLiteral("Tarvelo"));
        QSettings().clear();
        application_ = std::make_unique<tarvelo::TApplication>();
        Crea();
    }

    void TearDown() override { Chiudi(); }

    // A program of its own: the windows and what joins them. The run's clock
    // never ticks by itself in a test, which calls its tick instead: a test
    // that lets events through would otherwise see a tick slip in whenever
    // the machine is slow.
    void Crea()
    {
        Tieni(tarvelo::CreaFinestre(*application_));
        FormAnteprima->Corsa().Orologio().SetSospeso(true);
    }
    // The program ends, the windows with it.
    void Chiudi()
    {
        application_.reset();
        Tieni(nullptr);
    }
    static void Tieni(tarvelo::TProgramma* programma)
    {
        Programma = programma;
        FormImposta = programma != nullptr ? &programma->Imposta() : nullptr;
        FormAnteprima = programma != nullptr ? &programma->Anteprima() : nullptr;
        FormDati = programma != nullptr ? &programma->Dati() : nullptr;
    }
    static void Tieni(tarvelo::TProgramma& programma) { Tieni(&programma); }

    // One display period as the run's clock delivers it: its ticks, each one
    // step while the run goes.
    static void Periodo()
    {
        for (unsigned i = 0; i < tarvelo::TSistema::PassiPerVisualizzazione; ++i)
            FormAnteprima->Corsa().Tick();
    }

    // The visible windows: "S" settings, "G" graphical, "D" data.
    static std::string Visibili()
    {
        std::string s;
        if (FormImposta->Visible())
            s += 'S';
        if (FormAnteprima->Visible())
            s += 'G';
        if (FormDati->Visible())
            s += 'D';
        return s;
    }

    // Makes exactly the windows in lettere visible.
    static void Mostra(const std::string& lettere)
    {
        FormImposta->setVisible(lettere.find('S') != std::string::npos);
        FormAnteprima->setVisible(lettere.find('G') != std::string::npos);
        FormDati->setVisible(lettere.find('D') != std::string::npos);
    }

    std::unique_ptr<tarvelo::TApplication> application_;
};

// The windows with what handlers and ticks report caught in errori instead of
// message boxes, and the default locale set to Locale() for the test.
class FinestreAllaProva : public Finestre {
protected:
    virtual QLocale Locale() const { return QLocale::c(); }

    void SetUp() override
    {
        Finestre::SetUp();
        localePrecedente_ = QLocale();
        QLocale::setDefault(Locale());
        cattura_.emplace([this](const std::string& m) { errori.push_back(m); });
    }
    void TearDown() override
    {
        cattura_.reset();
        QLocale::setDefault(localePrecedente_);
        Finestre::TearDown();
    }

    // Types testo (UTF-8) into the settings field campo.
    static void Scrivi(const char* campo, const char* testo)
    {
        auto* edit = FormImposta->findChild<QLineEdit*>(QString::fromLatin1(campo));
        ASSERT_NE(edit, nullptr) << campo;
        edit->setText(QString::fromUtf8(testo));
    }

    // A collision course with a pull, friction and the spring: every part of
    // a step. ScriviCorsaDiProva types it into the fields; CorsaDiProva holds
    // the same values for the batch runner.
    static void ScriviCorsaDiProva()
    {
        Scrivi("EditIntVel1", "150");
        Scrivi("EditAngVel1", "20");
        Scrivi("EditIntVel2", "90");
        Scrivi("EditAngVel2", "190");
        Scrivi("EditAttVisc1", "0.002");
        Scrivi("EditAccVerso2", "15");
        FormImposta->CheckMolla1->setChecked(true);
        Scrivi("EditConstMolla1", "2");
    }
    static tarvelo::TValoriImpostazioni CorsaDiProva()
    {
        using tarvelo::TCampo;
        tarvelo::TValoriImpostazioni valori;
        valori[TCampo::IntVel1] = 150;
        valori[TCampo::AngVel1] = 20;
        valori[TCampo::IntVel2] = 90;
        valori[TCampo::AngVel2] = 190;
        valori[TCampo::AttVisc1] = 0.002;
        valori[TCampo::AccVerso2] = 15;
        valori[TCampo::ConstMolla] = 2;
        valori.SetMolla(true);
        return valori;
    }

    std::vector<std::string> errori;

private:
    QLocale localePrecedente_;
    std::optional<tarvelo::TInstallaGestoreErrori> cattura_;
};

// The same with the graphical window's menu actions at hand, found again in
// every new session of the program.
class FinestreConAzioni : public FinestreAllaProva {
protected:
    void SetUp() override
    {
        FinestreAllaProva::SetUp();
        TrovaAzioni();
    }
    // The program ends and starts again, its settings kept.
    void NuovaSessione()
    {
        Chiudi();
        application_ = std::make_unique<tarvelo::TApplication>();
        Crea();
        TrovaAzioni();
    }

    tarvelo::TAzioniLezione* azioni = nullptr;

private:
    void TrovaAzioni()
    {
        azioni = FormAnteprima->findChild<tarvelo::TAzioniLezione*>(QStringLiteral("AzioniLezione"));
        ASSERT_NE(azioni, nullptr);
    }
};

// Records every window shown or hidden, in order: "S+" shown, "G-" hidden.
class RegistroVisibilita : public QObject {
public:
    RegistroVisibilita()
    {
        Finestre::FormImposta->installEventFilter(this);
        Finestre::FormAnteprima->installEventFilter(this);
        Finestre::FormDati->installEventFilter(this);
    }

    std::vector<std::string> passi;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            std::string passo = watched == Finestre::FormImposta     ? "S"
                                : watched == Finestre::FormAnteprima ? "G"
                                                                     : "D";
            passo += event->type() == QEvent::Show ? "+" : "-";
            passi.push_back(passo);
        }
        return false;
    }
};
