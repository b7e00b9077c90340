#pragma once
// The reason a file could not be written, in the program's language (Portuguese) whatever
// the system's locale: a message never joins a Portuguese sentence to an English system text.

#include <QString>

namespace vorna::files {

/// Own words for the common errno values ("Disco cheio" for ENOSPC); for any other value,
/// "Erro do sistema <n> (<symbolic name>)". 0 gives an empty text.
QString systemReason(int errorNumber);

} // namespace vorna::files
