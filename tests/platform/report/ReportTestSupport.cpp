/*
 * Turns laid-out pages and written PDF files into plain texts and rectangles for the tests to
 * compare, and prepares the stock data they print. The page readers filter items by the name of
 * the element that printed them; the PDF readers run a poppler tool and parse its output. The
 * fixture creates the tables, fills them and hands out a report wired to its own queries. Rows are
 * added before generate(), because the detail hook reopens the box queries during the run.
 */
#include "tests/platform/report/ReportTestSupport.h"

#include <QProcess>
#include <QRegularExpression>

using namespace vorna::report;

namespace reporttest {

QString layout(const QString &file)
{
    return QStringLiteral(":/report-tests/") + file;
}

// The pointers lead into page.items, so the page must stay alive and unchanged while they are
// used. Their order is that of page.items.
std::vector<const TextItem *> textsOf(const Page &page, const QString &source)
{
    std::vector<const TextItem *> out;
    for (const PageItem &item : page.items) {
        if (const auto *text = std::get_if<TextItem>(&item); text && text->source == source)
            out.push_back(text);
    }
    return out;
}

QStringList stringsOf(const Page &page, const QString &source)
{
    QStringList out;
    for (const TextItem *text : textsOf(page, source))
        out << text->text;
    return out;
}

QStringList stringsOf(const ReportDocument &document, const QString &source)
{
    QStringList out;
    for (const Page &page : document.pages)
        out << stringsOf(page, source);
    return out;
}

const TextItem &onlyText(const Page &page, const QString &source)
{
    // Returned when no text matches: the expectation below is not fatal, so the caller goes on and
    // needs a valid reference. With several texts the test fails too, but gets the first.
    static const TextItem none;
    const auto texts = textsOf(page, source);
    EXPECT_EQ(texts.size(), 1u) << "texts of " << source.toStdString() << " on page " << page.absoluteNumber;
    return texts.empty() ? none : *texts.front();
}

QString reportErrorOf(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const ReportError &e) {
        return e.message();
    }
    return {};
}

QString runPoppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // Both checks record a failure without stopping, so a caller may go on with empty or partial
    // output.
    EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::vector<std::vector<PdfWord>> readPdfWords(const QString &path)
{
    const QString html = runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // The lazy match ends each body at the nearest closing tag, and the dot must match newlines
    // because a page spans several lines.
    static const QRegularExpression page(QStringLiteral("<page [^>]*>(.*?)</page>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                        "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    constexpr double mmPerPoint = 25.4 / 72.0;
    std::vector<std::vector<PdfWord>> pages;
    for (auto p = page.globalMatch(html); p.hasNext();) {
        const QString body = p.next().captured(1);
        std::vector<PdfWord> words;
        for (auto w = word.globalMatch(body); w.hasNext();) {
            const auto m = w.next();
            const QPointF topLeft(m.captured(1).toDouble() * mmPerPoint, m.captured(2).toDouble() * mmPerPoint);
            const QPointF bottomRight(m.captured(3).toDouble() * mmPerPoint, m.captured(4).toDouble() * mmPerPoint);
            QString text = m.captured(5);
            // The ampersand entity is decoded last; decoded first, an entity written literally in
            // the text would become a bracket or quote in the later steps.
            text.replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"))
                .replace(QLatin1String("&quot;"), QLatin1String("\""))
                .replace(QLatin1String("&amp;"), QLatin1String("&"));
            words.push_back({text, QRectF(topLeft, bottomRight)});
        }
        // A page without words still adds an empty list, which keeps the index equal to the page's
        // position in the file.
        pages.push_back(std::move(words));
    }
    return pages;
}

QStringList readPdfPageTexts(const QString &path)
{
    QStringList texts;
    for (const auto &page : readPdfWords(path)) {
        QStringList words;
        for (const PdfWord &word : page)
            words << word.text;
        texts << words.join(u' ');
    }
    return texts;
}

} // namespace reporttest

void StockReportTest::SetUp()
{
    // The base fixture comes first because exec needs its database. The inserts name no columns,
    // so the column order here must match addProduct and addBoxes.
    EngineTest::SetUp();
    exec("CREATE TABLE STOCK (SEQUENCIAL_LINHA INTEGER, DESCRICAO_LINHA VARCHAR2(40), CODIGO_PRODUTO INTEGER, "
         "DESCRICAO_PRODUTO VARCHAR2(60), CAIXAS_NAO_END NUMBER, PESO_NAO_END NUMBER, CAIXAS_END NUMBER, "
         "PESO_END NUMBER, CAIXAS NUMBER, PESO NUMBER, MEDIA NUMBER, P_EMPRESA VARCHAR2(60), USUARIO VARCHAR2(30))");
    exec("CREATE TABLE BOXES (CODIGO_PRODUTO INTEGER, NUMERO_CAIXA VARCHAR2(20), DATA_PRODUCAO DATE, PESO NUMBER, "
         "ENDERECADA INTEGER)");
    stock.setSqlText("SELECT * FROM STOCK ORDER BY SEQUENCIAL_LINHA, CODIGO_PRODUTO");
    labels.setSqlText("SELECT NUMERO_CAIXA, DATA_PRODUCAO, PESO FROM BOXES WHERE CODIGO_PRODUTO = :P_PRODUTO "
                      "AND (:P_SEPARA = 0 OR ENDERECADA = 0) ORDER BY NUMERO_CAIXA");
    addressed.setSqlText("SELECT NUMERO_CAIXA, DATA_PRODUCAO, PESO FROM BOXES WHERE CODIGO_PRODUTO = :P_PRODUTO "
                         "AND ENDERECADA = 1 ORDER BY NUMERO_CAIXA");
}

// Totals and mean are derived here: 5 boxes of 50.25 and 3 of 30 give 8, 80.25 and about 10.03. No
// boxes give a mean of 0 instead of a division by zero. Numbers are written with six significant
// digits, the default of arg.
void StockReportTest::addProduct(const Product &p)
{
    const double caixas = p.caixasNaoEnd + p.caixasEnd;
    const double peso = p.pesoNaoEnd + p.pesoEnd;
    exec(QStringLiteral("INSERT INTO STOCK VALUES (%1, 'LINHA %1', %2, 'PRODUTO %2', %3, %4, %5, %6, %7, %8, %9, "
                        "'FRIGORIFICO MODELO', 'OPERADOR')")
             .arg(p.linha)
             .arg(p.codigo)
             .arg(p.caixasNaoEnd)
             .arg(p.pesoNaoEnd)
             .arg(p.caixasEnd)
             .arg(p.pesoEnd)
             .arg(caixas)
             .arg(peso)
             .arg(caixas ? peso / caixas : 0.0));
}

// Number, date and weight all come from first + i: box 100 of product 101 is 101-0100, day 46100,
// weight 60. Ranges of one product must not overlap if its numbers are to stay distinct.
void StockReportTest::addBoxes(int codigo, int count, bool addressedBoxes, int first)
{
    for (int i = 0; i < count; ++i) {
        exec(QStringLiteral("INSERT INTO BOXES VALUES (%1, '%2', %3, %4, %5)")
                 .arg(codigo)
                 .arg(QStringLiteral("%1-%2").arg(codigo).arg(first + i, 4, 10, QLatin1Char('0')))
                 .arg(46000 + first + i)
                 .arg(10.0 + (first + i) * 0.5)
                 .arg(addressedBoxes ? 1 : 0));
    }
}

std::unique_ptr<Report> StockReportTest::stockReport(bool analytic, bool split)
{
    auto report = std::make_unique<Report>(reporttest::layout(QStringLiteral("stock.xml")));
    report->setPipeline(QStringLiteral("plStock"), std::make_unique<QueryCursor>(stock));
    report->setPipeline(QStringLiteral("plEtiquetas"), std::make_unique<QueryCursor>(labels));
    report->setPipeline(QStringLiteral("plEnderecadas"), std::make_unique<QueryCursor>(addressed));
    // The hook is stored in the report itself, so a plain pointer is enough. It also uses the
    // fixture's queries, so the report must not run after the fixture is gone.
    Report *r = report.get();
    report->band(QStringLiteral("dtlStock")).beforePrint = [this, r, analytic, split] {
        auto &first = r->element<SubReport>(QStringLiteral("srEtiquetas"));
        auto &second = r->element<SubReport>(QStringLiteral("srEnderecadas"));
        const qint64 product = stock.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asInteger();
        first.setVisible(analytic);
        second.setVisible(analytic && split);
        if (analytic) {
            // Closed before the parameters change and opened after, so the list holds this
            // product's boxes, not the previous one's.
            labels.close();
            labels.paramByName(QStringLiteral("P_PRODUTO")).setAsInteger(product);
            labels.paramByName(QStringLiteral("P_SEPARA")).setAsInteger(split ? 1 : 0);
            labels.open();
        }
        if (second.isVisible()) {
            addressed.close();
            addressed.paramByName(QStringLiteral("P_PRODUTO")).setAsInteger(product);
            addressed.open();
        }
        // The first list's title follows the visibility of the second, even when that second list
        // turns out empty.
        r->element<Label>(QStringLiteral("lblEtiquetas"))
            .setText(second.isVisible() ? QStringLiteral("Não Endereçadas") : QStringLiteral("Etiquetas"));
    };
    return report;
}
