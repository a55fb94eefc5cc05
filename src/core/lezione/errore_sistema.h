#pragma once

#include <string>

namespace tarvelo {

// Why a system call on a file failed, said for the user in the language in
// force ("il disco è pieno"). The system's own texts follow the process's
// locale, which need not be the program's language, so the common causes
// are ours; any other number is named as such.
std::string DescriviErroreSistema(int numero);

} // namespace tarvelo
