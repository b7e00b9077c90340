#pragma once
// Where generated pages go, one at a time as each is finished: the screen document keeps
// them, the PDF writer and the printer paint and drop them.

#include "platform/report/PageModel.h"

namespace vorna::report {

class PageSink
{
public:
    virtual ~PageSink() = default;
    /// The sink takes the page or only reads it; what it leaves is cleared and reused.
    virtual void addPage(Page &&page) = 0;
};

} // namespace vorna::report
