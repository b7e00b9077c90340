#include "platform/report/view/PageViewer.h"

#include "platform/report/PagePainter.h"
#include "platform/ui/LibraryApplication.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace vorna::report {

namespace {

constexpr double kMmPerInch = 25.4;
// Pages are painted at about 300 dots per inch and scaled to the zoom.
constexpr double kPaintDotsPerMm = 300 / kMmPerInch;
constexpr double kMmPerPoint = 25.4 / 72.0;
// Pixels per millimetre at which the width of a match is measured; fine enough that
// rounding of font sizes does not show.
constexpr double kMeasureScale = 20.0;
constexpr int kScrollStep = 20;
constexpr int kShadow = 3;
const QColor kMatchFill(255, 200, 0, 110);
const QColor kMatchOutline(230, 120, 0);

// Text items of a page, top to bottom and left to right, as a reader meets them.
std::vector<int> textItemsInReadingOrder(const Page &page)
{
    std::vector<int> order;
    for (int i = 0; i < int(page.items.size()); ++i) {
        if (std::holds_alternative<TextItem>(page.items[size_t(i)]))
            order.push_back(i);
    }
    auto rectOf = [&](int i) { return std::get<TextItem>(page.items[size_t(i)]).rect; };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QRectF ra = rectOf(a);
        const QRectF rb = rectOf(b);
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    return order;
}

// Where the characters [offset, offset + length) of a one-line text are printed; a text
// that wraps or has line breaks is marked as a whole.
QRectF matchRect(const TextItem &item, int offset, int length)
{
    if (item.wordWrap || item.text.contains(u'\n'))
        return item.rect;
    QFont font = item.font;
    font.setPixelSize(std::max(1, int(std::lround(item.font.pointSizeF() * kMmPerPoint
                                                  * kMeasureScale))));
    const QFontMetricsF metrics(font);
    const double total = metrics.horizontalAdvance(item.text) / kMeasureScale;
    const double before = metrics.horizontalAdvance(item.text.left(offset)) / kMeasureScale;
    const double width = metrics.horizontalAdvance(item.text.mid(offset, length)) / kMeasureScale;
    const double height = metrics.height() / kMeasureScale;

    double left = item.rect.left();
    if (item.alignment & Qt::AlignRight)
        left = item.rect.right() - total;
    else if (item.alignment & Qt::AlignHCenter)
        left = item.rect.center().x() - total / 2;
    double top = item.rect.top();
    if (item.alignment & Qt::AlignBottom)
        top = item.rect.bottom() - height;
    else if (item.alignment & Qt::AlignVCenter)
        top = item.rect.center().y() - height / 2;
    return QRectF(left + before, top, width, height);
}

} // namespace

PageViewer::PageViewer(QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_backgroundColor(palette().color(QPalette::Dark))
    , m_pageColor(palette().color(QPalette::Base))
{
    // Always there, so that fitting the page width never changes the width it fits.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(kScrollStep);
    horizontalScrollBar()->setSingleStep(kScrollStep);
    updateLayout();
}

int PageViewer::pageCount() const
{
    return m_document ? m_document->pageCount() : 0;
}

const Page *PageViewer::currentPage() const
{
    if (!pageCount() || m_unreadable.contains(m_pageIndex))
        return nullptr;
    // Paint and resize events read pages (a spool reads them from its file): the error is
    // shown after the event, not from inside the paint.
    const Page *page = nullptr;
    if (!ui::guardedReportLater(this, [&] { page = &m_document->page(m_pageIndex); }))
        m_unreadable.insert(m_pageIndex);
    return page;
}

void PageViewer::setDocument(const PageSource *document)
{
    m_document = document;
    m_pageIndex = 0;
    m_match.reset();
    m_unreadable.clear();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateLayout();
    viewport()->update();
    updateStatus();
    Q_EMIT pageChanged(absolutePageNo());
}

// No pageChanged: the page shown stays the same one, but for the first page of a document
// that had none, which the caller sees in absolutePageNo().
void PageViewer::documentChanged()
{
    updateLayout();
    viewport()->update();
    updateStatus();
}

void PageViewer::firstPage()
{
    gotoPage(1);
}

void PageViewer::priorPage()
{
    gotoPage(absolutePageNo() - 1);
}

void PageViewer::nextPage()
{
    gotoPage(absolutePageNo() + 1);
}

void PageViewer::lastPage()
{
    gotoPage(pageCount());
}

void PageViewer::gotoPage(int absolutePageNo)
{
    if (!pageCount())
        return;
    showPage(std::clamp(absolutePageNo, 1, pageCount()) - 1);
}

void PageViewer::showPage(int pageIndex)
{
    if (pageIndex == m_pageIndex)
        return;
    m_pageIndex = pageIndex;
    verticalScrollBar()->setValue(0);
    updateLayout();
    viewport()->update();
    updateStatus();
    Q_EMIT pageChanged(absolutePageNo());
}

void PageViewer::setZoomSetting(ZoomSetting setting)
{
    m_zoomSetting = setting;
    updateLayout();
    viewport()->update();
}

void PageViewer::setZoomPercentage(int percentage)
{
    m_zoomPercentage = std::max(1, percentage);
    setZoomSetting(ZoomSetting::Percentage);
}

void PageViewer::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    viewport()->update();
}

void PageViewer::setPageColor(const QColor &color)
{
    m_pageColor = color;
    viewport()->update();
}

void PageViewer::setDeadSpace(int pixels)
{
    m_deadSpace = std::max(0, pixels);
    updateLayout();
    viewport()->update();
}

void PageViewer::updateStatus()
{
    // Through the application's translators, as the page-of-pages text of the pages.
    const QString status = pageCount()
        ? QCoreApplication::translate("Report", "Página %1 de %2").arg(absolutePageNo()).arg(pageCount())
        : QString();
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged(m_status);
}

// Scale from the zoom, then scroll ranges from the page's size at that scale.
void PageViewer::updateLayout()
{
    const Page *page = currentPage();
    const QSizeF sizeMm = page && !page->sizeMm.isEmpty() ? page->sizeMm : QSizeF(210, 297);
    const QSize view = viewport()->size();
    const double screenDotsPerMm = logicalDpiX() / kMmPerInch;
    const double fitWidth = (view.width() - 2.0 * m_deadSpace) / sizeMm.width();
    const double fitHeight = (view.height() - 2.0 * m_deadSpace) / sizeMm.height();
    switch (m_zoomSetting) {
    case ZoomSetting::PageWidth:
        m_scale = fitWidth;
        break;
    case ZoomSetting::WholePage:
        m_scale = std::min(fitWidth, fitHeight);
        break;
    case ZoomSetting::Percentage:
        m_scale = screenDotsPerMm * m_zoomPercentage / 100.0;
        break;
    }
    // A tiny window still shows a (tiny) page.
    m_scale = std::max(m_scale, 0.05);

    // Without a page there is only the background: nothing to scroll to.
    const int contentWidth = page ? int(std::lround(sizeMm.width() * m_scale)) + 2 * m_deadSpace : 0;
    const int contentHeight = page ? int(std::lround(sizeMm.height() * m_scale)) + 2 * m_deadSpace : 0;
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, contentHeight - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

QRect PageViewer::pageRect() const
{
    const Page *page = currentPage();
    if (!page)
        return {};
    const int width = int(std::lround(page->sizeMm.width() * m_scale));
    const int height = int(std::lround(page->sizeMm.height() * m_scale));
    const QSize view = viewport()->size();
    // A page smaller than the window sits in its middle; a larger one scrolls.
    const int x = width + 2 * m_deadSpace <= view.width()
                      ? (view.width() - width) / 2
                      : m_deadSpace - horizontalScrollBar()->value();
    const int y = height + 2 * m_deadSpace <= view.height()
                      ? (view.height() - height) / 2
                      : m_deadSpace - verticalScrollBar()->value();
    return QRect(x, y, width, height);
}

void PageViewer::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), m_backgroundColor);
    const Page *page = currentPage();
    if (!page)
        return;
    const QRect area = pageRect();
    painter.fillRect(area.translated(kShadow, kShadow), m_backgroundColor.darker(160));
    painter.fillRect(area, m_pageColor);

    painter.save();
    painter.translate(area.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), area.size()));
    {
        // Painted at print resolution and scaled to the zoom: a font's pixel size rounded at a
        // small zoom makes text wider than the layout measured it, and a text is clipped to
        // its box.
        painter.save();
        painter.scale(m_scale / kPaintDotsPerMm, m_scale / kPaintDotsPerMm);
        paintPage(painter, *page, kPaintDotsPerMm);
        painter.restore();
    }
    if (m_match && m_match->pageIndex == m_pageIndex) {
        const QRectF r = m_match->rectMm;
        const QRectF onScreen(r.x() * m_scale, r.y() * m_scale, r.width() * m_scale,
                              r.height() * m_scale);
        painter.setPen(QPen(kMatchOutline, 1));
        painter.setBrush(kMatchFill);
        painter.drawRect(onScreen);
    }
    painter.restore();

    painter.setPen(palette().color(QPalette::Shadow));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

void PageViewer::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateLayout();
}

void PageViewer::scrollContentsBy(int, int)
{
    viewport()->update();
}

std::optional<TextMatch> PageViewer::findOnPage(int pageIndex, const QString &text,
                                                const TextMatch *after) const
{
    const Page &page = m_document->page(pageIndex);
    const std::vector<int> order = textItemsInReadingOrder(page);
    auto position = order.begin();
    int fromOffset = 0;
    if (after) {
        position = std::find(order.begin(), order.end(), after->itemIndex);
        fromOffset = after->offset + 1;
    }
    for (; position != order.end(); ++position, fromOffset = 0) {
        const auto &item = std::get<TextItem>(page.items[size_t(*position)]);
        const qsizetype at = item.text.indexOf(text, fromOffset, Qt::CaseInsensitive);
        if (at >= 0)
            return TextMatch{pageIndex, *position, int(at), matchRect(item, int(at), int(text.size()))};
    }
    return std::nullopt;
}

bool PageViewer::findNext(const QString &text)
{
    const int pages = pageCount();
    const bool continuing = m_match && m_match->pageIndex == m_pageIndex
                            && text.compare(m_findText, Qt::CaseInsensitive) == 0;
    m_findText = text;
    std::optional<TextMatch> found;
    if (pages && !text.isEmpty()) {
        found = findOnPage(m_pageIndex, text, continuing ? &*m_match : nullptr);
        // The following pages, then round to the page shown again from its top.
        for (int step = 1; !found && step <= pages; ++step)
            found = findOnPage((m_pageIndex + step) % pages, text, nullptr);
    }
    m_match = found;
    if (found) {
        showPage(found->pageIndex);
        scrollIntoView(found->rectMm);
    }
    viewport()->update();
    return found.has_value();
}

void PageViewer::clearFind()
{
    m_match.reset();
    viewport()->update();
}

void PageViewer::scrollIntoView(const QRectF &rectMm)
{
    auto reveal = [&](QScrollBar *bar, double fromMm, double toMm, int viewSize) {
        const int from = m_deadSpace + int(std::floor(fromMm * m_scale));
        const int to = m_deadSpace + int(std::ceil(toMm * m_scale));
        if (from >= bar->value() && to <= bar->value() + viewSize)
            return;
        // The match a third of the way down (or in) reads better than at the very edge.
        bar->setValue(from - viewSize / 3);
    };
    reveal(verticalScrollBar(), rectMm.top(), rectMm.bottom(), viewport()->height());
    reveal(horizontalScrollBar(), rectMm.left(), rectMm.right(), viewport()->width());
}

} // namespace vorna::report
