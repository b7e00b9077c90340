#pragma once
// TF_ProcessarContabilizacaoInconsistencia: the accounting inconsistencies the database
// recorded after its online accounting refused an operation, listed in a grid. The error
// dialog creates it for each such error, reopens Q_Inconsistencia and shows it only when
// there are rows; nothing else opens it.

#include "est03/shell/LibraryQuery.h"

#include <QDialog>

class QTableWidget;

namespace vorna::est03::errors {

class TF_ProcessarContabilizacaoInconsistencia : public QDialog
{
public:
    /// Opens Q_Inconsistencia; throws the database's error when it cannot.
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *owner = nullptr);

    /// Every row of VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO by date and species; the grid
    /// follows it on every open.
    shell::LibraryQuery Q_Inconsistencia;

private:
    void Q_InconsistenciaAfterOpen();

    QTableWidget *cxGrid1 = nullptr;
};

} // namespace vorna::est03::errors
