#include "platform/ui/OffThread.h"

#include "platform/ui/WaitCursor.h"

#include <QEventLoop>
#include <QMetaObject>

#include <exception>
#include <thread>

namespace vorna::ui {

void waitOffThread(const std::function<void()> &work)
{
    const WaitCursor busy;
    QEventLoop loop;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued: the loop may not be running yet, and it ends where it runs.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace vorna::ui
