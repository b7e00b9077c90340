/*
 * Gives the report window its object name, title and starting size of 800 by 665.
 */
#include "est03/stock/REstoqueGeral.h"

namespace vorna::est03::stock {

TF_REstoqueGeral::TF_REstoqueGeral(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("F_REstoqueGeral"));
    setWindowTitle(QStringLiteral("EST03 - Estoque Físico de Produto Acabado"));
    resize(800, 665);
}

} // namespace vorna::est03::stock
