/*
 * Runs long report work on a worker thread while a local event loop keeps a progress dialog alive,
 * and turns the outcome into true, false or an exception. The PDF and print functions only supply
 * the work. The RunControl is shared by both threads: the dialog asks for the cancel and reads the
 * page count through it, and the work receives it. Call these functions from the GUI thread, since
 * they create widgets.
 */
#include "est03/frame/RunProgress.h"

#include "platform/report/Report.h"
#include "platform/report/RunControl.h"
#include "platform/report/view/Printing.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <exception>
#include <memory>

namespace vorna::est03::frame {

namespace {

// How often the dialog reads the run's page count.
constexpr int kProgressIntervalMs = 100;

QString progressText(const QString &label, int pages)
{
    return QCoreApplication::translate("RunProgress", "%1\nPáginas feitas: %2").arg(label).arg(pages);
}

} // namespace

bool runWithProgress(QWidget *parent, const QString &label, const std::function<void(report::RunControl &)> &work)
{
    // The worker uses these locals by reference, so the function must not return before
    // thread->wait() has finished.
    report::RunControl control;
    std::exception_ptr error;
    bool cancelled = false;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            // An exception leaving the thread's function would end the program, so both kinds are
            // caught and carried over to the caller's thread.
            work(control);
        } catch (const report::RunCancelled &) {
            // Set only when the work really stopped. If Cancelar comes too late and the work
            // completes, the function still returns true.
            cancelled = true;
        } catch (...) {
            error = std::current_exception();
        }
    }));

    // The range 0 to 0 makes the bar a busy indicator, since the total number of pages is not
    // known.
    QProgressDialog dialog(progressText(label, 0), QStringLiteral("Cancelar"), 0, 0, parent);
    dialog.setObjectName(QStringLiteral("F_Progresso"));
    dialog.setWindowTitle(QStringLiteral("Aguarde"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    // The dialog hides itself on Cancelar, but the run only stops at its next record (a query
    // being opened first finishes): until then it stays up, keeping the windows behind it out
    // of reach, so that nobody starts the same report again meanwhile.
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        control.cancel();
        if (auto *button = dialog.findChild<QPushButton *>())
            button->setEnabled(false);
        dialog.setLabelText(QCoreApplication::translate("RunProgress", "%1\nCancelando…").arg(label));
        dialog.show();
    });
    QTimer progress;
    QObject::connect(&progress, &QTimer::timeout, &dialog, [&] {
        // After a cancel the timer leaves the label alone; otherwise the next tick would overwrite
        // the "Cancelando…" text.
        if (!control.cancelRequested())
            dialog.setLabelText(progressText(label, control.pagesMade()));
    });
    progress.start(kProgressIntervalMs);

    QEventLoop loop;
    // Connected before the start so that a very short run is not missed: the signal comes from the
    // worker, so quit is queued and delivered once loop.exec() runs.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    dialog.show();
    loop.exec();
    // finished is emitted just before the thread really ends. Waiting makes error and cancelled
    // ready to read and lets the QThread be destroyed.
    thread->wait();
    progress.stop();
    dialog.hide();
    if (error)
        std::rethrow_exception(error);
    return !cancelled;
}

bool writePdfWithProgress(QWidget *parent, report::Report &report, const QString &path)
{
    return runWithProgress(parent, QCoreApplication::translate("RunProgress", "Gravando o arquivo PDF…"),
                           [&](report::RunControl &control) { report.writePdf(path, &control); });
}

bool printWithProgress(QWidget *parent, report::Report &report, QPrinter &printer, bool showDialog)
{
    if (showDialog) {
        // The print dialog needs a page count, so the pages are generated first unless the report
        // already holds a document. Cancelling that run returns before any print dialog appears.
        if (!report.document()
            && !runWithProgress(parent, QCoreApplication::translate("RunProgress", "Preparando as páginas…"),
                                [&](report::RunControl &control) { report.generatePages(&control); }))
            return false;
        printer.setDocName(report.documentName());
        if (!report::choosePrinter(printer, report.document()->pageCount(), report.allowPrintToFile(), parent))
            return false;
    }
    // This run has a RunControl of its own, so its page count starts again at 0 after the
    // preparing run.
    return runWithProgress(parent, QCoreApplication::translate("RunProgress", "Imprimindo…"),
                           [&](report::RunControl &control) { report::paintOnPrinter(report, printer, &control); });
}

} // namespace vorna::est03::frame
