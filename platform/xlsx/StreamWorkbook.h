#pragma once
// A workbook written as it is made, row by row, in libxlsxwriter's constant-memory mode: its
// rows go to temporary files as they come, so a workbook of a million rows costs no more
// memory than one of ten. Several sheets, one after the other; on each sheet the rows are
// written in order (a row above one already written is refused). Cells are typed: text,
// numbers with their format (rounded to the scale shown first, so the cell holds the value
// the reader sees), dates or nothing, counts. Formats are made once per workbook and shared.
//
// The file goes to a hidden name beside the target and replaces the target only at close():
// a workbook dropped before close() (a failure, a cancel) leaves no file at all.

#include "platform/text/DateTime.h"

#include <QString>

#include <memory>
#include <optional>

namespace vorna::xlsx {

/// How a number shows.
enum class NumberStyle {
    General,   // as the value stands ("0" for whole numbers)
    Count,     // "#,##0": whole numbers (boxes, pieces)
    Kilograms, // "#,##0.000": three decimals
    Average,   // "#,##0.00": two decimals
};

class StreamWorkbook
{
public:
    struct Properties
    {
        QString title;
        QString subject;
        QString author;
    };

    /// Checks the target and opens its hidden partial file beside it. Throws XlsxError.
    explicit StreamWorkbook(const QString &target, const Properties &properties = {});
    /// Without close(): the partial file and the temporary files are removed.
    ~StreamWorkbook();
    StreamWorkbook(const StreamWorkbook &) = delete;
    StreamWorkbook &operator=(const StreamWorkbook &) = delete;

    /// A name Excel accepts made from any text: the characters it refuses ([]:*?/\ and
    /// control characters) become '-', apostrophes at the ends go, at most 31 characters.
    static QString sheetName(const QString &wanted);

    /// Starts the next sheet; the one before is finished (its widths and filter set). The
    /// name must follow Excel's rules (sheetName() makes one) and differ, without case, from
    /// the names before it. Throws XlsxError.
    void addSheet(const QString &name);

    // The cells of the current sheet, rows and columns from 0, a row never above one already
    // written. Throws XlsxError (a row out of order, a text over 32767 characters).
    void writeText(int row, int column, const QString &text, bool bold = false);
    void writeNumber(int row, int column, double value, NumberStyle style, bool bold = false);
    /// A date as dd/mm/yyyy (the time of day dropped); no value writes nothing.
    void writeDate(int row, int column, std::optional<text::Days> day);

    /// The rows above `row` stay in view while the sheet scrolls.
    void freezeRowsAbove(int row);
    /// An autofilter from the header row (its buttons) down to the sheet's last row written,
    /// over columns 0 to lastColumn; set when the sheet is finished.
    void setFilter(int headerRow, int lastColumn);
    /// Columns fit their longest text from `row` down (title rows above the table do not
    /// widen them); until called, from row 0. Called before that row is written: what was
    /// measured on the rows above is dropped.
    void fitColumnsFrom(int row);

    /// Finishes the last sheet, writes the workbook and renames it over the target. Throws
    /// XlsxError; the target is then as it was.
    void close();

private:
    class Writer;
    std::unique_ptr<Writer> m_writer;
};

} // namespace vorna::xlsx
