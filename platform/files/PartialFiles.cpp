/*
 * Keeps a fixed table of paths for a signal handler that may interrupt the process anywhere. A
 * slot goes from Free through Filling to Ready while its path is registered, and back to Free when
 * forgotten; removal looks at Ready slots only. WholeFile holds the signals around each step that
 * changes both the disk and the table.
 */
#include "platform/files/PartialFiles.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <pthread.h>
#include <unistd.h>

namespace vorna::files {

namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

enum SlotState : int { Free, Filling, Ready };

struct Slot
{
    std::atomic<int> state{Free};
    char path[4096];
};

// A lock might belong to the very code the handler interrupted, which could then never release it.
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the slots' states");
static_assert(sizeof(sigset_t) <= 128, "TerminationSignalsHeld keeps a sigset_t");

constinit Slot registered[kPartialSlots]{};

extern "C" void onTermination(int signal)
{
    removePartialFiles();
    // _exit skips exit handlers and static destructors, which must not run inside a signal
    // handler; SIGTERM (15) gives status 143.
    _exit(128 + signal);
}

} // namespace

TerminationSignalsHeld::TerminationSignalsHeld()
{
    sigset_t held;
    sigemptyset(&held);
    for (const int s : kTerminationSignals)
        sigaddset(&held, s);
    pthread_sigmask(SIG_BLOCK, &held, reinterpret_cast<sigset_t *>(m_previous));
}

TerminationSignalsHeld::~TerminationSignalsHeld()
{
    // Restores the earlier mask instead of unblocking, so a nested holder, as when commit() fails
    // into discard(), leaves the signals held.
    pthread_sigmask(SIG_SETMASK, reinterpret_cast<const sigset_t *>(m_previous), nullptr);
}

int registerPartialFile(const QByteArray &path)
{
    // The size must leave room for the terminating zero: 4095 bytes at most.
    if (path.isEmpty() || size_t(path.size()) >= sizeof(Slot::path))
        return -1;
    for (int i = 0; i < kPartialSlots; ++i) {
        int expected = Free;
        if (registered[i].state.compare_exchange_strong(expected, Filling, std::memory_order_acquire)) {
            std::memcpy(registered[i].path, path.constData(), size_t(path.size()) + 1);
            // Published only once the path is whole; the release pairs with the acquire in
            // removePartialFiles().
            registered[i].state.store(Ready, std::memory_order_release);
            return i;
        }
    }
    return -1;
}

void forgetPartialFile(int slot)
{
    if (slot >= 0 && slot < kPartialSlots)
        registered[slot].state.store(Free, std::memory_order_release);
}

void removePartialFiles() noexcept
{
    for (Slot &slot : registered) {
        // A scratch folder is registered too; its files are unlinked as they are made.
        if (slot.state.load(std::memory_order_acquire) == Ready && unlink(slot.path) != 0 && errno == EISDIR)
            rmdir(slot.path);
    }
}

void removePartialFilesOnTermination()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    for (const int s : kTerminationSignals)
        sigaddset(&action.sa_mask, s); // one handler at a time
    for (const int s : kTerminationSignals) {
        struct sigaction previous;
        if (sigaction(s, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        sigaction(s, &action, nullptr);
    }
}

} // namespace vorna::files
