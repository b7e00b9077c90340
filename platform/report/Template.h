#pragma once
// A report template as its layout file describes it: page set-up, bands and groups, each
// band with its elements. The main template and every sub-report's child template share
// this shape; which bands each may have is checked when the layout is loaded.

#include "platform/report/Elements.h"

#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace vorna::report {

struct PageSetup
{
    QString paper = QStringLiteral("A4"); // "A4", "Carta" (Letter) or "Custom"
    QSizeF sizeMm{210.0, 297.0};          // as oriented
    bool landscape = false;
    QMarginsF marginsMm{6.35, 6.35, 6.35, 6.35};
    QString documentName = QStringLiteral("Report");
    bool allowPrintToFile = true;

    double printableWidth() const { return sizeMm.width() - marginsMm.left() - marginsMm.right(); }
};

class Band
{
public:
    enum class Kind { Header, Title, ColumnHeader, GroupHeader, Detail, GroupFooter, ColumnFooter, Footer, Summary };

    /// A fixed band is always its design height; a dynamic one is as tall as its visible
    /// content, growing with stretching texts and sub-reports and shrinking when elements
    /// are hidden.
    Band(Kind kind, QString name, double heightMm, bool dynamic);
    Band(const Band &) = delete;
    Band &operator=(const Band &) = delete;

    Kind kind() const { return m_kind; }
    const QString &name() const { return m_name; }
    double height() const { return m_height; }
    void setHeight(double mm) { m_height = mm; }
    bool isDynamic() const { return m_dynamic; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    const std::vector<std::unique_ptr<Element>> &elements() const { return m_elements; }
    Element &add(std::unique_ptr<Element> element);
    /// Position of an element in this band, or -1.
    int indexOf(const Element *element) const;

    /// Runs each time the band is about to print, before it is laid out: hooks change
    /// texts, visibility and positions here, and reopen sub-report queries.
    std::function<void()> beforePrint;

private:
    Kind m_kind;
    QString m_name;
    double m_height;
    bool m_dynamic;
    bool m_visible = true;
    std::vector<std::unique_ptr<Element>> m_elements;
};

/// A group breaks when the value of one of its break fields, or the printed text of its
/// break element (a text element of its header), changes from one record to the next.
struct Group
{
    QString name;
    QStringList breakFields;
    const TextElement *breakElement = nullptr;
    /// Start a new page when the group does not fit on the rest of the current one.
    bool keepTogether = false;
    bool newPage = false;
    /// Each group starts on a new page numbered 1; page counts are per group.
    bool resetPageNumber = false;
    /// The header prints again at the top of every page on which the group goes on.
    bool repeatHeader = false;
    /// Each start of the group is an entry of the document's outline, pointing at its header
    /// and titled with the texts of the header's data fields. Outline groups nest as they do.
    bool outline = false;
    std::unique_ptr<Band> header;
    std::unique_ptr<Band> footer;
};

struct Template
{
    QString name;
    QString pipeline; // the pipeline whose records drive the detail band
    PageSetup page;   // main template only

    std::unique_ptr<Band> header;       // top of every page (main)
    std::unique_ptr<Band> title;        // once, before the first row (sub-report)
    std::unique_ptr<Band> columnHeader; // before the rows on each page (sub-report)
    std::unique_ptr<Band> detail;
    std::unique_ptr<Band> columnFooter; // after the rows on each page (sub-report)
    std::unique_ptr<Band> footer;       // bottom of every page (main)
    std::unique_ptr<Band> summary;      // after the last record (main)
    std::vector<std::unique_ptr<Group>> groups; // outermost first (main)

    /// Every band, in printing order, groups' headers before the detail and footers after.
    std::vector<Band *> bands() const;
    /// Calls fn for every element of every band, and of the sub-reports' child templates.
    void forEachElement(const std::function<void(Element &)> &fn) const;
};

} // namespace vorna::report
