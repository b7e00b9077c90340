// Times the report engine on about 2,000 pages of mixed bands (page header and footer with
// the page count, a line group with sums, record lines each followed by its box list in
// four columns, reopened per record as the analytic reports do, and a summary): first
// streamed to a PDF file, then laid out into the page model the preview shows. Prints
// pages per second and the peak resident memory after each (the PDF runs first, so its
// peak is its own). The first argument sets the number of products (default 30,000).

#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/report/QueryCursor.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

using namespace vorna;

namespace {

double peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

db::DatabaseList databases;

void exec(const QString &sql)
{
    db::Query q(databases, "Data_Base");
    q.setSqlText(sql);
    q.execSql();
}

// Products of 20 lines, each with 0 to 8 boxes.
void fill(int products)
{
    exec("CREATE TABLE STOCK (SEQUENCIAL_LINHA INTEGER, DESCRICAO_LINHA VARCHAR2(40), CODIGO_PRODUTO INTEGER, "
         "DESCRICAO_PRODUTO VARCHAR2(60), CAIXAS NUMBER, PESO NUMBER, MEDIA NUMBER, P_EMPRESA VARCHAR2(60), "
         "USUARIO VARCHAR2(30))");
    exec("CREATE TABLE BOXES (CODIGO_PRODUTO INTEGER, NUMERO_CAIXA VARCHAR2(20), DATA_PRODUCAO DATE, PESO NUMBER)");
    exec("CREATE INDEX BOXES_PRODUTO ON BOXES (CODIGO_PRODUTO)");
    exec("SAVEPOINT FILL"); // one transaction for the whole fill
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

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Arguments: [products] [file to keep the PDF in]
    const int products = argc > 1 ? std::atoi(argv[1]) : 30'000;

    QTemporaryDir dir;
    db::Connection *connection = db::Session::defaultSession().openConnection(
        "SQLITE", {"DATABASE NAME=" + dir.filePath("bench.db"), "CREATE=TRUE"});
    db::Database database(databases, "Data_Base");
    database.bind(connection);
    fill(products);

    db::Query stock(databases, "Data_Base");
    stock.setSqlText("SELECT * FROM STOCK ORDER BY SEQUENCIAL_LINHA, CODIGO_PRODUTO");
    db::Query boxes(databases, "Data_Base");
    boxes.setSqlText("SELECT NUMERO_CAIXA, DATA_PRODUCAO FROM BOXES WHERE CODIGO_PRODUTO = :CODIGO ORDER BY NUMERO_CAIXA");
    report::Report report(":/bench/report_pages.xml");
    report.setPipeline("plStock", std::make_unique<report::QueryCursor>(stock));
    report.setPipeline("plBoxes", std::make_unique<report::QueryCursor>(boxes));
    report.band("dtlBench").beforePrint = [&] {
        boxes.close();
        boxes.paramByName("CODIGO").setAsInteger(stock.fieldByName("CODIGO_PRODUTO").asInteger());
        boxes.open();
    };
    std::printf("report_pages: %d products, data ready, peak %.0f MB\n", products, peakMb());

    QElapsedTimer timer;
    const QString pdf = dir.filePath("bench.pdf");
    timer.start();
    report.writePdf(pdf);
    const double pdfSeconds = double(timer.nsecsElapsed()) / 1e9;
    const double pdfPeak = peakMb();

    stock.close();
    timer.restart();
    const std::size_t pages = report.generate().pages.size();
    const double modelSeconds = double(timer.nsecsElapsed()) / 1e9;

    std::printf("pdf (counting pass + painting pass): %zu pages in %.2f s = %.0f pages/s, peak %.0f MB, file %.1f MB\n",
                pages, pdfSeconds, double(pages) / pdfSeconds, pdfPeak, double(QFileInfo(pdf).size()) / 1e6);
    std::printf("page model (one pass): %zu pages in %.2f s = %.0f pages/s, peak %.0f MB\n", pages, modelSeconds,
                double(pages) / modelSeconds, peakMb());
    // A second argument keeps the PDF for a look.
    if (argc > 2 && !QFile::copy(pdf, QString::fromLocal8Bit(argv[2])))
        std::fprintf(stderr, "report_pages: cannot keep the PDF as %s\n", argv[2]);
    return 0;
}
