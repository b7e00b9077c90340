// The stock report of three groupings, synthetic and analytic, on a 1,000,000-box plant (or
// the first argument's count), company 1: the whole run as a user starts it (filters, checks,
// IN-list keys, main query, box lists reopened per master row by the band hooks, layout,
// generation, PDF written) against the same queries opened alone through the engine (the
// main query, then each box list for every master row), both inside one read transaction.
// The analytic reports also run to the preview's pages (kept in the page spool), as
// Visualiza makes them. Each run is a forked process, for its peak memory: a report holds one
// page at a time, so it should need little more memory than its queries.
// The time ratio is what the report layers add to the queries' own time; it is recorded, with
// no target: an analytic report's time goes mostly into Qt's PDF writer, which shapes, writes
// and compresses every glyph of its hundreds of dense pages (bench_report_pages holds our
// painting against a bare QPainter loop).

#include "bench/Pairs.h"
#include "bench/Plant.h"
#include "est03/shell/LibraryQuery.h"
#include "est03/stock/window/REstoqueGeral.h"
#include "est03/stock/StockQueries.h"
#include "est03/stock/StockGroupings.h"
#include "host/database/HostFunctions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/ReadSnapshot.h"
#include "platform/db/Session.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/report/Report.h"
#include "platform/ui/controls/RadioGroup.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace vorna;

namespace {

constexpr int kAnalitico = 0; // rgTipoRelatorio's items: "Analítico", "Sintético"
constexpr int kSintetico = 1;
// Peak memory of a report run against its queries alone: pages are held one at a time.
constexpr double kMemoryTarget = 1.5;

// The queries of a variant alone: the main query, then its box list for every master row.
qint64 openQueriesAlone(est03::stock::StockQueries &queries, const est03::stock::StockGrouping &v, bool analytic)
{
    db::Query &master = queries.openSynthetic(QString::fromLatin1(v.mainQuery));
    qint64 rows = master.recordCount();
    if (!analytic)
        return rows;
    for (master.first(); !master.eof(); master.next())
        rows += queries.openAnalytic(QString::fromLatin1(v.analytic.query)).recordCount();
    return rows;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 boxes = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
    const QString plant = bench::plantFile(boxes);
    db::sqlite::addConnectionInitializer(demo::registerHostFunctions);
    // Read and write: the run keeps its lists in the IN-list table.
    db::Connection *connection = db::Session::defaultSession().openConnection(
        QStringLiteral("SQLITE"), {QStringLiteral("DATABASE NAME=") + plant, QStringLiteral("USER NAME=PLANTA")});
    db::Database library(est03::shell::libraryDatabases(), est03::shell::libraryDatabaseName());
    library.bind(connection);

    bool kept = true;
    {
        est03::stock::TF_REstoqueGeral window;
        window.ui.edt_empresa->setText(QStringLiteral("1"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("estoque.pdf"));
        for (int quebra : {0, 5, 15}) {
            const est03::stock::StockGrouping &variant = est03::stock::stockGrouping(quebra);
            for (bool analytic : {false, true}) {
                window.ui.cmbQuebra->setCurrentIndex(quebra);
                window.ui.rgTipoRelatorio->setItemIndex(analytic ? kAnalitico : kSintetico);
                // The queries alone read the filter state and IN-list keys a run leaves.
                window.PreparaRelatorio();
                est03::stock::StockQueries &queries = window.consultas();
                const qint64 rows = [&] {
                    db::ReadSnapshot snapshot(library);
                    return openQueriesAlone(queries, variant, analytic);
                }();
                const QString title =
                    QStringLiteral("%1, %2, company 1, %3 boxes: report to %4 against its queries alone (%5 rows)")
                        .arg(QString::fromLatin1(variant.mainQuery),
                             analytic ? QStringLiteral("analytic") : QStringLiteral("synthetic"))
                        .arg(boxes);
                const auto queriesAlone = [&] {
                    db::ReadSnapshot snapshot(library);
                    openQueriesAlone(queries, variant, analytic);
                };
                kept &= bench::run({.title = title.arg(QStringLiteral("PDF")).arg(rows).toStdString(),
                                    .project = [&] { window.PreparaRelatorio().writePdf(pdf); },
                                    .bare = queriesAlone,
                                    .timeTarget = 0,
                                    .memoryTarget = kMemoryTarget,
                                    .runs = 3});
                if (analytic) {
                    kept &= bench::run({.title = title.arg(QStringLiteral("the preview's pages")).arg(rows).toStdString(),
                                        .project = [&] { window.PreparaRelatorio().generatePages(); },
                                        .bare = queriesAlone,
                                        .timeTarget = 0,
                                        .memoryTarget = kMemoryTarget,
                                        .runs = 3});
                }
            }
        }
    }
    library.unbind();
    db::Session::defaultSession().closeConnection(connection);
    return kept ? 0 : 1;
}
