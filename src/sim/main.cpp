#include "simulazione.h"

#include "platform/lingua.h"

#include <QCoreApplication>
#include <QLocale>

#include <clocale>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> argomenti(argv + (argc > 0 ? 1 : 0), argv + argc);
    // The application object carries the translation. It takes the C
    // library's locale from the environment; the runner's numbers keep "."
    // in every language, its messages' too, so both locales go back to "C".
    QCoreApplication applicazione(argc, argv);
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    tarvelo::ImpostaLingua(tarvelo::LinguaDelTerminale());
    return tarvelo::sim::ProgrammaSim(argomenti, std::cout, std::cerr);
}
