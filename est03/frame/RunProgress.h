#pragma once
// Report runs that write a PDF file or print, on a thread of their own while a progress
// dialog counts the pages made and offers to cancel. The window stays painted and the user
// may stop a long run; a cancelled run leaves no file.
//
// The run's band hooks and pipelines then work on that thread: a report whose hooks read
// the window's controls must not come here.

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace vorna::report {
class Report;
class RunControl;
}

namespace vorna::est03::frame {

/// Runs work on a new thread while a modal progress dialog ("F_Progresso") shows label and
/// the pages made, with Cancelar; returns once the thread has ended. False when the user
/// cancelled (the work's RunCancelled is swallowed); anything else the work threw is thrown
/// again here.
bool runWithProgress(QWidget *parent, const QString &label, const std::function<void(report::RunControl &)> &work);

/// Writes the report's PDF file with progress; false when cancelled.
bool writePdfWithProgress(QWidget *parent, report::Report &report, const QString &path);

/// Prints the report with progress: the print dialog first when asked (its page count from
/// the kept document, or from a run made with progress first), then the pages painted on
/// the printer on the worker (Qt paints on a QPrinter from any thread). False when the user
/// cancelled the dialog or the run.
bool printWithProgress(QWidget *parent, report::Report &report, QPrinter &printer, bool showDialog);

} // namespace vorna::est03::frame
