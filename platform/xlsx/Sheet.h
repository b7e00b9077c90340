#pragma once
// One sheet of a workbook held in memory: its name, its cells and the widths of its columns.
// Cells take 16 bytes each, their texts packed as UTF-8 in one buffer, so a sheet of a large
// query costs little more than the file it becomes. Rows and columns count from 0.

#include "platform/text/DateTime.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <cstdint>
#include <vector>

namespace vorna::xlsx {

class Sheet
{
public:
    /// Excel's width of a column never set, in characters of the default font.
    static constexpr double kDefaultColumnWidth = 8.43;
    static constexpr int kMaxRows = 1'048'576;
    static constexpr int kMaxColumns = 16'384;

    enum class Kind : std::uint8_t { Text, Number, DateTime };

    struct Cell
    {
        std::uint32_t row;
        std::uint16_t column;
        Kind kind;
        union {
            double number; // Number and DateTime (days since 30/12/1899)
            std::uint32_t textOffset; // Text: into the sheet's text buffer, NUL-terminated
        };
    };

    explicit Sheet(QString name);

    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    /// A later write to the same cell replaces the earlier one. A row or column outside the
    /// sheet throws std::out_of_range. Control characters are saved as the file format's
    /// escapes ("_x0000_" for NUL, "_x0001_" ...), as Excel writes them.
    void writeText(int row, int column, const QString &text);
    void writeNumber(int row, int column, double value);
    /// Stored as a number, as the file holds every number.
    void writeInteger(int row, int column, qint64 value);
    /// Saved as an Excel date: the number of days with a date format (with the time of day
    /// when there is one).
    void writeDateTime(int row, int column, text::Days value);

    /// kDefaultColumnWidth until set.
    double columnWidth(int column) const;
    void setColumnWidth(int column, double width);
    const QMap<int, double> &columnWidths() const { return m_widths; }

    /// Removes every cell and column width; the name stays.
    void clear();
    bool isEmpty() const { return m_cells.empty(); }

    /// The cells in the order written.
    const std::vector<Cell> &cells() const { return m_cells; }
    /// Whether every cell was written on a row at or below the one before (the order a
    /// streaming writer needs).
    bool rowsInOrder() const { return m_rowsInOrder; }
    const char *text(const Cell &cell) const { return m_texts.constData() + cell.textOffset; }

private:
    Cell &append(int row, int column, Kind kind);

    QString m_name;
    std::vector<Cell> m_cells;
    QByteArray m_texts;
    QMap<int, double> m_widths;
    bool m_rowsInOrder = true;
};

} // namespace vorna::xlsx
