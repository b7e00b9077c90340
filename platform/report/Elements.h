#pragma once
// The elements a band prints: texts (labels and memos, data fields, system variables,
// running sums and counts), check boxes, lines, filled boxes, images and sub-reports.
// Geometry is in millimetres from the top-left corner of the band, inside the page margins.
// Band hooks change texts, visibility, positions and check states while pages are made.
// Each kind reads its own layout element in a static read(); its tag and attributes are
// noted at its class (LayoutLoader.h describes the rest of a layout file).

#include "platform/text/DateTime.h"
#include "platform/text/DisplayFormat.h"
#include "platform/text/FormatSettings.h"
#include "platform/report/DataCursor.h"
#include "platform/report/PageModel.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace vorna::report {

class Element;
struct Template;

namespace layout {
class ElementReader;
}

/// What an element reads while its band is laid out. The generator implements it.
class RenderContext
{
public:
    virtual ~RenderContext() = default;

    /// The value of a field of a pipeline at its current record; throws ReportError naming
    /// the element, the pipeline and the field when the pipeline lacks the field.
    virtual FieldValue fieldValue(const Element &element, const QString &pipeline,
                                  const QString &field) = 0;
    /// The running value of the sum or count with this slot.
    virtual double calcValue(int slot) const = 0;
    /// The text last printed by the print-when-changed field with this slot since its
    /// comparison restarted (new page, its group's break); nullptr when none.
    virtual const QString *lastPrinted(int slot) const = 0;
    virtual void notePrinted(int slot, const QString &text) = 0;
    /// Page number within the current numbering run (groups may restart it) and the pages
    /// of that run; the count is 0 while still unknown.
    virtual int pageNumber() const = 0;
    virtual int pageCount() const = 0;
    /// The moment the report is printed, for date-time system variables.
    virtual text::Days now() const = 0;
    /// The national formats values are written in.
    virtual const text::FormatSettings &formats() const = 0;
};

/// Every kind takes name, left or right (distance from the printable right edge), top,
/// width (or "full": the printable width), height, visible, below="earlier siblings" (names
/// apart by spaces).
class Element
{
public:
    enum class Kind { Label, DataField, SystemVariable, Calc, CheckBox, Line, Box, Image, SubReport };

    virtual ~Element();
    Element(const Element &) = delete;
    Element &operator=(const Element &) = delete;

    Kind kind() const { return m_kind; }
    const QString &name() const { return m_name; }

    QRectF rect() const { return m_rect; }
    void setRect(const QRectF &mm) { m_rect = mm; }
    double left() const { return m_rect.left(); }
    double top() const { return m_rect.top(); }
    double width() const { return m_rect.width(); }
    double height() const { return m_rect.height(); }
    void setLeft(double mm) { m_rect.moveLeft(mm); }
    void setTop(double mm) { m_rect.moveTop(mm); }
    void setWidth(double mm) { m_rect.setWidth(mm); }
    void setHeight(double mm) { m_rect.setHeight(mm); }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    /// Earlier siblings in the band that this element follows: it moves down by as much as
    /// the one that grew most (a hidden sibling shrinks by its height), so that it stays below
    /// the lowest of them. A sub-report follows one sibling, itself a sub-report.
    const std::vector<const Element *> &below() const { return m_below; }
    void setBelow(std::vector<const Element *> siblings) { m_below = std::move(siblings); }

    /// The page item this element prints with its top-left corner at topLeft (band mm), or
    /// nothing when it prints nothing this time.
    virtual std::optional<PageItem> place(RenderContext &context, QPointF topLeft) const = 0;

protected:
    Element(Kind kind, QString name);

private:
    Kind m_kind;
    QString m_name;
    QRectF m_rect;
    bool m_visible = true;
    std::vector<const Element *> m_below;
};

/// Every element that prints a line or block of text: alignment, auto size or fixed width,
/// word wrap, and stretching (the element, and so a dynamic band, grows to fit the text).
/// Layout: font="Arial" size="10" style="bold italic underline" color
/// align="left|right|center" autoSize wordWrap stretch.
class TextElement : public Element
{
public:
    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    /// Horizontal: Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    /// The width follows the text, keeping the right edge of right-aligned text and the
    /// centre of centred text.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on) { m_autoSize = on; }
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on) { m_wordWrap = on; }
    bool stretches() const { return m_stretch; }
    void setStretches(bool on) { m_stretch = on; }

    /// The text as it prints now.
    virtual QString text(RenderContext &context) const = 0;

    std::optional<PageItem> place(RenderContext &context, QPointF topLeft) const final;

protected:
    TextElement(Kind kind, QString name);
    /// Whether this text prints at all; print-when-changed fields decide here.
    virtual bool printsText(RenderContext &context, const QString &text) const;

private:
    QFont m_font;
    QColor m_color = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_autoSize = false;
    bool m_wordWrap = false;
    bool m_stretch = false;
};

/// Fixed text set in the layout or by a hook; a memo is a label that wraps and stretches.
/// Layout: <label text> | <memo text> (a memo with field is a data field that wraps).
class Label : public TextElement
{
public:
    explicit Label(QString name);
    static std::unique_ptr<Element> read(layout::ElementReader &reader);
    static std::unique_ptr<Element> readMemo(layout::ElementReader &reader);
    void setText(const QString &text) { m_text = text; }
    QString text() const { return m_text; }
    QString text(RenderContext &) const override { return m_text; }

private:
    QString m_text;
};

/// Numbers and dates through a display format ("#,0.000;-#,0.000", "dd/mm/yyyy"); zero may
/// print blank; the value may print only when it changes from the previous line.
/// Layout: <field field pipeline (the template's) format blankWhenZero suppressRepeated
/// resetGroup>.
class DataField : public TextElement
{
public:
    DataField(QString name, QString pipeline, QString field);
    static std::unique_ptr<Element> read(layout::ElementReader &reader);

    const QString &pipeline() const { return m_pipeline; }
    const QString &field() const { return m_field; }
    QString displayFormat() const { return m_format.format(); }
    void setDisplayFormat(const QString &format) { m_format = text::DisplayFormat(format); }
    bool blankWhenZero() const { return m_blankWhenZero; }
    void setBlankWhenZero(bool on) { m_blankWhenZero = on; }

    /// Print-when-changed: the comparison restarts on every new page and when the group
    /// named by resetGroup (empty: none) breaks.
    bool suppressRepeated() const { return m_slot >= 0; }
    const QString &resetGroup() const { return m_resetGroup; }
    int slot() const { return m_slot; }
    void setSuppressRepeated(int slot, const QString &resetGroup);

    QString text(RenderContext &context) const override;

protected:
    bool printsText(RenderContext &context, const QString &text) const override;

private:
    QString m_pipeline;
    QString m_field;
    text::DisplayFormat m_format{QString()};
    bool m_blankWhenZero = false;
    QString m_resetGroup;
    int m_slot = -1;
};

/// Layout: <sysvar variable="dateTime|date|time|page|pageCount|pageOfPages" format>.
class SystemVariable : public TextElement
{
public:
    enum class Variable { DateTime, Date, Time, PageNumber, PageCount, PageOfPages };
    SystemVariable(QString name, Variable variable, QString format);
    static std::unique_ptr<Element> read(layout::ElementReader &reader);

    Variable variable() const { return m_variable; }
    QString text(RenderContext &context) const override;

private:
    Variable m_variable;
    QString m_format;
};

/// A running sum or count of a field of the main pipeline, restarting when the group named
/// by resetGroup breaks, or covering the report when that is empty.
/// Layout: <calc function="sum|count" field resetGroup format blankWhenZero>.
class Calc : public TextElement
{
public:
    enum class Function { Sum, Count };
    Calc(QString name, Function function, QString field, QString resetGroup, int slot);
    static std::unique_ptr<Element> read(layout::ElementReader &reader);

    Function function() const { return m_function; }
    const QString &field() const { return m_field; }
    const QString &resetGroup() const { return m_resetGroup; }
    int slot() const { return m_slot; }
    void setDisplayFormat(const QString &format) { m_format = text::DisplayFormat(format); }
    void setBlankWhenZero(bool on) { m_blankWhenZero = on; }

    QString text(RenderContext &context) const override;

private:
    Function m_function;
    QString m_field;
    QString m_resetGroup;
    int m_slot;
    text::DisplayFormat m_format{QString()};
    bool m_blankWhenZero = false;
};

/// Layout: <checkbox checked>.
class CheckBox : public Element
{
public:
    explicit CheckBox(QString name);
    static std::unique_ptr<Element> read(layout::ElementReader &reader);
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }
    std::optional<PageItem> place(RenderContext &context, QPointF topLeft) const override;

private:
    bool m_checked = false;
};

/// A line along one edge of the element's rectangle, its weight in points.
/// Layout: <line edge="top|bottom|left|right" weight color>.
class Line : public Element
{
public:
    enum class Edge { Top, Bottom, Left, Right };
    Line(QString name, Edge edge, double weightPt, QColor color);
    static std::unique_ptr<Element> read(layout::ElementReader &reader);
    std::optional<PageItem> place(RenderContext &context, QPointF topLeft) const override;

private:
    Edge m_edge;
    double m_weightPt;
    QColor m_color;
};

/// A filled rectangle, with or without an outline. A stretching box grows with a dynamic
/// band, by as much as what the band holds pushed its foot down (a text that wraps, what
/// follows it), so that a record line's or a heading's background stays whole.
/// Layout: <box fill outline outlineWidth stretch>.
class Box : public Element
{
public:
    Box(QString name, QColor fill, bool outline, double outlineWidthPt);
    static std::unique_ptr<Element> read(layout::ElementReader &reader);
    bool stretches() const { return m_stretch; }
    void setStretches(bool on) { m_stretch = on; }
    std::optional<PageItem> place(RenderContext &context, QPointF topLeft) const override;

private:
    QColor m_fill;
    bool m_outline;
    double m_outlineWidthPt;
    bool m_stretch = false;
};

/// A picture stretched to the element's box; an empty picture prints nothing.
/// Layout: <image src (relative to the layout file)>.
class Image : public Element
{
public:
    explicit Image(QString name);
    static std::unique_ptr<Element> read(layout::ElementReader &reader);
    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture) { m_picture = picture; }
    std::optional<PageItem> place(RenderContext &context, QPointF topLeft) const override;

private:
    QImage m_picture;
};

/// A child template over its own pipeline, printed inside a band in one or more columns
/// filled left to right. Its rows flow over page breaks, so the generator places it rather
/// than place().
/// Layout: <subreport pipeline columns="left edges from the paper's edge"> holding <title>,
/// <columnHeader>, <detail>, <columnFooter> bands; only in the main report's bands, not in
/// a page header or footer.
class SubReport : public Element
{
public:
    SubReport(QString name, std::unique_ptr<Template> child, std::vector<double> columnsMm);
    static std::unique_ptr<Element> read(layout::ElementReader &reader);
    ~SubReport() override;

    Template &child() const { return *m_child; }
    /// Left edges of the columns in mm from the paper's left edge; one entry per column.
    const std::vector<double> &columns() const { return m_columns; }
    std::optional<PageItem> place(RenderContext &context, QPointF topLeft) const override;

private:
    std::unique_ptr<Template> m_child;
    std::vector<double> m_columns;
};

} // namespace vorna::report
