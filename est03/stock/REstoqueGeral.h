#pragma once
// The stock report window "EST03 - Estoque Físico de Produto Acabado".

#include <QDialog>

namespace vorna::est03::stock {

class TF_REstoqueGeral : public QDialog
{
public:
    explicit TF_REstoqueGeral(QWidget *owner = nullptr);
};

} // namespace vorna::est03::stock
