#pragma once

#include <cstdlib>
#include <cstring>
#include <string>

namespace tarvelo::prove {

// A path the build wrote into a test program: a folder of the sources, a
// program it built. scripts/test-unprivileged.sh runs the tests once more
// from a copy of the sources and of the build, which an ordinary user may
// read where the originals may not be; it says where the copies are through
// TARVELO_PROVE_{SORGENTI,BUILD}_{ORIGINALI,COPIA}, and the path is then
// taken in the copy. Otherwise the path is what the build wrote.
inline std::string PercorsoCompilato(const char* compilato)
{
    std::string percorso = compilato;
    // The build lies inside the sources: its prefix goes first.
    for (const char* radice : {"BUILD", "SORGENTI"}) {
        const char* originale = std::getenv((std::string("TARVELO_PROVE_") + radice + "_ORIGINALI").c_str());
        const char* copia = std::getenv((std::string("TARVELO_PROVE_") + radice + "_COPIA").c_str());
        if (originale == nullptr || copia == nullptr || *originale == '\0')
            continue;
        const std::string da = originale;
        for (std::size_t i = percorso.find(da); i != std::string::npos; i = percorso.find(da, i + std::strlen(copia)))
            percorso.replace(i, da.size(), copia);
    }
    return percorso;
}

} // namespace tarvelo::prove
