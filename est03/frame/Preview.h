#pragma once
// TF_Preview: the library's report preview. A maximised modal window around the page
// viewer, with exit and print buttons, paging buttons around a page box, a zoom list, a
// status line, a right-click menu with shortcuts, keyboard paging from the page box, and
// find text (Ctrl+F, F3 for the next match), and Exportar to a PDF file or a workbook of the
// report shown. Over a run in the background it opens at once and shows the pages as they
// come, with a button that stops the run.

#include "est03/frame/PreviewExport.h"
#include "ui_Preview.h"

#include <QDialog>
#include <QString>

#include <memory>

class QMenu;
class QPrinter;

namespace vorna::report {
class BackgroundRun;
class Report;
}

namespace vorna::est03::frame {

class TF_Preview : public QDialog
{
    Q_OBJECT

public:
    explicit TF_Preview(QWidget *owner = nullptr);
    ~TF_Preview() override;

    /// Binds the viewer to the report and shows the window modally; returns when the
    /// window closes. The report must outlive the call. Its pages are generated when the
    /// page box first gets the focus, which the window gives it on showing.
    void Execute(report::Report &report);

    /// Shows the pages of a started run modally as they come; returns when the window
    /// closes, which cancels the run if it still goes on and waits for its thread. The
    /// status line counts the pages made ("Página 1 de 37…") until the run ends; Cancelar
    /// stops it, the pages made so far staying; printing waits for the end. A failed run is
    /// told through the application's exception handler, its pages made staying. The
    /// print job takes documentName; allowPrintToFile as the report's.
    void Execute(report::BackgroundRun &run, const QString &documentName, bool allowPrintToFile = true);

    /// What Exportar offers, and the name printing to a file proposes; set before Execute.
    /// Without a writer Exportar is not shown.
    void setExports(PreviewExports exports);

    /// The report has been generated since the window was last shown (over a run: the run
    /// has finished).
    bool executed() const { return Executed; }

    /// Closing by any way ends here: a run still going is cancelled and waited for.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void B_SairClick();
    void B_ImprimeClick();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void ppViewer1PageChange();
    void ppViewer1StatusChange();
    void NumEdit1Enter();
    void NumEdit1Exit();
    void NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void AdrockComboBox1Change();
    // Find text: asks for the text, or goes on to the next match of the last one.
    void LocalizarClick();
    void LocalizarProximaClick();
    void findText(const QString &text);

    enum class ExportKind { Pdf, Workbook };
    // Asks where (the last folder, a name from the title), then writes the file under the
    // progress dialog and says where it went on the status line.
    void exportar(ExportKind kind);
    // The file printing to a file proposes: the export's name for a PDF in the last folder.
    QString proposedFile(const QString &suffix) const;

    // The run's course: pages come, it ends (finished, failed or cancelled).
    void runPagesChanged();
    void runEnded();
    // The window while a run goes on: Cancelar, a busy cursor, no printing.
    void showRunning(bool running);
    bool runGoesOn() const;
    QPrinter &printer();

    void connectHandlers();
    // Widens the page box, and its panel with it, to hold the last page of the document.
    void fitPageBox();

    Ui::F_Preview ui;
    QMenu *PopupMenu1 = nullptr;
    report::Report *m_report = nullptr;
    report::BackgroundRun *m_run = nullptr;
    QString m_documentName;       // a run's print job
    bool m_allowPrintToFile = true;
    std::unique_ptr<QPrinter> m_printer;
    bool Executed = false;
    // The page box and its panel as designed: the least they are, with few pages.
    int m_pageBoxWidth = 0;
    int m_pagePanelWidth = 0;
    QString m_findText;
    PreviewExports m_exports;
};

} // namespace vorna::est03::frame
