// The stock report's workbook of an analytic report by line, every company and warehouse, on
// the demo plants of a tenth and of all the boxes (a million by default): the time to write it
// after the run was prepared, and the process's peak memory (getrusage's ru_maxrss) before and
// after. The workbook streams its rows, so its memory should not follow the boxes. Each plant
// is measured in a process of its own (this program run again), so that one peak says nothing
// of the other nor of building the plants.
#include "bench/Plant.h"
#include "est03/stock/StockRun.h"
#include "est03/stock/StockWorkbook.h"
#include "host/database/HostFunctions.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/xlsx/XlsxError.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

using namespace vorna;

namespace {

long peakKib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One plant: prepare the run, write the workbook, print one line.
int measure(const QString &plantPath, qint64 boxes)
{
    db::sqlite::addConnectionInitializer(demo::registerHostFunctions);
    db::Connection *connection = db::Session::defaultSession().openConnection(
        QStringLiteral("SQLITE"), {QStringLiteral("DATABASE NAME=") + plantPath, QStringLiteral("USER NAME=PLANTA")});
    QTemporaryDir dir;
    {
        db::DatabaseList list;
        db::Database database(list, QStringLiteral("Data_Base"));
        database.bind(connection);
        est03::stock::StockRun run(list, QStringLiteral("Data_Base"));
        est03::stock::StockRequest request;
        request.filtros.tipoRelatorio = 0; // analytic, every company and warehouse, by line
        QElapsedTimer clock;
        clock.start();
        if (run.check(request) || run.prepare(request)) {
            std::fprintf(stderr, "the run was refused\n");
            return 1;
        }
        const double prepared = clock.elapsed() / 1000.0;
        const long before = peakKib();
        const QString path = dir.filePath(QStringLiteral("estoque.xlsx"));
        clock.restart();
        try {
            est03::stock::writeStockWorkbook(run, path);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        const double written = clock.elapsed() / 1000.0;
        const long after = peakKib();
        // The boxes in stock, each a row of "Caixas": the report's count.
        qint64 listed = 0;
        db::Query &main = run.mainQuery();
        for (main.first(); !main.eof(); main.next())
            listed += main.fieldByName(QStringLiteral("CAIXAS")).asInteger();
        std::printf("plant of %lld boxes, %lld in stock: main query open in %.1f s; workbook written in %.1f s "
                    "(%.1f MB); peak memory %.1f MB before the workbook, %.1f MB after\n",
                    boxes, listed, prepared, written, QFileInfo(path).size() / 1e6, before / 1024.0, after / 1024.0);
        std::fflush(stdout);
    }
    db::Session::defaultSession().closeConnection(connection);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--measure") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return measure(QString::fromLocal8Bit(argv[2]), std::atoll(argv[3]));
    }
    QCoreApplication app(argc, argv);
    const qint64 boxes = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
    bool ok = true;
    for (const qint64 size : {boxes / 10, boxes}) {
        const QString plant = bench::plantFile(size);
        ok &= QProcess::execute(QCoreApplication::applicationFilePath(),
                                {QStringLiteral("--measure"), plant, QString::number(size)})
            == 0;
    }
    return ok ? 0 : 1;
}
