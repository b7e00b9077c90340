#include "cli/batch/BatchRun.h"

#include "cli/batch/BatchFilters.h"
#include "cli/batch/BatchOptions.h"
#include "est03/frame/SpreadsheetExport.h"
#include "est03/plugin/Lifecycle.h"
#include "est03/stock/REstoqueGeral.h"
#include "host/database/HostFunctions.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/SilentAbort.h"
#include "platform/xlsx/Workbook.h"

#include <QFileInfo>

#include <cstdio>
#include <memory>

namespace vorna::cli {

namespace {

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
};

// Messages go to standard error instead of a dialog; a question is answered No, the
// answer that leaves things as they are.
class StderrDialogs : public ui::DialogsService
{
public:
    explicit StderrDialogs(Outcome &outcome)
        : m_outcome(outcome)
    {
    }
    ui::MessageAnswer show(ui::MessageKind, const QString &text, ui::MessageButtons buttons, const QString &) override
    {
        printError(text);
        m_outcome.raise(BatchStopped);
        return buttons == ui::MessageButtons::YesNo ? ui::MessageAnswer::No : ui::MessageAnswer::Ok;
    }

private:
    Outcome &m_outcome;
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

// The window's part: filters, run, files. Messages and handler errors land in outcome.
void renderReport(const BatchOptions &o, Outcome &outcome)
{
    est03::stock::TF_REstoqueGeral window;
    window.show(); // its start-up: default warehouse, lot and address panels
    applyBatchFilters(window, o);
    if (outcome.status != BatchWritten)
        return; // a field was refused: the user would mend it before running
    report::Report &report = window.PreparaRelatorio();
    if (!o.pdfPath.isEmpty())
        report.writePdf(o.pdfPath);
    if (!o.xlsxPath.isEmpty()) {
        xlsx::Workbook workbook;
        est03::frame::exportar_excel2(workbook, window.mainQuery(), o.xlsxPath);
    }
}

BatchStatus runLoaded(db::Connection *handle, const BatchOptions &o)
{
    Outcome outcome;
    est03::plugin::loadLibrary();
    est03::plugin::syncDatabase(handle);
    ui::LibraryApplication::instance().setExceptionHandler([&outcome](const std::exception &error) {
        printError(error);
        outcome.raise(statusOf(error));
    });
    auto previous = ui::setDialogs(std::make_unique<StderrDialogs>(outcome));
    try {
        renderReport(o, outcome);
    } catch (const ui::SilentAbort &) {
        outcome.raise(BatchStopped); // told already
    } catch (const std::exception &error) {
        printError(error);
        outcome.raise(statusOf(error));
    }
    ui::setDialogs(std::move(previous));
    est03::plugin::finalizeLibrary();
    return outcome.status;
}

} // namespace

BatchStatus runBatch(const BatchOptions &o)
{
    if (!QFileInfo(o.databasePath).isFile()) {
        printError("arquivo do banco de dados inexistente: " + o.databasePath);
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
        status = runLoaded(handle, o);
    } catch (const std::exception &error) {
        printError(error);
        status = statusOf(error);
    }
    session.closeConnection(handle);
    return status;
}

} // namespace vorna::cli
