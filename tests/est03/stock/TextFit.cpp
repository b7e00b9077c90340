#include "tests/est03/stock/TextFit.h"

#include "platform/report/TextMetrics.h"

#include <algorithm>

namespace stocktest {

using vorna::report::Page;
using vorna::report::ReportDocument;
using vorna::report::TextItem;
namespace metrics = vorna::report::metrics;

namespace {

// A hundredth of a millimetre: far below a dot at 300 dpi, above the arithmetic's noise.
constexpr double kTolerance = 0.01;

QString quoted(const TextItem &t)
{
    return u'\'' + QString(t.text).replace(u'\n', u'|') + u'\'';
}

QString mm(double value)
{
    return QString::number(value, 'f', 2) + QStringLiteral(" mm");
}

// The ink of a single line without its leading and trailing blanks, from the line's left edge.
std::pair<double, double> inkSpan(const TextItem &t)
{
    const qsizetype first = std::find_if(t.text.begin(), t.text.end(), [](QChar c) { return !c.isSpace(); })
                            - t.text.begin();
    qsizetype end = t.text.size();
    while (end > first && t.text.at(end - 1).isSpace())
        --end;
    return {metrics::widthMm(t.font, t.text.left(first)), metrics::widthMm(t.font, t.text.left(end))};
}

// What a shape painted after a text hides of it: a filled box, or the path of a line (a line
// along the edge of a text's block, as a page footer's under the last record, only touches
// it); nothing for other items.
QRectF coverOf(const vorna::report::PageItem &item)
{
    if (const auto *box = std::get_if<vorna::report::BoxItem>(&item))
        return box->fill.alpha() ? box->rect : QRectF();
    if (const auto *line = std::get_if<vorna::report::LineItem>(&item))
        return QRectF(line->from, line->to).normalized().adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
    return {};
}

// A text wider or taller than its box: the painter cuts what does not fit.
void fitsItsBox(const TextItem &t, std::vector<TextFault> &out)
{
    const QSizeF block = metrics::blockMm(t.font, t.text, t.rect.width(), t.wordWrap);
    if (block.width() > t.rect.width() + kTolerance)
        out.push_back({QStringLiteral("wide"), t.source,
                       QStringLiteral("%1 %2 is %3 wide in a box %4 wide")
                           .arg(t.source, quoted(t), mm(block.width()), mm(t.rect.width()))});
    if (block.height() > t.rect.height() + kTolerance)
        out.push_back({QStringLiteral("tall"), t.source,
                       QStringLiteral("%1 %2 is %3 tall in a box %4 tall")
                           .arg(t.source, quoted(t), mm(block.height()), mm(t.rect.height()))});
}

// A text as it prints: the item and where its glyphs are.
struct Printed
{
    const TextItem *item;
    QRectF ink;
};

// The texts painted before a shape that hides part of their glyphs.
void coveredTexts(const std::vector<Printed> &before, const QRectF &cover, std::vector<TextFault> &out)
{
    for (const Printed &t : before) {
        const QRectF hidden = t.ink & cover;
        if (hidden.width() > kTolerance && hidden.height() > kTolerance)
            out.push_back({QStringLiteral("covered"), t.item->source,
                           QStringLiteral("%1 %2 is covered by a shape painted over it at (%3, %4)")
                               .arg(t.item->source, quoted(*t.item), mm(cover.left()), mm(cover.top()))});
    }
}

} // namespace

QRectF paintedRect(const TextItem &t)
{
    const QSizeF block = metrics::blockMm(t.font, t.text, t.rect.width(), t.wordWrap);
    double left = t.rect.left();
    if (t.alignment & Qt::AlignRight)
        left = t.rect.right() - block.width();
    else if (t.alignment & Qt::AlignHCenter)
        left = t.rect.center().x() - block.width() / 2;
    QRectF ink(left, t.rect.top(), block.width(), block.height());
    if (!t.wordWrap && !t.text.contains(u'\n')) {
        const auto [from, to] = inkSpan(t);
        ink.setLeft(left + from);
        ink.setRight(left + to);
    }
    return ink & t.rect;
}

std::vector<TextFault> textFaults(const Page &page)
{
    std::vector<TextFault> out;
    std::vector<Printed> texts; // blank texts paint nothing and are left out
    for (const auto &item : page.items) {
        if (const auto *t = std::get_if<TextItem>(&item)) {
            fitsItsBox(*t, out);
            if (!t->text.trimmed().isEmpty())
                texts.push_back({t, paintedRect(*t)});
        } else if (const QRectF cover = coverOf(item); !cover.isEmpty()) {
            coveredTexts(texts, cover, out);
        }
    }

    // From the top down and left to right, each text against those that start above its
    // bottom.
    std::sort(texts.begin(), texts.end(), [](const Printed &a, const Printed &b) {
        return std::pair(a.ink.top(), a.ink.left()) < std::pair(b.ink.top(), b.ink.left());
    });
    for (size_t i = 0; i < texts.size(); ++i) {
        const Printed &upper = texts[i];
        for (size_t j = i + 1; j < texts.size() && texts[j].ink.top() < upper.ink.bottom() - kTolerance; ++j) {
            const Printed &lower = texts[j];
            const QRectF both = upper.ink & lower.ink;
            if (both.width() > kTolerance && both.height() > kTolerance)
                out.push_back({QStringLiteral("overlaps ") + lower.item->source, upper.item->source,
                               QStringLiteral("%1 %2 overlaps %3 %4")
                                   .arg(upper.item->source, quoted(*upper.item), lower.item->source,
                                        quoted(*lower.item))});
        }
    }
    return out;
}

QStringList textFaults(const ReportDocument &document, const QString &layout)
{
    struct Seen
    {
        QString first;
        int again = 0;
    };
    std::vector<std::pair<QString, Seen>> seen; // in the order first found
    for (const Page &page : document.pages) {
        for (const TextFault &fault : textFaults(page)) {
            const QString key = fault.element + u'\n' + fault.kind;
            auto it = std::find_if(seen.begin(), seen.end(), [&](const auto &s) { return s.first == key; });
            if (it != seen.end())
                ++it->second.again;
            else
                seen.push_back({key, {QStringLiteral("%1 page %2: %3").arg(layout).arg(page.absoluteNumber).arg(fault.message)}});
        }
    }
    QStringList out;
    for (const auto &[key, s] : seen)
        out << (s.again ? s.first + QStringLiteral(" (and %1 more like it)").arg(s.again) : s.first);
    return out;
}

} // namespace stocktest
