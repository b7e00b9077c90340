/*
 * Turns the attributes of one layout XML node into checked values and applies the shared ones to a
 * template element. Each typed getter goes through the name lookup on the node and records the
 * name as read, whether or not the attribute is there. Once the reads are done, finish() compares
 * that record with the node and refuses what is left over. The element reader builds on these
 * getters for text style, display format and position, and hands group and field references to the
 * layout scope. Every fault ends in one throw that carries the node's file, line and label.
 */
#include "platform/report/LayoutReader.h"

#include "platform/report/ReportError.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>

namespace vorna::report::layout {

// Returns a pointer into the node's own list, or null when the name is absent. Changing the
// attributes can leave that pointer dangling, so use it before any setAttribute().
const QString *Node::attribute(const QString &name) const
{
    for (const auto &[key, value] : attributes) {
        if (key == name)
            return &value;
    }
    return nullptr;
}

// Replaces the value in place if the name exists, so an override never leaves two entries of which
// the lookup would see only the first.
void Node::setAttribute(const QString &name, const QString &value)
{
    for (auto &[key, old] : attributes) {
        if (key == name) {
            old = value;
            return;
        }
    }
    attributes.append({name, value});
}

QString Node::label() const
{
    const QString *name = attribute(QStringLiteral("name"));
    return name && !name->isEmpty() ? QStringLiteral("'%1'").arg(*name) : QStringLiteral("<%1>").arg(tag);
}

// Joins paths without checking that the target exists: "frames/f.xml" named in "layouts/main.xml"
// gives "layouts/frames/f.xml". An absolute path comes back unchanged.
QString Node::pathBeside(const QString &relative) const
{
    return QFileInfo(file).dir().filePath(relative);
}

void fail(const Node &node, const QString &reason)
{
    throw LayoutError(node.file, node.line, node.label(), reason);
}

// Keeps a reference to the node, not a copy, so the node must outlive the reader.
Attributes::Attributes(const Node &node)
    : m_node(node)
{
}

void Attributes::fail(const QString &reason) const
{
    layout::fail(m_node, reason);
}

bool Attributes::present(const QString &name)
{
    m_read.insert(name);
    return has(name);
}

QString Attributes::text(const QString &name, const QString &fallback)
{
    m_read.insert(name);
    const QString *value = m_node.attribute(name);
    return value ? *value : fallback;
}

// An attribute that is present but empty counts as missing too.
QString Attributes::required(const QString &name, const QString &what)
{
    const QString value = text(name);
    if (value.isEmpty())
        fail(QStringLiteral("missing %1").arg(what));
    return value;
}

double Attributes::number(const QString &name, double fallback)
{
    // Only an absent attribute yields the fallback; an empty one fails the conversion below and is
    // refused.
    if (!present(name))
        return fallback;
    const QString value = text(name);
    bool ok = false;
    const double n = value.trimmed().toDouble(&ok);
    if (!ok)
        fail(QStringLiteral("attribute '%1': '%2' is not a number").arg(name, value));
    return n;
}

bool Attributes::flag(const QString &name, bool fallback)
{
    // The fallback is spelled as text so that it passes the same test as a written value. Case
    // matters: "True" is refused.
    const QString value = text(name, fallback ? QStringLiteral("true") : QStringLiteral("false"));
    if (value != QLatin1String("true") && value != QLatin1String("false"))
        fail(QStringLiteral("attribute '%1': '%2' is neither true nor false").arg(name, value));
    return value == QLatin1String("true");
}

QColor Attributes::color(const QString &name, const QColor &fallback)
{
    if (!present(name))
        return fallback;
    const QString value = text(name);
    bool isNumber = false;
    const qint64 n = value.toLongLong(&isNumber);
    // The lowest byte is red and the highest blue, so 255 is pure red and 16711680 (0xFF0000) pure
    // blue.
    if (isNumber && n >= 0 && n <= 0xFFFFFF)
        return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
    const QColor color = QColor::fromString(value);
    // A number that gets this far is negative or above 0xFFFFFF, and is refused whatever the
    // colour parser made of it.
    if (isNumber || !color.isValid())
        fail(QStringLiteral("attribute '%1': '%2' is not a colour").arg(name, value));
    return color;
}

// Call this after every getter has run, since an attribute not yet asked for would be reported as
// unknown.
void Attributes::finish() const
{
    for (const auto &attribute : m_node.attributes) {
        if (!m_read.contains(attribute.first))
            fail(QStringLiteral("unknown attribute '%1'").arg(attribute.first));
    }
}

ElementReader::ElementReader(const Node &node, const Band &band, const Template &owner, LayoutScope &layout)
    : Attributes(node)
    , m_band(band)
    , m_owner(owner)
    , m_layout(layout)
{
}

// The wraps argument only sets the defaults of wordWrap and stretch; a layout can still switch
// each one separately.
void ElementReader::textStyle(TextElement &element, bool wraps)
{
    QFont font(text(QStringLiteral("font"), QStringLiteral("Arial")));
    font.setPointSizeF(number(QStringLiteral("size"), 10.0));
    for (const QString &style : text(QStringLiteral("style")).split(u' ', Qt::SkipEmptyParts)) {
        if (style == QLatin1String("bold"))
            font.setBold(true);
        else if (style == QLatin1String("italic"))
            font.setItalic(true);
        else if (style == QLatin1String("underline"))
            font.setUnderline(true);
        else
            fail(QStringLiteral("unknown font style '%1'").arg(style));
    }
    element.setFont(font);
    element.setColor(color(QStringLiteral("color"), Qt::black));
    element.setAlignment(choice<Qt::Alignment>(QStringLiteral("align"),
                                               {{QStringLiteral("left"), Qt::AlignLeft},
                                                {QStringLiteral("right"), Qt::AlignRight},
                                                {QStringLiteral("center"), Qt::AlignHCenter}},
                                               Qt::AlignLeft));
    element.setAutoSize(flag(QStringLiteral("autoSize"), false));
    element.setWordWrap(flag(QStringLiteral("wordWrap"), wraps));
    element.setStretches(flag(QStringLiteral("stretch"), wraps));
}

QString ElementReader::format(text::FormatKind only)
{
    const QString f = text(QStringLiteral("format"));
    QString problem = text::formatProblem(f);
    // An empty format skips the kind check, so a date-only element may leave its format out.
    if (problem.isEmpty() && only != text::FormatKind::None && !f.isEmpty() && text::formatKind(f) != only)
        problem = QStringLiteral("display format '%1' is not a date format").arg(f);
    if (!problem.isEmpty())
        fail(problem);
    return f;
}

QString ElementReader::resetGroup()
{
    const QString group = text(QStringLiteral("resetGroup"));
    if (!group.isEmpty())
        m_layout.useGroup(node(), group);
    return group;
}

void ElementReader::useField(const QString &pipeline, const QString &field)
{
    m_layout.useField(node(), pipeline, field);
}

void ElementReader::place(Element &element)
{
    const double printable = m_layout.page().printableWidth();
    // "full" has to be caught before number(), which would refuse it as not numeric.
    const double width = text(QStringLiteral("width")) == QLatin1String("full") ? printable
                                                                                : number(QStringLiteral("width"), 0.0);
    double left = number(QStringLiteral("left"), 0.0);
    // A right margin overrides left: with 190 printable, right 10 and width 40, left becomes 140.
    // This needs the width worked out first.
    if (has(QStringLiteral("right")))
        left = printable - number(QStringLiteral("right"), 0.0) - width;
    element.setRect(QRectF(left, number(QStringLiteral("top"), 0.0), width, number(QStringLiteral("height"), 0.0)));
    element.setVisible(flag(QStringLiteral("visible"), true));
    const QStringList names = text(QStringLiteral("below")).split(u' ', Qt::SkipEmptyParts);
    std::vector<const Element *> siblings;
    // The band's own elements are pointed to, not copied, so they must live as long as the element
    // placed below them.
    for (const QString &name : names)
        siblings.push_back(&earlierSibling(element, name, names.size()));
    element.setBelow(std::move(siblings));
}

// Searches only what the band already holds, so a name that comes later in the file is not found.
// The first match decides.
const Element &ElementReader::earlierSibling(const Element &element, const QString &name, qsizetype named)
{
    for (const auto &sibling : m_band.elements()) {
        if (sibling->name() != name)
            continue;
        if (sibling->kind() == Element::Kind::SubReport && element.kind() != Element::Kind::SubReport)
            fail(QStringLiteral("only a sub-report can follow the sub-report '%1'").arg(name));
        // The count covers all names in "below", so a sub-report on either side is refused as soon
        // as two are listed. A sub-report below one ordinary element is accepted.
        if ((sibling->kind() == Element::Kind::SubReport || element.kind() == Element::Kind::SubReport) && named > 1)
            fail(QStringLiteral("a sub-report follows one sibling only, and only one sub-report"));
        return *sibling;
    }
    fail(QStringLiteral("no earlier element '%1' in the band to place it below").arg(name));
}

} // namespace vorna::report::layout
