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

// What is done with an error raised inside an event handler or a timer tick.
using TGestoreErrori = std::function<void(const std::string& message)>;

// Puts a handler in force for its own lifetime and then gives back the one it
// found: the application object holds one for the program's run, and a test
// holds one to catch what its handlers report. Installers nest; the newest
// one is in force. With none, errors are written to standard error.
class TInstallaGestoreErrori {
public:
    explicit TInstallaGestoreErrori(TGestoreErrori handler);
    ~TInstallaGestoreErrori();
    TInstallaGestoreErrori(const TInstallaGestoreErrori&) = delete;
    TInstallaGestoreErrori& operator=(const TInstallaGestoreErrori&) = delete;

private:
    friend void SegnalaErrore(const std::string& message);

    TGestoreErrori handler_;
    TInstallaGestoreErrori* previous_;
};

// Reports an error through the handler in force.
void SegnalaErrore(const std::string& message);

// Reports an error that says nothing of itself: "Errore sconosciuto".
void SegnalaErroreSconosciuto();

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
        SegnalaErroreSconosciuto();
    }
}

} // namespace tarvelo
