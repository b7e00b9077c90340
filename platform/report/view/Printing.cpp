#include "platform/report/view/Printing.h"

#include "platform/files/WholeFile.h"
#include "platform/report/Devices.h"
#include "platform/report/Report.h"
#include "platform/report/RunControl.h"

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

bool choosePrinter(const Report &report, QPrinter &printer, int pageCount, QWidget *parent)
{
    printer.setDocName(report.documentName());
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, report.allowPrintToFile());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, pageCount);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (printer.printRange() != QPrinter::PageRange)
        printer.setPageRanges(QPageRanges());
    return true;
}

void paintOnPrinter(Report &report, QPrinter &printer, RunControl *control, const PageSource *pages)
{
    printer.setDocName(report.documentName());
    const QString chosen = printer.outputFileName();
    const auto failed = [&chosen](const files::FileError &error) {
        return ReportError(QStringLiteral("Não foi possível gravar o arquivo PDF '%1': %2").arg(chosen, error.reason()));
    };
    std::optional<files::WholeFile> whole;
    try {
        if (printer.outputFormat() == QPrinter::PdfFormat && !chosen.isEmpty()) {
            whole.emplace(chosen, QStringLiteral("part"));
            whole->closeDescriptor(); // the printer opens the file by its name
            printer.setOutputFileName(whole->path());
        }
    } catch (const files::FileError &error) {
        throw failed(error);
    }
    const auto restore = qScopeGuard([&] {
        if (whole)
            printer.setOutputFileName(chosen);
    });
    const QPageRanges ranges = printer.pageRanges();
    PaintDeviceSink sink(printer, [ranges](int page) { return ranges.isEmpty() || ranges.contains(page); });
    if (!pages)
        pages = report.document();
    if (pages) {
        for (int index = 0; index < pages->pageCount(); ++index) {
            if (control) {
                control->check();
                control->notePage();
            }
            sink.paint(pages->page(index));
        }
    } else {
        report.generateTo(sink, control);
    }
    sink.finish();
    if (whole) {
        try {
            whole->commit();
        } catch (const files::FileError &error) {
            throw failed(error);
        }
    }
}

void printToPrinter(Report &report, QPrinter &printer, bool showDialog, RunControl *control)
{
    if (showDialog) {
        const PageSource &document = report.document() ? *report.document() : report.generatePages(control);
        if (!choosePrinter(report, printer, document.pageCount()))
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
