// The report of report_pages (about 2,000 pages of mixed bands with page counts and a box
// list under each record, reopened per record) run in the background as a preview runs it:
// how long until its first page can be shown, how long the whole run takes next to the
// same run kept whole on the calling thread (Report::generatePages), and how long a cancel
// takes to end the run's thread, asked at several points of the run. No target: figures to
// watch.
// Arguments: [products, default 30,000] [cancels, default 8].

#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/report/BackgroundRun.h"
#include "platform/report/Report.h"
#include "platform/report/query/QueryCursor.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vorna;

namespace {

db::DatabaseList databases;

void exec(const QString &sql)
{
    db::Query q(databases, "Data_Base");
    q.setSqlText(sql);
    q.execSql();
}

// The rows of report_pages: products of 20 lines, each with 0 to 8 boxes.
void fill(int products)
{
    exec("CREATE TABLE STOCK (SEQUENCIAL_LINHA INTEGER, DESCRICAO_LINHA VARCHAR2(40), CODIGO_PRODUTO INTEGER, "
         "DESCRICAO_PRODUTO VARCHAR2(60), CAIXAS NUMBER, PESO NUMBER, MEDIA NUMBER, P_EMPRESA VARCHAR2(60), "
         "USUARIO VARCHAR2(30))");
    exec("CREATE TABLE BOXES (CODIGO_PRODUTO INTEGER, NUMERO_CAIXA VARCHAR2(20), DATA_PRODUCAO DATE, PESO NUMBER)");
    exec("CREATE INDEX BOXES_PRODUTO ON BOXES (CODIGO_PRODUTO)");
    exec("SAVEPOINT FILL");
    db::Query product(databases, "Data_Base");
    product.setSqlText("INSERT INTO STOCK VALUES (:LINHA, 'LINHA ' || :LINHA, :CODIGO, 'PRODUTO CONGELADO ' || :CODIGO, "
                       ":CAIXAS, :PESO, :MEDIA, 'FRIGORIFICO MODELO LTDA', 'OPERADOR')");
    db::Query box(databases, "Data_Base");
    box.setSqlText("INSERT INTO BOXES VALUES (:CODIGO, :NUMERO, :DATA, :PESO)");
    for (int i = 0; i < products; ++i) {
        const int boxes = i % 9;
        const double weight = boxes * 18.25;
        product.paramByName("LINHA").setAsInteger(1 + i * 20 / products);
        product.paramByName("CODIGO").setAsInteger(100000 + i);
        product.paramByName("CAIXAS").setAsFloat(boxes);
        product.paramByName("PESO").setAsFloat(weight);
        product.paramByName("MEDIA").setAsFloat(boxes ? weight / boxes : 0.0);
        product.execSql();
        for (int b = 0; b < boxes; ++b) {
            box.paramByName("CODIGO").setAsInteger(100000 + i);
            box.paramByName("NUMERO").setAsString(QString::number((100000 + i) * 10 + b));
            box.paramByName("DATA").setAsDate(46000 + b);
            box.paramByName("PESO").setAsFloat(18.25);
            box.execSql();
        }
    }
    exec("RELEASE FILL");
}

double secondsOf(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// Runs the event loop until the run has made at least `pages` pages or ended.
void waitForPages(report::BackgroundRun &run, int pages)
{
    QEventLoop loop;
    const auto enough = [&] { return !run.running() || run.pages().pageCount() >= pages; };
    QObject::connect(&run, &report::BackgroundRun::pageCountChanged, &loop, [&] {
        if (enough())
            loop.quit();
    });
    for (auto end : {&report::BackgroundRun::finished, &report::BackgroundRun::cancelled})
        QObject::connect(&run, end, &loop, &QEventLoop::quit);
    QObject::connect(&run, &report::BackgroundRun::failed, &loop, [](const QString &message) {
        std::fprintf(stderr, "report_live: the run failed: %s\n", qPrintable(message));
        std::exit(2);
    });
    if (!enough())
        loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int products = argc > 1 ? std::atoi(argv[1]) : 30'000;
    const int cancels = argc > 2 ? std::atoi(argv[2]) : 8;

    QTemporaryDir dir;
    db::Connection *connection = db::Session::defaultSession().openConnection(
        "SQLITE", {"DATABASE NAME=" + dir.filePath("bench.db"), "CREATE=TRUE"});
    db::Database database(databases, "Data_Base");
    database.bind(connection);
    fill(products);

    // The queries and the report are used by one thread at a time: the run's, while it goes.
    db::Query stock(databases, "Data_Base");
    stock.setSqlText("SELECT * FROM STOCK ORDER BY SEQUENCIAL_LINHA, CODIGO_PRODUTO");
    db::Query boxes(databases, "Data_Base");
    boxes.setSqlText("SELECT NUMERO_CAIXA, DATA_PRODUCAO FROM BOXES WHERE CODIGO_PRODUTO = :CODIGO ORDER BY NUMERO_CAIXA");
    report::Report stockReport(":/bench/report_pages.xml");
    stockReport.setPipeline("plStock", std::make_unique<report::QueryCursor>(stock));
    stockReport.setPipeline("plBoxes", std::make_unique<report::QueryCursor>(boxes));
    stockReport.band("dtlBench").beforePrint = [&] {
        boxes.close();
        boxes.paramByName("CODIGO").setAsInteger(stock.fieldByName("CODIGO_PRODUTO").asInteger());
        boxes.open();
    };
    stockReport.clock = [] { return text::toDays(QDateTime(QDate(2025, 3, 14), QTime(7, 30))); };
    report::holdReadSnapshot(stockReport, database);
    const auto job = [&](report::PageSink &sink, report::RunControl &control) {
        stock.close();
        stockReport.generateTo(sink, &control);
    };

    QElapsedTimer timer;
    timer.start();
    stock.close();
    const int pages = stockReport.generatePages().pageCount();
    const double kept = secondsOf(timer);

    report::BackgroundRun run;
    timer.restart();
    run.start(job);
    waitForPages(run, 1);
    const double firstPage = secondsOf(timer);
    waitForPages(run, pages + 1);
    const double whole = secondsOf(timer);
    std::printf("report_live: %d products, %d pages; first page shown after %.3f s; whole run in the background "
                "%.2f s (kept whole on the calling thread: %.2f s)\n",
                products, pages, firstPage, whole, kept);

    // Cancels spread over the run.
    std::vector<double> latencies;
    for (int n = 0; n < cancels; ++n) {
        const int at = std::max(1, int(double(pages) * (n + 0.5) / cancels));
        run.start(job);
        waitForPages(run, at);
        QElapsedTimer cancel;
        cancel.start();
        run.cancel();
        run.wait();
        latencies.push_back(double(cancel.nsecsElapsed()) / 1e6);
        waitForPages(run, pages + 1); // the end's signal
    }
    std::sort(latencies.begin(), latencies.end());
    if (!latencies.empty())
        std::printf("report_live: cancel to the thread's end over %zu cancels: median %.2f ms, max %.2f ms\n",
                    latencies.size(), latencies[latencies.size() / 2], latencies.back());
    return 0;
}
