#pragma once

#include "app/campi_imposta.h"
#include "core/lezione/scelta_grafici.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QEvent;
class QMenu;
class QWidget;

namespace tarvelo {

class TFormImposta;
struct TScenario;

// The settings window as a document: the scenario file its fields came from,
// whether they differ from it since (with no file, from the initial texts),
// and the "File" menu's commands. The window's title names the file and
// carries a mark while the fields differ; closing the window then asks once
// whether to save them.
class TFileScenario : public QObject {
    Q_OBJECT
public:
    // What the user chose when changes were about to be lost.
    enum class TScelta { Salva, NonSalvare, Annulla };

    // Belongs to the window, which must be built.
    explicit TFileScenario(TFormImposta& form);
    ~TFileScenario() override;

    // The "File" menu, for the window's menu bar.
    QMenu* CreaMenu(QWidget* parent);

    QAction* Nuovo = nullptr;        // Ctrl+N
    QAction* Apri = nullptr;         // "Apri…", Ctrl+O
    QAction* Salva = nullptr;        // Ctrl+S
    QAction* SalvaConNome = nullptr; // "Salva con nome…", Ctrl+Shift+S
    QAction* TitoloEDescrizione = nullptr; // "Titolo e descrizione…": what the lesson is about
    QAction* Esci = nullptr;         // Ctrl+Q, closes the settings window

    // The initial texts, no file. False when the user keeps the changes.
    bool NuovoScenario();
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
    const std::string& Titolo() const { return titolo_; }
    const std::string& DescrizioneScenario() const { return descrizione_; }

    // Whether the fields, the title or the description differ from the file,
    // or from the initial texts.
    bool Modificato() const;
    // The window's file; "" when there is none (or it is an example).
    const QString& Percorso() const { return percorso_; }
    // How the title calls the fields' source; "" with no file.
    const QString& Nome() const { return nome_; }
    // The files opened or saved last, the latest first, at most 8.
    QStringList Recenti() const;
    static constexpr int MassimoRecenti = 8;

    // Before the fields' changes go (a new scenario, another file, closing):
    // with changes, asks whether to save them. True when they may go.
    bool PuoiProseguire();

    // The graphs' series, a view setting that a scenario keeps beside the
    // fields: leggi gives them when saving, scrivi takes a file's when it
    // opens one that has them (a file without them leaves them as they are).
    // Their changes count as changes of the file from now on.
    void SetGrafici(std::function<TSceltaGrafici()> leggi, std::function<void(const TSceltaGrafici&)> scrivi);
    // The series changed: the title says whether they still are the file's.
    void GraficiCambiati();

    // How the questions are asked; the tests answer them instead.
    std::function<QString()> ChiediFileDaAprire;                   // "" cancels
    std::function<QString(const QString& proposto)> ChiediFileDaSalvare; // "" cancels
    std::function<TScelta(const QString& nome)> ChiediSeSalvare;
    // Shows both texts to be changed in place; false cancels.
    std::function<bool(QString& titolo, QString& descrizione)> ChiediTitoloEDescrizione;

signals:
    // Another lesson is in the fields: a file or an example opened, or a new
    // scenario begun.
    void LezioneAperta();
    // The lesson's title or description changed in place.
    void DescrizioneCambiata();

protected:
    bool event(QEvent* event) override;

private:
    // How the title calls an example: "urto-frontale (esempio)".
    static QString NomeEsempio(const std::string& nome);
    void Carica(const TScenario& scenario, const QString& percorso, const QString& nome);
    void AggiornaTitolo();
    void Ricorda(const QString& percorso);
    void Dimentica(const QString& percorso);
    void RiempiRecenti(QMenu& menu);
    void RiempiEsempi(QMenu& menu);
    QString Cartella() const;

    TFormImposta& form_;
    QString titoloFinestra_; // the window's own caption
    QString percorso_;
    QString nome_;
    TStatoCampi riferimento_;
    std::string titolo_;      // the scenario's, kept when it is saved again
    std::string descrizione_;
    std::string titoloSalvato_; // as the file has them
    std::string descrizioneSalvata_;
    bool modificato_ = false;
    std::function<TSceltaGrafici()> leggiGrafici_;
    std::function<void(const TSceltaGrafici&)> scriviGrafici_;
    std::optional<TSceltaGrafici> graficiSalvati_; // as the file has them, or had them when it opened
    std::string esempio_; // the example the fields came from, if any
    // The captions that follow the language: the actions with their Italian
    // sources, and the menus.
    std::vector<std::pair<QAction*, const char*>> testi_;
    QPointer<QMenu> menu_;
    QPointer<QMenu> recenti_;
    QPointer<QMenu> esempi_;
};

} // namespace tarvelo
