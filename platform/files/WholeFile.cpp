/*
 * Creates a randomly named file in the target's own folder, registers it for removal on a signal,
 * and on commit() syncs, closes and renames it, in that order. The constructor refuses a bad
 * target before creating anything. Until commit() succeeds, a failed commit() or the destructor
 * goes through discard(), which closes, unlinks and forgets the file. The descriptor and the slot
 * become -1 once given up, so neither is released twice.
 */
#include "platform/files/WholeFile.h"

#include "platform/files/PartialFiles.h"
#include "platform/files/SystemReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorna::files {

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// The reasons a target is refused before anything is written; the permissions of the file
// it would replace (0 when there is none).
mode_t checkTarget(const QString &target)
{
    struct stat st;
    if (::stat(encoded(target).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            throw FileError(QStringLiteral("É uma pasta"));
        if (!S_ISREG(st.st_mode))
            throw FileError(QStringLiteral("Não é um arquivo comum"));
        // Root may write anything; a file without write permission is still the owner's word
        // that it should stay as it is.
        if ((st.st_mode & 0222) == 0)
            throw FileError(QStringLiteral("O arquivo está protegido contra gravação"));
        if (::access(encoded(target).constData(), W_OK) != 0)
            throw FileError(errno == EACCES ? QStringLiteral("O arquivo está protegido contra gravação") : systemReason(errno));
        // Never 0 here, since a file without a write bit was refused above; so 0 can stand for no
        // file to replace.
        return st.st_mode & 07777;
    }
    const int error = errno;
    if (error != ENOENT)
        throw FileError(systemReason(error));
    // ENOENT may also mean that the folder is missing, so the folder is checked for a more exact
    // reason.
    const QString folder = QFileInfo(target).absolutePath();
    if (::stat(encoded(folder).constData(), &st) != 0) {
        if (errno == ENOENT)
            throw FileError(QStringLiteral("A pasta '%1' não existe").arg(QDir::toNativeSeparators(folder)));
        throw FileError(systemReason(errno));
    }
    if (!S_ISDIR(st.st_mode))
        throw FileError(QStringLiteral("'%1' não é uma pasta").arg(QDir::toNativeSeparators(folder)));
    return 0;
}

} // namespace

FileError::FileError(const QString &reason)
    : std::runtime_error(reason.toStdString())
{
}

WholeFile::WholeFile(const QString &target, const QString &suffix)
    : m_target(target)
{
    if (target.isEmpty())
        throw FileError(QStringLiteral("Nenhum nome de arquivo"));
    const mode_t replaced = checkTarget(target);
    const QFileInfo info(target);
    for (;;) {
        m_path = info.absoluteDir().filePath(
            QStringLiteral(".%1.%2.%3")
                .arg(info.fileName(), QString::number(QRandomGenerator::global()->generate(), 36), suffix));
        const QByteArray path = encoded(m_path);
        const TerminationSignalsHeld held;
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_slot = registerPartialFile(path);
            break;
        }
        if (errno != EEXIST)
            throw FileError(systemReason(errno));
    }
    // The mode given to open() is cut by the umask; fchmod is not, so the replaced file's bits
    // carry over.
    if (replaced != 0)
        ::fchmod(m_fd, replaced);
}

WholeFile::~WholeFile()
{
    if (!m_committed)
        discard();
}

void WholeFile::closeDescriptor()
{
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    // Cleared before the close, as Linux frees the number even when close() fails, and a second
    // close could hit another file.
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        throw FileError(systemReason(errno));
}

void WholeFile::commit()
{
    // Takes errno as an argument because the system calls in discard() may overwrite it.
    const auto failed = [this](int error) {
        discard();
        return FileError(systemReason(error));
    };
    // Synced before the rename, or a crash could leave the target's name on a file whose data
    // never reached the disk.
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL) // EINVAL: a file system without it
        throw failed(errno);
    if (m_fd >= 0) {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 && errno != EINTR)
            throw failed(errno);
    }
    const TerminationSignalsHeld held;
    if (std::rename(encoded(m_path).constData(), encoded(m_target).constData()) != 0)
        throw failed(errno);
    forgetPartialFile(m_slot);
    m_slot = -1;
    m_committed = true;
}

// May run twice, after a failed commit() and again from the destructor: the second run finds -1 in
// both fields and no file to unlink.
void WholeFile::discard() noexcept
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    const TerminationSignalsHeld held;
    ::unlink(encoded(m_path).constData());
    forgetPartialFile(m_slot);
    m_slot = -1;
}

} // namespace vorna::files
