// The page viewer on hand-made documents, in a real (offscreen) window: paging, zoom,
// placement of the page and its items on screen, scrolling, and finding text.

#include "platform/report/view/PageViewer.h"

#include "platform/report/PageSpool.h"
#include "platform/report/SpooledPages.h"
#include "platform/ui/LibraryApplication.h"

#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

#include <unistd.h>

using namespace vorna::report;

namespace {

constexpr QSizeF kA4(210, 297);

// Colour, wrap and source keep their defaults. The font is fixed because the find tests compare
// the widths of printed words.
TextItem text(const QString &content, const QRectF &rectMm,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    TextItem item;
    item.rect = rectMm;
    item.text = content;
    item.font = QFont(QStringLiteral("Liberation Sans"));
    item.font.setPointSizeF(10);
    item.alignment = alignment;
    return item;
}

// Item 0 of each page is its "Página n", so what a test adds starts at item 1. A count of 0 gives
// a document that has a name but no pages.
ReportDocument makeDocument(int pageCount)
{
    ReportDocument document;
    document.name = QStringLiteral("Teste");
    for (int i = 1; i <= pageCount; ++i) {
        Page page;
        page.sizeMm = kA4;
        page.absoluteNumber = i;
        page.items.push_back(text(QStringLiteral("Página %1").arg(i), QRectF(10, 10, 60, 6)));
        document.pages.push_back(std::move(page));
    }
    return document;
}

class PageViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed window size, small enough that an A4 page at 150% must scroll. The grey set
        // below differs from the white page, so one pixel tells which of the two was painted.
        viewer.resize(800, 600);
        viewer.setBackgroundColor(QColor(90, 90, 90));
        viewer.setPageColor(Qt::white);
        viewer.show();
        // The tests read the viewport's size and pixels, so they wait until the window is really
        // on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    }

    // Each call grabs the viewport, which paints it anew. The unreadable-page test counts on this
    // to get one repaint for each call.
    QColor pixelAt(const QPoint &viewportPoint)
    {
        return viewer.viewport()->grab().toImage().pixelColor(viewportPoint);
    }

    // Works from where the page lies now, so a point must be asked for again after a zoom or a
    // scroll. At 4 pixels per mm, (110, 155) lies 440 right of and 620 below the page's corner.
    QPoint onScreen(const QPointF &mm) const
    {
        const QRect page = viewer.pageRect();
        return page.topLeft() + QPoint(int(std::lround(mm.x() * viewer.scale())),
                                       int(std::lround(mm.y() * viewer.scale())));
    }

    PageViewer viewer;
};

// --- Paging ------------------------------------------------------------------------------

enum class Move { First, Prior, Next, Last, GoTo };

// Pages count from 1. The argument is read for GoTo alone and stays 0 in the rows of other moves.
struct PagingCase
{
    int from;
    Move move;
    int argument;
    int expected;
};

// "from 5 GoTo -7": the row's starting page and move, in words.
std::string pagingWords(const PagingCase &c)
{
    const std::string from = "from " + std::to_string(c.from) + ' ';
    switch (c.move) {
    case Move::First: return from + "First";
    case Move::Prior: return from + "Prior";
    case Move::Next: return from + "Next";
    case Move::Last: return from + "Last";
    case Move::GoTo: return from + "GoTo " + std::to_string(c.argument);
    }
    // Reached only by a value outside the enum, as each named move returns above.
    return from;
}

// GoogleTest finds this by the argument's type and prints a failing row as "from 5 GoTo -7 -> 1"
// instead of its bytes.
void PrintTo(const PagingCase &c, std::ostream *os)
{
    *os << pagingWords(c) << " -> " << c.expected;
}

class PageViewerPaging : public PageViewerTest, public ::testing::WithParamInterface<PagingCase>
{
};

TEST_P(PageViewerPaging, MovesAndClampsWithSignalsOnlyOnChange)
{
    const PagingCase &c = GetParam();
    const ReportDocument document = makeDocument(12);
    viewer.setDocument(&document);
    viewer.gotoPage(c.from);
    ASSERT_EQ(viewer.absolutePageNo(), c.from);
    // The spies start after the jump to the starting page, so they count the signals of the move
    // alone.
    QSignalSpy pages(&viewer, &PageViewer::pageChanged);
    QSignalSpy statuses(&viewer, &PageViewer::statusChanged);

    switch (c.move) {
    case Move::First: viewer.firstPage(); break;
    case Move::Prior: viewer.priorPage(); break;
    case Move::Next: viewer.nextPage(); break;
    case Move::Last: viewer.lastPage(); break;
    case Move::GoTo: viewer.gotoPage(c.argument); break;
    }

    EXPECT_EQ(viewer.absolutePageNo(), c.expected);
    EXPECT_EQ(viewer.status(), QStringLiteral("Página %1 de 12").arg(c.expected));
    // A move that ends where it began, such as Prior on page 1 or GoTo 5 from page 5, must send
    // neither signal.
    const int changes = c.expected != c.from ? 1 : 0;
    ASSERT_EQ(pages.count(), changes);
    ASSERT_EQ(statuses.count(), changes);
    if (changes) {
        EXPECT_EQ(pages[0][0].toInt(), c.expected);
        EXPECT_EQ(statuses[0][0].toString(), viewer.status());
    }
}

// Five plain moves come first, then the ones held at an end (0 and -7 give page 1, 99 gives page
// 12), and last a jump to the page already shown.
INSTANTIATE_TEST_SUITE_P(Moves, PageViewerPaging,
                         ::testing::Values(PagingCase{5, Move::First, 0, 1},
                                           PagingCase{5, Move::Prior, 0, 4},
                                           PagingCase{5, Move::Next, 0, 6},
                                           PagingCase{5, Move::Last, 0, 12},
                                           PagingCase{5, Move::GoTo, 3, 3},
                                           PagingCase{1, Move::Prior, 0, 1},
                                           PagingCase{12, Move::Next, 0, 12},
                                           PagingCase{5, Move::GoTo, 0, 1},
                                           PagingCase{5, Move::GoTo, -7, 1},
                                           PagingCase{5, Move::GoTo, 99, 12},
                                           PagingCase{5, Move::GoTo, 5, 5}),
                         [](const ::testing::TestParamInfo<PagingCase> &row) {
                             // GoogleTest needs a different name for each row. The starting page,
                             // move and argument together differ in all of them, so a new row must
                             // not repeat another's three.
                             return readable::name(pagingWords(row.param));
                         });

TEST_F(PageViewerTest, NewDocumentStartsAtItsFirstPageAndNoneClearsTheViewer)
{
    const ReportDocument first = makeDocument(4);
    const ReportDocument second = makeDocument(2);
    viewer.setDocument(&first);
    viewer.gotoPage(3);
    // Created after the jump to page 3, so the two document changes below are all they should
    // hear.
    QSignalSpy pages(&viewer, &PageViewer::pageChanged);
    QSignalSpy statuses(&viewer, &PageViewer::statusChanged);

    viewer.setDocument(&second);
    EXPECT_EQ(viewer.absolutePageNo(), 1);
    EXPECT_EQ(viewer.pageCount(), 2);
    EXPECT_EQ(viewer.status(), "Página 1 de 2");

    // No document means page 0 and an empty status. The two moves that follow must leave it so.
    viewer.setDocument(nullptr);
    EXPECT_EQ(viewer.absolutePageNo(), 0);
    EXPECT_EQ(viewer.status(), "");
    viewer.nextPage();
    viewer.gotoPage(2);
    EXPECT_EQ(viewer.absolutePageNo(), 0);
    EXPECT_TRUE(viewer.pageRect().isNull());

    // One signal for the change from page 3 to 1 and one for 1 to 0. The moves tried without a
    // document add none.
    ASSERT_EQ(pages.count(), 2);
    EXPECT_EQ(pages[0][0].toInt(), 1);
    EXPECT_EQ(pages[1][0].toInt(), 0);
    EXPECT_EQ(statuses.count(), 2);
}

// --- Zoom and placement ------------------------------------------------------------------

TEST_F(PageViewerTest, ZoomSettingsSizeThePageWithDeadSpaceAround)
{
    const ReportDocument document = makeDocument(1);
    viewer.setDocument(&document);
    const QSize view = viewer.viewport()->size();
    const int dead = viewer.deadSpace();
    // Other tests here write this margin as plain 30, or 60 for both sides, so a new default has
    // to be carried over to them.
    ASSERT_EQ(dead, 30);

    EXPECT_EQ(viewer.zoomSetting(), PageViewer::ZoomSetting::PageWidth) << "the initial zoom";
    EXPECT_EQ(viewer.zoomPercentage(), 100);
    QRect page = viewer.pageRect();
    // The fitted width is compared to within one pixel, since the page's edges fall on whole
    // pixels.
    EXPECT_NEAR(page.width(), view.width() - 2 * dead, 1);
    EXPECT_EQ(page.left(), dead);
    EXPECT_EQ(page.top(), dead);

    viewer.setZoomSetting(PageViewer::ZoomSetting::WholePage);
    page = viewer.pageRect();
    EXPECT_NEAR(page.height(), view.height() - 2 * dead, 1) << "A4 upright is bound by height";
    EXPECT_LE(page.width(), view.width() - 2 * dead);
    EXPECT_NEAR(page.center().x(), view.width() / 2, 1);
    // A page that fits whole leaves nothing to scroll.
    EXPECT_EQ(viewer.verticalScrollBar()->maximum(), 0);

    // At 96 dots per inch this is about 3.78 pixels per mm, so at 50% the page is about 397 pixels
    // wide.
    const double screenDotsPerMm = viewer.logicalDpiX() / 25.4;
    // 100 comes first on purpose: it is the percentage already reported, yet setting it must still
    // leave WholePage.
    for (const int percentage : {100, 50, 150}) {
        viewer.setZoomPercentage(percentage);
        EXPECT_EQ(viewer.zoomSetting(), PageViewer::ZoomSetting::Percentage);
        EXPECT_DOUBLE_EQ(viewer.scale(), screenDotsPerMm * percentage / 100);
        EXPECT_NEAR(viewer.pageRect().width(), 210 * screenDotsPerMm * percentage / 100, 1);
    }
}

TEST_F(PageViewerTest, PaintsBackgroundPageAndItemsWhereTheModelPlacesThem)
{
    ReportDocument document = makeDocument(1);
    BoxItem box;
    // The box covers 100 to 120 mm across and 150 to 160 mm down. The probe at (110, 155) is its
    // middle, and the one at (125, 155) lies 5 mm past its right edge.
    box.rect = QRectF(100, 150, 20, 10);
    box.fill = Qt::black;
    document.pages[0].items.push_back(box);
    viewer.setDocument(&document);

    // Nothing is scrolled here, so the probes must lie in the window at both zooms. At page width,
    // with a page about 725 pixels wide, 155 mm down is some 565 pixels from the top.
    for (const auto setting : {PageViewer::ZoomSetting::PageWidth, PageViewer::ZoomSetting::WholePage}) {
        viewer.setZoomSetting(setting);
        EXPECT_EQ(pixelAt(QPoint(5, 5)), QColor(90, 90, 90)) << "background";
        EXPECT_EQ(pixelAt(onScreen(QPointF(150, 100))), QColor(Qt::white)) << "page";
        EXPECT_EQ(pixelAt(onScreen(QPointF(110, 155))), QColor(Qt::black)) << "box";
        EXPECT_EQ(pixelAt(onScreen(QPointF(125, 155))), QColor(Qt::white)) << "beside the box";
    }
}

TEST_F(PageViewerTest, ScrollBarsCoverThePageAndItsDeadSpace)
{
    const ReportDocument document = makeDocument(3);
    viewer.setDocument(&document);
    viewer.setZoomPercentage(150);
    QScrollBar *vertical = viewer.verticalScrollBar();
    QScrollBar *horizontal = viewer.horizontalScrollBar();
    const QSize view = viewer.viewport()->size();
    // The page and 30 pixels of dead space on either side. At 96 dots per inch and 150%, 297 mm
    // make 1684 pixels, so the content is 1744 high.
    const int contentHeight = int(std::lround(297 * viewer.scale())) + 60;
    const int contentWidth = int(std::lround(210 * viewer.scale())) + 60;

    EXPECT_EQ(vertical->maximum(), contentHeight - view.height());
    // The window may be wider than the page with its margins; the range then stops at 0 and never
    // goes negative.
    EXPECT_EQ(horizontal->maximum(), std::max(0, contentWidth - view.width()));
    EXPECT_GT(vertical->singleStep(), 0);
    EXPECT_EQ(vertical->pageStep(), view.height());

    // Taken before scrolling, because pageRect follows the scroll bar: the page's top rises by as
    // much as the bar moves.
    const int top = viewer.pageRect().top();
    vertical->setValue(vertical->maximum());
    EXPECT_EQ(viewer.pageRect().top(), top - vertical->maximum());
    // QRect's bottom() is the last row inside the page, hence the 1 to get to the row below it.
    EXPECT_EQ(viewer.pageRect().bottom() + 1 + 30, view.height()) << "dead space below the page end";

    viewer.nextPage();
    EXPECT_EQ(vertical->value(), 0) << "a new page is shown from its top";
}

// With no page to show there is nothing to scroll to, at any zoom, while the bars stay.
TEST_F(PageViewerTest, WithoutPagesNothingScrolls)
{
    const ReportDocument empty;
    const ReportDocument none = makeDocument(0);
    const ReportDocument shown = makeDocument(2);
    // Nothing to show in three ways: no document, a default one, and a named one without pages.
    // The cast gives the list a single type, which a bare nullptr would prevent.
    for (const ReportDocument *document : {static_cast<const ReportDocument *>(nullptr), &empty, &none}) {
        // Each round starts on a scrolled page at 150%, so the range and position of that page
        // must be cleared when the empty document comes in.
        viewer.setDocument(&shown);
        viewer.setZoomPercentage(150);
        ASSERT_GT(viewer.verticalScrollBar()->maximum(), 0);
        viewer.verticalScrollBar()->setValue(40);
        viewer.setDocument(document);
        // 150 is the percentage already set and 10 is a new one; neither may bring a range back.
        for (const int percentage : {150, 10}) {
            viewer.setZoomPercentage(percentage);
            EXPECT_EQ(viewer.verticalScrollBar()->maximum(), 0) << percentage << '%';
            EXPECT_EQ(viewer.horizontalScrollBar()->maximum(), 0) << percentage << '%';
            EXPECT_EQ(viewer.verticalScrollBar()->value(), 0);
        }
        viewer.setZoomSetting(PageViewer::ZoomSetting::PageWidth);
        EXPECT_EQ(viewer.verticalScrollBar()->maximum(), 0) << "page width";
        EXPECT_TRUE(viewer.verticalScrollBar()->isVisible()) << "the bar stays, so the width fitted stays";
    }
}

// --- Find --------------------------------------------------------------------------------

class PageViewerFind : public PageViewerTest
{
protected:
    void SetUp() override
    {
        // The base opens the window first; the document is set on a viewer already on screen.
        PageViewerTest::SetUp();
        document = makeDocument(6);
        auto &page2 = document.pages[1].items;
        // Item 1 of page 2. "Câmara " takes 7 characters, so the match in it starts at offset 7.
        page2.push_back(text(QStringLiteral("Câmara ALPHA"), QRectF(20, 200, 80, 6)));
        auto &page5 = document.pages[4].items;
        // Printed lower but listed first: reading order is by position, not by list.
        page5.push_back(text(QStringLiteral("alpha beta alpha"), QRectF(20, 120, 100, 6),
                             Qt::AlignRight | Qt::AlignTop));
        page5.push_back(text(QStringLiteral("Alpha"), QRectF(20, 40, 100, 6)));
        viewer.setDocument(&document);
    }

    // How much redder than blue the pixels inside the rectangle are, on average: white
    // paper and black text are neutral, the match mark is yellow.
    double yellowness(const QPoint &topLeft, const QPoint &bottomRight)
    {
        const QImage image = viewer.viewport()->grab().toImage();
        double sum = 0;
        int count = 0;
        for (int y = topLeft.y() + 1; y < bottomRight.y(); ++y) {
            // The outermost pixels are left out, as the mark's edge can blend with the paper
            // there.
            for (int x = topLeft.x() + 1; x < bottomRight.x(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Full yellow counts 255, while white, black and the greys between them count 0.
                sum += c.red() - c.blue();
                ++count;
            }
        }
        // A rectangle without inner pixels gives 0 instead of a division by zero.
        return count ? sum / count : 0;
    }

    // A member and not a local of SetUp, since the viewer gets its address and the tests go on
    // using it.
    ReportDocument document;
};

TEST_F(PageViewerFind, WalksMatchesInReadingOrderAcrossPagesAndWraps)
{
    struct Expected
    {
        int page;
        int item;
        int offset;
    };
    // On page 5 item 2, at 40 mm, comes before item 1, at 120 mm. In "alpha beta alpha" the word
    // starts at 0 and 11. The fifth search wraps round to the first match.
    const std::vector<Expected> walk{{2, 1, 7}, {5, 2, 0}, {5, 1, 0}, {5, 1, 11}, {2, 1, 7}};
    for (const Expected &e : walk) {
        ASSERT_TRUE(viewer.findNext(QStringLiteral("alpha")));
        const TextMatch &m = *viewer.currentMatch();
        EXPECT_EQ(viewer.absolutePageNo(), e.page);
        EXPECT_EQ(m.pageIndex, e.page - 1);
        EXPECT_EQ(m.itemIndex, e.item);
        EXPECT_EQ(m.offset, e.offset);
    }
}

TEST_F(PageViewerFind, StartsFromThePageShownAndForgetsWhatIsNotFound)
{
    viewer.gotoPage(3);
    ASSERT_TRUE(viewer.findNext(QStringLiteral("ALPHA")));
    EXPECT_EQ(viewer.absolutePageNo(), 5);
    // Item 2 is the upper text of page 5; pages 3 and 4 have no match.
    EXPECT_EQ(viewer.currentMatch()->itemIndex, 2);

    // Turning the page drops the place reached. Going on from the last match would give item 1 of
    // page 5 instead.
    viewer.gotoPage(1);
    ASSERT_TRUE(viewer.findNext(QStringLiteral("alpha")));
    EXPECT_EQ(viewer.absolutePageNo(), 2) << "the search follows the page the user turned to";

    // A search that fails clears the earlier match but leaves the page where it was.
    EXPECT_FALSE(viewer.findNext(QStringLiteral("gamma")));
    EXPECT_FALSE(viewer.currentMatch().has_value());
    EXPECT_EQ(viewer.absolutePageNo(), 2);
    EXPECT_FALSE(viewer.findNext(QString()));
}

TEST_F(PageViewerFind, MarksTheMatchedCharactersWhereTheyArePrinted)
{
    // Right-aligned "alpha beta alpha": the second "alpha" ends at the right edge of the
    // item, the first starts a word and a half before it.
    viewer.gotoPage(5);
    // The first search stops at the "Alpha" higher on the page, so the second one gives the first
    // word of the right-aligned text and the third its last.
    viewer.findNext(QStringLiteral("alpha"));
    viewer.findNext(QStringLiteral("alpha"));
    const QRectF first = viewer.currentMatch()->rectMm;
    viewer.findNext(QStringLiteral("alpha"));
    const QRectF last = viewer.currentMatch()->rectMm;
    // The item starts at 20 mm and is 100 wide, which puts its right edge at 120.
    EXPECT_NEAR(last.right(), 120, 0.3);
    EXPECT_NEAR(last.width(), first.width(), 0.01);
    EXPECT_GT(first.left(), 20 + 40) << "right-aligned text does not start at the item's left";
    EXPECT_LT(first.right(), last.left());
    EXPECT_NEAR(first.top(), 120, 0.01);

    // The search takes in the page shown, so it finds the match on page 2 itself.
    viewer.gotoPage(2);
    viewer.findNext(QStringLiteral("alpha"));
    const QRectF leftAligned = viewer.currentMatch()->rectMm;
    // The item starts at 20 mm. A match measured without the text before it would start there too.
    EXPECT_GT(leftAligned.left(), 20 + 5) << "\"Câmara \" comes before it";
    EXPECT_LT(leftAligned.right(), 20 + 40);
}

TEST_F(PageViewerFind, HighlightIsPaintedAndScrolledIntoView)
{
    // At this zoom, and 96 dots per inch, 200 mm down is about 1512 pixels, far below the 600 of
    // the window, so the match shows only if the viewer scrolls.
    viewer.setZoomPercentage(200);
    ASSERT_TRUE(viewer.findNext(QStringLiteral("câmara")));
    const QRectF match = viewer.currentMatch()->rectMm;
    // Worked out after the search, which has turned to page 2 and scrolled.
    const QPoint topLeft = onScreen(match.topLeft());
    const QPoint bottomRight = onScreen(match.bottomRight());
    const QRect viewport = viewer.viewport()->rect();
    ASSERT_TRUE(viewport.contains(topLeft) && viewport.contains(bottomRight))
        << "the match at 200 mm down is scrolled into the window";

    EXPECT_GT(yellowness(topLeft, bottomRight), 60) << "a yellow mark over white paper";

    // Clearing the mark must not scroll, since the same two points are measured again.
    viewer.clearFind();
    EXPECT_LT(yellowness(topLeft, bottomRight), 5) << "black text on white paper again";
}

// --- Pages that cannot be read back ---------------------------------------------------------

// The one file this process holds open in the folder, as a path that reaches it even when it
// has no name there (a temporary file may be made without one).
QString openFileIn(const QString &folder)
{
    QStringList found;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    // System lets in entries whose target is a pipe, a socket or a name no longer there; without
    // it a temporary file that has lost its name could be left out.
    for (const QString &fd : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        // readlink writes no ending zero. The cleared buffer, with one byte held back from the
        // call, supplies it.
        char target[4096] = {};
        const QByteArray link = QFile::encodeName(descriptors.filePath(fd));
        if (::readlink(link.constData(), target, sizeof target - 1) > 0
            && QFile::decodeName(target).startsWith(folder + u'/'))
            found << descriptors.filePath(fd);
    }
    // ASSERT cannot be used in a function that returns a value, so the check only records the
    // failure and value(0) then gives an empty path if nothing was found.
    EXPECT_EQ(found.size(), 1) << found.join(u' ').toStdString();
    return found.value(0);
}

// A preview's pages come back from its spool file. When the file is damaged after the pages
// were written, the repaint meets a page it cannot read: nothing leaves the paint event, the
// application's handler hears of it once (after the paint, however often it repaints), and
// the viewer shows its background instead of a page.
TEST_F(PageViewerTest, APageThatCannotBeReadIsReportedOnceAndNotPainted)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // A null result means the variable was not set, which differs from set but empty; the restore
    // below keeps the two apart.
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toLocal8Bit()); // the spool's file goes where the test sees it
    auto spool = std::make_unique<PageSpool>();
    oldTemp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", oldTemp);
    ReportDocument written = makeDocument(3);
    for (Page &page : written.pages)
        spool->addPage(std::move(page));
    const SpooledPages pages(std::move(spool));

    QStringList reported;
    auto &application = vorna::ui::LibraryApplication::instance();
    application.setExceptionHandler([&](const std::exception &e) { reported << QString::fromUtf8(e.what()); });
    viewer.setDocument(&pages);
    // A blank spot of the page. The point is kept for the later paints, where there may be no page
    // to measure from.
    const QPoint onPage = onScreen(QPointF(150, 100));
    EXPECT_EQ(pixelAt(onPage), QColor(Qt::white)) << "the first page, read whole";

    // A pass over every page (a print) leaves the source holding the last; then the file loses
    // what was written.
    pages.page(2);
    // Cuts the very file the spool has open, through its descriptor, so the next read finds the
    // pages gone.
    ASSERT_TRUE(QFile::resize(openFileIn(temp.path()), 6));

    // pixelAt paints, and processEvents then lets a report that waits in the event queue reach the
    // handler. Three rounds would give three reports if each failed paint sent its own.
    for (int repaint = 0; repaint < 3; ++repaint) {
        EXPECT_EQ(pixelAt(onPage), QColor(90, 90, 90)) << "no page, not half of one: " << repaint;
        QApplication::processEvents();
    }
    // The handler writes to a local list while the application lives on, so it is taken off before
    // the test ends.
    application.setExceptionHandler(nullptr);
    ASSERT_EQ(reported.size(), 1) << reported.join('\n').toStdString();
    // The message has to name the file, here by the folder it was made in.
    EXPECT_TRUE(reported[0].contains(temp.path())) << reported[0].toStdString();

    // Another document is read afresh.
    const ReportDocument fresh = makeDocument(1);
    viewer.setDocument(&fresh);
    EXPECT_EQ(pixelAt(onPage), QColor(Qt::white));
}

} // namespace
