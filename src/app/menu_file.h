#pragma once

#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

class QAction;
class QEvent;
class QMenu;
class QWidget;

namespace tarvelo {

class TFileScenario;

// The settings window's "File" menu: the lesson's document commands, with
// the recent files and the examples shipped with the program. The commands
// ask the document; the menu keeps no state of the lesson.
class TMenuFile : public QObject {
    Q_OBJECT
public:
    // A child of the window, which passes it the changes of language; Esci
    // closes the window. The document must outlive the menu's commands.
    TMenuFile(TFileScenario& file, QWidget& finestra);
    ~TMenuFile() override;

    QAction* Nuovo = nullptr;        // Ctrl+N
    QAction* Apri = nullptr;         // "Apri…", Ctrl+O
    QAction* Salva = nullptr;        // Ctrl+S
    QAction* SalvaConNome = nullptr; // "Salva con nome…", Ctrl+Shift+S
    QAction* TitoloEDescrizione = nullptr; // "Titolo e descrizione…": what the lesson is about
    QAction* Esci = nullptr;         // Ctrl+Q, closes the settings window

    // The menu, for the window's menu bar.
    QMenu* CreaMenu(QWidget* parent);

protected:
    bool event(QEvent* event) override;

private:
    void RiempiRecenti();
    void RiempiEsempi(QMenu& menu);

    TFileScenario& file_;
    // The actions with their Italian sources, to be named again in another
    // language, and the menus.
    std::vector<std::pair<QAction*, const char*>> testi_;
    QPointer<QMenu> menu_;
    QPointer<QMenu> recenti_;
    QPointer<QMenu> esempi_;
};

} // namespace tarvelo
