#pragma once
// A QIODevice over an open file descriptor that keeps the system's error number: Qt's own
// file classes give only a text in Qt's language, and the program names the cause in its own.
// Writes are gathered into blocks; reads and seeks see everything written so far. After a
// write fails, every later write fails too and errorNumber() holds the first cause.

#include <QByteArray>
#include <QIODevice>

namespace vorna::files {

class DescriptorDevice : public QIODevice
{
public:
    /// The descriptor stays the caller's: close() writes what is pending but never closes it.
    explicit DescriptorDevice(int fd);
    ~DescriptorDevice() override;

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override;

    /// Writes what is pending; false when that fails.
    bool flush();
    /// The errno of the first failure; 0 while none.
    int errorNumber() const { return m_error; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool fail(int error);

    int m_fd;
    QByteArray m_pending;
    qint64 m_pendingAt = 0; // the file offset of m_pending's first byte
    int m_error = 0;
};

} // namespace vorna::files
