#include "platform/report/BackgroundRun.h"

#include <QDeadlineTimer>
#include <QThread>

namespace vorna::report {

namespace {

QString messageOf(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ReportError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("Erro desconhecido");
}

} // namespace

BackgroundRun::BackgroundRun(QObject *parent)
    : QObject(parent)
    , m_control(std::make_unique<RunControl>())
{
}

BackgroundRun::~BackgroundRun()
{
    cancel();
    wait();
}

void BackgroundRun::start(Job job)
{
    if (running())
        throw ReportError(QStringLiteral("Uma execução do relatório já está em andamento"));
    wait(); // the last run's thread, which may not have quite returned when its end came
    m_pages = std::make_unique<LivePages>();
    m_pages->setPageAdded([this] { notePages(); });
    m_control = std::make_unique<RunControl>();
    m_job = std::move(job);
    m_error = nullptr;
    m_errorMessage.clear();
    m_state = State::Running;
    m_thread.reset(QThread::create([this] { work(); }));
    m_thread->start();
}

void BackgroundRun::cancel()
{
    m_control->cancel();
}

bool BackgroundRun::wait(int timeoutMs)
{
    if (!m_thread)
        return true;
    return m_thread->wait(timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs));
}

// The job's thread: nothing it throws leaves here. A job that fails after a cancel was asked
// for (a query interrupted, say) was cancelled all the same.
void BackgroundRun::work()
{
    State outcome = State::Finished;
    std::exception_ptr error;
    try {
        m_job(*m_pages, *m_control);
    } catch (const RunCancelled &) {
        outcome = State::Cancelled;
    } catch (...) {
        outcome = m_control->cancelRequested() ? State::Cancelled : State::Failed;
        if (outcome == State::Failed)
            error = std::current_exception();
    }
    QMetaObject::invokeMethod(this, [this, outcome, error] { end(outcome, error); }, Qt::QueuedConnection);
}

// Pages come faster than a screen repaints: one notice on its way at a time.
void BackgroundRun::notePages()
{
    if (m_pagesNoted.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pagesNoted = false;
            if (m_pages)
                Q_EMIT pageCountChanged(m_pages->pageCount());
        },
        Qt::QueuedConnection);
}

void BackgroundRun::end(State state, std::exception_ptr error)
{
    m_state = state;
    m_error = error;
    m_errorMessage = error ? messageOf(error) : QString();
    Q_EMIT pageCountChanged(m_pages->pageCount());
    switch (state) {
    case State::Failed:
        Q_EMIT failed(m_errorMessage);
        break;
    case State::Cancelled:
        Q_EMIT cancelled();
        break;
    default:
        Q_EMIT finished();
        break;
    }
}

} // namespace vorna::report
