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

#include <variant>
#include <vector>

namespace vorna::report {

struct TextItem
{
    QRectF rect;                 // mm
    QString text;
    QFont font;                  // point size as printed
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

using PageItem = std::variant<TextItem, LineItem, BoxItem, ImageItem, CheckBoxItem>;

struct Page
{
    QSizeF sizeMm;               // the paper as oriented
    int absoluteNumber = 0;      // 1-based within the document
    std::vector<PageItem> items;
};

struct ReportDocument
{
    QString name;                // document name (print job, PDF title)
    std::vector<Page> pages;
};

} // namespace vorna::report
