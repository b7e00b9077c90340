/*
 * Puts a report's pages on a QPrinter, with or without the print dialog. print and printToPrinter
 * settle which printer is used and whether the dialog is shown, then paintOnPrinter picks the
 * report's kept document or a fresh run. Both sources end in printWhole, which filters pages by
 * the printer's range and gives a PDF file its final name only after painting succeeds. The
 * printer object carries the state between these steps: job name, page range and output file name,
 * so the dialog must have run before printWhole reads them.
 */
#include "platform/report/view/Printing.h"

#include "platform/files/WholeFile.h"
#include "platform/report/Devices.h"
#include "platform/report/Report.h"
#include "platform/report/RunControl.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>

#include <optional>

namespace vorna::report {

std::unique_ptr<QPrinter> newReportPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setResolution(300);
    printer->setFullPage(true);
    return printer;
}

QPrinter &applicationPrinter()
{
    // Never destroyed: the application may be gone by the time statics are.
    static QPrinter *const printer = newReportPrinter().release();
    return *printer;
}

namespace {

// The engine's Printer device is served wherever this layer is linked in.
[[maybe_unused]] const bool kPrinterDeviceInstalled = [] {
    Report::setPrinterDevice([](Report &report, RunControl *control) {
        // applicationPrinter() is called inside the handler, so the QPrinter is made at the first
        // print job and not during static initialisation, when there is no application object yet.
        printToPrinter(report, applicationPrinter(), report.showPrintDialog(), control);
    });
    return true;
}();

} // namespace

bool choosePrinter(QPrinter &printer, int pageCount, bool allowPrintToFile, QWidget *parent,
                   const QString &proposedFile)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, allowPrintToFile);
    // The dialog makes its file name from the working folder and, on X11 only, the job's
    // name; a printer that does not print to a file yet takes the one proposed instead.
    if (allowPrintToFile && !proposedFile.isEmpty() && printer.outputFileName().isEmpty())
        if (auto *fileName = dialog.findChild<QLineEdit *>(QStringLiteral("filename")))
            fileName->setText(proposedFile);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, pageCount);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The printer may still hold the range of an earlier job. Clearing it leaves an empty range,
    // which printWhole takes as every page.
    if (printer.printRange() != QPrinter::PageRange)
        printer.setPageRanges(QPageRanges());
    return true;
}

namespace {

// Paints through paint() on the printer's page range, a PDF file written whole.
void printWhole(QPrinter &printer, const std::function<void(PaintDeviceSink &)> &paint)
{
    // Kept before the name is swapped below: error messages and the restore both need the name the
    // user chose, not the temporary one.
    const QString chosen = printer.outputFileName();
    const auto failed = [&chosen](const files::FileError &error) {
        return ReportError(QStringLiteral("Não foi possível gravar o arquivo PDF '%1': %2").arg(chosen, error.reason()));
    };
    std::optional<files::WholeFile> whole;
    try {
        // For any other output whole stays empty, and both the renaming and the commit are
        // skipped.
        if (printer.outputFormat() == QPrinter::PdfFormat && !chosen.isEmpty()) {
            whole.emplace(chosen, QStringLiteral("part"));
            whole->closeDescriptor(); // the printer opens the file by its name
            printer.setOutputFileName(whole->path());
        }
    } catch (const files::FileError &error) {
        throw failed(error);
    }
    // Runs on an exception too, so a printer that is used again does not keep the temporary name.
    const auto restore = qScopeGuard([&] {
        if (whole)
            printer.setOutputFileName(chosen);
    });
    // An empty range accepts each page; with 2-4 chosen, page 5 is refused.
    const QPageRanges ranges = printer.pageRanges();
    PaintDeviceSink sink(printer, [ranges](int page) { return ranges.isEmpty() || ranges.contains(page); });
    paint(sink);
    sink.finish();
    if (whole) {
        try {
            // Reached only when painting and finish() did not throw, so a cancelled or failed job
            // is never committed under the chosen name.
            whole->commit();
        } catch (const files::FileError &error) {
            throw failed(error);
        }
    }
}

} // namespace

void paintPages(const PageSource &pages, QPrinter &printer, RunControl *control)
{
    printWhole(printer, [&](PaintDeviceSink &sink) {
        for (int index = 0; index < pages.pageCount(); ++index) {
            // Checked before each page, so a cancel takes effect between pages. Pages outside the
            // printer's range are counted as well, since the sink does the filtering.
            if (control) {
                control->check();
                control->notePage();
            }
            sink.paint(pages.page(index));
        }
    });
}

void paintOnPrinter(Report &report, QPrinter &printer, RunControl *control)
{
    printer.setDocName(report.documentName());
    if (const PageSource *kept = report.document())
        paintPages(*kept, printer, control);
    else
        printWhole(printer, [&](PaintDeviceSink &sink) { report.generateTo(sink, control); });
}

void printToPrinter(Report &report, QPrinter &printer, bool showDialog, RunControl *control)
{
    // Set before the dialog opens, as the dialog may build its file name from the job's name.
    printer.setDocName(report.documentName());
    if (showDialog) {
        // The dialog needs a page count for its range, so a report without a kept document is
        // generated before it opens. Without a dialog that run is left to paintOnPrinter.
        const PageSource &document = report.document() ? *report.document() : report.generatePages(control);
        if (!choosePrinter(printer, document.pageCount(), report.allowPrintToFile()))
            return;
    }
    paintOnPrinter(report, printer, control);
}

void print(Report &report, QPrinter &printer, RunControl *control)
{
    if (report.deviceType() == DeviceType::Printer)
        printToPrinter(report, printer, report.showPrintDialog(), control);
    else
        report.print(control);
}

} // namespace vorna::report
