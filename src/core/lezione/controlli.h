#pragma once

#include "campi.h"

#include "core/fisica/progetto.h"

#include <functional>
#include <optional>
#include <string>

namespace tarvelo {

// What a run needs of the settings before it can start: values that make
// physical sense and that the system's step can follow.
struct TContestoControlli {
    // The values read so far, in the loading order (the later ones are not
    // looked at), and the spring's check box once it is read.
    TValoriImpostazioni Letti;
    double Larghezza = LarghezzaScatola; // the box, px
    double Altezza = AltezzaScatola;
    double Dt = IntervalloPasso / 1000.0; // seconds of one body step
    // How a message names another field ("Massa (Oggetto 1)", or the batch
    // runner's option); NomeLeggibile when empty.
    std::function<std::string(TCampo)> NomeCampo;

    // Records a value that passed its check.
    void Letto(TCampo campo, double valore) { Letti[campo] = valore; }
};

// A refused value: the field the teacher has to change, and what it needs.
struct TErroreCampo {
    TCampo Campo;
    std::string Atteso;
};

// What is wrong with valore for campo, said as what is expected ("serve un
// numero maggiore di 0", in the language in force), and the field to name for
// it, or nothing when it is acceptable. The checks, in the order of the
// loading:
// - mass > 0;
// - radius > 0, 2 × radius shorter than both sides of the box, and two
//   radii whose discs can lie apart in it;
// - a start position whose disc lies inside the box, touching a wall allowed,
//   and for body 2 one whose disc does not overlap body 1's, touching
//   allowed: checked at the angle, once the intensity and the radius are
//   known, and named at the intensity, which says how far out the disc is;
// - friction ≥ 0; elastic coefficient from 0 to 1;
// - the spring's rest length and constant ≥ 0 and, with the spring on, a
//   constant the step can follow: ω × dt < 1 with ω² = constant × (1/m1 + 1/m2);
// - vectors and the pulls: any finite value, as long as what the display
//   derives from them stays finite too: each body's kinetic energy and
//   momentum (checked at its speed), their totals, and with the spring on its
//   energy and the mechanical energy (checked at the constant). The message
//   names the fields read before that make the figure overflow with it.
std::optional<TErroreCampo> ControllaCampo(TCampo campo, double valore, const TContestoControlli& contesto);

// The same, only what is expected.
std::optional<std::string> ControllaValore(TCampo campo, double valore, const TContestoControlli& contesto);

// The sum of two radii from which two discs can no longer lie apart in a box
// of these sides (px): r1 + r2 must stay below it.
double SommaRaggiMassima(double larghezza, double altezza);

// The largest spring constant that the step can follow with these masses
// (the bound itself is excluded).
double CostanteMollaMassima(double massa1, double massa2, double dt);

// The first field of a whole set of values, in the loading order, that fails
// its check, named as ControllaCampo names it; nothing when all pass.
std::optional<TErroreCampo> ControllaValori(const TValoriImpostazioni& valori,
                                            std::function<std::string(TCampo)> nomeCampo = {});

} // namespace tarvelo
