#pragma once

// A scenario file written whole or not at all.

class QByteArray;
class QString;

namespace tarvelo::scenario {

// Writes testo to percorso through a temporary copy that replaces the old
// file only once it is whole, so a failed or interrupted write leaves the
// old file as it was. Only an ordinary file is replaced. A failure throws
// EScenarioNonSalvato, saying why in the user's terms (the folder, the
// permission, the disk).
void ScriviFileScenario(const QByteArray& testo, const QString& percorso);

} // namespace tarvelo::scenario
