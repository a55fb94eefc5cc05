#pragma once

#include "app/campi_imposta.h"

#include <QObject>
#include <QPointer>
#include <QUndoStack>

#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace tarvelo {

class TFormImposta;

// The steps by which the set-up changed, to go back and forth through them
// (Annulla, Ctrl+Z; Ripeti, Ctrl+Shift+Z), from the settings window and the
// picture alike. A step is what changed the fields since the last one: a
// typed edit once it is committed (Return, or the cursor leaving the field),
// a click on the spring's box, a drag in the picture, a file or an example
// opened. While the focused field holds typing of its own not yet committed,
// Ctrl+Z and Ctrl+Shift+Z are the field's, letter by letter; otherwise they
// are the set-up's, and an edit in progress becomes a step of its own first.
class TStoriaDisposizione : public QObject {
    Q_OBJECT
public:
    // Belongs to the window, whose fields must be built.
    explicit TStoriaDisposizione(TFormImposta& form);
    ~TStoriaDisposizione() override;

    QAction* Annulla = nullptr; // "Annulla", Ctrl+Z
    QAction* Ripeti = nullptr;  // "Ripeti", Ctrl+Shift+Z

    // The "Modifica" menu with both, for a window's menu bar.
    QMenu* CreaMenu(QWidget* parent);

    // Takes the fields as they are as one step, when they differ from the
    // last one. Consecutive steps with the same unione (not -1) become one:
    // the moves of one part by the keys.
    void Registra(int unione = -1);
    // Back one step, or forward one; the fields show it.
    void AnnullaPasso();
    void RipetiPasso();

    // The fields as the last step left them.
    const TStatoCampi& Registrato() const { return registrato_; }
    const QUndoStack& Pila() const { return pila_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TPasso;
    // Writes the fields of a step; this records nothing.
    void Scrivi(const TStatoCampi& stato);
    void AggiornaAzioni();
    // The actions' and menus' captions in the language in force.
    void Traduci();

    // The menus made, to be named again in another language.
    std::vector<QPointer<QMenu>> menu_;
    TFormImposta& form_;
    QUndoStack pila_;
    TStatoCampi registrato_;
};

} // namespace tarvelo
