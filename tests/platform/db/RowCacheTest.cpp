/*
 * Checks a row store that is filled cell by cell through a callback and read back as views. Two
 * helpers share one recipe: the filler derives four columns from the row number, and the checker
 * derives them again and compares, so no expected table is stored. The checker therefore fits
 * caches whose row r was filled as number r. The tests look at block edges, single edits, dropping
 * from the front, repeated texts and the memory held.
 */
#include "platform/db/RowCache.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QString>

using vorna::db::CellView;
using vorna::db::RowCache;

namespace {

CellView integer(qint64 v)
{
    CellView c;
    c.kind = CellView::Kind::Integer;
    c.integer = v;
    return c;
}

// The cell carries a view, not a copy, so the bytes passed in must stay alive until the cache has
// taken them.
CellView text(QByteArrayView bytes, CellView::Kind kind = CellView::Kind::Text)
{
    CellView c;
    c.kind = kind;
    c.bytes = bytes;
    return c;
}

// Row r: its number, a text whose length varies around the in-place limit, a null or a
// real, and a blob.
QByteArray textOf(int r)
{
    // Up to 12 letters and then the digits: row 0 gives "0", row 12 gives twelve times 'm' and
    // "12", 14 bytes. The closing digits make each row's text differ, so a mix-up of rows shows.
    return QByteArray(r % 13, char('a' + r % 26)) + QByteArray::number(r);
}

// Numbering starts from 0 at each call, whatever the cache already holds. A second call on 4000
// rows puts the value 5 in row 4005.
void fill(RowCache &cache, int rows)
{
    for (int r = 0; r < rows; ++r) {
        const QByteArray t = textOf(r);
        const QByteArray b = QByteArray::number(r, 16);
        // The views point into t and b, which end with this pass of the loop; the later reads hold
        // only if the cache has its own bytes by then. When r is a multiple of 3, column 2 hands
        // back an untouched CellView, which reads as null.
        cache.appendRow([&](int column) {
            switch (column) {
            case 0: return integer(r);
            case 1: return text(t);
            case 2: {
                CellView c;
                if (r % 3) {
                    c.kind = CellView::Kind::Float;
                    c.real = r + 0.25;
                }
                return c;
            }
            default: return text(b, CellView::Kind::Blob);
            }
        });
    }
}

void expectRow(const RowCache &cache, int r)
{
    SCOPED_TRACE(r);
    EXPECT_EQ(cache.cell(r, 0).kind, CellView::Kind::Integer);
    EXPECT_EQ(cache.cell(r, 0).integer, r);
    EXPECT_EQ(cache.cell(r, 1).kind, CellView::Kind::Text);
    EXPECT_EQ(cache.cell(r, 1).bytes, textOf(r));
    if (r % 3) {
        EXPECT_EQ(cache.cell(r, 2).kind, CellView::Kind::Float);
        EXPECT_EQ(cache.cell(r, 2).real, r + 0.25);
    } else {
        EXPECT_TRUE(cache.cell(r, 2).isNull());
    }
    EXPECT_EQ(cache.cell(r, 3).kind, CellView::Kind::Blob);
    EXPECT_EQ(cache.cell(r, 3).bytes, QByteArray::number(r, 16));
}

} // namespace

TEST(RowCache, HoldsEveryValueAcrossBlocksOfEverySize)
{
    RowCache cache(4);
    // Past the growing blocks (16 .. 1024 rows) into several full ones.
    const int rows = 5000;
    fill(cache, rows);
    ASSERT_EQ(cache.rowCount(), rows);
    // Pairs on both sides of the block ends, for blocks that double from 16: 16, 16 + 32 = 48, up
    // to 1008 after the 512 block, then 1024 more each: 2032 and 3056.
    for (int r : {0, 15, 16, 47, 48, 1007, 1008, 2031, 2032, 2033, 3055, 3056, 4999})
        expectRow(cache, r);
    // A step of 7 shares no factor with 3, 13 or 26, so the sample meets nulls, reals and all the
    // text lengths.
    for (int r = 0; r < rows; r += 7)
        expectRow(cache, r);
    // A byte per cell and eight of payload, plus the texts kept out of place: far below
    // what one variant per cell would take.
    EXPECT_LT(cache.bytesHeld(), std::size_t(rows) * 4 * 16);
}

TEST(RowCache, EditsReplaceOneCellOnly)
{
    RowCache cache(4);
    fill(cache, 40);
    const QByteArray longer = "a text longer than any that fits in place";
    cache.setCell(20, 1, text(longer));
    cache.setCell(21, 1, text("short"));
    cache.setCell(22, 0, CellView{});
    EXPECT_EQ(cache.cell(20, 1).bytes, longer);
    EXPECT_EQ(cache.cell(21, 1).bytes, "short");
    EXPECT_TRUE(cache.cell(22, 0).isNull());
    // The rows next to the edited ones, 19 and 23, and the last one.
    for (int r : {19, 23, 39})
        expectRow(cache, r);
    EXPECT_EQ(cache.cell(20, 0).integer, 20);
}

TEST(RowCache, EmptyTextStaysTextAndEmptyResultHoldsNothing)
{
    RowCache cache(1);
    EXPECT_EQ(cache.rowCount(), 0);
    EXPECT_EQ(cache.bytesHeld(), 0u);
    cache.appendRow([](int) { return text(""); });
    EXPECT_EQ(cache.cell(0, 0).kind, CellView::Kind::Text);
    EXPECT_TRUE(cache.cell(0, 0).bytes.isEmpty());
}

// The cache may keep more than asked for, hence a range for the first held row. Row numbers do not
// shift: after the drop row r still answers as r, and the count of 4010 includes the rows let go.
TEST(RowCache, DroppingKeepsTheRowsFromThereOn)
{
    RowCache cache(4);
    fill(cache, 4000);
    cache.dropBefore(3000);
    EXPECT_GT(cache.firstHeldRow(), 0);
    EXPECT_LE(cache.firstHeldRow(), 3000);
    EXPECT_FALSE(cache.holds(0));
    for (int r = cache.firstHeldRow(); r < 4000; r += 11)
        expectRow(cache, r);
    // Rows still come after a drop.
    fill(cache, 10);
    EXPECT_EQ(cache.rowCount(), 4010);
    EXPECT_EQ(cache.cell(4005, 0).integer, 5);
    cache.reset(2);
    EXPECT_EQ(cache.rowCount(), 0);
    EXPECT_EQ(cache.firstHeldRow(), 0);
}

TEST(RowCache, RepeatedTextsAreKeptOnceAndStayApart)
{
    const QByteArray description = "PICANHA BOVINA CONGELADA 1,2KG";
    const QByteArray other = "COSTELA SUINA RESFRIADA";
    // The bound is 54000 + 32768 = 86768 bytes. One copy per row would add 1500 * 30 + 1500 * 23 =
    // 79500 to the 54000 and break it.
    RowCache cache(2);
    const int rows = 3000;
    for (int r = 0; r < rows; ++r)
        cache.appendRow([&](int column) { return column ? text(r % 2 ? other : description) : integer(r); });
    // Two texts per block at most, not one copy per row.
    EXPECT_LT(cache.bytesHeld(), std::size_t(rows) * 2 * 9 + 16 * 1024 * 2);
    // Rows 8 and 12 hold the same text as row 10, so an edit written over a shared copy would show
    // there.
    cache.setCell(10, 1, text("PICANHA BOVINA CONGELADA 1,2KG EDITADA"));
    EXPECT_EQ(cache.cell(10, 1).bytes, "PICANHA BOVINA CONGELADA 1,2KG EDITADA");
    for (int r : {0, 8, 11, 12, 2999})
        EXPECT_EQ(cache.cell(r, 1).bytes, r % 2 ? other : description) << r;
}
