#include "errori.h"

#include <cstdio>

namespace tarvelo {

namespace {
void ScriviSuStderr(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
}

TGestoreErrori& Gestore()
{
    static TGestoreErrori handler = ScriviSuStderr;
    return handler;
}
} // namespace

TGestoreErrori ImpostaGestoreErrori(TGestoreErrori handler)
{
    TGestoreErrori previous = std::move(Gestore());
    Gestore() = handler ? std::move(handler) : TGestoreErrori(ScriviSuStderr);
    return previous;
}

void SegnalaErrore(const std::string& message)
{
    try {
        Gestore()(message);
    } catch (...) {
        ScriviSuStderr(message);
    }
}

} // namespace tarvelo
