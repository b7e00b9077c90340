#pragma once
// TF_Print_Form5: the base window of the library's report windows. It gives a derived window
// its toolbar (Visualiza, Imprime, the hidden Exportar and Envia, Sair), Enter moving through
// the controls, the command guard that keeps preview and print from running twice at once,
// the print set-up dialog, its captions in the three languages, and Preview.

#include "platform/xlsx/Workbook.h"

#include <QDialog>

#include <functional>
#include <memory>

class QPrinter;
class QToolButton;
class QVBoxLayout;

namespace vorna::est03::frame {
class EnterAsTab;
}

namespace vorna::db {
class Query;
}

namespace vorna::report {
class Report;
}

namespace vorna::est03::frame {

class TF_Print_Form5 : public QDialog
{
    Q_OBJECT

public:
    /// A command handler of a derived window; it receives the button clicked.
    using Handler = std::function<void(QObject *sender)>;

    explicit TF_Print_Form5(QWidget *owner = nullptr);
    ~TF_Print_Form5() override;

    /// Binds the derived window's handlers to B_Visualiza and B_Imprime. They run through
    /// the command guard: the focused control's exit check first, never twice at once.
    void setCommandHandlers(Handler visualiza, Handler imprime);

    /// True while a kept preview or print handler runs.
    bool commandRunning() const { return BotaoClicado; }

    /// Shows the report in a preview window owned by the application, modally, and
    /// releases the window afterwards, also when showing fails.
    void Preview(QObject *sender, report::Report &report);

    /// Writes the report to a PDF file: asks before replacing an existing file (No cancels
    /// quietly), then prints to the "PDFFile" device without a print dialog, on a thread of
    /// its own under a progress dialog (RunProgress.h), and says so. Cancelar there stops
    /// it quietly, leaving no file. The report keeps that device and file name afterwards.
    void exportar_pdf(report::Report &ppRelatorio, const QString &caminho);

    /// Writes the query's rows to an .xlsx file on the form's lasting workbook (overwriting
    /// without a question), then offers to open it. Any failure is told as the installation
    /// message and swallowed.
    void exportar_excel2(db::Query &Q_Registro, const QString &caminho);
    /// Writes the query's first NumeroTotalColunas fields (0: all) to a new .xlsx file, each
    /// cell what its text reads as; asks before replacing a file. Failures are not caught.
    void exportar_excel(db::Query &Q_Registro, const QString &caminho, int NumeroTotalColunas);
    /// The export dialog over the query and the report, modal.
    void exportar_relatorio(db::Query &Q_Registro, report::Report &ppRelatorio, int NumeroTotalColunas);

    /// Opens a written spreadsheet in the desktop's program for it; false when none starts.
    /// Replaceable (tests, sites with their own program).
    static std::function<bool(const QString &file)> &spreadsheetOpener();

    /// The print set-up dialog (printer and page range); a derived window may bind a
    /// set-up button to it.
    void B_ConfiguraClick();

    /// A toolbar button of a derived window's own, placed before Sair.
    QToolButton *addToolButton(const char *objectName);

    /// Where a derived window puts its panels, below the toolbar.
    QVBoxLayout *bodyLayout() const { return m_body; }

protected:
    /// The window caption in a language (1 Portuguese, 2 Spanish, 3 English); a derived
    /// window gives its own.
    virtual QString captionFor(int language) const;
    /// Reapplies the captions and hints of the active language, then the derived window's
    /// own texts (retranslateForm).
    void retranslate(int language);
    /// A derived window's own texts in the active language (the library's catalogue is
    /// installed by then); nothing here.
    virtual void retranslateForm(int language);

    virtual void FormShow() {}
    void showEvent(QShowEvent *event) override;

    /// The window's key preview (Enter moving through the controls), on from creation.
    void setKeyPreview(bool on);
    bool keyPreview() const;

    // The toolbar, by the names the windows' handlers use.
    QToolButton *B_Visualiza = nullptr;
    QToolButton *B_Imprime = nullptr;
    QToolButton *B_Exportar = nullptr;
    QToolButton *B_Envia = nullptr;
    QToolButton *B_Sair = nullptr;

private:
    void FormCreate();
    void B_SairClick();
    void AbrePlanilha(const QString &fileName);
    void ExecutaVisualiza();
    void ExecutaImprime();
    void runCommand(const Handler &kept, QObject *sender);

    bool BotaoClicado = false;
    Handler EventoVisualizaFilho;
    Handler EventoImprimeFilho;
    std::unique_ptr<QPrinter> PrintDialog1Printer;
    xlsx::Workbook XLS; // lives with the form: each export adds one more empty sheet
    QVBoxLayout *m_body = nullptr;
    EnterAsTab *m_keyPreview = nullptr;
};

} // namespace vorna::est03::frame
