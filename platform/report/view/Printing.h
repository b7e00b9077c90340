#pragma once
// Reports on a printer: the print dialog and QPrinter need Qt Widgets and Qt PrintSupport,
// so they live here, apart from the engine, and a program that only writes PDF files links
// neither. Linking this in serves Report::print() on the Printer device (applicationPrinter()).

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace vorna::report {

class PageSource;
class Report;
class RunControl;

/// A printer as report print jobs want it: 300 dpi, the whole paper.
std::unique_ptr<QPrinter> newReportPrinter();
/// The printer Report::print() uses for the Printer device, set up by the print dialog each
/// time and keeping the choices made there; made on first use. On the GUI thread.
QPrinter &applicationPrinter();

/// The print dialog over pageCount pages: the page range and, when allowed, printing to a
/// file, where it proposes proposedFile when given. False when the user cancels it. Leaves
/// no page range set when the user chose all pages. On the GUI thread only.
bool choosePrinter(QPrinter &printer, int pageCount, bool allowPrintToFile, QWidget *parent = nullptr,
                   const QString &proposedFile = {});

/// Paints the pages in the printer's page range; without a dialog. Painting may go on
/// another thread than the GUI's (Qt paints on a QPrinter from any thread). Printing to a
/// PDF file writes it whole: under a hidden name beside it, renamed when done; a failure or
/// a cancel leaves no file. Throws ReportError, and RunCancelled when cancelled.
void paintPages(const PageSource &pages, QPrinter &printer, RunControl *control = nullptr);
/// The same with the report's kept document, or a fresh run when there is none, under the
/// report's document name.
void paintOnPrinter(Report &report, QPrinter &printer, RunControl *control = nullptr);

/// Prints the report's kept document, or a fresh run when there is none, with the print
/// dialog unless told not to; cancelling it prints nothing.
void printToPrinter(Report &report, QPrinter &printer, bool showDialog = true, RunControl *control = nullptr);

/// Report::print, the Printer device printing on printer rather than applicationPrinter()
/// (with the dialog when the report says so).
void print(Report &report, QPrinter &printer, RunControl *control = nullptr);

} // namespace vorna::report
