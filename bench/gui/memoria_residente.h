#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace tarvelo::bench {

// The process's resident set now, in MB, as the kernel counts it; -1 where
// it cannot be read.
inline double MemoriaResidenteMb()
{
    std::ifstream stato("/proc/self/status");
    std::string riga;
    while (std::getline(stato, riga))
        if (riga.rfind("VmRSS:", 0) == 0)
            return std::atof(riga.c_str() + 6) / 1024.0;
    return -1;
}

} // namespace tarvelo::bench
