#include "platform/report/LivePages.h"

#include "platform/report/PageSpool.h"

#include <QScopeGuard>

namespace vorna::report {

LivePages::LivePages()
    : m_spool(std::make_unique<PageSpool>())
{
}

LivePages::~LivePages() = default;

void LivePages::addPage(Page &&page)
{
    {
        const std::lock_guard lock(m_lock);
        m_spool->addPage(std::move(page));
        ++m_generation;
    }
    if (m_pageAdded)
        m_pageAdded();
}

void LivePages::setCountsInProgress(std::function<void(Page &)> complete)
{
    const std::lock_guard lock(m_lock);
    m_countsInProgress = std::move(complete);
    ++m_generation;
}

// The reader goes on reading the provisional pages while the final ones are written to a
// spool of their own, which then takes their place at once.
void LivePages::completeCounts(const std::function<void(Page &)> &complete, const std::function<void()> &check)
{
    auto completed = std::make_unique<PageSpool>();
    Page page;
    for (int index = 0; index < pageCount(); ++index) {
        if (check)
            check();
        {
            const std::lock_guard lock(m_lock);
            m_spool->read(index, page);
        }
        complete(page);
        completed->addPage(std::move(page));
    }
    const std::lock_guard lock(m_lock);
    m_spool = std::move(completed);
    m_countsInProgress = nullptr;
    // Readers may still be using their pages: those are only marked to be read again.
    for (auto &[reader, kept] : m_kept)
        kept.index = -1;
    ++m_generation;
}

// A text per page: far quicker than writing the pages again, so a cancel ends soon.
void LivePages::freezeCounts(const std::function<CountItems(int absoluteNumber)> &countItems)
{
    const std::lock_guard lock(m_lock);
    if (!m_countsInProgress)
        return;
    // The run is not asked again, whatever happens here.
    const auto forget = qScopeGuard([this] {
        m_countsInProgress = nullptr;
        for (auto &[reader, kept] : m_kept)
            kept.index = -1;
        ++m_generation;
    });
    std::vector<CountItems> frozen(size_t(m_spool->pageCount()));
    for (size_t index = 0; index < frozen.size(); ++index)
        frozen[index] = countItems(int(index) + 1);
    m_frozenCounts = std::move(frozen);
}

int LivePages::pageCount() const
{
    const std::lock_guard lock(m_lock);
    return m_spool->pageCount();
}

int LivePages::generation() const
{
    const std::lock_guard lock(m_lock);
    return m_generation;
}

// A page with provisional counts is read again once more pages are made; a final one only
// when another is asked for.
const Page &LivePages::page(int index) const
{
    const std::lock_guard lock(m_lock);
    Kept &kept = m_kept[std::this_thread::get_id()];
    const bool current = index == kept.index && (!m_countsInProgress || kept.readAt == m_generation);
    if (!current) {
        kept.index = -1; // a page that fails to read is not kept half-read
        m_spool->read(index, kept.page);
        if (m_countsInProgress) {
            m_countsInProgress(kept.page);
        } else if (size_t(index) < m_frozenCounts.size()) {
            for (const auto &[at, item] : m_frozenCounts[size_t(index)])
                kept.page.items.at(at) = item;
        }
        kept.index = index;
        kept.readAt = m_generation;
    }
    return kept.page;
}

} // namespace vorna::report
