#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace tarvelo {

// The error a text-to-number conversion raises on text that is not a number.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the application does with an error raised inside an event handler or a
// timer tick. The default writes the message to standard error; the desktop
// program installs one that shows a message box.
using TGestoreErrori = std::function<void(const std::string& message)>;

// Installs a handler and returns the previous one.
TGestoreErrori ImpostaGestoreErrori(TGestoreErrori handler);

// Reports an error through the installed handler.
void SegnalaErrore(const std::string& message);

// Runs a handler; an error it raises leaves it at once and is reported, and the
// caller (the event loop) goes on.
template <typename F>
void EseguiGestore(F&& handler) noexcept
{
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& e) {
        SegnalaErrore(e.what());
    } catch (...) {
        SegnalaErrore("Errore sconosciuto");
    }
}

} // namespace tarvelo
