/*
 * Turns an XML layout into a Template in stages: the file becomes a tree of nodes, includes are
 * replaced by copies of the fragments they name, the builder makes groups, bands and elements from
 * the result, and label texts last pass through the caller's function. Includes are settled on
 * nodes alone, so the builder meets one plain tree. The builder hands itself to the element
 * readers as their scope: through it they draw slots, note the fields and groups they use and add
 * child bands, which leads back into the same band and element code. Names and slots are therefore
 * shared by the main template and its sub-reports.
 */
#include "platform/report/LayoutLoader.h"

#include "platform/report/Elements.h"
#include "platform/report/LayoutReader.h"
#include "platform/report/ReportError.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

namespace vorna::report {

namespace {

using layout::Attributes;
using layout::ElementReader;
using layout::fail;
using layout::Node;

// Keeps elements and attributes and drops text between tags. Each node carries its path and line,
// so a node copied into another layout still tells where it was written.
Node readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LayoutError(path, 0, QStringLiteral("file"), file.errorString());
    QXmlStreamReader xml(&file);
    Node root;
    // The chain of elements not yet closed, as pointers into the children vectors. Adding a child
    // may move its earlier siblings in memory, but those are closed and off this stack by then, so
    // the pointers left on it stay valid.
    std::vector<Node *> open;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            Node node{xml.name().toString(), {}, {}, path, xml.lineNumber()};
            for (const QXmlStreamAttribute &a : xml.attributes())
                node.attributes.append({a.name().toString(), a.value().toString()});
            if (open.empty()) {
                root = std::move(node);
                open.push_back(&root);
            } else {
                open.back()->children.push_back(std::move(node));
                open.push_back(&open.back()->children.back());
            }
        } else if (token == QXmlStreamReader::EndElement) {
            open.pop_back();
        }
    }
    // The reader also counts as at its end after an error, so a broken or empty file leaves the
    // loop like a good one and is told apart only here.
    if (xml.hasError())
        throw LayoutError(path, xml.lineNumber(), QStringLiteral("XML"), xml.errorString());
    return root;
}

// Searches depth first, a child before its own descendants, and takes the first match in document
// order. The node passed in is not tested itself, and case matters.
Node *findNamed(Node &node, const QString &name)
{
    for (Node &child : node.children) {
        const QString *n = child.attribute(QStringLiteral("name"));
        if (n && *n == name)
            return &child;
        if (Node *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// Fragments that include each other twice per level grow exponentially: includes may nest
// this deep and bring in this many elements in all, far beyond what the templates need.
constexpr qsizetype kMaxIncludeDepth = 8;
constexpr qsizetype kMaxIncludedNodes = 20'000;

// Counts the node itself as well as all below it, so a node without children gives 1.
qsizetype countNodes(const Node &node)
{
    qsizetype n = 1;
    for (const Node &child : node.children)
        n += countNodes(child);
    return n;
}

// Replaces every <include> under node by the fragment it names.
class Includes
{
public:
    void expand(Node &node)
    {
        // A fragment may bring in no element or several, so the children are collected anew
        // instead of being replaced in place.
        std::vector<Node> expanded;
        for (Node &child : node.children) {
            if (child.tag != QLatin1String("include")) {
                expand(child);
                expanded.push_back(std::move(child));
                continue;
            }
            for (Node &included : fragment(child))
                expanded.push_back(std::move(included));
        }
        node.children = std::move(expanded);
    }

private:
    // Returns the fragment's children, ready to stand where the include stood. The order of steps
    // matters: parameters go in before nested includes are expanded, so they can reach the
    // attributes of those includes; shifts and <set> values come after, so they also apply to what
    // the nested includes brought.
    std::vector<Node> fragment(const Node &include)
    {
        Attributes a(include);
        const QString ref = a.required(QStringLiteral("ref"), QStringLiteral("fragment reference"));
        const double dx = a.number(QStringLiteral("dx"), 0.0);
        const double dy = a.number(QStringLiteral("dy"), 0.0);
        a.finish();
        // For "parts.xml#logo" the hash is at 9, giving the file "parts.xml" and the fragment
        // "logo". "#logo" and "parts.xml#" are refused, as one half is empty.
        const qsizetype hash = ref.indexOf(u'#');
        if (hash <= 0 || hash == ref.size() - 1)
            fail(include, QStringLiteral("reference '%1' is not file#fragment").arg(ref));
        const QString path = include.pathBeside(ref.left(hash));
        // The key names the fragment and not just its file, so a fragment may include another one
        // from the same file; only a fragment already being expanded is a cycle.
        const QString key = path + ref.mid(hash);
        if (m_chain.contains(key))
            fail(include, QStringLiteral("fragment '%1' includes itself").arg(ref));
        // The chain holds the includes now open around this one: with 8 open, a ninth level is
        // refused.
        if (m_chain.size() >= kMaxIncludeDepth)
            fail(include, QStringLiteral("includes nest deeper than %1 levels at '%2'").arg(kMaxIncludeDepth).arg(ref));

        // A file is read once, however many includes name it. The stored tree stays as it was
        // read, since substitution, expansion and shifting work on a copy.
        if (!m_files.contains(path))
            m_files.insert(path, readFile(path));
        const Node &frame = m_files[path];
        const Node *found = nullptr;
        // The search does not stop at a match, so of two fragments with the same name the later
        // one is taken.
        for (const Node &child : frame.children) {
            if (child.tag == QLatin1String("fragment") && child.attribute(QStringLiteral("name"))
                && *child.attribute(QStringLiteral("name")) == ref.mid(hash + 1))
                found = &child;
        }
        if (frame.tag != QLatin1String("frame") || !found)
            fail(include, QStringLiteral("no fragment '%1' in '%2'").arg(ref.mid(hash + 1), path));

        // Each fragment counts what it holds itself; what its own includes bring is counted
        // when they are expanded, so the total is the size of the expanded layout.
        m_includedNodes += countNodes(*found) - 1;
        // Checked before the copy is made, so includes that multiply are stopped before they take
        // up the memory. The <fragment> tag itself is not counted, because only its children are
        // passed on.
        if (m_includedNodes > kMaxIncludedNodes)
            fail(include, QStringLiteral("includes bring in more than %1 elements at '%2'").arg(kMaxIncludedNodes).arg(ref));
        // The copy has to be made before expand() below: a nested include may add a file to
        // m_files, which can move its entries and leave frame and found dangling.
        Node copy = *found;
        substitute(include, copy, ref);
        m_chain.append(key);
        expand(copy);
        m_chain.removeLast();
        for (Node &element : copy.children)
            shift(element, dx, dy);
        // Runs after the shift, so a position given by <set> is final: with dx="5", a set
        // left="20" stays 20 and does not become 25.
        override(include, copy, ref);
        return std::move(copy.children);
    }

    // Moves one top-level element of the fragment; what is nested inside it keeps its own
    // coordinates. A missing top counts as 0 and is written out even when dy is 0.
    static void shift(Node &element, double dx, double dy)
    {
        const auto move = [&element](const QString &attribute, double by) {
            const QString *at = element.attribute(attribute);
            // Twelve significant digits keep rounding noise out of the text: 0.1 moved by 0.2 is
            // written as 0.3.
            element.setAttribute(attribute, QString::number((at ? at->toDouble() : 0.0) + by, 'g', 12));
        };
        move(QStringLiteral("top"), dy);
        if (dx == 0.0)
            return;
        // An element placed by its right attribute moves the opposite way: right="10" with dx="4"
        // becomes 6. Giving it a left as well would leave it with two horizontal positions.
        if (element.attribute(QStringLiteral("right")))
            move(QStringLiteral("right"), -dx);
        else
            move(QStringLiteral("left"), dx);
    }

    // Replaces ${name} in every attribute of the fragment's copy by the value of the
    // include's <param name="name" value="..."/>; a placeholder left without a value is a
    // fault of the including layout.
    static void substitute(const Node &include, Node &copy, const QString &ref)
    {
        QList<QPair<QString, QString>> params;
        for (const Node &param : include.children) {
            if (param.tag != QLatin1String("param"))
                continue;
            Attributes a(param);
            params.append({QStringLiteral("${%1}").arg(a.required(QStringLiteral("name"), QStringLiteral("parameter name"))),
                           a.text(QStringLiteral("value"))});
            a.finish();
        }
        // Called even when there are no parameters, because this walk is also what finds
        // placeholders left without a value.
        replaceIn(copy, params, include, ref);
    }

    static void replaceIn(Node &node, const QList<QPair<QString, QString>> &params, const Node &include,
                          const QString &ref)
    {
        for (auto &[attribute, value] : node.attributes) {
            // Parameters are applied in the order they are written, so a value that itself holds
            // the placeholder of a later parameter is filled in by that one.
            for (const auto &[placeholder, replacement] : params)
                value.replace(placeholder, replacement);
            const qsizetype open = value.indexOf(QLatin1String("${"));
            if (open >= 0) {
                const qsizetype close = value.indexOf(u'}', open);
                // Without a closing brace the length is -1, which takes the rest of the text:
                // "${title" is reported as "title".
                const QString name = value.mid(open + 2, close < 0 ? -1 : close - open - 2);
                fail(include, QStringLiteral("fragment '%1' needs a value for '%2'").arg(ref, name));
            }
        }
        for (Node &child : node.children)
            replaceIn(child, params, include, ref);
    }

    // Applies the include's <set name="element" attribute="value"/> to the fragment's copy.
    static void override(const Node &include, Node &copy, const QString &ref)
    {
        // Sets are applied in order, so the last one wins where two give the same attribute of the
        // same element.
        for (const Node &set : include.children) {
            if (set.tag == QLatin1String("param"))
                continue;
            if (set.tag != QLatin1String("set"))
                fail(set, QStringLiteral("unknown element '%1' in an include").arg(set.tag));
            const QString *name = set.attribute(QStringLiteral("name"));
            Node *target = name ? findNamed(copy, *name) : nullptr;
            if (!target)
                fail(set, QStringLiteral("no element of that name in fragment '%1'").arg(ref));
            // The name attribute only selects the target and is not copied, so <set> cannot rename
            // an element.
            for (const auto &[attribute, value] : set.attributes) {
                if (attribute != QLatin1String("name"))
                    target->setAttribute(attribute, value);
            }
        }
    }

    // The chain holds the fragments being expanded at the moment, while the files and the element
    // count last for the whole layout. One object must therefore serve the entire expansion for
    // the limit to cover it.
    QHash<QString, Node> m_files;
    QStringList m_chain;
    qsizetype m_includedNodes = 0;
};

// The tags allowed directly in the report, besides pipeline and group. A tag missing here is
// refused by addBand(), so title and column bands cannot stand in the main template.
const QList<QPair<QString, Band::Kind>> kMainBands = {
    {QStringLiteral("header"), Band::Kind::Header},
    {QStringLiteral("detail"), Band::Kind::Detail},
    {QStringLiteral("footer"), Band::Kind::Footer},
    {QStringLiteral("summary"), Band::Kind::Summary},
};

const QList<QPair<QString, Band::Kind>> kChildBands = {
    {QStringLiteral("title"), Band::Kind::Title},
    {QStringLiteral("columnHeader"), Band::Kind::ColumnHeader},
    {QStringLiteral("detail"), Band::Kind::Detail},
    {QStringLiteral("columnFooter"), Band::Kind::ColumnFooter},
};

// The element kinds a band holds: each tag and the reader beside its class (Elements.h).
const QHash<QString, layout::ReadElement> kElementReaders = {
    {QStringLiteral("label"), &Label::read},   {QStringLiteral("memo"), &Label::readMemo},
    {QStringLiteral("field"), &DataField::read}, {QStringLiteral("sysvar"), &SystemVariable::read},
    {QStringLiteral("calc"), &Calc::read},     {QStringLiteral("checkbox"), &CheckBox::read},
    {QStringLiteral("line"), &Line::read},     {QStringLiteral("box"), &Box::read},
    {QStringLiteral("image"), &Image::read},   {QStringLiteral("subreport"), &SubReport::read},
};

// Gives the place itself, so the caller can both test whether it is filled and fill it. Group
// bands have no place here: group() stores them in their Group, and neither tag table holds their
// kinds.
std::unique_ptr<Band> &slotOf(Template &t, Band::Kind kind)
{
    switch (kind) {
    case Band::Kind::Header:
        return t.header;
    case Band::Kind::Title:
        return t.title;
    case Band::Kind::ColumnHeader:
        return t.columnHeader;
    case Band::Kind::ColumnFooter:
        return t.columnFooter;
    case Band::Kind::Footer:
        return t.footer;
    case Band::Kind::Summary:
        return t.summary;
    case Band::Kind::Detail:
    case Band::Kind::GroupHeader:
    case Band::Kind::GroupFooter:
        break;
    }
    return t.detail;
}

// Builds the template from the expanded nodes and checks what can only be checked once the
// whole layout is known: group references, declared pipeline fields, unique names.
class Builder : public layout::LayoutScope
{
public:
    std::unique_ptr<Template> report(const Node &root)
    {
        if (root.tag != QLatin1String("report"))
            fail(root, QStringLiteral("a layout starts with <report>, not <%1>").arg(root.tag));
        auto body = std::make_unique<Template>();
        Attributes a(root);
        body->name = a.required(QStringLiteral("name"), QStringLiteral("report name"));
        body->pipeline = a.required(QStringLiteral("pipeline"), QStringLiteral("pipeline name"));
        body->page = pageSetup(root, a);
        a.finish();
        // The page, the main template and its pipeline name must be set before the children are
        // read, as the element readers ask for the first two and group() notes its break fields
        // under the third.
        m_page = body->page;
        m_main = body.get();
        for (const Node &child : root.children) {
            if (child.tag == QLatin1String("pipeline"))
                declarePipeline(child);
            else if (child.tag == QLatin1String("group"))
                body->groups.push_back(group(child, *body));
            else
                addBand(child, *body, kMainBands);
        }
        // Only the main template must have a detail band; readChildBands() makes no such demand.
        if (!body->detail)
            fail(root, QStringLiteral("the report has no detail band"));
        checkReferences(*body);
        return body;
    }

private:
    // The node points into the tree given to report(), so that tree must stay alive and unchanged
    // until checkReferences() has run.
    struct FieldUse
    {
        const Node *node;
        QString pipeline;
        QString field;
    };

    // Reads through the caller's Attributes, which report() finishes only after this returns.
    // Sizes and margins are in millimetres.
    static PageSetup pageSetup(const Node &root, Attributes &a)
    {
        PageSetup page;
        page.paper = a.text(QStringLiteral("paper"), QStringLiteral("A4"));
        if (page.paper == QLatin1String("A4"))
            page.sizeMm = QSizeF(210.0, 297.0);
        else if (page.paper == QLatin1String("Carta") || page.paper == QLatin1String("Letter"))
            page.sizeMm = QSizeF(215.9, 279.4);
        else if (page.paper == QLatin1String("Custom"))
            page.sizeMm = QSizeF(a.number(QStringLiteral("width"), 0.0), a.number(QStringLiteral("height"), 0.0));
        else
            fail(root, QStringLiteral("unknown paper '%1'").arg(page.paper));
        // A size is empty when either side is zero or less, so a custom paper that lacks one of
        // its two sides ends here.
        if (page.sizeMm.isEmpty())
            fail(root, QStringLiteral("custom paper needs a width and a height"));
        page.landscape = a.choice<bool>(QStringLiteral("orientation"),
                                        {{QStringLiteral("portrait"), false}, {QStringLiteral("landscape"), true}}, false);
        // The swap applies to custom paper too: width 100 and height 200 in landscape give a page
        // 200 wide and 100 high.
        if (page.landscape)
            page.sizeMm.transpose();
        // The common margin is the fallback for each side: margins="10" with marginLeft="20" gives
        // 20 on the left and 10 on the other three.
        const double all = a.number(QStringLiteral("margins"), 6.35);
        page.marginsMm = QMarginsF(a.number(QStringLiteral("marginLeft"), all), a.number(QStringLiteral("marginTop"), all),
                                   a.number(QStringLiteral("marginRight"), all),
                                   a.number(QStringLiteral("marginBottom"), all));
        page.documentName = a.text(QStringLiteral("documentName"), page.documentName);
        page.allowPrintToFile = a.flag(QStringLiteral("allowPrintToFile"), true);
        return page;
    }

    // Field names are kept in upper case, and checkReferences() compares them that way: fields="id
    // Name" allows a use of "NAME" or "name". Declaring the same pipeline again replaces its
    // earlier list.
    void declarePipeline(const Node &node)
    {
        Attributes a(node);
        const QString pipeline = a.required(QStringLiteral("name"), QStringLiteral("pipeline name"));
        QSet<QString> fields;
        for (const QString &field : a.text(QStringLiteral("fields")).split(u' ', Qt::SkipEmptyParts))
            fields.insert(field.toUpper());
        a.finish();
        m_declared.insert(pipeline, fields);
    }

    std::unique_ptr<Group> group(const Node &node, Template &body)
    {
        auto g = std::make_unique<Group>();
        Attributes a(node);
        g->name = a.required(QStringLiteral("name"), QStringLiteral("group name"));
        // One field, or several apart by blanks: the group breaks when any of them changes.
        g->breakFields = a.text(QStringLiteral("field")).split(u' ', Qt::SkipEmptyParts);
        const QString element = a.text(QStringLiteral("element"));
        g->keepTogether = a.flag(QStringLiteral("keepTogether"), false);
        g->newPage = a.flag(QStringLiteral("newPage"), false);
        g->resetPageNumber = a.flag(QStringLiteral("resetPageNumber"), false);
        g->repeatHeader = a.flag(QStringLiteral("repeatHeader"), false);
        a.finish();
        // The two sides are equal when both are given or both are missing; either case is refused.
        if (g->breakFields.isEmpty() == element.isEmpty())
            fail(node, QStringLiteral("a group breaks on either a field or an element"));
        claimName(node, g->name);
        for (const QString &field : std::as_const(g->breakFields))
            useField(node, body.pipeline, field);
        for (const Node &child : node.children) {
            // A second header or footer fails this test and falls through to the error below, like
            // an unknown tag.
            if (child.tag == QLatin1String("groupHeader") && !g->header)
                g->header = band(child, Band::Kind::GroupHeader, body);
            else if (child.tag == QLatin1String("groupFooter") && !g->footer)
                g->footer = band(child, Band::Kind::GroupFooter, body);
            else
                fail(child, QStringLiteral("unknown element '%1' in a group").arg(child.tag));
        }
        // The element can be looked up only now that the header has been read. The pointer kept is
        // not an owner: the element belongs to the header band and lives as long as that does. An
        // element that is not a TextElement gives null and is refused like a missing one.
        if (!element.isEmpty()) {
            if (g->header) {
                for (const auto &e : g->header->elements()) {
                    if (e->name() == element)
                        g->breakElement = dynamic_cast<const TextElement *>(e.get());
                }
            }
            if (!g->breakElement)
                fail(node, QStringLiteral("no text element '%1' in the group header").arg(element));
        }
        return g;
    }

    // The table passed in decides which tags are allowed, so the same code serves the main
    // template and the sub-reports.
    void addBand(const Node &node, Template &t, const QList<QPair<QString, Band::Kind>> &kinds)
    {
        for (const auto &[tag, kind] : kinds) {
            if (node.tag == tag) {
                std::unique_ptr<Band> &slot = slotOf(t, kind);
                if (slot)
                    fail(node, QStringLiteral("a second <%1> band").arg(tag));
                slot = band(node, kind, t);
                return;
            }
        }
        fail(node, QStringLiteral("unknown element '%1'").arg(node.tag));
    }

    // The band gets its height and flags before its elements are read, because each element's
    // reader is given the band. A band's name is optional.
    std::unique_ptr<Band> band(const Node &node, Band::Kind kind, Template &t)
    {
        Attributes a(node);
        const QString bandName = a.text(QStringLiteral("name"));
        auto b = std::make_unique<Band>(kind, bandName, a.number(QStringLiteral("height"), 0.0),
                                        a.flag(QStringLiteral("dynamic"), false));
        b->setVisible(a.flag(QStringLiteral("visible"), true));
        a.finish();
        claimName(node, bandName);
        for (const Node &child : node.children)
            b->add(element(child, *b, t));
        return b;
    }

    // The reader function makes the object, then place() and finish() run on the same
    // ElementReader before the name is claimed. The name is taken from the finished element, so it
    // must be set by then.
    std::unique_ptr<Element> element(const Node &node, const Band &band, const Template &t)
    {
        const auto read = kElementReaders.constFind(node.tag);
        if (read == kElementReaders.constEnd())
            fail(node, QStringLiteral("unknown element '%1'").arg(node.tag));
        ElementReader reader(node, band, t, *this);
        std::unique_ptr<Element> e = (*read)(reader);
        reader.place(*e);
        reader.finish();
        claimName(node, e->name());
        return e;
    }

    // What the element readers ask of the layout.
    const PageSetup &page() const override { return m_page; }
    const Template &mainTemplate() const override { return *m_main; }
    // Slots count up from 0 in reading order without gaps, through sub-reports too, so they can
    // serve as indexes into one list for the whole layout.
    int nextCalcSlot() override { return m_calcSlots++; }
    int nextRepeatSlot() override { return m_repeatSlots++; }

    void useField(const Node &node, const QString &pipeline, const QString &field) override
    {
        m_fieldUses.push_back({&node, pipeline, field});
    }

    void useGroup(const Node &node, const QString &group) override { m_groupUses.push_back({&node, group}); }

    void readChildBands(const Node &subReport, Template &child) override
    {
        for (const Node &bandNode : subReport.children)
            addBand(bandNode, child, kChildBands);
    }

    // Groups, bands and elements share one set of names, and case is ignored: "Total" and "TOTAL"
    // clash. Since includes are already expanded, a fragment used twice clashes with itself if it
    // holds a fixed name; a name built with a parameter, such as "${side}Total", avoids that.
    void claimName(const Node &node, const QString &claimed)
    {
        if (claimed.isEmpty())
            return;
        if (m_names.contains(claimed.toUpper()))
            fail(node, QStringLiteral("the name is used twice"));
        m_names.insert(claimed.toUpper());
    }

    // Runs after all children are read, so a group or pipeline may be declared below the place
    // that uses it. Group names must match in case, unlike fields.
    void checkReferences(const Template &body) const
    {
        QSet<QString> groups;
        for (const auto &g : body.groups)
            groups.insert(g->name);
        for (const auto &[node, group] : m_groupUses) {
            if (!groups.contains(group))
                fail(*node, QStringLiteral("no group '%1' in the report").arg(group));
        }
        for (const FieldUse &use : m_fieldUses) {
            const auto declared = m_declared.constFind(use.pipeline);
            // Fields of a pipeline that has no declaration are let through unchecked.
            if (declared != m_declared.constEnd() && !declared->contains(use.field.toUpper()))
                fail(*use.node, QStringLiteral("pipeline '%1' has no field '%2'").arg(use.pipeline, use.field));
        }
    }

    PageSetup m_page;
    const Template *m_main = nullptr;
    // These counters and names are not reset, so each layout needs a Builder of its own.
    int m_calcSlots = 0;
    int m_repeatSlots = 0;
    QSet<QString> m_names;
    QHash<QString, QSet<QString>> m_declared;
    std::vector<FieldUse> m_fieldUses;
    std::vector<std::pair<const Node *, QString>> m_groupUses;
};

} // namespace

namespace {

// Each label's current text is handed to the function and replaced by the answer, so the text
// written in the layout acts as the lookup key. Sub-reports are followed to whatever depth they
// nest.
void translateTexts(Template &t, const LayoutTexts &texts)
{
    for (Band *band : t.bands()) {
        for (const auto &e : band->elements()) {
            if (auto *label = dynamic_cast<Label *>(e.get()))
                label->setText(texts(label->text()));
            else if (auto *sub = dynamic_cast<SubReport *>(e.get()))
                translateTexts(sub->child(), texts);
        }
    }
}

} // namespace

std::unique_ptr<Template> loadLayout(const QString &path, const LayoutTexts &texts)
{
    Node root = readFile(path);
    Includes().expand(root);
    std::unique_ptr<Template> layout = Builder().report(root);
    // An empty function is allowed and leaves the labels as the layout wrote them.
    if (texts)
        translateTexts(*layout, texts);
    return layout;
}

} // namespace vorna::report
