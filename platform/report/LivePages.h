#pragma once
// The pages of a run going on in another thread, readable while they are made: the run
// hands them in one by one (spooled to a temporary file as PageSpool does, one page in
// memory), the screen reads any page already finished. Pages that print page counts show
// the pages laid out so far until the run completes them with the final counts.
//
// One thread adds pages (the run), others read them (the screen, a printer's worker); every
// member is safe between them.

#include "platform/report/PageModel.h"
#include "platform/report/PageSink.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace vorna::report {

class PageSpool;

class LivePages final : public PageSource, public PageSink
{
public:
    /// Throws ReportError when no temporary file can be made.
    LivePages();
    ~LivePages() override;
    LivePages(const LivePages &) = delete;
    LivePages &operator=(const LivePages &) = delete;

    /// Called on the run's thread after each page is added (a watcher's notice); set before
    /// the run starts.
    void setPageAdded(std::function<void()> added) { m_pageAdded = std::move(added); }

    // The run's side (Report::generateTo).
    void addPage(Page &&page) override;
    /// Fills page counts into a page read while the run goes on; it must be callable until
    /// completeCounts() returns, from the reading thread. Pages added without one are final.
    void setCountsInProgress(std::function<void(Page &)> complete);
    /// Writes every page again with the final counts (complete, once the run is over), then
    /// forgets the provisional ones. check runs before each page: a cancel stops it there.
    void completeCounts(const std::function<void(Page &)> &complete, const std::function<void()> &check);
    /// For a run that stops before its end: the pages keep the counts of the pages finished,
    /// each page's count texts (by absolute page number, see Generator::pageCountItems) laid
    /// out now and kept beside the spool, so that the pages no longer need the run.
    using CountItems = std::vector<std::pair<size_t, PageItem>>;
    void freezeCounts(const std::function<CountItems(int absoluteNumber)> &countItems);

    // The reader's side.
    int pageCount() const override;
    /// Throws ReportError when the page cannot be read back. The reference holds until the
    /// calling thread's next call: each reading thread keeps a page of its own.
    const Page &page(int index) const override;
    /// Bumps whenever what a page reads may have changed (a new page, final counts): a reader
    /// that keeps a page reads it again.
    int generation() const;

private:
    struct Kept
    {
        Page page;
        int index = -1;  // the page it holds
        int readAt = -1; // the generation it was read at
    };

    mutable std::mutex m_lock; // the spool's file and tables, the counts' filler, the kept pages
    std::unique_ptr<PageSpool> m_spool;
    std::function<void(Page &)> m_countsInProgress;
    std::vector<CountItems> m_frozenCounts; // by page index, once a run stopped early
    std::function<void()> m_pageAdded;
    int m_generation = 0;
    mutable std::map<std::thread::id, Kept> m_kept; // by reading thread
};

} // namespace vorna::report
