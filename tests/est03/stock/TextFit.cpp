#include "tests/est03/stock/TextFit.h"

#include "platform/report/TextMetrics.h"

#include <algorithm>
#include <numeric>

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

bool blank(const TextItem *t)
{
    return t->text.trimmed().isEmpty();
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
    std::vector<const TextItem *> texts;
    for (const auto &item : page.items) {
        if (const auto *t = std::get_if<TextItem>(&item))
            texts.push_back(t);
    }
    for (const TextItem *t : texts) {
        const QSizeF block = metrics::blockMm(t->font, t->text, t->rect.width(), t->wordWrap);
        if (block.width() > t->rect.width() + kTolerance)
            out.push_back({QStringLiteral("wide"), t->source,
                           QStringLiteral("%1 %2 is %3 wide in a box %4 wide")
                               .arg(t->source, quoted(*t), mm(block.width()), mm(t->rect.width()))});
        if (block.height() > t->rect.height() + kTolerance)
            out.push_back({QStringLiteral("tall"), t->source,
                           QStringLiteral("%1 %2 is %3 tall in a box %4 tall")
                               .arg(t->source, quoted(*t), mm(block.height()), mm(t->rect.height()))});
    }

    // Blank texts paint nothing; the rest from the top down and left to right, each against
    // those that start above its bottom.
    std::erase_if(texts, blank);
    std::vector<QRectF> inks;
    for (const TextItem *t : texts)
        inks.push_back(paintedRect(*t));
    std::vector<size_t> order(texts.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::pair(inks[a].top(), inks[a].left()) < std::pair(inks[b].top(), inks[b].left());
    });
    for (size_t i = 0; i < order.size(); ++i) {
        const QRectF &a = inks[order[i]];
        for (size_t j = i + 1; j < order.size() && inks[order[j]].top() < a.bottom() - kTolerance; ++j) {
            const QRectF both = a & inks[order[j]];
            const TextItem &upper = *texts[order[i]];
            const TextItem &lower = *texts[order[j]];
            if (both.width() > kTolerance && both.height() > kTolerance)
                out.push_back({QStringLiteral("overlaps ") + lower.source, upper.source,
                               QStringLiteral("%1 %2 overlaps %3 %4")
                                   .arg(upper.source, quoted(upper), lower.source, quoted(lower))});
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
