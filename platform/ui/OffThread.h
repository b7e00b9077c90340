#pragma once
// Work that would freeze the windows done on a thread of its own while this one keeps
// painting them: the busy cursor shows, the user's clicks and keys wait, and what the work
// threw is thrown here once it is done.

#include <functional>

namespace vorna::ui {

/// Runs work on a new thread and returns when it is done, handling this thread's events
/// other than user input meanwhile. Rethrows the work's exception. The work must not touch a
/// widget.
void waitOffThread(const std::function<void()> &work);

} // namespace vorna::ui
