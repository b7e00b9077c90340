#pragma once
// The partial files this process is writing, known to a signal handler: a run stopped by
// SIGTERM, SIGINT or SIGHUP removes them before it ends, so no hidden file of a half-written
// output stays beside its target. The register is a fixed table written with atomics; the
// handler only reads it and calls unlink(), both safe inside a signal handler.

#include <QByteArray>

namespace vorna::files {

/// Up to kPartialSlots files are known at once; a further one is written all the same, only
/// not removed on a signal.
inline constexpr int kPartialSlots = 32;

/// The signals held while a partial file is created and registered, or renamed and
/// forgotten, so that the handler never sees one of the two without the other.
class TerminationSignalsHeld
{
public:
    TerminationSignalsHeld();
    ~TerminationSignalsHeld();
    TerminationSignalsHeld(const TerminationSignalsHeld &) = delete;
    TerminationSignalsHeld &operator=(const TerminationSignalsHeld &) = delete;

private:
    unsigned char m_previous[128]; // the thread's earlier signal mask (a sigset_t)
};

/// Registers a partial file, or an empty scratch folder, by its path (in the system's encoding). Returns its slot, or -1
/// when the table is full or the path too long.
int registerPartialFile(const QByteArray &path);
/// Forgets the file of a slot (-1 is ignored).
void forgetPartialFile(int slot);

/// Removes every registered partial file and empty folder. Async-signal-safe.
void removePartialFiles() noexcept;

/// Installs the handler for SIGTERM, SIGINT and SIGHUP: it removes the partial files and
/// ends the process with status 128 + the signal's number, as a shell reports a process a
/// signal ended. A signal ignored when the program started (nohup, a background job) stays
/// ignored. For programs; a plug-in leaves its host's signals alone.
void removePartialFilesOnTermination();

} // namespace vorna::files
