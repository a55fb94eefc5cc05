#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QAction;
class QMenu;
class QUndoStack;
class QWidget;

namespace tarvelo {

class TLezione;

// The "Modifica" menu: the lesson's steps of the set-up, to go back and
// forth through them (Annulla, Ctrl+Z; Ripeti, Ctrl+Shift+Z), from the
// settings window and the picture alike. A step is a typed edit once it is
// committed, a click on the spring's box, a drag or a run of key moves in the
// picture, a file or an example opened.
class TStoriaDisposizione : public QObject {
    Q_OBJECT
public:
    // The lesson must outlive the menu's commands.
    TStoriaDisposizione(TLezione& lezione, QObject* parent);
    ~TStoriaDisposizione() override;

    QAction* Annulla = nullptr; // "Annulla", Ctrl+Z
    QAction* Ripeti = nullptr;  // "Ripeti", Ctrl+Shift+Z

    // The "Modifica" menu with both, for a window's menu bar.
    QMenu* CreaMenu(QWidget* parent);

    // Back one step, or forward one, as the commands do.
    void AnnullaPasso();
    void RipetiPasso();

    const QUndoStack& Pila() const;

protected:
    bool event(QEvent* event) override;

private:
    // The actions' and menus' captions in the language in force.
    void Traduci();

    TLezione& lezione_;
    // The menus made, to be named again in another language.
    std::vector<QPointer<QMenu>> menu_;
};

} // namespace tarvelo
