#pragma once
// TF_RelatorioExportar: the export dialog. The user picks "Excel" or "PDF", types or browses
// a path and clicks "Salvar": the query goes to a spreadsheet, or the report to a PDF file,
// through a report form base of the dialog's own.

#include "est03/frame/RecordForms.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;

namespace vorna::report {
class Report;
}

namespace vorna::est03::frame {

class TF_Print_Form5;

class TF_RelatorioExportar : public TF_Consult_Form5
{
    Q_OBJECT

public:
    explicit TF_RelatorioExportar(QWidget *owner = nullptr);
    ~TF_RelatorioExportar() override;

    db::Query *Q_Registro = nullptr;
    report::Report *ppRelatorio = nullptr;
    int NumeroTotalColunas = 0; // carried, not used here

    QLabel *Label1 = nullptr;
    QComboBox *cxComboFormaExportar = nullptr;
    QLabel *Label11 = nullptr;
    QLineEdit *caminho = nullptr;
    QToolButton *b_arquivo = nullptr;

    /// Asks for the file to write; replaceable in tests. Returns the chosen path, or an
    /// empty text when the user cancels.
    std::function<QString(const QString &suffix)> SaveDialog1;

    /// "Salvar": exports to the typed path.
    void B_LocalizaClick() override;
    void b_arquivoClick();

protected:
    void FormShow() override;

private:
    std::unique_ptr<TF_Print_Form5> F_Print_Form5;
};

} // namespace vorna::est03::frame
