#pragma once
// A finished run's pages read back from their spool file by number: the screen's document,
// which holds in memory only the page last read, however long the report.

#include "platform/report/PageModel.h"
#include "platform/report/PageSpool.h"

#include <memory>

namespace vorna::report {

class SpooledPages final : public PageSource
{
public:
    /// Takes a spool whose pages are complete (page counts filled in).
    explicit SpooledPages(std::unique_ptr<PageSpool> spool);

    int pageCount() const override { return m_spool->pageCount(); }
    /// Throws ReportError when the page cannot be read back.
    const Page &page(int index) const override;

private:
    std::unique_ptr<PageSpool> m_spool;
    mutable Page m_page;
    mutable int m_index = -1; // the page m_page holds
};

} // namespace vorna::report
