/*
 * Collects a sheet's cells in the order they are written, as small fixed-size records, with all
 * texts kept apart in one UTF-8 buffer. Each write passes through append(), which checks the
 * position, adds the record and notes whether rows still arrive in ascending order; the caller
 * then fills in the value.
 */
#include "platform/xlsx/Sheet.h"

#include <stdexcept>
#include <string>

namespace vorna::xlsx {

static_assert(sizeof(Sheet::Cell) == 16, "a cell is kept in 16 bytes");

namespace {

// The number is widened before adding 1, as the largest int would overflow.
void checkColumn(int column)
{
    if (column < 0 || column >= Sheet::kMaxColumns)
        throw std::out_of_range(QStringLiteral("A coluna %1 fica fora da planilha (de 1 a %2)")
                                    .arg(qint64(column) + 1)
                                    .arg(Sheet::kMaxColumns)
                                    .toStdString());
}

} // namespace

Sheet::Sheet(QString name)
    : m_name(std::move(name))
{
}

Sheet::Cell &Sheet::append(int row, int column, Kind kind)
{
    if (row < 0 || row >= kMaxRows)
        throw std::out_of_range(QStringLiteral("A linha %1 fica fora da planilha (de 1 a %2)")
                                    .arg(qint64(row) + 1)
                                    .arg(kMaxRows)
                                    .toStdString());
    checkColumn(column);
    // Only a step back counts: rows 0, 2, 2 keep the flag, rows 0, 2, 1 clear it. Column order is
    // not looked at.
    if (!m_cells.empty() && std::uint32_t(row) < m_cells.back().row)
        m_rowsInOrder = false;
    Cell &cell = m_cells.emplace_back();
    cell.row = std::uint32_t(row);
    cell.column = std::uint16_t(column);
    cell.kind = kind;
    return cell;
}

void Sheet::writeText(int row, int column, const QString &text)
{
    Cell &cell = append(row, column, Kind::Text);
    // Taken before the text is added, so it marks its first byte: "ab" then "c" get 0 and 3.
    cell.textOffset = std::uint32_t(m_texts.size());
    // Texts are kept NUL-terminated; a NUL inside one takes the escape the file format
    // defines, as libxlsxwriter writes the other control characters, instead of ending it.
    QByteArray utf8 = text.toUtf8();
    if (utf8.contains('\0'))
        utf8.replace(QByteArray(1, '\0'), QByteArrayLiteral("_x0000_"));
    m_texts += utf8;
    m_texts += '\0';
}

void Sheet::writeNumber(int row, int column, double value)
{
    append(row, column, Kind::Number).number = value;
}

// A double holds whole numbers exactly up to 2^53; larger ones may be rounded.
void Sheet::writeInteger(int row, int column, qint64 value)
{
    writeNumber(row, column, double(value));
}

void Sheet::writeDateTime(int row, int column, text::Days value)
{
    append(row, column, Kind::DateTime).number = value;
}

double Sheet::columnWidth(int column) const
{
    return m_widths.value(column, kDefaultColumnWidth);
}

void Sheet::setColumnWidth(int column, double width)
{
    checkColumn(column);
    m_widths.insert(column, width);
}

// The sheet's name is kept.
void Sheet::clear()
{
    m_cells.clear();
    m_cells.shrink_to_fit();
    m_texts.clear();
    m_widths.clear();
    m_rowsInOrder = true;
}

} // namespace vorna::xlsx
