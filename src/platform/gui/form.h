#pragma once

#include "platform/component.h"
#include "platform/errori.h"

#include <QWidget>

#include <functional>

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

signals:
    // The window was closed from its title bar (or by close()) and has gone.
    void Chiusa();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool centrata_ = false;
};

} // namespace tarvelo
