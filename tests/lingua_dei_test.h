#pragma once

#include "platform/lingua.h"

#include <QLocale>

#include <clocale>

namespace tarvelo::test {

// The tests check Italian texts, and numbers that the C library and the
// default locale write with ".", on a machine set to any language: called
// once the application object exists, since it takes the C library's locale
// from the environment. A test of another language or locale sets it itself
// and gives these back.
inline void FissaLinguaDeiTest()
{
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    ImpostaLingua(LinguaOriginale);
}

} // namespace tarvelo::test
