/*
 * Writes collect in one run of adjacent bytes that goes out with pwrite once it reaches 256 KiB,
 * or sooner when a read, a write elsewhere, flush() or close() needs it. Reads use pread at
 * QIODevice's position, so the descriptor's own offset is neither used nor moved. The first errno
 * is kept and stops later writes.
 */
#include "platform/files/DescriptorDevice.h"

#include "platform/files/SystemReason.h"

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace vorna::files {

namespace {

constexpr qsizetype kBlock = 256 * 1024;

} // namespace

DescriptorDevice::DescriptorDevice(int fd)
    : m_fd(fd)
{
}

DescriptorDevice::~DescriptorDevice()
{
    if (isOpen())
        close();
}

bool DescriptorDevice::open(OpenMode mode)
{
    // The device's own position is the file's: no read buffer of QIODevice's in between.
    return QIODevice::open(mode | Unbuffered);
}

void DescriptorDevice::close()
{
    flush();
    QIODevice::close();
}

bool DescriptorDevice::fail(int error)
{
    if (m_error == 0) {
        m_error = error;
        setErrorString(systemReason(error));
    }
    return false;
}

bool DescriptorDevice::flush()
{
    const char *at = m_pending.constData();
    qsizetype left = m_pending.size();
    while (left > 0 && m_error == 0) {
        const ssize_t written = ::pwrite(m_fd, at, size_t(left), off_t(m_pendingAt));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
            break;
        }
        at += written;
        left -= written;
        m_pendingAt += written;
    }
    // Emptied after a failure as well, so a later read or close() does not try the same bytes
    // again.
    m_pending.clear();
    return m_error == 0;
}

qint64 DescriptorDevice::size() const
{
    struct stat st;
    const qint64 onDisk = ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : 0;
    // Pending bytes may lie inside the file or reach past its end: 100 bytes on disk with 20
    // pending at 90 give 110.
    return std::max(onDisk, m_pendingAt + m_pending.size());
}

qint64 DescriptorDevice::readData(char *data, qint64 maxSize)
{
    if (!m_pending.isEmpty() && !flush())
        return -1;
    for (;;) {
        const ssize_t got = ::pread(m_fd, data, size_t(maxSize), off_t(pos()));
        if (got >= 0)
            return got;
        if (errno != EINTR) {
            fail(errno);
            return -1;
        }
    }
}

qint64 DescriptorDevice::writeData(const char *data, qint64 size)
{
    if (m_error != 0)
        return -1;
    // Only a write that continues the pending run joins it: with 50 bytes pending from 100, a
    // write at 150 is appended, one at 120 flushes first.
    if (!m_pending.isEmpty() && pos() != m_pendingAt + m_pending.size() && !flush())
        return -1;
    if (m_pending.isEmpty())
        m_pendingAt = pos();
    m_pending.append(data, qsizetype(size));
    if (m_pending.size() >= kBlock && !flush())
        return -1;
    return size;
}

} // namespace vorna::files
