#include "platform/report/Elements.h"

#include "platform/text/Formats.h"
#include "platform/report/DisplayFormat.h"
#include "platform/report/ReportError.h"
#include "platform/report/Template.h"
#include "platform/report/TextMetrics.h"

namespace vorna::report {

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

bool TextElement::printsText(RenderContext &, const QString &) const
{
    return true;
}

std::optional<PageItem> TextElement::place(RenderContext &context, QPointF topLeft) const
{
    const QString printed = text(context);
    if (!printsText(context, printed) || printed.isEmpty())
        return std::nullopt;
    QRectF box(topLeft, rect().size());
    if (m_autoSize) {
        const double width = metrics::widthMm(m_font, printed);
        if (m_alignment & Qt::AlignRight)
            box.setLeft(box.right() - width);
        else if (m_alignment & Qt::AlignHCenter)
            box.adjust((box.width() - width) / 2, 0, -(box.width() - width) / 2, 0);
        else
            box.setWidth(width);
    }
    if (m_stretch)
        box.setHeight(std::max(box.height(), metrics::heightMm(m_font, printed, box.width(), m_wordWrap)));
    return TextItem{box, printed, m_font, m_color, m_alignment | Qt::AlignTop, m_wordWrap, name()};
}

Label::Label(QString name)
    : TextElement(Kind::Label, std::move(name))
{
}

DataField::DataField(QString name, QString pipeline, QString field)
    : TextElement(Kind::DataField, std::move(name))
    , m_pipeline(std::move(pipeline))
    , m_field(std::move(field))
{
}

void DataField::setSuppressRepeated(int slot, const QString &resetGroup)
{
    m_slot = slot;
    m_resetGroup = resetGroup;
}

QString DataField::text(RenderContext &context) const
{
    const FieldValue value = context.fieldValue(*this, m_pipeline, m_field);
    try {
        return formatValue(value, m_format, m_blankWhenZero, context.formats());
    } catch (const ReportError &e) {
        throw ReportError(QStringLiteral("Element '%1', field '%2': %3").arg(name(), m_field, e.message()));
    }
}

bool DataField::printsText(RenderContext &context, const QString &text) const
{
    if (m_slot < 0)
        return true;
    const QString *last = context.lastPrinted(m_slot);
    if (last && *last == text)
        return false;
    context.notePrinted(m_slot, text);
    return true;
}

SystemVariable::SystemVariable(QString name, Variable variable, QString format)
    : TextElement(Kind::SystemVariable, std::move(name))
    , m_variable(variable)
    , m_format(std::move(format))
{
}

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
        return QString::number(context.pageCount());
    case Variable::PageOfPages:
        return QStringLiteral("Página %1 de %2").arg(context.pageNumber()).arg(context.pageCount());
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

std::optional<PageItem> Box::place(RenderContext &, QPointF topLeft) const
{
    return BoxItem{QRectF(topLeft, rect().size()), m_fill, m_outline, Qt::black, m_outlineWidthPt};
}

Image::Image(QString name)
    : Element(Kind::Image, std::move(name))
{
}

std::optional<PageItem> Image::place(RenderContext &, QPointF topLeft) const
{
    if (m_picture.isNull())
        return std::nullopt;
    return ImageItem{QRectF(topLeft, rect().size()), m_picture};
}

SubReport::SubReport(QString name, std::unique_ptr<Template> child, std::vector<double> columnsMm)
    : Element(Kind::SubReport, std::move(name))
    , m_child(std::move(child))
    , m_columns(std::move(columnsMm))
{
}

SubReport::~SubReport() = default;

std::optional<PageItem> SubReport::place(RenderContext &, QPointF) const
{
    return std::nullopt;
}

} // namespace vorna::report
