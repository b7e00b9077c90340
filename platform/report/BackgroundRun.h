#pragma once
// A run on a thread of its own, its pages readable while they are made: the screen shows
// them as they come and stays free to page, cancel or close. The job is any generation into
// the sink it is handed (a report over its own database connection, say); it checks the
// control it is handed, as Report's runs do. Signals reach the object's own thread through
// its event loop.

#include "platform/report/LivePages.h"
#include "platform/report/RunControl.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

class QThread;

namespace vorna::report {

class BackgroundRun : public QObject
{
    Q_OBJECT

public:
    using Job = std::function<void(PageSink &pages, RunControl &control)>;
    enum class State { Idle, Running, Finished, Failed, Cancelled };

    explicit BackgroundRun(QObject *parent = nullptr);
    /// Cancels a run still going and waits for its thread.
    ~BackgroundRun() override;

    /// Starts the job on a new thread, into new pages and a new control (whoever watches
    /// them takes the new ones). Throws ReportError when no spool file can be made, or when the
    /// last run's end has not come yet.
    void start(Job job);

    /// The pages made so far, from start() on; the pages of the last run once it has ended.
    const LivePages &pages() const { return *m_pages; }
    const RunControl &control() const { return *m_control; }
    /// As this thread last heard: Running until the end's signal is delivered.
    State state() const { return m_state; }
    bool running() const { return m_state == State::Running; }

    /// Asks the job to stop; the end comes as cancelled() (or as finished() or failed(), if
    /// the job ended before it could see the cancel).
    void cancel();
    /// Waits until the thread has ended, at most timeoutMs (-1: as long as it takes); true
    /// when it has. The end's signal still comes through the event loop.
    bool wait(int timeoutMs = -1);

    /// What the job threw, after failed(); rethrow it into the application's handler.
    std::exception_ptr error() const { return m_error; }
    /// Its message as the user reads it.
    QString errorMessage() const { return m_errorMessage; }

Q_SIGNALS:
    /// The pages made so far; several pages may come as one signal.
    void pageCountChanged(int pages);
    void finished();
    void failed(const QString &message);
    void cancelled();

private:
    void work();
    void notePages();
    void end(State state, std::exception_ptr error);

    Job m_job;
    std::unique_ptr<LivePages> m_pages;
    std::unique_ptr<RunControl> m_control;
    std::unique_ptr<QThread> m_thread;
    State m_state = State::Idle;
    std::exception_ptr m_error;
    QString m_errorMessage;
    std::atomic<bool> m_pagesNoted{false}; // a page count signal is on its way
};

} // namespace vorna::report
