/*
 * Reads report elements from a layout and turns each into the item it prints on a page. The static
 * read() functions build an element from its attributes; while a band is laid out, the generator
 * calls place(), which returns an item in band millimetres or nothing. Text kinds share one
 * place(), which asks the subclass first for its text() and then, through printsText(), whether it
 * prints. Elements keep no run state: running totals and last printed texts live in the
 * RenderContext, found by the slot numbers handed out while reading.
 */
#include "platform/report/Elements.h"

#include "platform/text/Formats.h"
#include "platform/report/DisplayFormat.h"
#include "platform/report/LayoutReader.h"
#include "platform/report/ReportError.h"
#include "platform/report/Template.h"
#include "platform/report/TextMetrics.h"

#include <QCoreApplication>
#include <QImage>

namespace vorna::report {

using layout::ElementReader;

// The kind must match the concrete class: the generator's layoutBand() casts an element to
// SubReport on the strength of Kind::SubReport alone.
Element::Element(Kind kind, QString name)
    : m_kind(kind)
    , m_name(std::move(name))
{
}

Element::~Element() = default;

TextElement::TextElement(Kind kind, QString name)
    : Element(kind, std::move(name))
{
}

// By default a text is not held back; place() itself drops empty ones.
bool TextElement::printsText(RenderContext &, const QString &) const
{
    return true;
}

// The box starts at the design size, auto size then changes its width, and stretching comes last
// because the wrapped height depends on the final width. The generator takes the bottom of the
// returned item as the element's new foot, which is how growth reaches the elements below.
std::optional<PageItem> TextElement::place(RenderContext &context, QPointF topLeft) const
{
    const QString printed = text(context);
    // printsText() runs before the empty check, so a print-when-changed field notes an empty text
    // too. With the values A, empty, A on successive lines, the second A prints again.
    if (!printsText(context, printed) || printed.isEmpty())
        return std::nullopt;
    QRectF box(topLeft, rect().size());
    // A box from 10 to 60 mm holding a text 20 mm wide becomes 40 to 60 when right-aligned, 25 to
    // 45 when centred and 10 to 30 when left-aligned. A text wider than the box spreads it the
    // same way.
    if (m_autoSize) {
        const double width = metrics::widthMm(m_font, printed);
        if (m_alignment & Qt::AlignRight)
            box.setLeft(box.right() - width);
        else if (m_alignment & Qt::AlignHCenter)
            box.adjust((box.width() - width) / 2, 0, -(box.width() - width) / 2, 0);
        else
            box.setWidth(width);
    }
    // The design height is a minimum: a short text does not shrink the box.
    if (m_stretch)
        box.setHeight(std::max(box.height(), metrics::heightMm(m_font, printed, box.width(), m_wordWrap)));
    return TextItem{box, printed, m_font, m_color, m_alignment | Qt::AlignTop, m_wordWrap, name()};
}

Label::Label(QString name)
    : TextElement(Kind::Label, std::move(name))
{
}

namespace {

// Shared by labels and memos without a field; wraps is the only difference between them here.
std::unique_ptr<Element> readLabel(ElementReader &r, bool wraps)
{
    auto e = std::make_unique<Label>(r.name());
    e->setText(r.text(QStringLiteral("text")));
    r.textStyle(*e, wraps);
    return e;
}

} // namespace

std::unique_ptr<Element> Label::read(ElementReader &r)
{
    return readLabel(r, false);
}

DataField::DataField(QString name, QString pipeline, QString field)
    : TextElement(Kind::DataField, std::move(name))
    , m_pipeline(std::move(pipeline))
    , m_field(std::move(field))
{
}

namespace {

std::unique_ptr<Element> readDataField(ElementReader &r, bool wraps)
{
    // Without a pipeline attribute the field reads from the pipeline of the template that owns the
    // band.
    const QString pipeline = r.text(QStringLiteral("pipeline"), r.owner().pipeline);
    const QString fieldName = r.required(QStringLiteral("field"), QStringLiteral("field name"));
    auto e = std::make_unique<DataField>(r.name(), pipeline, fieldName);
    r.textStyle(*e, wraps);
    e->setDisplayFormat(r.format());
    e->setBlankWhenZero(r.flag(QStringLiteral("blankWhenZero"), false));
    const QString group = r.resetGroup();
    // Only a print-when-changed field takes a slot; the others keep -1, which printsText() reads
    // as "print every time". A reset group means nothing without a slot, so it is refused.
    if (r.flag(QStringLiteral("suppressRepeated"), false))
        e->setSuppressRepeated(r.layout().nextRepeatSlot(), group);
    else if (!group.isEmpty())
        r.fail(QStringLiteral("resetGroup needs suppressRepeated"));
    r.useField(pipeline, fieldName);
    return e;
}

} // namespace

std::unique_ptr<Element> DataField::read(ElementReader &r)
{
    return readDataField(r, false);
}

// A memo wraps and stretches: a label, or a data field when it names a field.
std::unique_ptr<Element> Label::readMemo(ElementReader &r)
{
    return r.has(QStringLiteral("field")) ? readDataField(r, true) : readLabel(r, true);
}

// A slot of 0 or more switches the comparison on. The generator sizes its per-slot state in its
// constructor, so the slot must be set before then.
void DataField::setSuppressRepeated(int slot, const QString &resetGroup)
{
    m_slot = slot;
    m_resetGroup = resetGroup;
}

QString DataField::text(RenderContext &context) const
{
    // The fetch stays outside the try because the generator's own error already names the element
    // and pipeline; only formatting errors need the names added below.
    const FieldValue value = context.fieldValue(*this, m_pipeline, m_field);
    try {
        return formatValue(value, m_format, m_blankWhenZero, context.formats());
    } catch (const ReportError &e) {
        throw ReportError(QStringLiteral("Element '%1', field '%2': %3").arg(name(), m_field, e.message()));
    }
}

// Compares formatted texts, not values: two numbers that differ only beyond the printed decimals
// count as a repeat.
bool DataField::printsText(RenderContext &context, const QString &text) const
{
    if (m_slot < 0)
        return true;
    const QString *last = context.lastPrinted(m_slot);
    if (last && *last == text)
        return false;
    // The generator keeps this note with the band being laid out and commits it when the band is
    // placed. A band laid out again on a new page is therefore compared with what was really
    // printed, not with its discarded layout.
    context.notePrinted(m_slot, text);
    return true;
}

SystemVariable::SystemVariable(QString name, Variable variable, QString format)
    : TextElement(Kind::SystemVariable, std::move(name))
    , m_variable(variable)
    , m_format(std::move(format))
{
}

std::unique_ptr<Element> SystemVariable::read(ElementReader &r)
{
    // Checked first so that a missing attribute is reported rather than left to the DateTime given
    // to choice() as its last argument.
    if (!r.has(QStringLiteral("variable")))
        r.fail(QStringLiteral("missing variable"));
    const Variable variable = r.choice<Variable>(QStringLiteral("variable"),
                                                 {{QStringLiteral("dateTime"), Variable::DateTime},
                                                  {QStringLiteral("date"), Variable::Date},
                                                  {QStringLiteral("time"), Variable::Time},
                                                  {QStringLiteral("page"), Variable::PageNumber},
                                                  {QStringLiteral("pageCount"), Variable::PageCount},
                                                  {QStringLiteral("pageOfPages"), Variable::PageOfPages}},
                                                 Variable::DateTime);
    const QString n = r.name();
    auto e = std::make_unique<SystemVariable>(n, variable, r.format(text::FormatKind::DateTime));
    r.textStyle(*e, false);
    return e;
}

// An empty format falls back to the national formats of the context. For page-count variables, the
// generator may call this again after the run with a context that knows only page numbers, the
// time and the formats, so those cases must not read fields or slots.
QString SystemVariable::text(RenderContext &context) const
{
    switch (m_variable) {
    case Variable::DateTime:
        return m_format.isEmpty() ? text::dateTimeToStr(context.now(), context.formats())
                                  : text::formatDateTime(m_format, context.now(), context.formats());
    case Variable::Date:
        return m_format.isEmpty() ? text::dateToStr(context.now(), context.formats())
                                  : text::formatDateTime(m_format, context.now(), context.formats());
    case Variable::Time:
        return text::formatDateTime(m_format.isEmpty() ? context.formats().longTimeFormat : m_format,
                                    context.now(), context.formats());
    case Variable::PageNumber:
        return QString::number(context.pageNumber());
    case Variable::PageCount:
        // This is 0 while the length of the numbering run is unknown; the item is laid out again
        // once it is known.
        return QString::number(context.pageCount());
    case Variable::PageOfPages:
        // Through the application's translators: a product that installs a catalogue gives it
        // in its language.
        return QCoreApplication::translate("Report", "Página %1 de %2").arg(context.pageNumber()).arg(context.pageCount());
    }
    return {};
}

Calc::Calc(QString name, Function function, QString field, QString resetGroup, int slot)
    : TextElement(Kind::Calc, std::move(name))
    , m_function(function)
    , m_field(std::move(field))
    , m_resetGroup(std::move(resetGroup))
    , m_slot(slot)
{
}

std::unique_ptr<Element> Calc::read(ElementReader &r)
{
    // The generator adds to the totals once per record of the main pipeline, so a calc in a
    // sub-report's band would not follow that sub-report's rows.
    if (!r.inMainReport())
        r.fail(QStringLiteral("running sums and counts belong to the main report's bands"));
    const Function function = r.choice<Function>(
        QStringLiteral("function"), {{QStringLiteral("sum"), Function::Sum}, {QStringLiteral("count"), Function::Count}},
        Function::Sum);
    const QString fieldName = r.required(QStringLiteral("field"), QStringLiteral("field name"));
    const QString n = r.name();
    const QString group = r.resetGroup();
    // Each calc takes its own slot, the index of its running total in the generator's state.
    auto e = std::make_unique<Calc>(n, function, fieldName, group, r.layout().nextCalcSlot());
    r.textStyle(*e, false);
    e->setDisplayFormat(r.format());
    e->setBlankWhenZero(r.flag(QStringLiteral("blankWhenZero"), false));
    r.useField(r.owner().pipeline, fieldName);
    return e;
}

// The generator adds the current record before printing the detail band, so a line's sum includes
// that line: amounts 5 and 7 print 5 and 12, and a group footer after them prints 12. Wrapping the
// total in a number value gives it the same formatting and zero blanking as a data field.
QString Calc::text(RenderContext &context) const
{
    FieldValue total;
    total.kind = FieldValue::Kind::Number;
    total.number = context.calcValue(m_slot);
    return formatValue(total, m_format, m_blankWhenZero, context.formats());
}

CheckBox::CheckBox(QString name)
    : Element(Kind::CheckBox, std::move(name))
{
}

std::unique_ptr<Element> CheckBox::read(ElementReader &r)
{
    auto e = std::make_unique<CheckBox>(r.name());
    e->setChecked(r.flag(QStringLiteral("checked"), false));
    return e;
}

// An unchecked box still yields an item, which carries the state.
std::optional<PageItem> CheckBox::place(RenderContext &, QPointF topLeft) const
{
    return CheckBoxItem{QRectF(topLeft, rect().size()), m_checked};
}

Line::Line(QString name, Edge edge, double weightPt, QColor color)
    : Element(Kind::Line, std::move(name))
    , m_edge(edge)
    , m_weightPt(weightPt)
    , m_color(color)
{
}

std::unique_ptr<Element> Line::read(ElementReader &r)
{
    const Edge edge = r.choice<Edge>(QStringLiteral("edge"),
                                     {{QStringLiteral("top"), Edge::Top},
                                      {QStringLiteral("bottom"), Edge::Bottom},
                                      {QStringLiteral("left"), Edge::Left},
                                      {QStringLiteral("right"), Edge::Right}},
                                     Edge::Top);
    const QString n = r.name();
    const double weight = r.number(QStringLiteral("weight"), 0.75);
    return std::make_unique<Line>(n, edge, weight, r.color(QStringLiteral("color"), Qt::black));
}

// The line runs the full length of the chosen side. For a rectangle at (10, 20) of 50 by 5 mm, the
// bottom edge goes from (10, 25) to (60, 25). The whole rectangle still takes room in the band,
// not just the line.
std::optional<PageItem> Line::place(RenderContext &, QPointF topLeft) const
{
    const QRectF r(topLeft, rect().size());
    switch (m_edge) {
    case Edge::Top:
        return LineItem{r.topLeft(), r.topRight(), m_weightPt, m_color};
    case Edge::Bottom:
        return LineItem{r.bottomLeft(), r.bottomRight(), m_weightPt, m_color};
    case Edge::Left:
        return LineItem{r.topLeft(), r.bottomLeft(), m_weightPt, m_color};
    case Edge::Right:
        return LineItem{r.topRight(), r.bottomRight(), m_weightPt, m_color};
    }
    return std::nullopt;
}

Box::Box(QString name, QColor fill, bool outline, double outlineWidthPt)
    : Element(Kind::Box, std::move(name))
    , m_fill(fill)
    , m_outline(outline)
    , m_outlineWidthPt(outlineWidthPt)
{
}

std::unique_ptr<Element> Box::read(ElementReader &r)
{
    const QString n = r.name();
    // With neither fill nor outline given, the box is a bare frame: transparent inside, outlined.
    const QColor fill = r.color(QStringLiteral("fill"), Qt::transparent);
    const bool outline = r.flag(QStringLiteral("outline"), true);
    auto e = std::make_unique<Box>(n, fill, outline, r.number(QStringLiteral("outlineWidth"), 0.75));
    e->setStretches(r.flag(QStringLiteral("stretch"), false));
    return e;
}

// Returns the design height even for a stretching box, since the band's final height is not known
// yet. The generator lengthens the item afterwards: if the band would be 6 mm high and comes out
// at 10, the box gains 4. It expects a BoxItem there, so the item type must not change.
std::optional<PageItem> Box::place(RenderContext &, QPointF topLeft) const
{
    return BoxItem{QRectF(topLeft, rect().size()), m_fill, m_outline, Qt::black, m_outlineWidthPt};
}

Image::Image(QString name)
    : Element(Kind::Image, std::move(name))
{
}

std::unique_ptr<Element> Image::read(ElementReader &r)
{
    auto e = std::make_unique<Image>(r.name());
    const QString src = r.text(QStringLiteral("src"));
    // The file is loaded while the layout is read, so an unreadable picture shows up before any
    // page is made. Without src the element stays empty until setPicture() is called.
    if (!src.isEmpty()) {
        const QImage picture(r.node().pathBeside(src));
        if (picture.isNull())
            r.fail(QStringLiteral("cannot read the image '%1'").arg(src));
        e->setPicture(picture);
    }
    return e;
}

std::optional<PageItem> Image::place(RenderContext &, QPointF topLeft) const
{
    // No item is produced, but a visible element still keeps its height in the band.
    if (m_picture.isNull())
        return std::nullopt;
    return ImageItem{QRectF(topLeft, rect().size()), m_picture};
}

// Takes ownership of the child, which must not be null because child() dereferences it.
SubReport::SubReport(QString name, std::unique_ptr<Template> child, std::vector<double> columnsMm)
    : Element(Kind::SubReport, std::move(name))
    , m_child(std::move(child))
    , m_columns(std::move(columnsMm))
{
}

// Defined here, where Template is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete the child.
SubReport::~SubReport() = default;

namespace {

// Left edges from the paper's edge; one column at the element's left edge when none are given.
std::vector<double> readColumns(ElementReader &r)
{
    std::vector<double> columns;
    for (const QString &column : r.text(QStringLiteral("columns")).split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        columns.push_back(column.toDouble(&ok));
        if (!ok)
            r.fail(QStringLiteral("column position '%1' is not a number").arg(column));
    }
    // The list must not stay empty: the generator advances one record per column, so a row without
    // columns would never reach the end of the data. With a 15 mm margin and left at 20 the column
    // is 35 from the paper's edge, and the generator subtracts the margin again when printing.
    if (columns.empty())
        columns.push_back(r.layout().page().marginsMm.left() + r.number(QStringLiteral("left"), 0.0));
    return columns;
}

} // namespace

std::unique_ptr<Element> SubReport::read(ElementReader &r)
{
    // Sub-report rows are built by appending laid-out bands, which does not carry nested
    // sub-reports along.
    if (!r.inMainReport())
        r.fail(QStringLiteral("a sub-report cannot hold another sub-report"));
    // Page headers and footers are placed without the step that flows sub-reports, so one there
    // would not print.
    if (r.band().kind() == Band::Kind::Header || r.band().kind() == Band::Kind::Footer)
        r.fail(QStringLiteral("a sub-report cannot print in a page header or footer"));
    auto child = std::make_unique<Template>();
    child->name = r.name();
    child->pipeline = r.required(QStringLiteral("pipeline"), QStringLiteral("pipeline name"));
    // The child takes the main report's page settings, as it prints on the same paper.
    child->page = r.layout().page();
    std::vector<double> columns = readColumns(r);
    r.layout().readChildBands(r.node(), *child);
    // The detail band is required because printing the rows dereferences it without a check; the
    // child's other bands may be absent.
    if (!child->detail)
        r.fail(QStringLiteral("the sub-report has no detail band"));
    const QString n = child->name;
    return std::make_unique<SubReport>(n, std::move(child), std::move(columns));
}

// Satisfies the pure virtual function only: layoutBand() queues sub-reports as flows before it
// would call place().
std::optional<PageItem> SubReport::place(RenderContext &, QPointF) const
{
    return std::nullopt;
}

} // namespace vorna::report
