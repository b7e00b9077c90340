// The stock report's workbook against the report itself, on the seeded plant: for a few
// groupings, the workbook of a run is written after its pages were made, read back with
// openpyxl and compared with the page model: the title and filters the header printed, the
// report's captions, every group's and the grand total's kilograms as printed, numbers in
// the format and scale shown, dates as dates or empty; and for an analytic report the sheet
// "Caixas" lists exactly the boxes the pages list, in their order. A cancel leaves no file.
#include "tests/est03/stock/StockFixture.h"

#include "est03/stock/StockGroupings.h"
#include "est03/stock/StockRun.h"
#include "est03/stock/StockWorkbook.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "platform/report/RunControl.h"
#include "platform/xlsx/StreamWorkbook.h"
#include "tests/support/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <cmath>
#include <vector>

using namespace stocktest;
using vorna::est03::stock::StockRun;

namespace {

struct WorkbookCase
{
    const char *name;
    int grouping;
    int tipo; // 0 analytic, 1 synthetic
    bool splitAddressed;
    std::vector<const char *> captions; // the header row from column B
    const char *kilograms;              // the caption of the column the sums below are in
    const char *groupSum;               // the group footer's element printing it
    const char *grandSum;               // the summary's
    std::vector<const char *> boxLists; // the elements printing a box's label, in any list
    const char *addressedList = nullptr; // the one listing the addressed boxes apart
};

const std::vector<const char *> kLineCaptions{
    "Produto", "Descrição", "Cx (Não Endereçadas)", "Pçs (Não Endereçadas)", "Kg (Não Endereçadas)",
    "Cx (Endereçadas)", "Pçs (Endereçadas)", "Kg (Endereçadas)", "Cx (TOTAL)", "Pçs (TOTAL)", "Kg (TOTAL)", "Média"};

const WorkbookCase kCases[] = {
    {"lineAnalytic", 0, 0, false, kLineCaptions, "Kg (TOTAL)", "sumPesogrpLinha", "sumPeso", {"fldEtiquetappSRL"}},
    {"lineAnalyticAddressedApart", 0, 0, true, kLineCaptions, "Kg (TOTAL)", "sumPesogrpLinha", "sumPeso",
     {"fldEtiquetappSRL", "fldEtiquetappSubReportEnderecadas"}, "fldEtiquetappSubReportEnderecadas"},
    {"chamberAnalytic", 5, 0, false, kLineCaptions, "Kg (TOTAL)", "sumPesogrpCamara", "sumPeso", {"fldEtiquetappSRCamara"}},
    {"productSynthetic", 4, 1, false, {"Qtde Caixas", "Quilos", "Dt. Produção", "Dias Produção", "Dias Validade"},
     "Quilos", "sumPesogrpProduto", "sumPeso", {}},
    {"productExpiryAnalytic", 7, 0, false,
     {"Qtde Caixas", "Quilos", "Dt. Produção", "Data Validade", "Dias Produção", "Dias Validade"}, "Quilos",
     "sumPesogrpProduto", "sumPeso", {"fldNumeroppSRProdutoAna"}},
};

void PrintTo(const WorkbookCase &c, std::ostream *os)
{
    *os << c.name;
}

// The texts the elements printed, in page order.
QStringList printed(const vorna::report::ReportDocument &doc, const QStringList &elements,
                    QStringList *sources = nullptr)
{
    QStringList out;
    for (const auto &page : doc.pages)
        for (const auto &item : page.items)
            if (const auto *text = std::get_if<vorna::report::TextItem>(&item))
                if (elements.contains(text->source)) {
                    out << text->text;
                    if (sources)
                        *sources << text->source;
                }
    return out;
}

double printedNumber(const QString &text)
{
    bool ok = false;
    const double value = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(text, &ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return value;
}

// A cell's value as the report prints a label: whole numbers without decimals.
QString labelText(const xlsxread::Cell &cell)
{
    return cell.type == "n" ? QString::number(cell.value.toDouble(), 'f', 0) : cell.value.toString();
}

int columnOf(const xlsxread::Sheet &sheet, int row, const QString &caption)
{
    for (int c = 0; c < 64; ++c)
        if (sheet.at(row, c).value.toString() == caption)
            return c;
    return -1;
}

QString columnLetter(int column)
{
    return QString(QChar(u'A' + column));
}

class StockWorkbookTest : public StockPlantTest
{
protected:
    std::unique_ptr<StockRun> prepared(int grouping, int tipo, bool splitAddressed)
    {
        auto run = std::make_unique<StockRun>(databases, QStringLiteral("STOCK_DB"));
        vorna::est03::stock::StockRequest request;
        request.filtros.quebra = grouping;
        request.filtros.tipoRelatorio = tipo;
        request.filtros.agruparEnderecadas = splitAddressed;
        if (vorna::est03::stock::stockGrouping(grouping).tendalOnly)
            request.filtros.desossa = request.filtros.miudos = request.filtros.subProduto = false;
        EXPECT_FALSE(run->check(request));
        EXPECT_FALSE(run->prepare(request));
        return run;
    }
};

class StockWorkbookCases : public StockWorkbookTest, public ::testing::WithParamInterface<WorkbookCase>
{
};

TEST_P(StockWorkbookCases, HoldsTheReportsLinesTotalsAndBoxes)
{
    const WorkbookCase &c = GetParam();
    const auto run = prepared(c.grouping, c.tipo, c.splitAddressed);
    vorna::report::Report &report = run->report();
    const vorna::report::ReportDocument &doc = report.generate();
    const QString path = dir.filePath("stock.xlsx");
    vorna::report::RunControl control;
    vorna::est03::stock::writeStockWorkbook(*run, path, &control);
    int lines = 0;
    for (run->mainQuery().first(); !run->mainQuery().eof(); run->mainQuery().next())
        ++lines;
    EXPECT_EQ(control.recordsRead(), lines) << "the last pass counted every line";

    xlsxread::Properties properties;
    const std::vector<xlsxread::Sheet> sheets = xlsxread::readXlsx(path, &properties);
    const QString sheetName =
        vorna::xlsx::StreamWorkbook::sheetName(QString::fromUtf8(vorna::est03::stock::stockGrouping(c.grouping).caption));
    ASSERT_EQ(sheets.size(), c.tipo == 0 ? 2u : 1u);
    EXPECT_EQ(sheets[0].name, sheetName);
    if (c.tipo == 0)
        EXPECT_EQ(sheets[1].name, "Caixas");

    // Above the table, what the header printed: the title, the filters summed up.
    const xlsxread::Sheet &main = sheets[0];
    const QString title = printed(doc, {"lblTitulo"}).value(0);
    EXPECT_EQ(main.at(0, 0).value.toString(), title);
    EXPECT_TRUE(main.at(0, 0).bold);
    EXPECT_EQ(properties.title, title);
    EXPECT_TRUE(main.at(1, 0).value.toString().startsWith("Empresa: ")) << main.at(1, 0).value.toString().toStdString();
    EXPECT_EQ(main.at(1, 0).value.toString(), report.documentInfo().subject);

    // One header row of the report's captions, frozen, filtered down to the last row.
    const int header = 3;
    QStringList captions;
    for (int col = 1; main.at(header, col).type == "s"; ++col) {
        captions << main.at(header, col).value.toString();
        EXPECT_TRUE(main.at(header, col).bold);
    }
    QStringList expected;
    for (const char *caption : c.captions)
        expected << QString::fromUtf8(caption);
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(main.freeze, "A5");
    EXPECT_EQ(main.filter, QStringLiteral("A4:%1%2").arg(columnLetter(int(captions.size()))).arg(main.rowCount()));

    // Every number in its column's format and scale, every date a date or nothing.
    for (int col = 1; col <= int(captions.size()); ++col) {
        const QString &caption = captions[col - 1];
        const bool kilograms = caption.startsWith("Kg") || caption == "Quilos";
        const bool count = caption.startsWith("Cx") || caption.startsWith("Pçs") || caption == "Qtde Caixas";
        const bool date = caption.startsWith("Dt.") || caption.startsWith("Data");
        for (int row = header + 1; row < main.rowCount(); ++row) {
            const xlsxread::Cell cell = main.at(row, col);
            if (cell.type.isEmpty())
                continue;
            SCOPED_TRACE(QStringLiteral("%1, row %2").arg(caption).arg(row + 1).toStdString());
            const double v = cell.value.toDouble();
            if (kilograms) {
                EXPECT_EQ(cell.format, "#,##0.000");
                EXPECT_NEAR(v * 1000, std::round(v * 1000), 1e-6);
            } else if (count) {
                EXPECT_EQ(cell.format, "#,##0");
                EXPECT_EQ(v, std::round(v));
            } else if (caption == "Média") {
                EXPECT_EQ(cell.format, "#,##0.00");
            } else if (date) {
                EXPECT_EQ(cell.type, "d");
                EXPECT_EQ(cell.format, "dd/mm/yyyy");
            }
        }
    }

    // The group sums and the grand total, as the pages print them.
    const int kg = columnOf(main, header, QString::fromUtf8(c.kilograms));
    ASSERT_GT(kg, 0);
    std::vector<double> groupSums;
    double grand = -1;
    for (int row = header + 1; row < main.rowCount(); ++row) {
        const QString first = main.at(row, 0).value.toString();
        if (first == "Total Geral")
            grand = main.at(row, kg).value.toDouble();
        else if (first.startsWith("Total") && !main.at(row, kg).type.isEmpty()) // a zero sum prints blank
            groupSums.push_back(main.at(row, kg).value.toDouble());
    }
    const QStringList printedSums = printed(doc, {c.groupSum});
    ASSERT_EQ(groupSums.size(), size_t(printedSums.size()));
    ASSERT_FALSE(groupSums.empty());
    for (size_t i = 0; i < groupSums.size(); ++i)
        EXPECT_DOUBLE_EQ(groupSums[i], printedNumber(printedSums[int(i)])) << "group " << i;
    const QStringList printedGrand = printed(doc, {c.grandSum});
    ASSERT_FALSE(printedGrand.isEmpty());
    EXPECT_DOUBLE_EQ(grand, printedNumber(printedGrand.last()));

    if (c.tipo != 0)
        return;
    // "Caixas": the boxes the pages list, in their order; the addressed ones said so where
    // they are listed apart; their kilograms add up to the report's.
    const xlsxread::Sheet &boxes = sheets[1];
    EXPECT_EQ(boxes.freeze, "A2");
    const int label = columnOf(boxes, 0, "Etiqueta");
    const int kgBox = columnOf(boxes, 0, "Kg");
    const int addressed = columnOf(boxes, 0, "Endereçada");
    const int expiry = columnOf(boxes, 0, "Data Validade");
    ASSERT_GE(label, 0);
    ASSERT_GT(kgBox, 0);
    ASSERT_GT(addressed, 0);
    ASSERT_GT(expiry, 0);
    QStringList lists;
    for (const char *list : c.boxLists)
        lists << QString::fromUtf8(list);
    QStringList sources;
    const QStringList listed = printed(doc, lists, &sources);
    ASSERT_FALSE(listed.isEmpty());
    QStringList inSheet;
    double kgSum = 0;
    for (int row = 1; row < boxes.rowCount(); ++row) {
        inSheet << labelText(boxes.at(row, label));
        kgSum += boxes.at(row, kgBox).value.toDouble();
        EXPECT_TRUE(boxes.at(row, expiry).type == "d" || boxes.at(row, expiry).type.isEmpty());
        if (!boxes.at(row, kgBox).type.isEmpty())
            EXPECT_EQ(boxes.at(row, kgBox).format, "#,##0.000");
    }
    EXPECT_EQ(inSheet, listed);
    // The fixture's weightless box without chamber or expiry date: empty cells, never a zero
    // that reads as 00/01/1900.
    const int bare = int(inSheet.indexOf("900002")) + 1;
    ASSERT_GT(bare, 0);
    EXPECT_EQ(boxes.at(bare, expiry).type, "");
    EXPECT_EQ(boxes.at(bare, kgBox).type, "");
    EXPECT_EQ(boxes.at(bare, addressed).value.toString(), "Não");
    EXPECT_NEAR(kgSum, grand, 1e-6);
    if (c.addressedList)
        for (int i = 0; i < int(sources.size()); ++i)
            EXPECT_EQ(boxes.at(i + 1, addressed).value.toString(),
                      sources[i] == QLatin1String(c.addressedList) ? "Sim" : "Não")
                << "box " << listed[i].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, StockWorkbookCases, ::testing::ValuesIn(kCases),
                         [](const auto &p) { return std::string(p.param.name); });

// A cancel asked for stops the workbook at its next row: nothing at the target but the file
// that was there, nothing hidden beside it.
TEST_F(StockWorkbookTest, ACancelLeavesNoFile)
{
    const auto run = prepared(0, 0, false);
    const QString path = dir.filePath("out/stock.xlsx");
    ASSERT_TRUE(QDir(dir.path()).mkpath("out"));
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    vorna::report::RunControl control;
    control.cancel();
    EXPECT_THROW(vorna::est03::stock::writeStockWorkbook(*run, path, &control), vorna::report::RunCancelled);
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"stock.xlsx"});
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");
}

} // namespace
