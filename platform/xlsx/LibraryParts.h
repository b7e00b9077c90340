#pragma once
// What the two writers over libxlsxwriter share: its errors in the program's words, the
// rules of a sheet's name, its messages kept off standard error, the descriptors a failed
// close leaves open, and the scratch folder of a save's temporary files. Internal to
// platform/xlsx: sources include it, no header does.

#include "platform/files/PartialFiles.h"
#include "platform/files/SystemReason.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringView>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace vorna::xlsx::detail {

// libxlsxwriter's error in the program's words, with the system's cause where the call left one.
inline QString reasonOf(lxw_error error, int systemError)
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
inline QString sheetNameFault(const QString &name)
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
inline void closeLeftOpenIn(const QString &folder)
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

// Frees a workbook given up on before its close (workbook_close() on a half-built one may
// crash), with the streaming files of the sheets begun, which libxlsxwriter's free leaves open.
inline void freeUnclosed(lxw_workbook *workbook, const std::vector<lxw_worksheet *> &streaming)
{
    for (lxw_worksheet *ws : streaming) {
        if (ws->optimize_tmpfile) {
            std::fclose(ws->optimize_tmpfile);
            ws->optimize_tmpfile = nullptr;
            ws->file = nullptr;
        }
    }
    lxw_workbook_free(workbook);
}

} // namespace vorna::xlsx::detail
