#pragma once

#include "platform/lingua.h"

#include <clocale>

namespace tarvelo::test {

// The tests check Italian texts, and numbers that the C library writes with
// ".", on a machine set to any language: called once the application object
// exists, since it takes the C library's locale from the environment. A test
// of another language sets it itself and gives Italian back.
inline void FissaLinguaDeiTest()
{
    std::setlocale(LC_ALL, "C");
    ImpostaLingua(LinguaOriginale);
}

} // namespace tarvelo::test
