/*
 * Stores rows as eight-byte payloads with a separate type tag per cell, split into blocks whose
 * sizes follow from the block number alone. startRow() opens the next block when needed, store()
 * encodes one cell, and cell() decodes it into a view. Numbers and short texts sit in the payload;
 * longer texts go into the block's own arena, so dropping a block frees what its cells point to.
 * Row numbers keep counting after a drop, and a dropped block leaves an empty slot so that later
 * block numbers still match.
 */
#include "platform/db/RowCache.h"

#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace vorna::db {

namespace {

// Blocks hold 16, 32, ... rows, then kMaxRows each: block k starts at row 16 * (2^k - 1)
// while k < kGrowing.
constexpr int kFirstRows = 16;
constexpr int kGrowing = 7;                                    // blocks of 16 .. 1024 rows
constexpr int kMaxRows = kFirstRows << (kGrowing - 1);         // 1024
// 16 + 32 + ... + 1024 = 2032.
constexpr int kGrowingRows = kFirstRows * ((1 << kGrowing) - 1); // rows in the growing blocks

// Row 47 gives 47 / 16 + 1 = 3, two bits wide, so block 1 (rows 16 to 47); row 48 gives 4, three
// bits, so block 2. From row 2032 on, every 1024 rows make a block.
int blockOfRow(int row)
{
    if (row < kGrowingRows)
        return std::bit_width(unsigned(row / kFirstRows + 1)) - 1;
    return kGrowing + (row - kGrowingRows) / kMaxRows;
}

int firstRowOfBlock(int block)
{
    if (block < kGrowing)
        return kFirstRows * ((1 << block) - 1);
    return kGrowingRows + (block - kGrowing) * kMaxRows;
}

int rowsOfBlock(int block)
{
    return block < kGrowing ? kFirstRows << block : kMaxRows;
}

// How a cell's eight bytes are read.
enum class Tag : quint8 { Null, Integer, Float, ShortText, ShortBlob, Text, Blob };
constexpr std::size_t kShort = 7; // bytes of text held in place; the eighth is the length

constexpr std::size_t kFirstChunk = 512;
constexpr std::size_t kMaxChunk = 16 * 1024;
// Texts up to kShareable bytes are looked up among the kRecent kept last before a copy.
constexpr std::size_t kShareable = 64;
constexpr std::size_t kRecent = 128;

// A text longer than kShort lives in the arena as its length then its bytes.
using Length = quint32;

} // namespace

// Both arrays start uninitialised, so a cell must be stored before it is read; appendRow() fills
// every column of a new row. Pointers in the payload lead only into this block's arena.
struct RowCache::Block
{
    Block(int rowCapacity, int columns)
        : capacity(rowCapacity)
        , payload(new quint64[std::size_t(rowCapacity) * std::size_t(columns)])
        , tags(new Tag[std::size_t(rowCapacity) * std::size_t(columns)])
    {
    }

    // Copies bytes into the arena, or finds the same text kept lately (descriptions and names
    // repeat from row to row); returns where its length starts.
    const char *keep(QByteArrayView bytes)
    {
        const bool shareable = std::size_t(bytes.size()) <= kShareable;
        std::size_t hash = 0;
        if (shareable) {
            hash = std::size_t(qHash(bytes)) % kRecent;
            // Different texts can share a slot, so the bytes are compared too; on a mismatch the
            // new text is stored and takes the slot over.
            if (const char *seen = recent[hash]) {
                Length length = 0;
                std::memcpy(&length, seen, sizeof length);
                if (QByteArrayView(seen + sizeof length, qsizetype(length)) == bytes)
                    return seen;
            }
        }
        const std::size_t need = sizeof(Length) + std::size_t(bytes.size());
        if (arenaFree < need) {
            // Chunks double from small to kMaxChunk, so a block wastes at most one chunk's tail.
            nextChunk = std::min(nextChunk * 2, kMaxChunk);
            // A text too big for the next chunk gets one of its exact size: 100000 bytes take
            // 100004 with the length.
            const std::size_t size = std::max(need, nextChunk);
            arena.emplace_back(new char[size]);
            arenaBytes += size;
            arenaNext = arena.back().get();
            arenaFree = size;
        }
        char *at = arenaNext;
        const Length length = Length(bytes.size());
        // A length can land on any address, so it is copied with memcpy rather than accessed
        // through a cast pointer.
        std::memcpy(at, &length, sizeof length);
        if (!bytes.isEmpty())
            std::memcpy(at + sizeof length, bytes.data(), std::size_t(bytes.size()));
        arenaNext += need;
        arenaFree -= need;
        if (shareable)
            recent[hash] = at;
        return at;
    }

    int capacity;
    int rows = 0;
    std::unique_ptr<quint64[]> payload; // row-major
    std::unique_ptr<Tag[]> tags;
    std::vector<std::unique_ptr<char[]>> arena;
    char *arenaNext = nullptr;
    std::size_t arenaFree = 0;
    std::size_t arenaBytes = 0;
    // Doubled before its first use, so chunk sizes start at 512.
    std::size_t nextChunk = kFirstChunk / 2;
    std::array<const char *, kRecent> recent{}; // kept texts by hash, the latest wins
};

RowCache::RowCache(int columns)
{
    reset(columns);
}

// Defined here because unique_ptr needs the complete Block to delete it.
RowCache::~RowCache() = default;

void RowCache::reset(int columns)
{
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_columns = columns;
    m_rows = 0;
    m_blocksDropped = 0;
}

int RowCache::firstHeldRow() const
{
    return std::min(firstRowOfBlock(m_blocksDropped), m_rows);
}

RowCache::RowRef RowCache::startRow()
{
    const int block = blockOfRow(m_rows);
    if (block == int(m_blocks.size()))
        m_blocks.push_back(std::make_unique<Block>(rowsOfBlock(block), m_columns));
    Block *b = m_blocks[std::size_t(block)].get();
    // Counted only once the block exists, so a failed allocation leaves the row count unchanged.
    ++m_rows;
    return {b, b->rows++};
}

void RowCache::store(RowRef at, int column, const CellView &value)
{
    const std::size_t i = std::size_t(at.row) * std::size_t(m_columns) + std::size_t(column);
    quint64 &slot = at.block->payload[i];
    Tag &tag = at.block->tags[i];
    switch (value.kind) {
    case CellView::Kind::Null:
        tag = Tag::Null;
        slot = 0;
        return;
    case CellView::Kind::Integer:
        tag = Tag::Integer;
        std::memcpy(&slot, &value.integer, sizeof slot);
        return;
    case CellView::Kind::Float:
        tag = Tag::Float;
        std::memcpy(&slot, &value.real, sizeof slot);
        return;
    case CellView::Kind::Text:
    case CellView::Kind::Blob:
        break;
    }
    const bool text = value.kind == CellView::Kind::Text;
    // "abc" becomes its three bytes, four zeros and a final 3; a text of 8 bytes goes to the
    // arena.
    if (std::size_t(value.bytes.size()) <= kShort) {
        tag = text ? Tag::ShortText : Tag::ShortBlob;
        char inPlace[8] = {};
        if (!value.bytes.isEmpty())
            std::memcpy(inPlace, value.bytes.data(), std::size_t(value.bytes.size()));
        inPlace[kShort] = char(value.bytes.size());
        std::memcpy(&slot, inPlace, sizeof slot);
        return;
    }
    tag = text ? Tag::Text : Tag::Blob;
    // Overwriting a cell only gives it a new pointer: the old arena bytes stay as they are,
    // because other cells may share them.
    const char *kept = at.block->keep(value.bytes);
    std::memcpy(&slot, &kept, sizeof kept);
}

// The row must be held: nothing is checked here, and a dropped block gives a null pointer.
std::pair<const RowCache::Block *, int> RowCache::locate(int row) const
{
    const int block = blockOfRow(row);
    return {m_blocks[std::size_t(block)].get(), row - firstRowOfBlock(block)};
}

CellView RowCache::cell(int row, int column) const
{
    const auto [block, inBlock] = locate(row);
    const std::size_t i = std::size_t(inBlock) * std::size_t(m_columns) + std::size_t(column);
    // This must be a reference: the view of a short text points into the payload itself, and a
    // local copy would be gone on return. For the same reason, setCell() on such a cell can change
    // the bytes an earlier view shows.
    const quint64 &slot = block->payload[i];
    CellView cell;
    switch (block->tags[i]) {
    case Tag::Null:
        break;
    case Tag::Integer:
        cell.kind = CellView::Kind::Integer;
        std::memcpy(&cell.integer, &slot, sizeof slot);
        break;
    case Tag::Float:
        cell.kind = CellView::Kind::Float;
        std::memcpy(&cell.real, &slot, sizeof slot);
        break;
    case Tag::ShortText:
    case Tag::ShortBlob: {
        cell.kind = block->tags[i] == Tag::ShortText ? CellView::Kind::Text : CellView::Kind::Blob;
        const char *inPlace = reinterpret_cast<const char *>(&slot);
        cell.bytes = QByteArrayView(inPlace, qsizetype(quint8(inPlace[kShort])));
        break;
    }
    case Tag::Text:
    case Tag::Blob: {
        cell.kind = block->tags[i] == Tag::Text ? CellView::Kind::Text : CellView::Kind::Blob;
        const char *kept = nullptr;
        std::memcpy(&kept, &slot, sizeof kept);
        Length length = 0;
        std::memcpy(&length, kept, sizeof length);
        cell.bytes = QByteArrayView(kept + sizeof length, qsizetype(length));
        break;
    }
    }
    return cell;
}

void RowCache::setCell(int row, int column, const CellView &value)
{
    const auto [block, inBlock] = locate(row);
    store({const_cast<Block *>(block), inBlock}, column, value);
}

// Only whole blocks go: row 100 lies in block 2 (rows 48 to 111), so blocks 0 and 1 are freed and
// firstHeldRow() becomes 48.
void RowCache::dropBefore(int row)
{
    if (row <= 0)
        return;
    const int last = std::min(blockOfRow(std::min(row, m_rows)), int(m_blocks.size()));
    for (; m_blocksDropped < last; ++m_blocksDropped)
        m_blocks[std::size_t(m_blocksDropped)].reset();
}

// Counts the full capacity of each held block, not the rows in use, at nine bytes a cell: 16 rows
// of 10 columns are 1440 bytes before any arena text.
std::size_t RowCache::bytesHeld() const
{
    std::size_t bytes = 0;
    for (const auto &block : m_blocks) {
        if (block)
            bytes += std::size_t(block->capacity) * std::size_t(m_columns) * (sizeof(quint64) + sizeof(Tag))
                     + block->arenaBytes;
    }
    return bytes;
}

} // namespace vorna::db
