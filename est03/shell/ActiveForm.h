#pragma once
// What the single-record windows share with the database routines: the component name of
// the one shown last (emptied when any is destroyed), and whether any has been created.

#include <QString>

namespace vorna::est03::shell {

extern QString NomeFormAtivo;
extern bool FormCriado;

} // namespace vorna::est03::shell
