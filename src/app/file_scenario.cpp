/*
 * Ties the lesson's fields to a scenario file or a shipped example, and shows that tie in the
 * window's title. Commands that would replace the fields go through PuoiProseguire first;
 * percorso_ and nome_ are then set before the lesson is told, so that a title refresh set off by
 * its signal already reads the new names. percorso_ is filled for a real file and esempio_ for an
 * example; with both empty the scenario is a new one. The questions to the user are replaceable
 * functions, given their defaults in the constructor.
 */
#include "file_scenario.h"

#include "app/dialoghi_scenario.h"
#include "app/form_imposta.h"
#include "app/lezione/lezione.h"
#include "app/recenti_scenari.h"
#include "core/lezione/esempi.h"
#include "core/lezione/scenario.h"
#include "platform/errori.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>

namespace tarvelo {

namespace {

QString Da(const std::string& testo)
{
    return QString::fromStdString(testo);
}

} // namespace

TFileScenario::TFileScenario(TFormImposta& form, TLezione& lezione) : QObject(&form), form_(form), lezione_(lezione)
{
    setObjectName(QStringLiteral("FileScenario"));
    // Taken while the title is still the bare caption. AggiornaTitolo later writes a name in front
    // of it, and reading it back then would stack one name on another.
    titoloFinestra_ = form_.windowTitle();

    ChiediFileDaAprire = [this] { return ChiediScenarioDaAprire(form_, CartellaScenari()); };
    ChiediFileDaSalvare = [this](const QString& proposto) { return ChiediScenarioDaSalvare(form_, proposto); };
    ChiediTitoloEDescrizione = [this](QString& titolo, QString& descrizione) {
        return ChiediTitoloEDescrizioneScenario(form_, titolo, descrizione);
    };
    ChiediSeSalvare = [this](const QString& nome) { return ChiediSeSalvareScenario(form_, titoloFinestra_, nome); };

    connect(&lezione_, &TLezione::ModificataCambiata, this, &TFileScenario::AggiornaTitolo);

    // Closing the window with changes asks first; a "no" keeps it open.
    form_.OnClose = [file = QPointer<TFileScenario>(this)](TComponent*, TCloseAction& azione) {
        // The QPointer turns null once this object is gone, so a close that comes after that keeps
        // its action unchanged.
        if (file && !file->PuoiProseguire())
            azione = TCloseAction::caNone;
    };
}

TFileScenario::~TFileScenario() = default;

QString TFileScenario::NomeEsempio(const std::string& nome)
{
    return tr("%1 (esempio)").arg(Da(nome));
}

bool TFileScenario::event(QEvent* event)
{
    // The settings window, the parent, has given itself its caption in the
    // new language; then it passes the change on.
    if (event->type() == QEvent::LanguageChange) {
        // nome_ holds translated words for an example, so it is built again from esempio_. A
        // file's name needs no translation and stays.
        if (!esempio_.empty()) {
            nome_ = NomeEsempio(esempio_);
            // An example's own words, unless the teacher has changed them,
            // come in the new language too.
            if (lezione_.TestiComeNelFile()) {
                try {
                    const TScenario esempio = LeggiEsempio(esempio_);
                    lezione_.RinnovaTesti(esempio.Titolo, esempio.Descrizione);
                } catch (const EScenarioNonValido&) {
                    // The shipped examples are read at every start; keep the words shown.
                }
            }
        }
        titoloFinestra_ = form_.windowTitle();
        AggiornaTitolo();
    }
    return QObject::event(event);
}

bool TFileScenario::NuovoScenario()
{
    if (!PuoiProseguire())
        return false;
    percorso_.clear();
    nome_.clear();
    esempio_.clear();
    lezione_.Nuova();
    AggiornaTitolo();
    return true;
}

bool TFileScenario::ApriScenario()
{
    const QString percorso = ChiediFileDaAprire();
    return !percorso.isEmpty() && ApriFile(percorso);
}

bool TFileScenario::ApriFile(const QString& percorso)
{
    // Made absolute once, so that the path kept in percorso_ and in the recent list does not
    // depend on the working directory.
    const QString assoluto = QFileInfo(percorso).absoluteFilePath();
    TScenario scenario;
    try {
        // Read into a local before asking about unsaved changes: a faulty file leaves the fields
        // alone and the user is not questioned in vain.
        scenario = LeggiScenario(assoluto);
    } catch (const EScenarioNonValido& e) {
        // A file that has gone leaves the list; one that is there but
        // faulty stays, to be opened again once mended.
        if (!QFileInfo::exists(assoluto))
            DimenticaScenario(assoluto);
        SegnalaErrore(e.what());
        return false;
    }
    if (!PuoiProseguire())
        return false;
    Carica(scenario, assoluto, QFileInfo(assoluto).fileName());
    RicordaScenario(assoluto);
    return true;
}

bool TFileScenario::ApriEsempio(const std::string& nome)
{
    TScenario scenario;
    try {
        scenario = LeggiEsempio(nome);
    } catch (const EScenarioNonValido& e) {
        SegnalaErrore(e.what());
        return false;
    }
    if (!PuoiProseguire())
        return false;
    Carica(scenario, QString(), NomeEsempio(nome));
    // Set after Carica, which clears esempio_. The other order would lose the example's name, and
    // with it the new words on a language change.
    esempio_ = nome;
    return true;
}

void TFileScenario::Carica(const TScenario& scenario, const QString& percorso, const QString& nome)
{
    percorso_ = percorso;
    nome_ = nome;
    esempio_.clear();
    lezione_.Apri(scenario);
    AggiornaTitolo();
}

bool TFileScenario::SalvaScenario()
{
    // Empty for a new scenario and for an example alike, so both have to be given a file name
    // first.
    if (percorso_.isEmpty())
        return SalvaConNomeScenario();
    return SalvaIn(percorso_);
}

bool TFileScenario::SalvaConNomeScenario()
{
    QString proposto = percorso_;
    if (proposto.isEmpty()) {
        // An example is offered under its own name, a new scenario as "scenario".
        QString base = nome_.isEmpty() ? QStringLiteral("scenario") : nome_.section(QLatin1Char(' '), 0, 0);
        // The name is cut at its first space: "urto-frontale (esempio)" proposes
        // "urto-frontale.tarvelo".
        proposto = QDir(CartellaScenari()).filePath(base + QStringLiteral(".tarvelo"));
    }
    const QString percorso = ChiediFileDaSalvare(proposto);
    if (percorso.isEmpty())
        return false;
    return SalvaIn(percorso);
}

bool TFileScenario::SalvaIn(const QString& percorso)
{
    TScenario scenario;
    try {
        // A refused field throws here, before anything is written, so the file on disk stays as it
        // was.
        scenario = lezione_.Scenario();
    } catch (const EImpostazioneNonValida& e) {
        form_.SegnalaCampoNonValido(e);
        return false;
    }
    const QString assoluto = QFileInfo(percorso).absoluteFilePath();
    try {
        ::tarvelo::SalvaScenario(scenario, assoluto);
    } catch (const EScenarioNonSalvato& e) {
        SegnalaErrore(e.what());
        return false;
    }
    // Reached only when the write has succeeded. A failed save keeps the old path, name and
    // changed mark.
    percorso_ = assoluto;
    nome_ = QFileInfo(assoluto).fileName();
    esempio_.clear();
    lezione_.Salvata();
    RicordaScenario(assoluto);
    AggiornaTitolo();
    return true;
}

bool TFileScenario::Modificato() const
{
    return lezione_.Modificata();
}

const std::string& TFileScenario::Titolo() const
{
    return lezione_.Titolo();
}

const std::string& TFileScenario::DescrizioneScenario() const
{
    return lezione_.Descrizione();
}

bool TFileScenario::ModificaTitoloEDescrizione()
{
    QString titolo = Da(lezione_.Titolo());
    QString descrizione = Da(lezione_.Descrizione());
    if (!ChiediTitoloEDescrizione(titolo, descrizione))
        return false;
    // What a file can keep: the title on one line, the description in lines
    // and tabs; other control characters (pasted from elsewhere) go.
    const auto pulisci = [](const QString& testo, bool righe) {
        QString pulito;
        // A pasted "A\r\nB" becomes "A B" in the title and stays two lines in the description;
        // dropping \r makes a Windows line end count as one break.
        for (QChar c : testo) {
            if (c == u'\r')
                continue;
            if (c == u'\n' || c == u'\t')
                pulito += righe ? c : QChar(u' ');
            else if (c.category() != QChar::Other_Control)
                pulito += c;
        }
        return pulito;
    };
    lezione_.SetTitoloEDescrizione(pulisci(titolo, false).trimmed().toStdString(),
                                   pulisci(descrizione, true).toStdString());
    return true;
}

bool TFileScenario::PuoiProseguire()
{
    if (!Modificato())
        return true;
    switch (ChiediSeSalvare(nome_.isEmpty() ? tr("Senza nome") : nome_)) {
    case TScelta::Salva:
        // Choosing to save is not enough: a cancelled file dialogue, a refused field or a failed
        // write gives false, and the caller then leaves the fields in place.
        return SalvaScenario();
    case TScelta::NonSalvare:
        return true;
    case TScelta::Annulla:
        break;
    }
    return false;
}

void TFileScenario::AggiornaTitolo()
{
    const bool modificato = Modificato();
    QString titolo = titoloFinestra_;
    // An untouched new scenario shows the caption alone. With the caption "X", a changed file
    // reads "a.tarvelo* — X" and a changed scenario without a name "Senza nome* — X".
    if (!nome_.isEmpty() || modificato) {
        const QString nome = nome_.isEmpty() ? tr("Senza nome") : nome_;
        titolo = nome + (modificato ? QStringLiteral("*") : QString()) + QStringLiteral(" — ") + titoloFinestra_;
    }
    form_.setWindowTitle(titolo);
}

QStringList TFileScenario::Recenti() const
{
    return RecentiScenari();
}

} // namespace tarvelo
