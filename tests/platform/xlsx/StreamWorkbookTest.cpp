// The streaming workbook, checked by reading its files back with openpyxl: what a reader finds
// in each cell (type, value as shown, format), the sheet's frozen rows, filter and widths set
// after its rows went to disk, and that a workbook dropped before close leaves no file.

#include "platform/xlsx/StreamWorkbook.h"
#include "platform/xlsx/XlsxError.h"

#include "tests/support/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using vorna::xlsx::NumberStyle;
using vorna::xlsx::StreamWorkbook;
using vorna::xlsx::XlsxError;

namespace {

class StreamWorkbookTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const QString &name) const { return dir.filePath(name); }
    QStringList filesInDir() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
};

struct NumberCase
{
    double value;
    NumberStyle style;
    double shown;       // the value the cell holds: rounded to the scale shown
    const char *format; // the cell's number format
};

// Each value is rounded half away from zero to its scale, as the report prints it, and keeps
// the format of its kind; binary noise never reaches the cell.
TEST_F(StreamWorkbookTest, NumbersHoldTheValueTheirFormatShows)
{
    const NumberCase cases[] = {
        {51.06099999999999, NumberStyle::Kilograms, 51.061, "#,##0.000"},
        {2.0005, NumberStyle::Kilograms, 2.001, "#,##0.000"},
        {-1234.56789, NumberStyle::Kilograms, -1234.568, "#,##0.000"},
        {19.095, NumberStyle::Average, 19.1, "#,##0.00"},
        {16.8766666666, NumberStyle::Average, 16.88, "#,##0.00"},
        {3.0000000001, NumberStyle::Count, 3, "#,##0"},
        {2.5, NumberStyle::Count, 3, "#,##0"},
        {101001, NumberStyle::General, 101001, "General"},
        {1234.5, NumberStyle::General, 1234.5, "General"},
    };
    {
        StreamWorkbook book(file("n.xlsx"));
        book.addSheet("Números");
        for (int i = 0; i < int(std::size(cases)); ++i)
            book.writeNumber(i, 0, cases[i].value, cases[i].style);
        book.close();
    }
    const auto sheets = xlsxread::readXlsx(file("n.xlsx"));
    ASSERT_EQ(sheets.size(), 1u);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        const xlsxread::Cell cell = sheets[0].at(i, 0);
        EXPECT_EQ(cell.type, "n");
        EXPECT_EQ(cell.value.toDouble(), cases[i].shown);
        EXPECT_EQ(cell.format, cases[i].format);
    }
}

// Dates are dates (no time of day), a missing one an empty cell; texts are texts, headers
// bold; the frozen rows, the filter over header..last row and the widths are set when the
// sheet is done, after its rows streamed to disk; each sheet has its own.
TEST_F(StreamWorkbookTest, SheetsKeepTheirLayoutSetAfterTheRows)
{
    {
        StreamWorkbook book(file("l.xlsx"), {QStringLiteral("Título"), QStringLiteral("Filtros"), QStringLiteral("PLANTA")});
        book.addSheet("Primeira");
        book.writeText(0, 0, QStringLiteral("Um título comprido que não alarga a coluna A"), true);
        book.fitColumnsFrom(2);
        book.writeText(2, 0, "Código", true);
        book.writeText(2, 1, "Descrição", true);
        book.writeText(2, 2, "Produção", true);
        book.freezeRowsAbove(3);
        book.setFilter(2, 2);
        for (int row = 3; row < 2003; ++row) {
            book.writeNumber(row, 0, row, NumberStyle::General);
            book.writeText(row, 1, row == 1000 ? QStringLiteral("PICANHA BOVINA RESFRIADA - CX 10 KG") : QStringLiteral("X"));
            book.writeDate(row, 2, row % 2 ? std::optional<double>(46000.75) : std::nullopt);
        }
        book.addSheet("Segunda");
        book.writeText(0, 0, "Só", true);
        book.close();
    }
    xlsxread::Properties properties;
    const auto sheets = xlsxread::readXlsx(file("l.xlsx"), &properties);
    EXPECT_EQ(properties.title, "Título");
    EXPECT_EQ(properties.subject, "Filtros");
    EXPECT_EQ(properties.author, "PLANTA");
    ASSERT_EQ(sheets.size(), 2u);
    const xlsxread::Sheet &s = sheets[0];
    EXPECT_EQ(s.name, "Primeira");
    EXPECT_EQ(s.freeze, "A4");
    EXPECT_EQ(s.filter, "A3:C2003");
    EXPECT_TRUE(s.at(2, 1).bold);
    EXPECT_FALSE(s.at(3, 1).bold);
    EXPECT_EQ(s.at(3, 1).type, "s");
    EXPECT_EQ(s.at(4, 2).type, "") << "no date: no cell";
    EXPECT_EQ(s.at(3, 2).type, "d");
    EXPECT_EQ(s.at(3, 2).value.toDouble(), 46000.0) << "the day, without its time";
    EXPECT_EQ(s.at(3, 2).format, "dd/mm/yyyy");
    EXPECT_GT(s.widths.value(1), 30.0) << "the longest description fits";
    EXPECT_LT(s.widths.value(0), 20.0) << "the title above the table leaves column A alone";
    EXPECT_EQ(sheets[1].freeze, "");
    EXPECT_EQ(sheets[1].filter, "");
}

// What the writer refuses, in words, and what a workbook dropped before close() leaves: no
// file, neither at the target nor hidden beside it, and an earlier file as it was.
TEST_F(StreamWorkbookTest, ARefusedOrDroppedWorkbookLeavesNoFile)
{
    const auto refused = [&](const std::function<void(StreamWorkbook &)> &step) {
        StreamWorkbook book(file("r.xlsx"));
        book.addSheet("A");
        book.writeText(5, 0, "x");
        try {
            step(book);
        } catch (const XlsxError &e) {
            return e.reason();
        }
        return QString();
    };
    EXPECT_TRUE(refused([](StreamWorkbook &b) { b.writeText(4, 0, "y"); }).contains("vem depois"));
    EXPECT_TRUE(refused([](StreamWorkbook &b) { b.addSheet("a"); }).contains("Duas planilhas"));
    EXPECT_TRUE(refused([](StreamWorkbook &b) { b.addSheet("a:b"); }).contains("não aceita"));
    EXPECT_TRUE(refused([](StreamWorkbook &b) { b.writeText(6, 0, QString(32768, u'x')); }).contains("32767"));
    EXPECT_TRUE(filesInDir().isEmpty()) << filesInDir().join(' ').toStdString();

    QFile earlier(file("r.xlsx"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    {
        StreamWorkbook book(file("r.xlsx"));
        book.addSheet("A");
        for (int row = 0; row < 1000; ++row)
            book.writeNumber(row, 0, row, NumberStyle::Count);
    }
    EXPECT_EQ(filesInDir(), QStringList{"r.xlsx"});
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");
}

// Any text becomes a name Excel opens.
TEST(StreamWorkbookSheetName, FollowsExcelsRules)
{
    const std::pair<const char *, const char *> cases[] = {
        {"por Linha de Produto", "por Linha de Produto"},
        {"por Data de Embalagem e Data de Produção", "por Data de Embalagem e Data de"},
        {"a/b\\c[d]e:f*g?h", "a-b-c-d-e-f-g-h"},
        {"'citado'", "citado"},
        {"", "Planilha"},
    };
    for (const auto &[wanted, name] : cases)
        EXPECT_EQ(StreamWorkbook::sheetName(QString::fromUtf8(wanted)), QString::fromUtf8(name)) << wanted;
}

} // namespace
