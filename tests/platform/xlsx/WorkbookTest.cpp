// The workbook writer, checked by reading its files back with openpyxl.

#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlsxError.h"

#include "platform/text/DateTime.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using vorna::xlsx::Sheet;
using vorna::xlsx::Workbook;
using vorna::xlsx::XlsxError;

namespace {

class WorkbookTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const QString &name) const { return dir.filePath(name); }
    QStringList filesInDir() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
};

const double kDec15 = vorna::text::toDays(QDate(2026, 12, 15));

struct CellCase
{
    const char *name;
    std::function<void(Sheet &, int row)> write;
    QString type;
    QVariant value;
    QString format;
};

void PrintTo(const CellCase &c, std::ostream *os) { *os << c.name; }

// Each row writes one cell of a kind and says what a reader finds.
const CellCase kCells[] = {
    {"text", [](Sheet &s, int r) { s.writeText(r, 1, QStringLiteral("Ação ÇÃO")); }, "s", QStringLiteral("Ação ÇÃO"), "General"},
    {"number", [](Sheet &s, int r) { s.writeNumber(r, 1, 1234.5); }, "n", 1234.5, "General"},
    {"negative_fraction", [](Sheet &s, int r) { s.writeNumber(r, 1, -0.125); }, "n", -0.125, "General"},
    {"integer", [](Sheet &s, int r) { s.writeInteger(r, 1, 4'000'000'000LL); }, "n", 4'000'000'000.0, "General"},
    {"date", [](Sheet &s, int r) { s.writeDateTime(r, 1, kDec15); }, "d", kDec15, "dd/mm/yyyy"},
    {"date_and_time", [](Sheet &s, int r) { s.writeDateTime(r, 1, kDec15 + 0.75); }, "d", kDec15 + 0.75, "dd/mm/yyyy hh:mm:ss"},
    {"date_zero", [](Sheet &s, int r) { s.writeDateTime(r, 1, 0.0); }, "d", 0.0, "dd/mm/yyyy"},
};

class CellKindTest : public WorkbookTest, public ::testing::WithParamInterface<CellCase>
{
};

TEST_P(CellKindTest, ReadsBackAsWritten)
{
    Workbook book;
    GetParam().write(book.sheet(0), 3);
    book.saveAs(file("cell.xlsx"));

    const auto sheets = xlsxread::readXlsx(file("cell.xlsx"));
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_EQ(sheets[0].cells.size(), 1);
    const auto cell = sheets[0].at(3, 1);
    EXPECT_EQ(cell.type, GetParam().type);
    if (GetParam().value.typeId() == QMetaType::QString)
        EXPECT_EQ(cell.value.toString(), GetParam().value.toString());
    else
        EXPECT_NEAR(cell.value.toDouble(), GetParam().value.toDouble(), 1e-9);
    EXPECT_EQ(cell.format, GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CellKindTest, ::testing::ValuesIn(kCells),
                         [](const ::testing::TestParamInfo<CellCase> &row) { return readable::name(row.param.name); });

TEST_F(WorkbookTest, SheetsPersistBetweenSavesAndEachSaveWritesTheWholeWorkbook)
{
    Workbook book;
    EXPECT_EQ(book.sheetCount(), 1);
    Sheet &first = book.sheet(0);
    first.writeText(0, 0, QStringLiteral("old"));
    first.writeText(5, 2, QStringLiteral("old too"));
    book.setFileName(file("keep.xlsx"));
    book.save();

    first.clear();
    first.setName(QStringLiteral("Relatório"));
    first.writeNumber(0, 0, 7);
    book.addSheet().writeText(1, 1, QStringLiteral("second"));
    book.addSheet();
    book.save();

    const auto sheets = xlsxread::readXlsx(file("keep.xlsx"));
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].name, QStringLiteral("Relatório"));
    EXPECT_EQ(sheets[1].name, QStringLiteral("Sheet2"));
    EXPECT_EQ(sheets[2].name, QStringLiteral("Sheet3"));
    ASSERT_EQ(sheets[0].cells.size(), 1) << "clear() removes the earlier cells";
    EXPECT_EQ(sheets[0].at(0, 0).value.toDouble(), 7.0);
    EXPECT_EQ(sheets[1].at(1, 1).value.toString(), QStringLiteral("second"));
    EXPECT_TRUE(sheets[2].cells.isEmpty());
}

TEST_F(WorkbookTest, AddedSheetsTakeTheFirstFreeName)
{
    Workbook book;
    book.sheet(0).setName(QStringLiteral("sheet2")); // names compare without case
    EXPECT_EQ(book.addSheet().name(), QStringLiteral("Sheet3"));
    EXPECT_EQ(book.addSheet().name(), QStringLiteral("Sheet4"));
}

TEST_F(WorkbookTest, ColumnWidthsAreKeptAndSaved)
{
    Workbook book;
    Sheet &sheet = book.sheet(0);
    EXPECT_DOUBLE_EQ(sheet.columnWidth(4), Sheet::kDefaultColumnWidth);
    sheet.setColumnWidth(0, 19);
    sheet.setColumnWidth(4, 31.5);
    EXPECT_DOUBLE_EQ(sheet.columnWidth(4), 31.5);
    sheet.writeText(0, 0, QStringLiteral("x"));
    book.saveAs(file("widths.xlsx"));

    const auto sheets = xlsxread::readXlsx(file("widths.xlsx"));
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].widths.keys(), (QList<int>{0, 4}));
    EXPECT_NEAR(sheets[0].widths.value(0), 19, 0.1);
    EXPECT_NEAR(sheets[0].widths.value(4), 31.5, 0.1);
}

TEST_F(WorkbookTest, CellsWrittenOutOfRowOrderAreAllSavedTheLastWriteWinning)
{
    Workbook book;
    Sheet &sheet = book.sheet(0);
    sheet.writeText(9, 0, QStringLiteral("late row"));
    sheet.writeNumber(2, 1, 1);
    sheet.writeNumber(2, 1, 2);
    sheet.writeText(0, 3, QStringLiteral("first row"));
    EXPECT_FALSE(sheet.rowsInOrder());
    book.saveAs(file("order.xlsx"));

    const auto sheets = xlsxread::readXlsx(file("order.xlsx"));
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].cells.size(), 3);
    EXPECT_EQ(sheets[0].at(9, 0).value.toString(), QStringLiteral("late row"));
    EXPECT_EQ(sheets[0].at(2, 1).value.toDouble(), 2.0);
    EXPECT_EQ(sheets[0].at(0, 3).value.toString(), QStringLiteral("first row"));
}

TEST_F(WorkbookTest, CellsOutsideTheSheetAreRefused)
{
    Sheet sheet(QStringLiteral("S"));
    EXPECT_THROW(sheet.writeText(-1, 0, QString()), std::out_of_range);
    EXPECT_THROW(sheet.writeNumber(Sheet::kMaxRows, 0, 1), std::out_of_range);
    EXPECT_THROW(sheet.writeNumber(0, Sheet::kMaxColumns, 1), std::out_of_range);
    EXPECT_THROW(sheet.setColumnWidth(-1, 10), std::out_of_range);
    EXPECT_TRUE(sheet.isEmpty());
}

TEST_F(WorkbookTest, SavingOverAnExistingFileReplacesIt)
{
    Workbook book;
    book.sheet(0).writeText(0, 0, QStringLiteral("first"));
    book.saveAs(file("again.xlsx"));
    book.sheet(0).writeText(0, 0, QStringLiteral("second"));
    book.saveAs(file("again.xlsx"));

    EXPECT_EQ(xlsxread::readXlsx(file("again.xlsx")).at(0).at(0, 0).value.toString(), QStringLiteral("second"));
    EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("again.xlsx")});
}

// A save that fails names the path and the reason and leaves nothing behind; a file that was
// there before stays as it was.
TEST_F(WorkbookTest, FailedSavesRaiseWithThePathAndLeaveNoFile)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const struct
    {
        QString path;
        std::function<void(Workbook &)> spoil;
    } failures[] = {
        {file("missing/out.xlsx"), {}},
        {file("folder"), {}},
        {QString(), {}},
        {file("kept.xlsx"), [](Workbook &b) { b.sheet(0).setName(QStringLiteral("no/slash")); }},
        {file("kept.xlsx"), [](Workbook &b) { b.addSheet().setName(b.sheet(0).name()); }},
    };
    Workbook good;
    good.sheet(0).writeText(0, 0, QStringLiteral("kept"));
    good.saveAs(file("kept.xlsx"));
    const QByteArray kept = [&] { QFile f(file("kept.xlsx")); f.open(QIODevice::ReadOnly); return f.readAll(); }();

    for (const auto &failure : failures) {
        SCOPED_TRACE(failure.path.toStdString());
        Workbook book;
        book.sheet(0).writeText(0, 0, QStringLiteral("data"));
        if (failure.spoil)
            failure.spoil(book);
        book.setFileName(failure.path);
        try {
            book.save();
            ADD_FAILURE() << "saved";
        } catch (const XlsxError &e) {
            EXPECT_EQ(e.path(), failure.path);
            EXPECT_FALSE(e.reason().isEmpty());
            EXPECT_TRUE(e.message().contains(e.reason())) << e.what();
        }
        EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("kept.xlsx")});
        EXPECT_TRUE(QDir(file("folder")).isEmpty());
    }
    QFile f(file("kept.xlsx"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kept);
}

} // namespace
