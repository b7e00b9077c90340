#pragma once
// The rows a query has read, held compactly: each cell is one type byte and eight bytes of
// payload (a number, a short text in place, or a pointer into its block's text arena). Rows
// live in blocks that are allocated as the rows come and never moved, so filling the cache
// copies nothing twice; blocks start small (a one-row lookup costs little) and grow to a
// fixed size. Values are made only when a field asks for one. A forward-only reader drops
// the blocks it has passed.

#include "platform/db/Driver.h"

#include <QByteArrayView>

#include <cstdint>
#include <memory>
#include <vector>

namespace vorna::db {

class RowCache
{
public:
    explicit RowCache(int columns = 0);
    ~RowCache();
    RowCache(const RowCache &) = delete;
    RowCache &operator=(const RowCache &) = delete;

    /// Drops every row and sets the number of columns.
    void reset(int columns);
    int columnCount() const { return m_columns; }
    /// Rows appended so far, the dropped ones included.
    int rowCount() const { return m_rows; }
    /// The first row still held (0 unless blocks were dropped).
    int firstHeldRow() const;
    bool holds(int row) const { return row >= firstHeldRow() && row < m_rows; }

    /// Appends a row whose cells come from cellOf(column), each copied into the cache.
    template <typename CellOf>
    void appendRow(CellOf &&cellOf)
    {
        const RowRef at = startRow();
        for (int c = 0; c < m_columns; ++c)
            store(at, c, cellOf(c));
    }

    /// The cell of a held row; its bytes stay valid until the row's block is dropped.
    CellView cell(int row, int column) const;
    /// Replaces a held row's cell (a client-side edit).
    void setCell(int row, int column, const CellView &value);

    /// Drops the blocks that end before row; the rows from there on stay.
    void dropBefore(int row);

    /// Bytes held for rows and texts, for tests and measurements.
    std::size_t bytesHeld() const;

private:
    struct Block;
    struct RowRef
    {
        Block *block;
        int row; // within the block
    };
    RowRef startRow();
    void store(RowRef at, int column, const CellView &value);
    std::pair<const Block *, int> locate(int row) const;

    int m_columns = 0;
    int m_rows = 0;
    int m_blocksDropped = 0; // leading blocks released by dropBefore
    std::vector<std::unique_ptr<Block>> m_blocks;
};

} // namespace vorna::db
