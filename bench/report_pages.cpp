// The report engine writing about 2,000 pages of mixed bands (page header and footer with
// the page count, a line group with sums, record lines each followed by its box list in
// four columns, reopened per record as the analytic reports do, and a summary) to a PDF
// file, against a bare QPainter -> QPdfWriter loop drawing the same items: the report's
// pages, laid out once beforehand into the page model, become plain draw calls in device
// units with the fonts already scaled, the least any painting of them must do. Both write
// at 300 dpi. Both start with their data in memory: the bare loop its draw calls, the
// engine the rows of its main query, left open by the preview's run; the engine's side does
// everything else writePdf does: the box queries its band hook reopens, the layout, its spool
// of finished pages and the painting. Peaks come from forked runs that start from the same
// parent, which holds both; what each run grew from its start is its own work. Also prints
// the page model (preview) timing.
// Arguments: [products, default 30,000] [file to keep the engine's PDF in].

#include "bench/Pairs.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/report/query/QueryCursor.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

using namespace vorna;

namespace {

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


constexpr double kDpi = 300.0;
constexpr double kDotsPerMm = kDpi / 25.4;
constexpr double kMmPerPoint = 25.4 / 72.0;

// The bare side's input: the page model's items as draw calls in device pixels, each
// distinct font (scaled to the device), pen and brush made once.
struct BareReport
{
    struct Draw
    {
        enum class Kind { Text, Line, Rect, Image } kind;
        QPointF a; // top-left corner, or where a line starts
        QPointF b; // bottom-right corner, or where a line ends
        QString text;
        int flags = 0;
        int font = -1;
        int pen = -1;
        int brush = -1;
        int image = -1;
    };
    struct Page
    {
        QPageLayout layout;
        std::vector<Draw> draws;
    };
    std::vector<QFont> fonts;
    std::vector<QPen> pens;
    std::vector<QBrush> brushes;
    std::vector<QImage> images;
    std::vector<Page> pages;
};

template <class T>
int indexIn(std::vector<T> &table, const T &value)
{
    auto known = std::find(table.begin(), table.end(), value);
    if (known == table.end())
        known = table.insert(table.end(), value);
    return int(known - table.begin());
}

QPen linePen(const QColor &color, double widthPt, Qt::PenStyle style)
{
    QPen pen(color, std::max(widthPt * kMmPerPoint * kDotsPerMm, 0.5), style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

BareReport::Page barePage(const report::Page &page, BareReport &bare)
{
    using Draw = BareReport::Draw;
    const bool landscape = page.sizeMm.width() > page.sizeMm.height();
    BareReport::Page out{QPageLayout(QPageSize(landscape ? page.sizeMm.transposed() : page.sizeMm, QPageSize::Millimeter),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {}),
                         {}};
    out.draws.reserve(page.items.size());
    for (const report::PageItem &item : page.items) {
        Draw d{};
        if (const auto *t = std::get_if<report::TextItem>(&item)) {
            QFont font = t->font;
            font.setPixelSize(std::max(1, int(std::lround(t->font.pointSizeF() * kMmPerPoint * kDotsPerMm))));
            d = {Draw::Kind::Text, t->rect.topLeft(), t->rect.bottomRight(), t->text,
                 int(t->alignment) | (t->wordWrap ? int(Qt::TextWordWrap) : 0), indexIn(bare.fonts, font),
                 indexIn(bare.pens, QPen(t->color))};
        } else if (const auto *l = std::get_if<report::LineItem>(&item)) {
            d = {Draw::Kind::Line, l->from, l->to, {}, 0, -1, indexIn(bare.pens, linePen(l->color, l->widthPt, l->style))};
        } else if (const auto *b = std::get_if<report::BoxItem>(&item)) {
            const QPen pen = b->outline ? linePen(b->outlineColor, b->outlineWidthPt, Qt::SolidLine) : QPen(Qt::NoPen);
            const QBrush brush = b->fill.alpha() ? QBrush(b->fill) : QBrush(Qt::NoBrush);
            d = {Draw::Kind::Rect, b->rect.topLeft(), b->rect.bottomRight(), {}, 0, -1, indexIn(bare.pens, pen),
                 indexIn(bare.brushes, brush)};
        } else if (const auto *i = std::get_if<report::ImageItem>(&item)) {
            d = {Draw::Kind::Image, i->rect.topLeft(), i->rect.bottomRight(), {}, 0, -1, -1, -1,
                 indexIn(bare.images, i->image)};
        } else {
            continue; // the benchmark's report prints no check boxes
        }
        d.a *= kDotsPerMm;
        d.b *= kDotsPerMm;
        out.draws.push_back(std::move(d));
    }
    return out;
}

void paintBare(const BareReport &bare, QIODevice &out)
{
    using Draw = BareReport::Draw;
    QPdfWriter writer(&out);
    writer.setResolution(int(kDpi));
    writer.setPageLayout(bare.pages.front().layout);
    QPainter p(&writer);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    bool first = true;
    for (const BareReport::Page &page : bare.pages) {
        if (!first) {
            if (!writer.pageLayout().isEquivalentTo(page.layout))
                writer.setPageLayout(page.layout);
            writer.newPage();
        }
        first = false;
        int font = -1;
        int pen = -1;
        int brush = -1;
        for (const Draw &d : page.draws) {
            if (d.font >= 0 && d.font != font)
                p.setFont(bare.fonts[size_t(font = d.font)]);
            if (d.pen >= 0 && d.pen != pen)
                p.setPen(bare.pens[size_t(pen = d.pen)]);
            if (d.brush >= 0 && d.brush != brush)
                p.setBrush(bare.brushes[size_t(brush = d.brush)]);
            switch (d.kind) {
            case Draw::Kind::Text:
                p.drawText(QRectF(d.a, d.b), d.flags, d.text);
                break;
            case Draw::Kind::Line:
                p.drawLine(d.a, d.b);
                break;
            case Draw::Kind::Rect:
                p.drawRect(QRectF(d.a, d.b));
                break;
            case Draw::Kind::Image:
                p.drawImage(QRectF(d.a, d.b), bare.images[size_t(d.image)]);
                break;
            }
        }
    }
    p.end();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
    // One report for the preview's page model, dropped once timed, and one for the PDF.
    auto makeReport = [&] {
        auto report = std::make_unique<report::Report>(":/bench/report_pages.xml");
        report->setPipeline("plStock", std::make_unique<report::QueryCursor>(stock));
        report->setPipeline("plBoxes", std::make_unique<report::QueryCursor>(boxes));
        report->band("dtlBench").beforePrint = [&] {
            boxes.close();
            boxes.paramByName("CODIGO").setAsInteger(stock.fieldByName("CODIGO_PRODUTO").asInteger());
            boxes.open();
        };
        report->clock = [] { return text::toDays(QDateTime(QDate(2025, 3, 14), QTime(7, 30))); };
        // As a report window runs it: every query of the run reads one snapshot.
        report::holdReadSnapshot(*report, database);
        return report;
    };
    const double dataReady = bench::residentMiB();

    // The page model, as the preview shows it; its items become the bare side's draw calls.
    QElapsedTimer timer;
    timer.start();
    BareReport bare;
    {
        auto preview = makeReport();
        const report::ReportDocument &document = preview->generate();
        const double modelSeconds = double(timer.nsecsElapsed()) / 1e9;
        const size_t pages = document.pages.size();
        std::printf("report_pages: %d products, %zu pages; page model (preview, one pass) in %.2f s = %.0f pages/s\n",
                    products, pages, modelSeconds, double(pages) / modelSeconds);
        for (const report::Page &page : document.pages)
            bare.pages.push_back(barePage(page, bare));
    }
    malloc_trim(0);
    std::printf("resident: %.1f MiB with the data ready, %.1f MiB holding both sides' data (the bare side's draw calls,\n"
                "  the engine's main rows); each run forks from here: the memory ratio compares whole peaks, the growth\n"
                "  from each run's start is its own work\n",
                dataReady, bench::residentMiB());

    auto report = makeReport();
    const QString enginePdf = dir.filePath("engine.pdf");
    const QString barePdf = dir.filePath("bare.pdf");
    const bool kept = bench::run({
        "PDF of the report at 300 dpi: Report::writePdf (project) vs QPainter -> QPdfWriter over the same items (bare)",
        // The run includes its main query, as a report window's does.
        [&] {
            stock.close();
            report->writePdf(enginePdf);
        },
        [&] {
            QFile out(barePdf);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                std::exit(2);
            paintBare(bare, out);
        },
        1.3,
        1.25,
    });
    // A second argument keeps the engine's PDF for a look.
    if (argc > 2)
        report->writePdf(QString::fromLocal8Bit(argv[2]));
    return kept ? 0 : 1;
}
