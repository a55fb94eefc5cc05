#pragma once

#include "app/dialoghi_scenario.h"
#include "app/recenti_scenari.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

class QEvent;

namespace tarvelo {

class TFormImposta;
class TLezione;
struct TScenario;

// The lesson as a document of the settings window: the scenario file it came
// from, and the commands on it that the "File" menu offers (TMenuFile). The
// window's title names the file and carries a mark while the lesson differs
// from it; closing the window then asks once whether to save it.
class TFileScenario : public QObject {
    Q_OBJECT
public:
    // What the user chose when changes were about to be lost.
    using TScelta = TSceltaSalvataggio;

    // Belongs to the window, which must be built; the lesson must outlive it.
    TFileScenario(TFormImposta& form, TLezione& lezione);
    ~TFileScenario() override;

    // The initial texts, no file. False when the user keeps the changes.
    bool NuovoScenario();
    // Asks for a file and opens it, as ApriFile. False when the user cancels.
    bool ApriScenario();
    // Fills the fields from a file; never starts a run. A file that cannot be
    // read is told in one message and changes nothing. False then, or when
    // the user keeps the changes.
    bool ApriFile(const QString& percorso);
    // The same for one of the examples shipped with the program, by name
    // ("urto-frontale"). Saving it asks for a file name.
    bool ApriEsempio(const std::string& nome);
    // Saves to the file the fields came from, or asks for a name.
    bool SalvaScenario();
    bool SalvaConNomeScenario();
    // Saves to percorso, which becomes the window's file. A field a run would
    // refuse, or a file that cannot be written, is told and saves nothing.
    bool SalvaIn(const QString& percorso);

    // Shows the scenario's title and description, what to observe, for
    // reading and changing; they are saved with the fields. False when the
    // user cancels.
    bool ModificaTitoloEDescrizione();
    const std::string& Titolo() const;
    const std::string& DescrizioneScenario() const;

    // Whether the fields, the title or the description differ from the file,
    // or from the initial texts.
    bool Modificato() const;
    // The window's file; "" when there is none (or it is an example).
    const QString& Percorso() const { return percorso_; }
    // How the title calls the fields' source; "" with no file.
    const QString& Nome() const { return nome_; }
    // The files opened or saved last, the latest first, at most 8.
    QStringList Recenti() const;
    static constexpr int MassimoRecenti = ::tarvelo::MassimoRecenti;

    // Before the fields' changes go (a new scenario, another file, closing):
    // with changes, asks whether to save them. True when they may go.
    bool PuoiProseguire();

    // How the questions are asked; the tests answer them instead.
    std::function<QString()> ChiediFileDaAprire;                   // "" cancels
    std::function<QString(const QString& proposto)> ChiediFileDaSalvare; // "" cancels
    std::function<TScelta(const QString& nome)> ChiediSeSalvare;
    // Shows both texts to be changed in place; false cancels.
    std::function<bool(QString& titolo, QString& descrizione)> ChiediTitoloEDescrizione;

protected:
    bool event(QEvent* event) override;

private:
    // How the title calls an example: "urto-frontale (esempio)".
    static QString NomeEsempio(const std::string& nome);
    void Carica(const TScenario& scenario, const QString& percorso, const QString& nome);
    void AggiornaTitolo();

    TFormImposta& form_;
    TLezione& lezione_;
    QString titoloFinestra_; // the window's own caption
    QString percorso_;
    QString nome_;
    std::string esempio_; // the example the fields came from, if any
};

} // namespace tarvelo
