/*
 * Writes an .xlsx workbook row by row through libxlsxwriter. The public methods forward to one
 * Writer, which owns the partial file, the scratch folder, the library's workbook and the state of
 * the current sheet. A cell passes cellSheet(), which checks its position and moves the last row
 * on, then goes to the library, and its length is recorded by measure(). Widths and filter wait in
 * the Writer until finishSheet(), run by the next addSheet() or by close(). Only a successful
 * close() commits the partial file to the target.
 */
#include "platform/xlsx/StreamWorkbook.h"

#include "platform/files/WholeFile.h"
#include "platform/xlsx/LibraryParts.h"
#include "platform/xlsx/XlsxError.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vorna::xlsx {

using namespace detail;

namespace {

constexpr int kMaxRows = 1'048'576;
constexpr int kMaxColumns = 16'384;
constexpr int kMaxTextLength = 32'767;
// Excel's default width, and a bound so that one long description does not make a column
// wider than a screen.
constexpr double kMinWidth = 8.43;
constexpr double kMaxWidth = 60.0;

// Must agree with numFormatOf(): the value is rounded to this scale and then shown with that
// format, so a mismatch would make the stored number differ from the visible one.
int decimalsOf(NumberStyle style)
{
    switch (style) {
    case NumberStyle::Count:
        return 0;
    case NumberStyle::Kilograms:
        return 3;
    case NumberStyle::Average:
        return 2;
    case NumberStyle::General:
        break;
    }
    // -1 means no fixed scale: roundedTo() then returns the value untouched and shownLength()
    // estimates the fraction.
    return -1;
}

const char *numFormatOf(NumberStyle style)
{
    switch (style) {
    case NumberStyle::Count:
        return "#,##0";
    case NumberStyle::Kilograms:
        return "#,##0.000";
    case NumberStyle::Average:
        return "#,##0.00";
    case NumberStyle::General:
        break;
    }
    return nullptr;
}

// The value the shown scale stands for, rounded half away from zero as the report's display
// formats round it, so that the cell and the printed text agree.
double roundedTo(double value, int decimals)
{
    if (decimals < 0 || !std::isfinite(value))
        return value;
    // With three decimals, 0.0625 becomes 62.5, rounds to 63 and gives 0.063; -0.0625 gives
    // -0.063, because the sign is put back after rounding.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::fabs(value) * scale) / scale;
    return value < 0 ? -rounded : rounded;
}

// About how many characters a number takes as shown: digits, group separators, decimals, sign.
int shownLength(double value, int decimals)
{
    // For 1234567.891 with three decimals: 7 digits, 2 separators, then 4 for the point and
    // decimals, 13 in all; a minus sign would make it 14. Values below 1 still count one digit,
    // which also keeps zero away from log10.
    const double whole = std::floor(std::fabs(value));
    int digits = whole < 1 ? 1 : int(std::floor(std::log10(whole))) + 1;
    int length = digits + (digits - 1) / 3 + (value < 0 ? 1 : 0);
    if (decimals > 0)
        length += 1 + decimals;
    else if (decimals < 0 && value != std::floor(value))
        length += 8; // a general number with a fraction
    return length;
}

} // namespace

// The libxlsxwriter workbook being written to the partial file, with the current sheet's
// state: its last row, the widths measured and the filter asked for.
class StreamWorkbook::Writer
{
public:
    Writer(const QString &target, const Properties &properties)
        : m_target(target)
        , m_file(target, QStringLiteral("tmp"))
    {
        m_file.closeDescriptor(); // libxlsxwriter writes the file by its name
        if (!m_scratch.dir().isValid())
            throw XlsxError(target, QStringLiteral("Não foi possível usar um arquivo temporário: %1")
                                        .arg(m_scratch.dir().errorString()));
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = m_scratchPath.data();
        m_workbook = workbook_new_opt(QFile::encodeName(m_file.path()).constData(), &options);
        if (!m_workbook)
            throw XlsxError(target, files::systemReason(ENOMEM));
        // These arrays are named locals because doc keeps bare pointers into them until
        // workbook_set_properties() has run. Empty properties are passed as null.
        QByteArray title = properties.title.toUtf8();
        QByteArray subject = properties.subject.toUtf8();
        QByteArray author = properties.author.toUtf8();
        lxw_doc_properties doc{};
        doc.title = title.isEmpty() ? nullptr : title.data();
        doc.subject = subject.isEmpty() ? nullptr : subject.data();
        doc.author = author.isEmpty() ? nullptr : author.data();
        check(workbook_set_properties(m_workbook, &doc)); // copies the texts
    }

    // This body runs before the members are destroyed, so the workbook is freed while its scratch
    // folder and partial file still exist. After close() the pointer is null and nothing is freed
    // twice.
    ~Writer()
    {
        if (!m_workbook)
            return;
        detail::freeUnclosed(m_workbook, m_sheets);
    }

    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    void addSheet(const QString &name)
    {
        // Both name checks come before finishSheet(), so a refused name leaves the current sheet
        // open for more rows.
        if (const QString fault = sheetNameFault(name); !fault.isEmpty())
            throw XlsxError(m_target, fault);
        for (const QString &before : m_names)
            if (before.compare(name, Qt::CaseInsensitive) == 0)
                throw XlsxError(m_target, QStringLiteral("Duas planilhas com o nome '%1'").arg(name));
        finishSheet();
        int cause = 0;
        lxw_worksheet *ws = [&] {
            const LibraryMessagesHeld quiet;
            return withCause(&cause, [&] { return workbook_add_worksheet(m_workbook, name.toUtf8().constData()); });
        }();
        // Name faults were ruled out above, so a null sheet is reported as a temporary file that
        // could not be made. m_sheet is already null by then, so later cells are refused instead
        // of landing on the finished sheet.
        if (!ws)
            throw XlsxError(m_target, reasonOf(LXW_ERROR_CREATING_TMPFILE, cause));
        m_sheets.push_back(ws);
        m_names.push_back(name);
        m_sheet = ws;
        // Everything kept per sheet starts afresh here, so setFilter() and fitColumnsFrom() have
        // to be called after the addSheet() they belong to.
        m_lastRow = -1;
        m_lastColumn = -1;
        m_fitFrom = 0;
        m_filterRow = -1;
        m_lengths.clear();
    }

    lxw_worksheet *cellSheet(int row, int column)
    {
        if (!m_sheet)
            throw XlsxError(m_target, QStringLiteral("Uma célula antes da primeira planilha"));
        if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns)
            throw XlsxError(m_target, QStringLiteral("A célula da linha %1, coluna %2 fica fora da planilha '%3'")
                                          .arg(row + 1)
                                          .arg(column + 1)
                                          .arg(m_names.back()));
        // Rows already streamed cannot be reached again. The same row may be written repeatedly,
        // in any column order; only a smaller row number is refused.
        if (row < m_lastRow)
            throw XlsxError(m_target, QStringLiteral("A linha %1 da planilha '%2' vem depois da linha %3")
                                          .arg(row + 1)
                                          .arg(m_names.back())
                                          .arg(m_lastRow + 1));
        m_lastRow = row;
        m_lastColumn = std::max(m_lastColumn, column);
        return m_sheet;
    }

    void measure(int row, int column, int length, bool bold)
    {
        if (row < m_fitFrom)
            return;
        if (size_t(column) >= m_lengths.size())
            m_lengths.resize(size_t(column) + 1, 0);
        // Bold text is wider, so it counts about an eighth more plus one: 16 characters become 16
        // + 2 + 1 = 19.
        m_lengths[size_t(column)] = std::max(m_lengths[size_t(column)], bold ? length + length / 8 + 1 : length);
    }

    lxw_format *format(NumberStyle style, bool bold, bool date = false)
    {
        // slot is a reference into the table, so a format made below is kept and reused by later
        // cells. Plain General cells never create one and get null, which means no format.
        lxw_format *&slot = m_formats[date ? 4 : int(style)][bold ? 1 : 0];
        if (!slot && (bold || date || style != NumberStyle::General)) {
            slot = workbook_add_format(m_workbook);
            if (bold)
                format_set_bold(slot);
            if (date)
                format_set_num_format(slot, "dd/mm/yyyy");
            else if (const char *num = numFormatOf(style))
                format_set_num_format(slot, num);
        }
        return slot;
    }

    void check(lxw_error error) const
    {
        if (error != LXW_NO_ERROR)
            throw XlsxError(m_target, reasonOf(error, 0));
    }

    // Acts at once on the current sheet and does nothing before the first addSheet().
    void freezeRowsAbove(int row)
    {
        if (m_sheet)
            worksheet_freeze_panes(m_sheet, lxw_row_t(row), 0);
    }

    // The widths and the filter, which libxlsxwriter writes when it packs the sheet, so they
    // may be set after its rows went to the streaming file.
    void finishSheet()
    {
        // m_sheet is cleared at the end, so a second call for the same sheet does nothing.
        if (!m_sheet)
            return;
        for (size_t c = 0; c < m_lengths.size(); ++c) {
            // Zero means nothing measurable was written in the column, so it keeps the default
            // width.
            if (m_lengths[c] == 0)
                continue;
            // A length of 19 gives 19 * 1.1 + 1.5 = 22.4. Lengths up to 6 fall back to the
            // minimum, and from 54 on the maximum applies.
            const double width = std::clamp(m_lengths[c] * 1.1 + 1.5, kMinWidth, kMaxWidth);
            check(worksheet_set_column(m_sheet, lxw_col_t(c), lxw_col_t(c), width, nullptr));
        }
        // The max keeps the range valid when no row was written at or below the header: a header
        // at row 5 with m_lastRow at -1 filters rows 5 to 5.
        if (m_filterRow >= 0)
            check(worksheet_autofilter(m_sheet, lxw_row_t(m_filterRow), 0,
                                       lxw_row_t(std::max(m_filterRow, m_lastRow)), lxw_col_t(m_filterLastColumn)));
        m_sheet = nullptr;
    }

    void close()
    {
        finishSheet();
        if (m_sheets.empty())
            addSheet(QStringLiteral("Sheet1"));
        int cause = 0;
        const lxw_error error = [&] {
            const LibraryMessagesHeld quiet;
            return withCause(&cause, [&] { return workbook_close(m_workbook); });
        }();
        m_workbook = nullptr; // freed by workbook_close, written or not
        m_sheets.clear();
        // Throwing here skips commit(), so the target keeps its earlier contents.
        if (error != LXW_NO_ERROR) {
            closeLeftOpenIn(m_scratch.dir().path());
            throw XlsxError(m_target, reasonOf(error, cause));
        }
        m_file.commit();
    }

    QString m_target;
    files::WholeFile m_file;
    ScratchFolder m_scratch;
    // Must stay declared after m_scratch: members are initialised in declaration order and this
    // one reads the folder's path.
    QByteArray m_scratchPath = QFile::encodeName(m_scratch.dir().path());
    lxw_workbook *m_workbook = nullptr;
    std::vector<lxw_worksheet *> m_sheets;
    std::vector<QString> m_names;
    // The first index is the NumberStyle value, with 4 for dates; the second is bold. A new style
    // needs a larger table and another index for dates.
    lxw_format *m_formats[5][2] = {};

    // The current sheet.
    lxw_worksheet *m_sheet = nullptr;
    int m_lastRow = -1;
    int m_lastColumn = -1;
    int m_fitFrom = 0;
    int m_filterRow = -1;
    int m_filterLastColumn = 0;
    std::vector<int> m_lengths; // the longest text of each column, in characters
};

StreamWorkbook::StreamWorkbook(const QString &target, const Properties &properties)
{
    if (target.isEmpty())
        throw XlsxError(target, QStringLiteral("Nenhum nome de arquivo"));
    try {
        m_writer = std::make_unique<Writer>(target, properties);
    } catch (const files::FileError &error) {
        throw XlsxError(target, error.reason());
    }
}

// Defined here because unique_ptr can delete a Writer only where the class is complete.
StreamWorkbook::~StreamWorkbook() = default;

// "'Jan/Fev'" becomes "Jan-Fev". Different texts can give the same name ("Jan/Fev" and "Jan-Fev"),
// and addSheet() refuses the second, so callers have to keep the results distinct.
QString StreamWorkbook::sheetName(const QString &wanted)
{
    QString name;
    for (const QChar c : wanted)
        name += QStringView(u"[]:*?/\\").contains(c) || c.unicode() < 0x20 ? QChar(u'-') : c;
    name = name.trimmed();
    while (name.startsWith(u'\''))
        name.remove(0, 1);
    // Cutting comes before the loop below because it can leave an apostrophe or a space as the new
    // last character.
    name.truncate(31);
    while (name.endsWith(u'\'') || name.endsWith(u' '))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("Planilha") : name;
}

void StreamWorkbook::addSheet(const QString &name)
{
    m_writer->addSheet(name);
}

void StreamWorkbook::writeText(int row, int column, const QString &text, bool bold)
{
    lxw_worksheet *ws = m_writer->cellSheet(row, column);
    // size() counts UTF-16 units, so a character outside the basic plane counts as two, here and
    // in the measured width.
    if (text.size() > kMaxTextLength)
        throw XlsxError(m_writer->m_target, QStringLiteral("O texto da célula da linha %1, coluna %2 da planilha '%3' passa "
                                                           "de 32767 caracteres")
                                                .arg(row + 1)
                                                .arg(column + 1)
                                                .arg(m_writer->m_names.back()));
    m_writer->check(worksheet_write_string(ws, lxw_row_t(row), lxw_col_t(column), text.toUtf8().constData(),
                                           m_writer->format(NumberStyle::General, bold)));
    m_writer->measure(row, column, int(text.size()), bold);
}

void StreamWorkbook::writeNumber(int row, int column, double value, NumberStyle style, bool bold)
{
    lxw_worksheet *ws = m_writer->cellSheet(row, column);
    const int decimals = decimalsOf(style);
    const double shown = roundedTo(value, decimals);
    m_writer->check(worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(column), shown, m_writer->format(style, bold)));
    // The rounded value is measured, since rounding can lengthen it: 999.5 as Count is stored as
    // 1000 and shown as "1,000", five characters.
    m_writer->measure(row, column, shownLength(shown, decimals), bold);
}

void StreamWorkbook::writeDate(int row, int column, std::optional<text::Days> day)
{
    lxw_worksheet *ws = m_writer->cellSheet(row, column);
    // The position has been checked and the row counted already, so an empty date still moves the
    // last row on and extends the filter's range.
    if (!day)
        return;
    // The whole part of the day number is the date: 45000.75 is stored as 45000.
    m_writer->check(worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(column), std::floor(*day),
                                           m_writer->format(NumberStyle::General, false, true)));
    m_writer->measure(row, column, 10, false);
}

void StreamWorkbook::freezeRowsAbove(int row)
{
    m_writer->freezeRowsAbove(row);
}

void StreamWorkbook::setFilter(int headerRow, int lastColumn)
{
    // Only remembered here, because the filter's last row is not known until the sheet is
    // finished. A negative header row means no filter.
    m_writer->m_filterRow = headerRow;
    m_writer->m_filterLastColumn = lastColumn;
}

void StreamWorkbook::fitColumnsFrom(int row)
{
    m_writer->m_fitFrom = row;
    m_writer->m_lengths.clear(); // the rows written so far are above it
}

void StreamWorkbook::close()
{
    try {
        m_writer->close();
    } catch (const files::FileError &error) {
        throw XlsxError(m_writer->m_target, error.reason());
    }
}

} // namespace vorna::xlsx
