#pragma once
// What another thread sees of a run and how it stops one: a cancel the run honours at its
// next record, sub-report row or page, and counters of its progress. Every member may be
// called from any thread.

#include "platform/report/ReportError.h"

#include <atomic>
#include <cstdint>

namespace vorna::report {

/// Thrown out of a run whose cancel was asked for. Whatever the run held is released on the
/// way out, as on any failure: the snapshot holder, the spool, a PDF file's hidden part.
class RunCancelled : public ReportError
{
public:
    RunCancelled();
};

class RunControl
{
public:
    /// Asks the run to stop; it throws RunCancelled at its next check.
    void cancel() noexcept { m_cancel.store(true, std::memory_order_relaxed); }
    bool cancelRequested() const noexcept { return m_cancel.load(std::memory_order_relaxed); }
    /// Throws RunCancelled once a cancel was asked for. The run calls it.
    void check() const
    {
        if (cancelRequested())
            throw RunCancelled();
    }

    /// Pages handed to the run's device or document so far.
    int pagesMade() const noexcept { return m_pages.load(std::memory_order_relaxed); }
    /// Records of the main pipeline read so far by the pass under way (a report whose page
    /// counts shape its layout reads them twice, counting first).
    std::int64_t recordsRead() const noexcept { return m_records.load(std::memory_order_relaxed); }

    // The run's side.
    void notePage() noexcept { m_pages.fetch_add(1, std::memory_order_relaxed); }
    void noteRecord() noexcept { m_records.fetch_add(1, std::memory_order_relaxed); }
    void restartRecords() noexcept { m_records.store(0, std::memory_order_relaxed); }

private:
    std::atomic<bool> m_cancel{false};
    std::atomic<int> m_pages{0};
    std::atomic<std::int64_t> m_records{0};
};

} // namespace vorna::report
