#include "platform/report/PagePainter.h"

#include <QPainter>

namespace vorna::report {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;

QRectF toDevice(const QRectF &mm, double k)
{
    return QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k);
}

QPen pen(const QColor &color, double widthPt, Qt::PenStyle style, double k)
{
    QPen p(color, std::max(widthPt * kMmPerPoint * k, 0.5), style);
    p.setCapStyle(Qt::FlatCap);
    return p;
}

struct ItemPainter
{
    QPainter &p;
    double k;

    void operator()(const TextItem &t) const
    {
        QFont font = t.font;
        // Point sizes are physical: a point is 25.4/72 mm whatever the device.
        font.setPixelSize(std::max(1, int(std::lround(t.font.pointSizeF() * kMmPerPoint * k))));
        p.setFont(font);
        p.setPen(t.color);
        int flags = int(t.alignment);
        if (t.wordWrap)
            flags |= Qt::TextWordWrap;
        p.drawText(toDevice(t.rect, k), flags, t.text);
    }

    void operator()(const LineItem &l) const
    {
        p.setPen(pen(l.color, l.widthPt, l.style, k));
        p.drawLine(QPointF(l.from.x() * k, l.from.y() * k), QPointF(l.to.x() * k, l.to.y() * k));
    }

    void operator()(const BoxItem &b) const
    {
        p.setPen(b.outline ? pen(b.outlineColor, b.outlineWidthPt, Qt::SolidLine, k) : QPen(Qt::NoPen));
        p.setBrush(b.fill.alpha() ? QBrush(b.fill) : QBrush(Qt::NoBrush));
        p.drawRect(toDevice(b.rect, k));
        p.setBrush(Qt::NoBrush);
    }

    void operator()(const ImageItem &i) const
    {
        p.drawImage(toDevice(i.rect, k), i.image);
    }

    void operator()(const CheckBoxItem &c) const
    {
        const QRectF r = toDevice(c.rect, k);
        p.setPen(pen(Qt::black, 0.75, Qt::SolidLine, k));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        if (c.checked) {
            const QPointF a(r.left() + r.width() * 0.2, r.top() + r.height() * 0.55);
            const QPointF b(r.left() + r.width() * 0.42, r.bottom() - r.height() * 0.2);
            const QPointF d(r.right() - r.width() * 0.15, r.top() + r.height() * 0.2);
            p.drawPolyline(QPolygonF({a, b, d}));
        }
    }
};

} // namespace

void paintPage(QPainter &painter, const Page &page, double dotsPerMm)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const ItemPainter itemPainter{painter, dotsPerMm};
    for (const PageItem &item : page.items)
        std::visit(itemPainter, item);
    painter.restore();
}

} // namespace vorna::report
