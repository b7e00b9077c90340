#include "cli/batch/BatchRun.h"

#include "cli/batch/BatchMail.h"
#include "cli/batch/BatchOptions.h"
#include "cli/batch/BatchProgress.h"
#include "cli/batch/BatchRequest.h"
#include "est03/frame/SpreadsheetExport.h"
#include "est03/shell/LibraryState.h"
#include "est03/stock/StockGroupings.h"
#include "est03/stock/StockRun.h"
#include "est03/stock/StockWorkbook.h"
#include "host/database/HostFunctions.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/report/Report.h"
#include "platform/text/DateTime.h"
#include "platform/xlsx/Workbook.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace vorna::cli {

namespace {

// The batch's own database component, bound to the connection the program opened.
const QString kDatabaseName = QStringLiteral("EST03_BATCH");

void printError(const QString &text)
{
    std::fprintf(stderr, "est03: %s\n", text.toUtf8().constData());
}

// A failure of the engine the users have words for (a lock, a full disk, a damaged file) is
// told in those words, without the statement it stopped; a message already worded so (opening
// the file names it) as it stands; any other as it came.
void printError(const std::exception &error)
{
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&error)) {
        const QString wording = db::sqlite::errorWording(dbError->code());
        if (!wording.isEmpty())
            return printError(dbError->message().contains(wording) ? dbError->message() : wording);
    }
    printError(QString::fromUtf8(error.what()));
}

// The outcome so far: the worst status any message or error called for.
struct Outcome
{
    BatchStatus status = BatchWritten;
    void raise(BatchStatus s) { status = std::max(status, s); }
    // A message the window would show: told, and the run ends with status 2 at least.
    void tell(const QString &message)
    {
        printError(message);
        raise(BatchStopped);
    }
};

BatchStatus statusOf(const std::exception &error)
{
    return dynamic_cast<const db::DbError *>(&error) ? BatchDatabaseFailed : BatchStopped;
}

// The session rows the host leaves for the library (language, company) and the session's
// current company, on the host's own database component.
void writeSession(db::Connection *handle, const BatchOptions &o)
{
    db::DatabaseList databases;
    db::Database host(databases, QStringLiteral("BATCH"));
    host.bind(handle);
    const int company = o.company && o.company->toInt() > 0 ? o.company->toInt() : 1;
    db::Query row(databases, QStringLiteral("BATCH"));
    row.setSql({QStringLiteral("INSERT INTO vorna.vorna_session (name, c_value, n_value) VALUES (:n, :c, :o)")});
    int order = 0;
    for (const auto &[key, value] : {std::pair{QStringLiteral("LANGUAGE"), o.language}, {QStringLiteral("DEFAULT COMPANY"), company}}) {
        row.paramByName(QStringLiteral("n")).setAsString(QStringLiteral("*BDE*") + key);
        row.paramByName(QStringLiteral("c")).setAsString(QString::number(value));
        row.paramByName(QStringLiteral("o")).setAsInteger(++order);
        row.execSql();
    }
    db::Query set(databases, QStringLiteral("BATCH"));
    set.setSql({QStringLiteral("BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:e); END;")});
    set.paramByName(QStringLiteral("e")).setAsFloat(company);
    set.execSql();
}

// The boxes and kilograms the report counts: the main query's CAIXAS and PESO summed.
struct Totals
{
    long long boxes = 0;
    double kilograms = 0;
};

Totals totalsOf(db::Query &main)
{
    Totals t;
    for (main.first(); !main.eof(); main.next()) {
        t.boxes += main.fieldByName(QStringLiteral("CAIXAS")).asInteger();
        t.kilograms += main.fieldByName(QStringLiteral("PESO")).asFloat();
    }
    return t;
}

// The files written mailed; the summary line names the recipients once they have them.
void mailFiles(const BatchOptions &o, const BatchMailer &mailer, est03::stock::StockRun &run, QString &summary,
               Outcome &outcome)
{
    QStringList files;
    for (const QString *path : {&o.pdfPath, &o.xlsxPath, &o.rowsPath})
        if (!path->isEmpty())
            files << *path;
    // The filters are the PDF's subject once the page header has printed (not for --rows alone).
    const MailedReport report{run.title(), run.report().documentInfo().subject, text::fromDays(run.stockMoment())};
    const QString failure = sendBatchMail(mailer, batchMailMessage(o, mailer, report, files));
    if (failure.isEmpty()) {
        summary += QCoreApplication::translate("Batch", ", enviado por e-mail a %1").arg(o.mailTo.join(QStringLiteral(", ")));
        return;
    }
    if (!o.quiet)
        std::fprintf(stderr, "%s\n", summary.toUtf8().constData());
    summary.clear();
    printError(failure);
    outcome.raise(BatchMailFailed);
}

// The report's part: request, checks, run, files, mail. Messages land in outcome; errors throw.
void renderReport(const BatchOptions &o, const BatchMailer *mailer, db::DatabaseList &databases, Outcome &outcome)
{
    const est03::shell::DatabasePlace place{&databases, kDatabaseName};
    est03::stock::StockRequest request =
        requestFromOptions(o, place, [&outcome](const QString &message) { outcome.tell(message); });
    if (outcome.status != BatchWritten)
        return; // a field was refused: the user would mend it before running

    est03::stock::StockRun run(databases, kDatabaseName);
    if (const auto refusal = run.check(request))
        return outcome.tell(refusal->message);
    run.onWarning = [&outcome](const QString &message) { outcome.tell(message); };
    if (const auto refusal = run.prepare(request))
        return outcome.tell(refusal->message);

    RunCounters counters;
    countWhileGenerating(run, counters);
    // The summary's pages are the PDF's: the workbook runs the page header's hook once more.
    int pdfPages = 0;
    {
        const ProgressLine progress(counters, ProgressLine::wanted(o.quiet));
        if (!o.pdfPath.isEmpty()) {
            run.report().writePdf(o.pdfPath);
            pdfPages = counters.pages;
        }
        if (!o.xlsxPath.isEmpty())
            est03::stock::writeStockWorkbook(run, o.xlsxPath);
        if (!o.rowsPath.isEmpty()) {
            xlsx::Workbook workbook;
            est03::frame::exportar_excel2(workbook, run.mainQuery(), o.rowsPath);
        }
    }
    QString summary;
    if (!o.quiet) {
        const Totals totals = totalsOf(run.mainQuery());
        summary = summaryText(pdfPages, totals.boxes, totals.kilograms, o.pdfPath, {o.xlsxPath, o.rowsPath});
    }
    if (mailer)
        mailFiles(o, *mailer, run, summary, outcome);
    if (!o.quiet && !summary.isEmpty())
        std::fprintf(stderr, "%s\n", summary.toUtf8().constData());
}

BatchStatus runBound(db::Connection *handle, const BatchOptions &o, const BatchMailer *mailer)
{
    Outcome outcome;
    db::DatabaseList databases;
    db::Database database(databases, kDatabaseName);
    database.setFormats(est03::shell::libraryFormats());
    database.bind(handle);
    try {
        renderReport(o, mailer, databases, outcome);
    } catch (const std::exception &error) {
        printError(error);
        outcome.raise(statusOf(error));
    }
    return outcome.status;
}

} // namespace

BatchStatus runBatch(const BatchOptions &o)
{
    // A morning run whose files could not be sent stops before spending minutes on them.
    std::optional<BatchMailer> mailer;
    if (!o.mailTo.isEmpty()) {
        QString problem;
        mailer = batchMailer(est03::shell::InstallationSettings::load(), &problem);
        if (!mailer) {
            printError(problem);
            return BatchMailFailed;
        }
    }
    if (!QFileInfo(o.databasePath).isFile()) {
        printError(QCoreApplication::translate("Batch", "arquivo do banco de dados inexistente: %1").arg(o.databasePath));
        return BatchDatabaseFailed;
    }
    db::sqlite::addConnectionInitializer(demo::registerHostFunctions);
    db::Session &session = db::Session::defaultSession();
    db::Connection *handle = nullptr;
    try {
        handle = session.openConnection(QStringLiteral("SQLITE"),
                                        {"DATABASE NAME=" + o.databasePath, QStringLiteral("USER NAME=VORNA")});
        writeSession(handle, o);
    } catch (const std::exception &error) {
        printError(error);
        if (handle)
            session.closeConnection(handle);
        return BatchDatabaseFailed;
    }
    BatchStatus status = BatchDatabaseFailed;
    try {
        status = runBound(handle, o, mailer ? &*mailer : nullptr);
    } catch (const std::exception &error) {
        printError(error);
        status = statusOf(error);
    }
    session.closeConnection(handle);
    return status;
}

} // namespace vorna::cli
