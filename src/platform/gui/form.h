#pragma once

#include "platform/component.h"
#include "platform/errori.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace tarvelo {

// What happens to a window that the user closes from its title bar.
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

// Close handler: the window and the action, which the handler may change.
using TCloseEvent = std::function<void(TComponent* sender, TCloseAction& action)>;

// A top-level window that is also a component: what it owns as a component
// (bodies, timers) goes before its widgets do.
class TForm : public QWidget, public TComponent {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    void Show() { show(); }
    void Hide() { hide(); }
    bool Visible() const { return isVisible(); }

    // Runs before a window closed from its title bar goes away; the default
    // action hides it.
    TCloseEvent OnClose;

    // Connects a signal to a handler of the window that takes the sender. The
    // handler runs through EseguiGestore, so an error leaves it and is reported.
    template <typename Form, typename Sender, typename Signal>
    void Collega(Sender* sender, Signal signal, void (Form::*handler)(QObject*))
    {
        auto* form = static_cast<Form*>(this);
        QObject::connect(sender, signal, this, [form, sender, handler] {
            EseguiGestore([&] { (form->*handler)(sender); });
        });
    }

    // The font the layouts' positions were measured with: a classic sans-serif
    // whose characters are 11 pixels high.
    static QFont CarattereFinestre();

    // Remembers the window's size and place between sessions, in the user's
    // settings under chiave: saved whenever it hides (or goes with the program
    // while shown), given back the first time it is shown.
    void SetMemoriaGeometria(const QString& chiave);
    // Where the window goes the first time it is shown when nothing is
    // remembered, given its frame's size; nothing: centred on the screen.
    std::function<std::optional<QPoint>(QSize cornice)> PosizioneIniziale;

signals:
    // The window was closed from its title bar (or by close()) and has gone.
    void Chiusa();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SalvaGeometria();
    bool RipristinaGeometria();

    bool centrata_ = false;
    QString chiaveGeometria_;
};

} // namespace tarvelo
