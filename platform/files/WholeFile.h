#pragma once
// Every output is written under a hidden name beside its target and renamed over the target
// only when complete: a failed or stopped run never leaves a partial file at the target, and
// an earlier file there stays as it was until the new one replaces it at once. The partial
// file is registered with PartialFiles, so a run ended by SIGTERM or SIGINT removes it too.

#include <QString>

#include <stdexcept>

namespace vorna::files {

/// A file that cannot be written: the reason in the program's language, to follow the
/// caller's own "cannot write <what> '<path>'".
class FileError : public std::runtime_error
{
public:
    explicit FileError(const QString &reason);
    QString reason() const { return QString::fromUtf8(what()); }
};

class WholeFile
{
public:
    /// Checks the target first (its folder exists, it is not a folder, an existing file there
    /// may be written: a write-protected file is refused, also for root), then creates
    /// ".<target name>.<random>.<suffix>" beside it, open for reading and writing, with the
    /// permissions of the file it will replace. Throws FileError.
    WholeFile(const QString &target, const QString &suffix);
    /// Removes the partial file unless committed.
    ~WholeFile();
    WholeFile(const WholeFile &) = delete;
    WholeFile &operator=(const WholeFile &) = delete;

    const QString &target() const { return m_target; }
    /// The partial file's path.
    const QString &path() const { return m_path; }
    /// Open until closeDescriptor() or commit(); -1 after.
    int descriptor() const { return m_fd; }
    /// For writers that open the partial file by its name. Throws FileError when the
    /// system reports an earlier write failing only now.
    void closeDescriptor();

    /// Puts the finished file in the target's place: flushed to the disk, closed, renamed.
    /// Throws FileError (the partial file is then removed).
    void commit();

private:
    void discard() noexcept;

    QString m_target;
    QString m_path;
    int m_fd = -1;
    int m_slot = -1;
    bool m_committed = false;
};

} // namespace vorna::files
