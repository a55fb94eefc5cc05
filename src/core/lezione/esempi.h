#pragma once

#include "scenario.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

// The examples shipped inside the program: scenario files kept as resources,
// so that both programs have them whether or not they are installed.

// Their names (the file's name without ".tarvelo", "urto-frontale"), in
// alphabetical order.
std::vector<std::string> NomiEsempi();

// Reads one example, its title and description in the language in force;
// throws EScenarioNonValido for a name that is not there.
TScenario LeggiEsempio(std::string_view nome);

} // namespace tarvelo
