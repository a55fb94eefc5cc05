#include "errori.h"

#include <QCoreApplication>

#include <cstdio>

namespace tarvelo {

namespace {

void ScriviSuStderr(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
}

// The newest installer: the event loop's thread is the only one that reports.
TInstallaGestoreErrori* inVigore = nullptr;

} // namespace

TInstallaGestoreErrori::TInstallaGestoreErrori(TGestoreErrori handler)
    : handler_(handler ? std::move(handler) : TGestoreErrori(ScriviSuStderr)), previous_(inVigore)
{
    inVigore = this;
}

TInstallaGestoreErrori::~TInstallaGestoreErrori()
{
    inVigore = previous_;
}

void SegnalaErrore(const std::string& message)
{
    if (inVigore == nullptr) {
        ScriviSuStderr(message);
        return;
    }
    // A handler that fails itself must not take the event loop down with it.
    try {
        inVigore->handler_(message);
    } catch (...) {
        ScriviSuStderr(message);
    }
}

void SegnalaErroreSconosciuto()
{
    SegnalaErrore(QCoreApplication::translate("Errori", "Errore sconosciuto").toStdString());
}

} // namespace tarvelo
