#include "platform/xlsx/Workbook.h"

#include "platform/files/WholeFile.h"
#include "platform/xlsx/XlsxError.h"

#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>

namespace vorna::xlsx {

namespace {

// libxlsxwriter's message, with the system's own when a call set errno.
QString reasonOf(lxw_error error, int systemError)
{
    QString reason = QString::fromUtf8(lxw_strerror(error));
    if (systemError != 0)
        reason += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(systemError)));
    return reason;
}

bool hasTimeOfDay(text::Days days)
{
    return std::llround((days - std::floor(days)) * double(text::kMsecsPerDay)) % text::kMsecsPerDay != 0;
}

// One libxlsxwriter workbook being written; freed (and its file closed) by close().
class Writer
{
public:
    Writer(const QString &path, const QString &target)
        : m_target(target)
    {
        // Constant memory: rows stream to temporary files as written, so a save holds no
        // second copy of the cells.
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        m_workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
        if (!m_workbook)
            throw XlsxError(target, QStringLiteral("out of memory"));
        m_date = workbook_add_format(m_workbook);
        format_set_num_format(m_date, "dd/mm/yyyy");
        m_dateTime = workbook_add_format(m_workbook);
        format_set_num_format(m_dateTime, "dd/mm/yyyy hh:mm:ss");
    }

    ~Writer()
    {
        if (m_workbook)
            workbook_close(m_workbook); // a failed save: the temporary file goes anyway
    }

    void write(const Sheet &sheet)
    {
        lxw_worksheet *ws = workbook_add_worksheet(m_workbook, sheet.name().toUtf8().constData());
        if (!ws)
            throw XlsxError(m_target, QStringLiteral("invalid or repeated sheet name '%1'").arg(sheet.name()));
        for (auto it = sheet.columnWidths().begin(); it != sheet.columnWidths().end(); ++it)
            check(worksheet_set_column(ws, lxw_col_t(it.key()), lxw_col_t(it.key()), it.value(), nullptr));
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
        errno = 0;
        const lxw_error error = workbook_close(m_workbook);
        const int systemError = errno;
        m_workbook = nullptr;
        if (error != LXW_NO_ERROR)
            throw XlsxError(m_target, reasonOf(error, systemError));
    }

private:
    void write(lxw_worksheet *ws, const Sheet &sheet, const Sheet::Cell &cell)
    {
        switch (cell.kind) {
        case Sheet::Kind::Text:
            check(worksheet_write_string(ws, cell.row, cell.column, sheet.text(cell), nullptr));
            break;
        case Sheet::Kind::Number:
            check(worksheet_write_number(ws, cell.row, cell.column, cell.number, nullptr));
            break;
        case Sheet::Kind::DateTime:
            check(worksheet_write_number(ws, cell.row, cell.column, cell.number,
                                         hasTimeOfDay(cell.number) ? m_dateTime : m_date));
            break;
        }
    }

    void check(lxw_error error) const
    {
        if (error != LXW_NO_ERROR)
            throw XlsxError(m_target, reasonOf(error, 0));
    }

    QString m_target;
    lxw_workbook *m_workbook = nullptr;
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
        throw XlsxError(path, QStringLiteral("no file name"));
    const QString temporary = files::nameBeside(path, QStringLiteral("tmp"));
    try {
        Writer writer(temporary, path);
        for (const auto &sheet : m_sheets)
            writer.write(*sheet);
        writer.close();
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    if (const QString reason = files::replaceTarget(temporary, path); !reason.isEmpty())
        throw XlsxError(path, reason);
}

} // namespace vorna::xlsx
