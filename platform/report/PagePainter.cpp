/*
 * Draws a page's items on a QPainter by scaling their millimetres to device pixels. paint() saves
 * the painter's state, visits the items in page order with an Items object, and restores the state
 * at the end. Items lives for one paint() call and remembers what it last set, while the device
 * fonts stay in the PagePainter and serve later pages too. paintPage() builds a PagePainter for a
 * single page, so its fonts are scaled anew on each call.
 */
#include "platform/report/PagePainter.h"

#include <QPainter>

#include <optional>

namespace vorna::report {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;

QRectF toDevice(const QRectF &mm, double k)
{
    return QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k);
}

// What a pen is made of; a text pen is the colour alone, as QPainter makes it.
struct PenLook
{
    QColor color;
    double widthPt = -1; // < 0: a text pen
    Qt::PenStyle style = Qt::SolidLine;
    bool operator==(const PenLook &) const = default;
};

} // namespace

// The painter's font, pen and brush as this page set them; unknown until first set.
struct PagePainter::Items
{
    PagePainter &owner;
    QPainter &p;
    double k;
    std::optional<size_t> font;
    std::optional<PenLook> pen;
    std::optional<std::optional<QColor>> brush; // the fill colour, or none

    void setPen(const PenLook &wanted)
    {
        if (pen == wanted)
            return;
        pen = wanted;
        if (wanted.style == Qt::NoPen) {
            p.setPen(Qt::NoPen);
            return;
        }
        if (wanted.widthPt < 0) {
            p.setPen(wanted.color);
            return;
        }
        // A 0.25 pt line at 4 dots per mm would be 0.35 pixels wide, so it is raised to 0.5. The
        // floor also keeps out width 0, which Qt draws as a one-pixel line at any scale.
        QPen line(wanted.color, std::max(wanted.widthPt * kMmPerPoint * k, 0.5), wanted.style);
        // QPen's default square cap would lengthen the line by half its width at both ends.
        line.setCapStyle(Qt::FlatCap);
        p.setPen(line);
    }

    void setBrush(const std::optional<QColor> &fill)
    {
        if (brush == fill)
            return;
        brush = fill;
        p.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
    }

    void operator()(const TextItem &t)
    {
        const size_t index = owner.deviceFont(t.font);
        if (font != index) {
            font = index;
            p.setFont(owner.m_deviceFonts[index]);
        }
        setPen({t.color});
        int flags = int(t.alignment);
        if (t.wordWrap)
            flags |= Qt::TextWordWrap;
        p.drawText(toDevice(t.rect, k), flags, t.text);
    }

    void operator()(const LineItem &l)
    {
        setPen({l.color, l.widthPt, l.style});
        p.drawLine(QPointF(l.from.x() * k, l.from.y() * k), QPointF(l.to.x() * k, l.to.y() * k));
    }

    void operator()(const BoxItem &b)
    {
        // Boxes without an outline share one look, whatever their outline colour and width, so a
        // run of them sets the pen once.
        setPen(b.outline ? PenLook{b.outlineColor, b.outlineWidthPt, Qt::SolidLine} : PenLook{{}, 0, Qt::NoPen});
        setBrush(b.fill.alpha() ? std::optional(b.fill) : std::nullopt);
        p.drawRect(toDevice(b.rect, k));
    }

    void operator()(const ImageItem &i) { p.drawImage(toDevice(i.rect, k), i.image); }

    void operator()(const CheckBoxItem &c)
    {
        const QRectF r = toDevice(c.rect, k);
        setPen({Qt::black, 0.75, Qt::SolidLine});
        setBrush(std::nullopt);
        p.drawRect(r);
        if (c.checked) {
            // The tick's three corners: in a 10 by 10 box at the origin they are (2, 5.5), (4.2,
            // 8) and (8.5, 2).
            const QPointF a(r.left() + r.width() * 0.2, r.top() + r.height() * 0.55);
            const QPointF b(r.left() + r.width() * 0.42, r.bottom() - r.height() * 0.2);
            const QPointF d(r.right() - r.width() * 0.15, r.top() + r.height() * 0.2);
            p.drawPolyline(QPolygonF({a, b, d}));
        }
    }
};

PagePainter::PagePainter(double dotsPerMm)
    : m_dotsPerMm(dotsPerMm)
{
}

size_t PagePainter::deviceFont(const QFont &font)
{
    const size_t index = m_itemFonts.indexOf(font);
    // The index equals the size just when indexOf() has added the font, so both tables grow in
    // step. At 4 dots per mm a 10 pt font becomes 14 pixels (14.1 rounded).
    if (index == m_deviceFonts.size()) {
        QFont device = font;
        // Point sizes are physical: a point is 25.4/72 mm whatever the device.
        device.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * kMmPerPoint * m_dotsPerMm))));
        m_deviceFonts.push_back(device);
    }
    return index;
}

void PagePainter::paint(QPainter &painter, const Page &page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    Items items{*this, painter, m_dotsPerMm, {}, {}, {}};
    for (const PageItem &item : page.items)
        std::visit(items, item);
    painter.restore();
}

void paintPage(QPainter &painter, const Page &page, double dotsPerMm)
{
    PagePainter(dotsPerMm).paint(painter, page);
}

} // namespace vorna::report
