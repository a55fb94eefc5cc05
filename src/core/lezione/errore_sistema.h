#pragma once

#include <string>

namespace tarvelo {

// Why a system call on a file failed, said in Italian for the user ("il disco
// è pieno"). The system's own texts follow the process's locale, which is
// rarely Italian on a classroom machine, so the common causes are ours; any
// other number is named as such.
std::string DescriviErroreSistema(int numero);

} // namespace tarvelo
