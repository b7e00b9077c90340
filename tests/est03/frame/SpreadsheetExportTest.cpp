// The spreadsheet exports of a query on the real engine, their files read back with openpyxl.

#include "est03/frame/SpreadsheetExport.h"

#include "platform/text/DateTime.h"
#include "platform/xlsx/XlsxError.h"
#include "tests/platform/db/EngineFixture.h"
#include "tests/support/XlsxReader.h"

#include <QDir>

#include <initializer_list>

using vorna::est03::frame::exportar_excel;
using vorna::est03::frame::exportar_excel2;
using vorna::text::toDays;

namespace {

const double kDec15At0830 = toDays(QDateTime(QDate(2026, 12, 15), QTime(8, 30)));
const double kJan2 = toDays(QDate(2026, 1, 2));
const double kFeb28 = toDays(QDate(2026, 2, 28));
const double kDec15 = toDays(QDate(2026, 12, 15));

// What a reader finds in a cell: its type ("" for an empty cell) and value.
struct Expected
{
    QString type;
    QVariant value;
};
const Expected kEmpty{};
Expected text(const char *t) { return {QStringLiteral("s"), QString::fromUtf8(t)}; }
Expected number(double n) { return {QStringLiteral("n"), n}; }
Expected date(double days) { return {QStringLiteral("d"), days}; }

void expectRow(const xlsxread::Sheet &sheet, int row, std::initializer_list<Expected> cells)
{
    int column = 0;
    for (const Expected &e : cells) {
        SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(column));
        const xlsxread::Cell cell = sheet.at(row, column++);
        EXPECT_EQ(cell.type, e.type);
        if (e.type == QLatin1String("s")) {
            EXPECT_EQ(cell.value.toString(), e.value.toString());
        } else if (!e.type.isEmpty()) {
            EXPECT_NEAR(cell.value.toDouble(), e.value.toDouble(), 1e-9);
        }
    }
}

// Four records of every field type: codes that look like numbers or not, a row of nulls, a
// text that looks like a date, names long enough to widen a column.
class SpreadsheetExportTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_TRUE(out.isValid());
        exec("CREATE TABLE ITEM (ID INTEGER, CODIGO VARCHAR2(10), QUANTIDADE INTEGER, PESO NUMBER, "
             "DATA_PRODUCAO DATE, NOME VARCHAR2(40))");
        insert("1, '00123', 12, 1234.5", kDec15At0830, "'Ação'");
        insert("2, '12,5', 7, 0.25", kJan2, "'Frigorífico Central do Norte'");
        exec("INSERT INTO ITEM (ID) VALUES (3)");
        insert("4, '1.5', 0, -3", kFeb28, "'15/12/2026'");
        query.setSqlText("SELECT ID, CODIGO, QUANTIDADE, PESO, DATA_PRODUCAO, NOME FROM ITEM ORDER BY ID");
        query.open();
    }

    void insert(const QString &leading, double days, const QString &nome)
    {
        exec(QStringLiteral("INSERT INTO ITEM VALUES (%1, %2, %3)").arg(leading, QString::number(days, 'g', 17), nome));
    }

    QString file(const QString &name) const { return out.filePath(name); }

    QTemporaryDir out;
    vorna::db::Query query{databases, "Data_Base"};
};

const std::initializer_list<Expected> kHeader = {text("ID"), text("CODIGO"), text("QUANTIDADE"),
                                                  text("PESO"), text("DATA_PRODUCAO"), text("NOME")};

TEST_F(SpreadsheetExportTest, Excel2WritesEachCellByItsFieldTypeAndNullsAsTheTypesZero)
{
    vorna::xlsx::Workbook xls;
    exportar_excel2(xls, query, file("typed.xlsx"));

    const auto sheets = xlsxread::readXlsx(file("typed.xlsx"));
    ASSERT_EQ(sheets.size(), 2u);
    const auto &sheet = sheets[0];
    EXPECT_EQ(sheet.name, QStringLiteral("Relatório"));
    EXPECT_EQ(sheet.rowCount(), 5);
    expectRow(sheet, 0, kHeader);
    expectRow(sheet, 1, {number(1), text("00123"), number(12), number(1234.5), date(kDec15At0830), text("Ação")});
    expectRow(sheet, 2, {number(2), text("12,5"), number(7), number(0.25), date(kJan2), text("Frigorífico Central do Norte")});
    expectRow(sheet, 3, {number(3), kEmpty, number(0), number(0), date(0), kEmpty});
    expectRow(sheet, 4, {number(4), text("1.5"), number(0), number(-3), date(kFeb28), text("15/12/2026")});
    EXPECT_EQ(sheet.at(1, 4).format, QStringLiteral("dd/mm/yyyy hh:mm:ss"));
    EXPECT_EQ(sheet.at(2, 4).format, QStringLiteral("dd/mm/yyyy"));
    EXPECT_TRUE(sheet.widths.isEmpty());
    EXPECT_TRUE(query.eof());
}

TEST_F(SpreadsheetExportTest, Excel2OfAnEmptyQueryWritesTheHeaderOnly)
{
    query.close();
    query.setSqlText("SELECT ID, CODIGO, QUANTIDADE, PESO, DATA_PRODUCAO, NOME FROM ITEM WHERE ID < 0");
    query.open();
    vorna::xlsx::Workbook xls;
    exportar_excel2(xls, query, file("empty.xlsx"));

    const auto sheets = xlsxread::readXlsx(file("empty.xlsx"));
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].name, QStringLiteral("Relatório"));
    EXPECT_EQ(sheets[0].rowCount(), 1);
    expectRow(sheets[0], 0, kHeader);
}

// The form's workbook lasts: the second export replaces the data of the first sheet and leaves
// one more empty sheet.
TEST_F(SpreadsheetExportTest, Excel2TwiceThroughOneWorkbookLeavesTheDataSheetAndTwoEmptySheets)
{
    vorna::xlsx::Workbook xls;
    exportar_excel2(xls, query, file("first.xlsx"));
    vorna::db::Query one(databases, "Data_Base");
    one.setSqlText("SELECT NOME, ID FROM ITEM WHERE ID = 2");
    one.open();
    exportar_excel2(xls, one, file("second.xlsx"));
    EXPECT_EQ(xls.fileName(), file("second.xlsx"));

    const auto sheets = xlsxread::readXlsx(file("second.xlsx"));
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].name, QStringLiteral("Relatório"));
    EXPECT_EQ(sheets[0].cells.size(), 4) << "no cell of the first export remains";
    expectRow(sheets[0], 0, {text("NOME"), text("ID")});
    expectRow(sheets[0], 1, {text("Frigorífico Central do Norte"), number(2)});
    EXPECT_TRUE(sheets[1].cells.isEmpty());
    EXPECT_TRUE(sheets[2].cells.isEmpty());
    EXPECT_EQ(xlsxread::readXlsx(file("first.xlsx")).size(), 2u);
}

// Every export appends an empty sheet; exporting many times through the form's workbook
// must not cost a descriptor per empty sheet and save (a host's limit is soon reached).
TEST_F(SpreadsheetExportTest, Excel2ManyTimesThroughOneWorkbookKeepsNoDescriptorOpen)
{
    const auto openDescriptors = [] {
        return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size();
    };
    vorna::xlsx::Workbook xls;
    exportar_excel2(xls, query, file("again.xlsx")); // the engine's and Qt's first-use caches
    const qsizetype before = openDescriptors();
    QList<qsizetype> grown;
    for (int n = 0; n < 8; ++n) {
        query.first();
        exportar_excel2(xls, query, file("again.xlsx"));
        grown << openDescriptors() - before;
    }
    EXPECT_EQ(grown, QList<qsizetype>(8, 0));
    const auto sheets = xlsxread::readXlsx(file("again.xlsx"));
    ASSERT_EQ(sheets.size(), 10u);
    EXPECT_EQ(sheets[0].rowCount(), 5);
}

TEST_F(SpreadsheetExportTest, ExcelWritesWhatEachTextReadsAsUnderTheDatabaseFormats)
{
    exportar_excel(query, file("read.xlsx"), 0);

    const auto sheets = xlsxread::readXlsx(file("read.xlsx"));
    ASSERT_EQ(sheets.size(), 1u);
    const auto &sheet = sheets[0];
    EXPECT_EQ(sheet.rowCount(), 5);
    expectRow(sheet, 0, kHeader);
    expectRow(sheet, 1, {number(1), number(123), number(12), number(1234.5), date(kDec15At0830), text("Ação")});
    expectRow(sheet, 2, {number(2), number(12.5), number(7), number(0.25), date(kJan2), text("Frigorífico Central do Norte")});
    expectRow(sheet, 3, {number(3), kEmpty, kEmpty, kEmpty, kEmpty, kEmpty});
    expectRow(sheet, 4, {number(4), text("1.5"), number(0), number(-3), date(kFeb28), date(kDec15)});
}

// Headers widen a column to their length + 3, values to theirs + 10, and only when longer
// than the column already is: the name of 28 characters sets 38, and the later, shorter
// values leave it; ID and CODIGO never pass Excel's default width.
TEST_F(SpreadsheetExportTest, ExcelOnlyEverWidensColumns)
{
    exportar_excel(query, file("widths.xlsx"), 0);

    const auto sheets = xlsxread::readXlsx(file("widths.xlsx"));
    ASSERT_EQ(sheets.size(), 1u);
    const auto &widths = sheets[0].widths;
    EXPECT_EQ(widths.keys(), (QList<int>{2, 4, 5}));
    EXPECT_NEAR(widths.value(2), 10 + 3, 0.1); // "QUANTIDADE"
    EXPECT_NEAR(widths.value(4), 19 + 10, 0.1); // "15/12/2026 08:30:00" over the header's 16
    EXPECT_NEAR(widths.value(5), 28 + 10, 0.1); // "Frigorífico Central do Norte"
}

TEST_F(SpreadsheetExportTest, ExcelTakesTheLeadingColumnsAskedFor)
{
    const struct
    {
        int asked;
        int written;
    } cases[] = {{0, 6}, {2, 2}, {6, 6}, {99, 6}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.asked);
        const QString target = file(QStringLiteral("columns%1.xlsx").arg(c.asked));
        exportar_excel(query, target, c.asked);
        const auto sheets = xlsxread::readXlsx(target);
        ASSERT_EQ(sheets.size(), 1u);
        int columns = 0;
        for (auto it = sheets[0].cells.begin(); it != sheets[0].cells.end(); ++it)
            columns = std::max(columns, it.key().second + 1);
        EXPECT_EQ(columns, c.written);
    }
}

// The header goes with the first record, so a query without records gives an empty sheet.
TEST_F(SpreadsheetExportTest, ExcelOfAnEmptyQueryWritesAnEmptySheet)
{
    query.close();
    query.setSqlText("SELECT ID, NOME FROM ITEM WHERE ID < 0");
    query.open();
    exportar_excel(query, file("empty.xlsx"), 0);

    const auto sheets = xlsxread::readXlsx(file("empty.xlsx"));
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(sheets[0].cells.isEmpty());
}

TEST_F(SpreadsheetExportTest, AnUnwritablePathRaisesAndLeavesNoFile)
{
    const QString target = file("no-such-folder/out.xlsx");
    vorna::xlsx::Workbook xls;
    EXPECT_THROW(exportar_excel2(xls, query, target), vorna::xlsx::XlsxError);
    try {
        exportar_excel(query, target, 0);
        ADD_FAILURE() << "saved";
    } catch (const vorna::xlsx::XlsxError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível salvar o arquivo de planilha '%1': A pasta '%2' não existe")
                                   .arg(target, file("no-such-folder")));
    }
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

} // namespace
