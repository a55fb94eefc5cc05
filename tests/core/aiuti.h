#pragma once

// Small helpers shared by the core's tests.

#include "core/fisica/progetto.h"
#include "core/fisica/vettore.h"
#include "core/fisica/vettore_animato.h"
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tarvelo::prova {

// Writes a vector the way every part of the system does: intensity first, angle second.
inline void Scrivi(TVettore& v, double intensita, double angolo)
{
    v.SetIntensita(intensita);
    v.SetAngolo(angolo);
}

// Checks a vector's tip against expected components.
inline ::testing::AssertionResult PuntaVicina(const TVettore& v, double x, double y, double tolleranza = 1e-9)
{
    const double dx = v.Vertice()->X() - x;
    const double dy = v.Vertice()->Y() - y;
    if (std::fabs(dx) <= tolleranza && std::fabs(dy) <= tolleranza)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "tip (" << v.Vertice()->X() << ", " << v.Vertice()->Y() << "), expected (" << x << ", " << y << ")";
}

// A body as the graphical window sets it up: radius 30, the system's box
// (0, 0, 500, 400), a timer of the system's step (10 ms); this helper also
// starts it.
inline void PreparaCorpo(TVettoreAnimato& corpo, double raggio = 30.0, double massa = 20.0)
{
    corpo.SetRaggio(raggio);
    corpo.SetMassa(massa);
    corpo.SetAreaLeft(0);
    corpo.SetAreaTop(0);
    corpo.SetAreaRight(LarghezzaScatola);
    corpo.SetAreaBottom(AltezzaScatola);
    corpo.Timer()->SetInterval(IntervalloPasso);
    corpo.SetStart(true);
}

// GoogleTest parameter names allow letters, digits and underscores only.
inline std::string NomeCaso(std::string nome)
{
    for (char& c : nome)
        if (c == '-')
            c = '_';
    return nome;
}

// Records every event of a body, by name, in the order raised.
struct Registro {
    std::vector<std::string> eventi;

    void Collega(TVettoreAnimato& corpo)
    {
        const auto segna = [this](const char* nome) {
            return [this, nome](TComponent*) { eventi.emplace_back(nome); };
        };
        corpo.PrimaIncrementoVelocita = segna("PrimaIncrementoVelocita");
        corpo.PrimaIncrementoAccelerazione = segna("PrimaIncrementoAccelerazione");
        corpo.DopoIncrementoAccelerazione = segna("DopoIncrementoAccelerazione");
        corpo.PrimaIncrementoViscoso = segna("PrimaIncrementoViscoso");
        corpo.PrimaProceduraEvoluzione = segna("PrimaProceduraEvoluzione");
        corpo.PrimaCollisioneMuro = segna("PrimaCollisioneMuro");
        corpo.PrimaEvoluzioneFinalePosizione = segna("PrimaEvoluzioneFinalePosizione");
        corpo.PrimaEvoluzioneFinaleVelocita = segna("PrimaEvoluzioneFinaleVelocita");
    }

    int Conta(const std::string& nome) const
    {
        int n = 0;
        for (const auto& e : eventi)
            n += e == nome ? 1 : 0;
        return n;
    }
};

} // namespace tarvelo::prova
