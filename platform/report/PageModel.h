#pragma once
// The page model: a generated report as device-independent pages of positioned items, in
// millimetres from the page's top-left corner. The viewer paints it, the PDF and printer
// devices replay it, and tests read it directly.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <type_traits>
#include <variant>
#include <vector>

namespace vorna::report {

/// A QFont that moves without throwing. Qt 6.4's QFont has only a copy constructor, so a
/// vector of page items would copy every item each time it grows; this one swaps, leaving
/// the moved-from font sharing one default font.
class ItemFont : public QFont
{
public:
    ItemFont() = default;
    ItemFont(const QFont &font) // implicit: items are built from their elements' fonts
        : QFont(font)
    {
    }
    ItemFont(const ItemFont &) = default;
    ItemFont(ItemFont &&other) noexcept
        : QFont(movedFrom())
    {
        swap(other);
    }
    ~ItemFont() = default;
    ItemFont &operator=(const ItemFont &) = default;
    ItemFont &operator=(ItemFont &&other) noexcept
    {
        swap(other);
        return *this;
    }

private:
    static const QFont &movedFrom();
};

struct TextItem
{
    QRectF rect;                 // mm
    QString text;
    ItemFont font;               // point size as printed
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    QString source;              // name of the layout element that printed it (for tests)
};

struct LineItem
{
    QPointF from;                // mm
    QPointF to;
    double widthPt = 1.0;
    QColor color = Qt::black;
    Qt::PenStyle style = Qt::SolidLine;
};

struct BoxItem
{
    QRectF rect;                 // mm
    QColor fill = Qt::transparent;
    bool outline = true;
    QColor outlineColor = Qt::black;
    double outlineWidthPt = 1.0;
};

struct ImageItem
{
    QRectF rect;                 // mm; the image is stretched to it
    QImage image;
};

struct CheckBoxItem
{
    QRectF rect;                 // mm
    bool checked = false;
};

/// The distinct fonts of a run of items, by index, for painters and spools that handle each
/// font once. Items of one element share its font, so the one last found usually matches.
class FontTable
{
public:
    /// The font's index, adding it when new. Fonts equal in value and in what they set
    /// explicitly (which a painter resolves against its device's font) are one.
    size_t indexOf(const QFont &font);
    const QFont &at(size_t index) const { return m_fonts.at(index); }
    size_t size() const { return m_fonts.size(); }

private:
    std::vector<QFont> m_fonts;
    size_t m_last = 0;
};

using PageItem = std::variant<TextItem, LineItem, BoxItem, ImageItem, CheckBoxItem>;
// Pages grow item by item and documents page by page: regrowth must move, never copy.
static_assert(std::is_nothrow_move_constructible_v<PageItem>);

struct Page
{
    QSizeF sizeMm;               // the paper as oriented
    int absoluteNumber = 0;      // 1-based within the document
    std::vector<PageItem> items;
};

/// A generated report's pages by 0-based index, wherever they are kept.
class PageSource
{
public:
    virtual ~PageSource() = default;
    virtual int pageCount() const = 0;
    /// The page at index (0 <= index < pageCount()); the reference holds until the next call.
    virtual const Page &page(int index) const = 0;
};

/// An entry of a document's outline (a PDF file's bookmarks): where a group starts.
struct OutlineEntry
{
    QString title;
    int level = 0;               // 0 outermost; an entry nests under the last one before it of a lower level
    int page = 0;                // absolute, 1-based
    double topMm = 0;            // from the page's top
};

/// What a document says about itself besides its pages (a PDF file's information); empty
/// texts are left out.
struct DocumentInfo
{
    QString title;
    QString author;
    QString subject;
    QString creator;             // the program that made it
};

/// Every page in memory: what tests and the page-count pass read.
struct ReportDocument : PageSource
{
    QString name;                // document name (print job, PDF title)
    std::vector<Page> pages;
    std::vector<OutlineEntry> outline;

    int pageCount() const override { return int(pages.size()); }
    const Page &page(int index) const override { return pages.at(size_t(index)); }
};

} // namespace vorna::report
