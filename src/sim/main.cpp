#include "simulazione.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> argomenti(argv + (argc > 0 ? 1 : 0), argv + argc);
    return tarvelo::sim::ProgrammaSim(argomenti, std::cout, std::cerr);
}
