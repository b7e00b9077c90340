#pragma once
// What est03 tells while it runs and when it is done: on a terminal, one line rewritten in
// place (pages made, boxes listed so far, time taken); at the end, one summary line of the
// pages, the boxes and the kilograms the report counts and the files written.
//
// The progress line reads a RunCounters from a thread of its own. For now the counters are
// fed by the report's band hooks (countWhileGenerating). When the engine's run control
// (report::RunControl, handed to Report::writePdf) is in, it feeds them instead: its page
// and row counts go into the same two counters, and countWhileGenerating goes.

#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vorna::est03::stock {
class StockRun;
}

namespace vorna::cli {

/// What a run has made so far; written by the run, read by the progress line.
struct RunCounters
{
    std::atomic<int> pages{0};
    std::atomic<long long> rows{0};
};

/// Counts the prepared run's pages (its report's page header, or footer, printing) and its
/// boxes (the rows of the box-list queries an analytic report prints, the main query's rows
/// otherwise; a row printed again after a page break counts once) into counters, which must
/// outlive the report's runs. The run's own hooks still run first.
void countWhileGenerating(est03::stock::StockRun &run, RunCounters &counters);

/// "12 páginas, 3.456 caixas, 0:07": the progress line's text.
QString progressText(int pages, long long rows, long long elapsedMs);

/// "456 páginas, 109.375 caixas, 2.403.118,441 kg → linha.pdf": thousands with ".",
/// the decimal comma, kilograms to the gram; the pages only when a report was written;
/// every file written named ("a e b", "a, b e c"), the PDF first.
QString summaryText(int pages, long long boxes, double kilograms, const QString &pdf, const QStringList &workbooks);

/// While it lives and shown is true, rewrites one line of standard error every 250 ms from
/// a thread of its own; erases it on destruction, so that what follows starts on a clean line.
class ProgressLine
{
public:
    ProgressLine(const RunCounters &counters, bool shown);
    ~ProgressLine();
    ProgressLine(const ProgressLine &) = delete;
    ProgressLine &operator=(const ProgressLine &) = delete;

    /// Whether the line belongs on standard error: a terminal, and not told to be quiet.
    static bool wanted(bool quiet);

private:
    void loop();

    const RunCounters &m_counters;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

} // namespace vorna::cli
