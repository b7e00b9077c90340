/*
 * Measures text in printer dots and converts the results to millimetres. The three public
 * functions share one cached set of metrics per font and thread, and heightMm is the height of
 * blockMm, so both break lines alike.
 */
#include "platform/report/TextMetrics.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

namespace vorna::report::metrics {

namespace {

constexpr double kDpi = 300.0;
constexpr double kMmPerDot = 25.4 / kDpi;

// Runs lay out on threads of their own (a preview's run beside the screen's): each thread
// keeps its own measures.
const QFontMetricsF &metrics(const QFont &font)
{
    // The metrics take their resolution from this one-pixel image, not from the screen: 300 /
    // 0.0254 rounds to 11811 dots per metre.
    thread_local QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMeter = int(kDpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    thread_local QHash<QString, QFontMetricsF> cache;
    const QString key = font.key();
    auto it = cache.constFind(key);
    if (it == cache.constEnd())
        it = cache.insert(key, QFontMetricsF(font, &device));
    // The reference points into the cache and may not survive a later insert, so callers use it at
    // once.
    return *it;
}

} // namespace

double widthMm(const QFont &font, const QString &text)
{
    return metrics(font).horizontalAdvance(text) * kMmPerDot;
}

double heightMm(const QFont &font, const QString &text, double widthMm, bool wordWrap)
{
    return blockMm(font, text, widthMm, wordWrap).height();
}

QSizeF blockMm(const QFont &font, const QString &text, double widthMm, bool wordWrap)
{
    const int flags = Qt::AlignLeft | Qt::AlignTop | (wordWrap ? Qt::TextWordWrap : 0);
    // The width goes in as dots, 25.4 mm being 300; the huge height leaves the text room to grow.
    const QRectF box(0, 0, widthMm / kMmPerDot, 1e6);
    return metrics(font).boundingRect(box, flags, text).size() * kMmPerDot;
}

} // namespace vorna::report::metrics
