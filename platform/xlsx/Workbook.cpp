#include "platform/xlsx/Workbook.h"

#include "platform/files/PartialFiles.h"
#include "platform/files/SystemReason.h"
#include "platform/files/WholeFile.h"
#include "platform/xlsx/LibraryParts.h"
#include "platform/xlsx/XlsxError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <optional>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorna::xlsx {

namespace {

using namespace detail;

bool hasTimeOfDay(text::Days days)
{
    return std::llround((days - std::floor(days)) * double(text::kMsecsPerDay)) % text::kMsecsPerDay != 0;
}

// One libxlsxwriter workbook being written to the partial file. close() writes and frees it;
// a workbook given up on is only freed: workbook_close() on a half-built workbook crashes.
class Writer
{
public:
    Writer(const QString &path, const QString &target)
        : m_target(target)
    {
        if (!m_scratch.dir().isValid())
            throw XlsxError(target, QStringLiteral("Não foi possível usar um arquivo temporário: %1")
                                        .arg(m_scratch.dir().errorString()));
        // Constant memory: rows stream to temporary files as written, so a save holds no
        // second copy of the cells.
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = m_scratchPath.data();
        m_workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
        if (!m_workbook)
            throw XlsxError(target, files::systemReason(ENOMEM));
        m_date = workbook_add_format(m_workbook);
        format_set_num_format(m_date, "dd/mm/yyyy");
        m_dateTime = workbook_add_format(m_workbook);
        format_set_num_format(m_dateTime, "dd/mm/yyyy hh:mm:ss");
    }

    ~Writer()
    {
        if (!m_workbook)
            return;
        detail::freeUnclosed(m_workbook, m_streaming);
    }

    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    void write(const Sheet &sheet)
    {
        // libxlsxwriter never closes the temporary file of a streaming sheet that stayed
        // empty (one descriptor lost on every save), and to it a sheet whose only cells are
        // empty texts is empty: such a sheet is written without streaming.
        const auto &all = sheet.cells();
        const bool streaming = std::any_of(all.begin(), all.end(), [&sheet](const Sheet::Cell &cell) {
            return cell.kind != Sheet::Kind::Text || *sheet.text(cell) != '\0';
        });
        m_workbook->options.constant_memory = streaming ? LXW_TRUE : LXW_FALSE;
        int cause = 0;
        lxw_worksheet *ws = [&] {
            const LibraryMessagesHeld quiet;
            return withCause(&cause, [&] { return workbook_add_worksheet(m_workbook, sheet.name().toUtf8().constData()); });
        }();
        m_workbook->options.constant_memory = LXW_TRUE;
        if (!ws) // the name was checked before: its streaming file could not be made
            throw XlsxError(m_target, reasonOf(LXW_ERROR_CREATING_TMPFILE, cause));
        if (streaming)
            m_streaming.push_back(ws);
        for (auto it = sheet.columnWidths().begin(); it != sheet.columnWidths().end(); ++it)
            check(worksheet_set_column(ws, lxw_col_t(it.key()), lxw_col_t(it.key()), it.value(), nullptr), sheet, nullptr);
        const auto &cells = sheet.cells();
        if (sheet.rowsInOrder()) {
            for (const Sheet::Cell &cell : cells)
                write(ws, sheet, cell);
            return;
        }
        // The streaming writer drops rows above the current one: write in row order,
        // cells of one row in the order written so that a later write still wins.
        std::vector<std::uint32_t> order(cells.size());
        std::iota(order.begin(), order.end(), 0u);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return cells[a].row < cells[b].row; });
        for (const std::uint32_t i : order)
            write(ws, sheet, cells[i]);
    }

    void close()
    {
        int cause = 0;
        const lxw_error error = [&] {
            const LibraryMessagesHeld quiet;
            return withCause(&cause, [&] { return workbook_close(m_workbook); });
        }();
        m_workbook = nullptr; // freed by workbook_close, written or not
        m_streaming.clear();
        if (error != LXW_NO_ERROR) {
            closeLeftOpenIn(m_scratch.dir().path());
            throw XlsxError(m_target, reasonOf(error, cause));
        }
    }

private:
    void write(lxw_worksheet *ws, const Sheet &sheet, const Sheet::Cell &cell)
    {
        switch (cell.kind) {
        case Sheet::Kind::Text:
            check(worksheet_write_string(ws, cell.row, cell.column, sheet.text(cell), nullptr), sheet, &cell);
            break;
        case Sheet::Kind::Number:
            check(worksheet_write_number(ws, cell.row, cell.column, cell.number, nullptr), sheet, &cell);
            break;
        case Sheet::Kind::DateTime:
            check(worksheet_write_number(ws, cell.row, cell.column, cell.number,
                                         hasTimeOfDay(cell.number) ? m_dateTime : m_date),
                  sheet, &cell);
            break;
        }
    }

    void check(lxw_error error, const Sheet &sheet, const Sheet::Cell *cell) const
    {
        if (error == LXW_NO_ERROR)
            return;
        if (error == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED && cell)
            throw XlsxError(m_target, QStringLiteral("O texto da célula da linha %1, coluna %2 da planilha '%3' passa de "
                                                     "32767 caracteres")
                                          .arg(cell->row + 1)
                                          .arg(cell->column + 1)
                                          .arg(sheet.name()));
        throw XlsxError(m_target, reasonOf(error, 0));
    }

    QString m_target;
    ScratchFolder m_scratch;
    QByteArray m_scratchPath = QFile::encodeName(m_scratch.dir().path());
    lxw_workbook *m_workbook = nullptr;
    std::vector<lxw_worksheet *> m_streaming;
    lxw_format *m_date = nullptr;
    lxw_format *m_dateTime = nullptr;
};

} // namespace

Workbook::Workbook()
{
    addSheet();
}

Sheet &Workbook::addSheet()
{
    for (int n = sheetCount() + 1;; ++n) {
        const QString name = QStringLiteral("Sheet%1").arg(n);
        const bool used = std::any_of(m_sheets.begin(), m_sheets.end(),
                                      [&](const auto &s) { return s->name().compare(name, Qt::CaseInsensitive) == 0; });
        if (!used)
            return *m_sheets.emplace_back(std::make_unique<Sheet>(name));
    }
}

void Workbook::save() const
{
    saveAs(m_fileName);
}

void Workbook::saveAs(const QString &path) const
{
    if (path.isEmpty())
        throw XlsxError(path, QStringLiteral("Nenhum nome de arquivo"));
    for (auto it = m_sheets.begin(); it != m_sheets.end(); ++it) {
        const QString &name = (*it)->name();
        if (const QString fault = sheetNameFault(name); !fault.isEmpty())
            throw XlsxError(path, fault);
        // Excel tells names apart without case.
        if (std::any_of(m_sheets.begin(), it, [&](const auto &s) { return s->name().compare(name, Qt::CaseInsensitive) == 0; }))
            throw XlsxError(path, QStringLiteral("Duas planilhas com o nome '%1'").arg(name));
    }
    try {
        files::WholeFile file(path, QStringLiteral("tmp"));
        file.closeDescriptor(); // libxlsxwriter writes the file by its name
        Writer writer(file.path(), path);
        for (const auto &sheet : m_sheets)
            writer.write(*sheet);
        writer.close();
        file.commit();
    } catch (const files::FileError &error) {
        throw XlsxError(path, error.reason());
    }
}

} // namespace vorna::xlsx
