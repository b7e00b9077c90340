#include "platform/report/PageModel.h"

namespace vorna::report {

// Never destroyed: fonts may still share it while the application shuts down.
const QFont &ItemFont::movedFrom()
{
    static const QFont *const font = new QFont;
    return *font;
}

size_t FontTable::indexOf(const QFont &font)
{
    auto same = [&font](const QFont &known) { return known == font && known.resolveMask() == font.resolveMask(); };
    if (m_last < m_fonts.size() && same(m_fonts[m_last]))
        return m_last;
    for (size_t i = 0; i < m_fonts.size(); ++i) {
        if (same(m_fonts[i]))
            return m_last = i;
    }
    m_fonts.push_back(font);
    return m_last = m_fonts.size() - 1;
}

} // namespace vorna::report
