// The stock report as a plant runs it, on the demo plant of a million boxes:
//  - est03 (the whole program, start to summary) against the bare replay of the statements
//    its run executes, through SQLite's C API on a connection with the same functions;
//  - the time from asking for the analytic report of every company to its first page made
//    in the background (the preview's first page), and the time a cancel takes to end the run.
#include "bench/Pairs.h"
#include "bench/Plant.h"

#include "est03/shell/LibraryState.h"
#include "est03/stock/StockGroupings.h"
#include "est03/stock/StockRun.h"
#include "host/database/HostFunctions.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Session.h"
#include "platform/db/sqlite/ConnectionContext.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/report/BackgroundRun.h"
#include "platform/report/Report.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace vorna;

namespace {

constexpr double kTimeTarget = 1.3;

struct Plant
{
    db::Connection *connection = nullptr;
    db::DatabaseList list;
    std::unique_ptr<db::Database> database;

    explicit Plant(const QString &path)
    {
        connection = db::Session::defaultSession().openConnection(
            QStringLiteral("SQLITE"), {QStringLiteral("DATABASE NAME=") + path, QStringLiteral("USER NAME=PLANTA")});
        database = std::make_unique<db::Database>(list, QStringLiteral("Data_Base"));
        database->bind(connection);
    }
    ~Plant()
    {
        database.reset();
        db::Session::defaultSession().closeConnection(connection);
    }
    sqlite3 *raw() const { return db::sqlite::contextOfConnection(*connection)->db(); }
};

// Every statement a run steps, with its values written in, as SQLite ran it.
int noteStatement(unsigned type, void *context, void *statement, void *)
{
    if (type == SQLITE_TRACE_STMT) {
        char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
        if (sql) {
            static_cast<std::vector<std::string> *>(context)->emplace_back(sql);
            sqlite3_free(sql);
        }
    }
    return 0;
}

// The statements of one run of a grouping, synthetic, every company.
std::vector<std::string> statementsOf(Plant &plant, int grouping, const QString &pdf)
{
    std::vector<std::string> statements;
    sqlite3_trace_v2(plant.raw(), SQLITE_TRACE_STMT, noteStatement, &statements);
    {
        est03::stock::StockRun run(plant.list, QStringLiteral("Data_Base"));
        est03::stock::StockRequest request;
        request.filtros.quebra = grouping;
        if (run.check(request) || run.prepare(request)) {
            std::fprintf(stderr, "the run was refused\n");
            std::exit(1);
        }
        run.report().writePdf(pdf);
    }
    sqlite3_trace_v2(plant.raw(), 0, nullptr, nullptr);
    return statements;
}

void replay(sqlite3 *db, const std::vector<std::string> &statements)
{
    for (const std::string &sql : statements) {
        // A statement that opens or ends a transaction, or an engine's own question, is
        // replayed too: the bare side does what the run asked of SQLite.
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "replay: %s\n%s\n", sqlite3_errmsg(db), sql.c_str());
            std::exit(1);
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                sqlite3_column_value(statement, c);
        }
        sqlite3_finalize(statement);
    }
}

bool programAgainstReplay(const QString &plantPath, Plant &plant, const QString &est03, const QTemporaryDir &dir)
{
    bool kept = true;
    // Three groupings of different weights: by line, by chamber, by warehouse.
    for (int index : {0, 5, 15}) {
        const est03::stock::StockGrouping &g = est03::stock::stockGrouping(index);
        const QString pdf = dir.filePath(QStringLiteral("g%1.pdf").arg(g.index));
        const std::vector<std::string> statements = statementsOf(plant, g.index, pdf);
        // Every warehouse, as the request of the replayed run: the program's own default is the
        // session company's warehouse.
        const QStringList args = {QStringLiteral("--db"), plantPath, QStringLiteral("--warehouse"), QStringLiteral("0"),
                                  QStringLiteral("--grouping"),
                                  QString::number(g.index), QStringLiteral("--pdf"), pdf, QStringLiteral("--quiet")};
        kept &= bench::run({.title = QStringLiteral("est03 --grouping %1 (%2), synthetic, every company and warehouse: the program "
                                                    "against the bare replay of its %3 statements")
                                         .arg(g.index)
                                         .arg(QString::fromUtf8(g.caption))
                                         .arg(statements.size())
                                         .toStdString(),
                            .project =
                                [&] {
                                    if (QProcess::execute(est03, args) != 0) {
                                        std::fprintf(stderr, "est03 failed\n");
                                        std::exit(1);
                                    }
                                },
                            .bare = [&] { replay(plant.raw(), statements); },
                            .timeTarget = kTimeTarget,
                            .runs = 3});
    }
    return kept;
}

// The preview's way: the run prepared, then made in the background; the first page's time
// from the request, and a cancel's time once pages come.
void firstPageAndCancel(Plant &plant)
{
    std::vector<double> prepared, firstPage, cancel;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer clock;
        clock.start();
        est03::stock::StockRun run(plant.list, QStringLiteral("Data_Base"));
        run.setSnapshotFromMainQuery(true);
        est03::stock::StockRequest request;
        request.filtros.tipoRelatorio = 0; // analytic, every company and warehouse, grouping by line
        if (run.check(request) || run.prepare(request))
            std::exit(1);
        prepared.push_back(clock.elapsed() / 1000.0);
        report::Report &report = run.report();
        report::BackgroundRun background;
        QEventLoop loop;
        QObject::connect(&background, &report::BackgroundRun::pageCountChanged, &loop, [&](int pages) {
            if (pages >= 1)
                loop.quit();
        });
        background.start([&report](report::PageSink &pages, report::RunControl &control) {
            report.generateTo(pages, &control);
        });
        loop.exec();
        firstPage.push_back(clock.elapsed() / 1000.0);
        // Some pages later, a cancel.
        QTimer::singleShot(500, &loop, &QEventLoop::quit);
        loop.exec();
        QElapsedTimer stop;
        stop.start();
        background.cancel();
        background.wait();
        cancel.push_back(stop.elapsed() / 1000.0);
        run.releaseReadSnapshot();
    }
    std::printf("analytic, every company and warehouse, by line: main query open after %.3f s, first page after "
                "%.3f s (medians; min %.3f s); a cancel ends the run in %.3f s (median; max %.3f s)\n",
                bench::medianOf(prepared), bench::medianOf(firstPage), bench::minimumOf(firstPage),
                bench::medianOf(cancel),
                *std::max_element(cancel.begin(), cancel.end()));
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const qint64 boxes = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
    const QString plantPath = bench::plantFile(boxes);
    db::sqlite::addConnectionInitializer(demo::registerHostFunctions);
    const QString est03 = QCoreApplication::applicationDirPath() + QStringLiteral("/est03");
    QTemporaryDir dir;
    bool kept = true;
    {
        Plant plant(plantPath);
        firstPageAndCancel(plant);
        kept = programAgainstReplay(plantPath, plant, est03, dir);
    }
    return kept ? 0 : 1;
}
