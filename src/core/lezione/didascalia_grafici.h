#pragma once

#include <QStringList>

class QLocale;

namespace tarvelo {

struct TIstantanea;

// The settings that a saved graph carries, so that it can be read without
// the program: for each body its mass, starting velocity and elastic
// coefficient (and its own acceleration and friction when it has them), the
// restitution of a collision, the pulls between the bodies and the spring
// when they act. One line each, in the language in force, the numbers as
// the locale writes them. caricata is the run's state as loaded at Avvia.
QStringList DidascaliaImpostazioni(const TIstantanea& caricata, const QLocale& locale);

} // namespace tarvelo
