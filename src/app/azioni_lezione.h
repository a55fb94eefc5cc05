#pragma once

#include "core/lezione/scelta_guide.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QActionGroup;
class QDialog;
class QEvent;
class QMenu;
class QMenuBar;
class QMessageBox;
class QWidget;

namespace tarvelo {

class TCorsa;
class TFinestraUrti;
class TGrafici;
class TProgramma;
class TRegistrazione;
class TSceltaVista;

// The lesson's commands, shared by the menu bars of the settings and the
// graphical windows: run control, recording, speed, what is shown, and help.
// Each one does what the windows' own buttons do where there is one.
// Shortcuts are function keys or Control with a letter that no field uses,
// so that none takes the keys of a focused button or field.
class TAzioniLezione : public QObject {
    Q_OBJECT
public:
    // The graphical window's view switches, graphs and recording, and the
    // window itself (for full screen); all must outlive the commands, which
    // parent owns.
    TAzioniLezione(TProgramma& programma, TSceltaVista& vista, TGrafici& grafici, TRegistrazione& registrazione,
                   QWidget& anteprima, QObject* parent);
    ~TAzioniLezione() override;

    // A menu bar with every command, for a window's layout.
    QMenuBar* CreaBarra(QWidget* finestra);

    // Captions, ticks and enabled states from the run's state.
    void Aggiorna();

    QAction* Avvia = nullptr;       // "Avvia"/"Arresta", F5: the settings window's button
    QAction* Pausa = nullptr;       // "Pausa"/"Riprendi", F6
    QAction* Passo = nullptr;       // "Passo avanti", F7, while paused
    QAction* PassoIndietro = nullptr; // "Passo indietro", Shift+F7, while paused after the run's start
    QAction* Registra = nullptr;    // "Registra dati…", Ctrl+R: the graphical window's recording
    std::array<QAction*, 5> Velocita{}; // 0,25× to 4×, one checked
    QAction* RegistroUrti = nullptr;  // "Registro degli urti": the collision log's window
    QAction* RallentaUrti = nullptr;  // check item below the speeds, remembered between sessions
    QAction* Imposta = nullptr;     // the three windows, brought forward
    QAction* Anteprima = nullptr;
    QAction* Dati = nullptr;
    QAction* Grafici = nullptr;     // check items
    QAction* Guide = nullptr;       // "Visualizza ▸ Guide": shows or hides them all, as the guides' button
    // Then one check item per guide, in the order of TGuida: which are drawn.
    std::array<QAction*, NumeroGuide> QualiGuide{};
    QAction* Scie = nullptr;
    QAction* Valori = nullptr;        // each arrow's value; turns the guides on
    QAction* PannelloValori = nullptr; // the readout on the picture
    QAction* SistemaCentroMassa = nullptr; // the picture seen from the centre of mass
    QAction* DiagrammaQuantita = nullptr; // the momentum diagram beside the picture
    QAction* BarreEnergia = nullptr;      // the energy bars beside it
    QAction* SchermoIntero = nullptr; // F11, the graphical window
    QAction* GuidaRapida = nullptr;   // F1
    QAction* Informazioni = nullptr;
    // "Aiuto ▸ Lingua": one check item per language (its code in data()),
    // Italian first, named in its own language.
    std::vector<QAction*> Lingue;

    // Null until first asked for.
    QDialog* FinestraGuida() const { return guida_.get(); }
    QMessageBox* FinestraInformazioni() const { return informazioni_.get(); }
    TFinestraUrti* FinestraUrti() const { return urti_.get(); }

protected:
    bool event(QEvent* event) override;
    // The graphical window going into full screen or out of it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // testo and titolo are Italian sources, marked with QT_TR_NOOP: the
    // captions follow the language.
    QAction* Nuova(const char* testo, const QString& nome);
    // The status-bar tip of an action, kept in the language in force.
    void Suggerisci(QAction* azione, const char* testo);
    QMenu* NuovoMenu(QWidget& dove, const char* titolo);
    // Every caption in the language in force.
    void Traduci();
    // The steps' enabled states, which the moment shown changes.
    void AggiornaPassi();
    void PausaTriggered();
    void GraficiToggled(bool mostra);
    void SchermoInteroToggled(bool intero);
    static void Porta(QWidget& finestra);

    TProgramma& programma_;
    TCorsa& corsa_;
    TSceltaVista& vista_;
    TGrafici& grafici_;
    QWidget& anteprima_;
    QActionGroup* gruppoVelocita_ = nullptr;
    std::vector<std::pair<QAction*, const char*>> testi_;
    std::vector<std::pair<QAction*, const char*>> suggerimenti_;
    std::vector<std::pair<QPointer<QMenu>, const char*>> menu_;
    std::vector<QPointer<QMenuBar>> barre_;
    std::unique_ptr<QDialog> guida_;
    std::unique_ptr<QMessageBox> informazioni_;
    std::unique_ptr<TFinestraUrti> urti_;
};

} // namespace tarvelo
