/*
 * Defines the shared variables, which start as empty and false.
 */
#include "est03/shell/ActiveForm.h"

namespace vorna::est03::shell {

QString NomeFormAtivo;
bool FormCriado = false;

} // namespace vorna::est03::shell
