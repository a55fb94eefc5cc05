#pragma once

#include "osservabili.h"
#include "seno_coseno.h"
#include "vettore.h"

namespace tarvelo::memo {

// Every value the core remembers instead of working it out again: the cosine
// and sine of an angle, the sum or difference of two polar forms, a body's
// momentum and the sum of two momenta. Each is
// a pure function of its operands, kept per thread by the operands' exact
// bits (-0 and +0 give sines of opposite sign; a NaN is not equal to itself
// as a value), so a remembered value is the one it stands for to the last bit.

// The one switch: on, the memos are consulted and filled; off, every value is
// worked out afresh, with the same result at another cost. On by default, as
// the program and the batch runner use it; the benchmarks measure both. It
// holds for every thread.
void Attiva(bool attivo);
bool Attivo();

// cos and sin of an angle in degrees: calcola(gradi), or what it gave before.
TCosenoSeno CosenoSeno(double gradi, TCosenoSeno (*calcola)(double gradi));

enum class TOperazione { Somma, Differenza };

// a + b or a - b as polar forms: calcola(operazione, a, b), or what it gave
// before for the same operands.
TPolare Operazione(TOperazione operazione, TPolare a, TPolare b,
                   TPolare (*calcola)(TOperazione operazione, TPolare a, TPolare b));

// A body's momentum from its mass and its velocity's polar form.
TQuantitaMoto QuantitaMoto(double massa, TPolare velocita, TQuantitaMoto (*calcola)(double massa, TPolare velocita));

// The sum of two momenta, from their components alone.
TQuantitaMoto SommaQuantitaMoto(const TQuantitaMoto& a, const TQuantitaMoto& b,
                                TQuantitaMoto (*calcola)(const TQuantitaMoto& a, const TQuantitaMoto& b));

} // namespace tarvelo::memo
