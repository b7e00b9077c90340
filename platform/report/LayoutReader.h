#pragma once
// Reading the elements of a layout file, inside the report engine. Each element kind reads
// its own attributes in a static read() beside its class (Elements.h), through an
// ElementReader; the loader (LayoutLoader.cpp) maps each tag to its reader in one table.
// What the kinds share is here, written once: attributes read at most once each (any left
// unread is refused), the element's place in its band, text style, display formats, and
// the faults that name the file, line and element.

#include "platform/text/DisplayFormat.h"
#include "platform/report/Template.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

namespace vorna::report::layout {

/// An XML element as read, before it becomes a template object.
struct Node
{
    QString tag;
    QList<QPair<QString, QString>> attributes;
    std::vector<Node> children;
    QString file;
    qint64 line = 0;

    const QString *attribute(const QString &name) const;
    void setAttribute(const QString &name, const QString &value);
    /// 'name', or <tag> when the element has no name: how faults name it.
    QString label() const;
    /// A path given relative to the file this element is in.
    QString pathBeside(const QString &relative) const;
};

/// Throws LayoutError naming the node's file, line and element.
[[noreturn]] void fail(const Node &node, const QString &reason);

/// Reads the attributes of one node and refuses, at finish(), any it did not read: a
/// misspelt attribute is an error, not a silent default.
class Attributes
{
public:
    explicit Attributes(const Node &node);

    const Node &node() const { return m_node; }
    [[noreturn]] void fail(const QString &reason) const;

    bool has(const QString &name) const { return m_node.attribute(name) != nullptr; }
    QString text(const QString &name, const QString &fallback = {});
    QString required(const QString &name, const QString &what);
    double number(const QString &name, double fallback);
    bool flag(const QString &name, bool fallback);
    /// A designer's colour value (0x00BBGGRR as a decimal number), "#rrggbb" or a colour name.
    QColor color(const QString &name, const QColor &fallback);

    template <class T>
    T choice(const QString &name, const QList<QPair<QString, T>> &choices, T fallback)
    {
        if (!present(name))
            return fallback;
        const QString value = text(name);
        QStringList names;
        for (const auto &[key, result] : choices) {
            if (key == value)
                return result;
            names << key;
        }
        fail(QStringLiteral("attribute '%1': '%2' is not one of %3").arg(name, value, names.join(u", ")));
    }

    void finish() const;

private:
    /// Whether the attribute is there; either way it counts as read.
    bool present(const QString &name);

    const Node &m_node;
    QSet<QString> m_read;
};

/// What the loader keeps for the whole layout while the element readers run: the page, the
/// slots of running values, the references it checks once everything is read, and the
/// reading of a sub-report's own bands.
class LayoutScope
{
public:
    virtual ~LayoutScope() = default;

    virtual const PageSetup &page() const = 0;
    virtual const Template &mainTemplate() const = 0;
    virtual int nextCalcSlot() = 0;
    virtual int nextRepeatSlot() = 0;
    virtual void useField(const Node &node, const QString &pipeline, const QString &field) = 0;
    virtual void useGroup(const Node &node, const QString &group) = 0;
    /// Reads the bands a sub-report element holds into its child template.
    virtual void readChildBands(const Node &subReport, Template &child) = 0;
};

/// One element being read: its attributes, the band and template it belongs to, and the
/// attribute readers element kinds share.
class ElementReader : public Attributes
{
public:
    ElementReader(const Node &node, const Band &band, const Template &owner, LayoutScope &layout);

    const Band &band() const { return m_band; }
    /// The template whose band holds the element: the main report's or a sub-report's.
    const Template &owner() const { return m_owner; }
    bool inMainReport() const { return &m_owner == &m_layout.mainTemplate(); }
    LayoutScope &layout() const { return m_layout; }

    QString name() { return text(QStringLiteral("name")); }
    /// font, size, style, color, align, autoSize, and wordWrap and stretch (on by default
    /// when the element wraps).
    void textStyle(TextElement &element, bool wraps);
    /// The display format, checked; a format of another kind than only (when given) is refused.
    QString format(text::FormatKind only = text::FormatKind::None);
    /// The group whose break restarts the element, or empty; checked once the layout is read.
    QString resetGroup();
    /// A field the element prints, checked against the fields its pipeline declares.
    void useField(const QString &pipeline, const QString &field);
    /// What every kind takes: left or right, top, width (or "full"), height, visible, below.
    void place(Element &element);

private:
    /// The sibling of that name read before the element, which it may follow (named: how
    /// many siblings it follows).
    const Element &earlierSibling(const Element &element, const QString &name, qsizetype named);

    const Band &m_band;
    const Template &m_owner;
    LayoutScope &m_layout;
};

/// An element kind's reader: the element with its own attributes read.
using ReadElement = std::unique_ptr<Element> (*)(ElementReader &reader);

} // namespace vorna::report::layout
