#include "platform/xlsx/Workbook.h"

#include "platform/files/PartialFiles.h"
#include "platform/files/SystemReason.h"
#include "platform/files/WholeFile.h"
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

// libxlsxwriter's error in the program's words, with the system's cause where the call left one.
QString reasonOf(lxw_error error, int systemError)
{
    switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return files::systemReason(ENOMEM);
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        return QStringLiteral("Não foi possível usar um arquivo temporário: %1")
            .arg(systemError ? files::systemReason(systemError) : QStringLiteral("causa não informada pelo sistema"));
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        if (systemError)
            return files::systemReason(systemError);
        return QStringLiteral("Falha ao gravar o conteúdo compactado (erro %1 da libxlsxwriter)").arg(int(error));
    default:
        return QStringLiteral("Erro %1 da libxlsxwriter").arg(int(error));
    }
}

// What keeps Excel from opening a sheet's name, in words; empty when the name is good.
QString sheetNameFault(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("Uma planilha sem nome");
    if (name.size() > 31)
        return QStringLiteral("O nome da planilha '%1' passa de 31 caracteres").arg(name);
    for (const QChar c : name) {
        if (QStringView(u"[]:*?/\\").contains(c))
            return QStringLiteral("O nome da planilha '%1' contém '%2', que o Excel não aceita").arg(name, c);
        if (c.unicode() < 0x20)
            return QStringLiteral("O nome da planilha '%1' contém um caractere de controle").arg(name);
    }
    if (name.startsWith(u'\'') || name.endsWith(u'\''))
        return QStringLiteral("O nome da planilha '%1' começa ou termina com apóstrofo").arg(name);
    return {};
}

bool hasTimeOfDay(text::Days days)
{
    return std::llround((days - std::floor(days)) * double(text::kMsecsPerDay)) % text::kMsecsPerDay != 0;
}

// libxlsxwriter prints its failures on standard error ("[ERROR] workbook_close(): ...")
// before returning their codes; the program tells the cause once, in its own words. While a
// call runs, descriptor 2 points at an anonymous file; what others printed meanwhile goes
// back to standard error, the library's own lines are dropped.
class LibraryMessagesHeld
{
public:
    LibraryMessagesHeld()
    {
        std::fflush(stderr);
        m_capture = memfd_create("libxlsxwriter-messages", MFD_CLOEXEC);
        m_saved = m_capture >= 0 ? fcntl(2, F_DUPFD_CLOEXEC, 3) : -1;
        if (m_saved < 0 || dup2(m_capture, 2) < 0) {
            release();
            return;
        }
    }

    ~LibraryMessagesHeld()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, 2);
        QByteArray captured;
        char block[4096];
        ssize_t got;
        for (off_t at = 0; (got = pread(m_capture, block, sizeof block, at)) > 0; at += got)
            captured.append(block, qsizetype(got));
        for (const QByteArray &line : captured.split('\n')) {
            if (!line.isEmpty() && !line.startsWith("[ERROR]") && !line.startsWith("[WARNING]"))
                std::fprintf(stderr, "%s\n", line.constData());
        }
        release();
    }

    LibraryMessagesHeld(const LibraryMessagesHeld &) = delete;
    LibraryMessagesHeld &operator=(const LibraryMessagesHeld &) = delete;

private:
    void release()
    {
        if (m_saved >= 0)
            close(m_saved);
        if (m_capture >= 0)
            close(m_capture);
        m_saved = m_capture = -1;
    }

    int m_capture = -1;
    int m_saved = -1;
};

// The errno a libxlsxwriter call left, read right after it.
template <class F>
auto withCause(int *systemError, F &&call)
{
    errno = 0;
    auto result = call();
    *systemError = errno;
    return result;
}

// workbook_close() that fails half way (a full disk) returns without closing the temporary
// files of the sheets it had not packed yet, nor the one it was packing: descriptors no one
// can close through the library any more. Every temporary file of the workbook is made in
// the writer's own folder, so after a failure a descriptor open on a file there is the
// workbook's, and only those are closed.
void closeLeftOpenIn(const QString &folder)
{
    const QString prefix = folder + QLatin1Char('/');
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd"))
                                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
    for (const QString &name : fds) {
        char link[PATH_MAX];
        const ssize_t length = readlink(QByteArray("/proc/self/fd/" + name.toLatin1()).constData(), link, sizeof link);
        if (length > 0 && QFile::decodeName(QByteArray(link, length)).startsWith(prefix))
            ::close(name.toInt());
    }
}

// The folder of a save's temporary files, known to the termination handler while it exists,
// so that a stopped run leaves no folder behind (the files in it are unlinked as they are made).
struct ScratchFolder
{
    ScratchFolder()
    {
        // Made and registered with the signals held: a stop in between would leave it.
        const files::TerminationSignalsHeld held;
        folder.emplace(QDir::tempPath() + QStringLiteral("/vorna-xlsx-XXXXXX"));
        if (folder->isValid())
            slot = files::registerPartialFile(QFile::encodeName(folder->path()));
    }

    ~ScratchFolder()
    {
        const files::TerminationSignalsHeld held;
        folder.reset();
        files::forgetPartialFile(slot);
    }

    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    const QTemporaryDir &dir() const { return *folder; }

    std::optional<QTemporaryDir> folder;
    int slot = -1;
};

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
        // The streaming files of the sheets begun: libxlsxwriter's free leaves them open.
        for (lxw_worksheet *ws : m_streaming) {
            if (ws->optimize_tmpfile) {
                std::fclose(ws->optimize_tmpfile);
                ws->optimize_tmpfile = nullptr;
                ws->file = nullptr;
            }
        }
        lxw_workbook_free(m_workbook);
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
