#include "platform/report/SpooledPages.h"

namespace vorna::report {

SpooledPages::SpooledPages(std::unique_ptr<PageSpool> spool)
    : m_spool(std::move(spool))
{
}

const Page &SpooledPages::page(int index) const
{
    if (index != m_index) {
        m_index = -1; // a page that fails to read is not kept half-read
        m_spool->read(index, m_page);
        m_index = index;
    }
    return m_page;
}

} // namespace vorna::report
