// The page spool: pages kept in a temporary file come back item for item, every field of
// every kind as it went in (colours, pen styles and flags leave no trace in the PDF's text,
// so a field lost on the way would go unseen there).
#include "platform/report/PageSpool.h"
#include "platform/report/SpooledPages.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

using namespace vorna::report;

namespace {

// Gives a corner and a size, so QRectF(6.35, 10.5, 40.25, 3.5) reads "6.35,10.5 40.25x3.5".
QString rectText(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every field of an item, for comparing and for reading in a failure.
QString describe(const PageItem &item)
{
    // One overload for each kind in the item variant. std::visit needs a call that fits every
    // alternative, so a kind added to the variant has to get its own text here as well.
    struct
    {
        QString operator()(const TextItem &t) const
        {
            // Colours are written with their alpha: QColor(200, 0, 0) becomes "#ffc80000". A plain
            // name() would hide a lost transparency.
            return QStringList({"text", rectText(t.rect), t.text, t.font.toString(), t.color.name(QColor::HexArgb),
                                QString::number(int(t.alignment)), QString::number(t.wordWrap), t.source})
                .join(u'|');
        }
        QString operator()(const LineItem &l) const
        {
            // The two ends become a corner and a signed size: 6.35,30.1 to 203.65,30.1 reads
            // "6.35,30.1 197.3x0". Swapped ends would turn the width negative and show up.
            return QStringList({"line", rectText(QRectF(l.from, l.to)), QString::number(l.widthPt),
                                l.color.name(QColor::HexArgb), QString::number(int(l.style))})
                .join(u'|');
        }
        QString operator()(const BoxItem &b) const
        {
            // The outline's colour and width are written even when the outline is off, so they
            // must survive the trip in that case too.
            return QStringList({"box", rectText(b.rect), b.fill.name(QColor::HexArgb), QString::number(b.outline),
                                b.outlineColor.name(QColor::HexArgb), QString::number(b.outlineWidthPt)})
                .join(u'|');
        }
        QString operator()(const ImageItem &i) const
        {
            // The picture is told by its width and one inner pixel, so it must be at least 2 by 2.
            // The sample's QColor(10, 20, 30) gives "ff0a141e".
            return QStringList({"image", rectText(i.rect), QString::number(i.image.width()),
                                QString::number(i.image.pixel(1, 1), 16)})
                .join(u'|');
        }
        QString operator()(const CheckBoxItem &c) const
        {
            return QStringList({"check", rectText(c.rect), QString::number(c.checked)}).join(u'|');
        }
    } visitor;
    return std::visit(visitor, item);
}

QStringList describe(const Page &page)
{
    // The size goes through rectText as a rectangle at the origin: page 1 starts with "page 1 0,0
    // 210x297".
    QStringList items{QStringLiteral("page %1 %2").arg(page.absoluteNumber).arg(rectText(QRectF({}, page.sizeMm)))};
    for (const PageItem &item : page.items)
        items << describe(item);
    return items;
}

// The same number gives the same content on each call, so a test can build a page again to compare
// with, after the first one was moved into the spool.
Page samplePage(int number)
{
    QFont bold(QStringLiteral("Liberation Sans"));
    bold.setPointSizeF(7.5);
    bold.setBold(true);
    QFont italic(QStringLiteral("Liberation Serif"));
    italic.setPointSizeF(10);
    italic.setItalic(true);
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));

    // Odd numbers are upright and even ones lie on their side, so neighbouring pages differ in
    // size as well as in number.
    Page page{number % 2 ? QSizeF(210, 297) : QSizeF(297, 210), number, {}};
    page.items.push_back(TextItem{QRectF(6.35, 10.5, 40.25, 3.5), QStringLiteral("Página %1 de 9").arg(number), bold,
                                  QColor(200, 0, 0), Qt::AlignRight | Qt::AlignTop, false, QStringLiteral("varPaginas")});
    // A line break and word wrap together: the text must not be cut at its first line.
    page.items.push_back(TextItem{QRectF(6.35, 20, 80, 12), QStringLiteral("memo\nem duas linhas"), italic,
                                  Qt::black, Qt::AlignHCenter | Qt::AlignTop, true, QStringLiteral("memObs")});
    page.items.push_back(TextItem{QRectF(90, 20, 10, 3), QStringLiteral("sem nome"), bold, Qt::blue,
                                  Qt::AlignLeft | Qt::AlignTop, false, QString()});
    page.items.push_back(LineItem{QPointF(6.35, 30.1), QPointF(203.65, 30.1), 0.75, QColor(0, 128, 0), Qt::DashLine});
    // Outline off, yet with a colour and width unlike those of the next box, to tell the two
    // apart.
    page.items.push_back(BoxItem{QRectF(84.7, 20.5, 34.7, 8.5), QColor(255, 255, 128), false, Qt::red, 2.5});
    page.items.push_back(BoxItem{QRectF(1, 2, 3, 4), Qt::transparent, true, Qt::black, 1.0});
    page.items.push_back(ImageItem{QRectF(150, 5, 40, 20), picture});
    page.items.push_back(CheckBoxItem{QRectF(100, 50, 3, 3), true});
    page.items.push_back(CheckBoxItem{QRectF(105, 50, 3, 3), false});
    return page;
}

TEST(PageSpool, PagesComeBackInOrderWithEveryFieldOfEveryItem)
{
    PageSpool spool;
    std::vector<QStringList> sent;
    for (int number = 1; number <= 3; ++number) {
        Page page = samplePage(number);
        // Described before the move, since the page's items may be gone afterwards.
        sent.push_back(describe(page));
        spool.addPage(std::move(page));
    }
    std::vector<QStringList> received;
    spool.replay([&](Page &&page) { received.push_back(describe(page)); });
    EXPECT_EQ(received, sent);

    // Emptied by the replay: a second one hands back nothing more.
    spool.addPage(samplePage(4));
    received.clear();
    spool.replay([&](Page &&page) { received.push_back(describe(page)); });
    // Pages 1 to 3 left with the first replay. Had they stayed, four pages would come here.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], describe(samplePage(4)));
}

// The screen's way: pages read back by number, in any order, between and after writes; the
// replay afterwards still hands back every page in order.
TEST(PageSpool, PagesReadBackByNumberInAnyOrder)
{
    PageSpool spool;
    spool.addPage(samplePage(1));
    spool.addPage(samplePage(2));
    // One page object takes all the reads, so each read must replace the items of the one before.
    // Items added to the old ones would make the description longer.
    Page page;
    spool.read(1, page);
    EXPECT_EQ(describe(page), describe(samplePage(2)));
    spool.addPage(samplePage(3)); // written after the pages, not over the one just read
    ASSERT_EQ(spool.pageCount(), 3);
    // Starts at the page just written, goes back to the first, and ends on an index read before.
    for (int index : {2, 0, 1, 2}) {
        spool.read(index, page);
        EXPECT_EQ(describe(page), describe(samplePage(index + 1))) << index;
    }
    // Three pages have the indexes 0 to 2, so 3 is the first one past the end.
    EXPECT_THROW(spool.read(3, page), std::out_of_range);

    std::vector<QStringList> received;
    // The last read was of the third page, so the replay has to go back to the start of the spool
    // by itself.
    spool.replay([&](Page &&replayed) { received.push_back(describe(replayed)); });
    EXPECT_EQ(received, (std::vector<QStringList>{describe(samplePage(1)), describe(samplePage(2)),
                                                  describe(samplePage(3))}));
    EXPECT_EQ(spool.pageCount(), 0);
}

TEST(SpooledPages, HandTheSpoolsPagesBackByIndex)
{
    auto spool = std::make_unique<PageSpool>();
    for (int number = 1; number <= 4; ++number)
        spool->addPage(samplePage(number));
    // The spool's ownership passes to the pages here; the local pointer is null from now on.
    const SpooledPages pages(std::move(spool));
    ASSERT_EQ(pages.pageCount(), 4);
    // The repeated 3 asks for the page already at hand; the others make it go back, forward and
    // back again.
    for (int index : {3, 3, 0, 2, 1}) {
        const Page &page = pages.page(index);
        EXPECT_EQ(describe(page), describe(samplePage(index + 1))) << index;
    }
}

} // namespace
