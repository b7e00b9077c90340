#pragma once
// TF_ProcessarContabilizacaoInconsistencia: the accounting inconsistencies the database
// recorded after its online accounting refused an operation, listed in a grid with their
// count and printable. The error dialog creates it for each such error, reopens
// Q_Inconsistencia and shows it only when there are rows; nothing else opens it.

#include "est03/frame/RecordForms.h"
#include "est03/shell/LibraryQuery.h"

#include <memory>

class QLabel;
class QTableWidget;

namespace vorna::report {
class Report;
}

namespace vorna::est03::errors {

class TF_ProcessarContabilizacaoInconsistencia : public frame::TF_Single_Form5
{
    Q_OBJECT

public:
    /// Reads the company and period of the header and opens Q_Inconsistencia; throws the
    /// database's error when it cannot.
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *owner = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    /// Every row of VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO by date and species; the grid
    /// follows it on every open.
    shell::LibraryQuery Q_Inconsistencia;

    /// The report header's company (upper case, "<Todas>" for no company) and period.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    QToolButton *B_Imprime = nullptr;
    report::Report &Relatorio() { return *m_relatorio; }

    /// Prints the list through the printer, with its dialog.
    void B_ImprimeClick();

private:
    void FormCreate();
    void Q_InconsistenciaAfterOpen();
    void RelatorioBeforePrint();

    QTableWidget *cxGrid1 = nullptr;
    QLabel *m_total = nullptr;
    std::unique_ptr<report::Report> m_relatorio;
};

} // namespace vorna::est03::errors
