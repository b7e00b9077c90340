#pragma once
// Paints pages of the model on any QPainter (screen, PDF, printer): the one place where
// items become pixels.

#include "platform/report/PageModel.h"

#include <QFont>

#include <vector>

class QPainter;

namespace vorna::report {

/// Paints page after page at one resolution. It keeps each font of the items scaled to the
/// device, and gives the painter a font, pen or brush only when it differs from the one it
/// holds: a painter makes a device font of every font it is given.
class PagePainter
{
public:
    /// dotsPerMm: the painter device's resolution (device pixels per millimetre) times any
    /// zoom. Fonts scale with it, so text keeps its printed size.
    explicit PagePainter(double dotsPerMm);

    /// Paints the page with its top-left corner at the painter's origin; the painter's
    /// state is as it was afterwards.
    void paint(QPainter &painter, const Page &page);

private:
    struct Items;
    /// The index of the item font in m_itemFonts, and of its device font.
    size_t deviceFont(const QFont &font);

    double m_dotsPerMm;
    FontTable m_itemFonts;
    std::vector<QFont> m_deviceFonts; // by index in m_itemFonts
};

/// One page at once (the viewer's zoom changes between pages).
void paintPage(QPainter &painter, const Page &page, double dotsPerMm);

} // namespace vorna::report
