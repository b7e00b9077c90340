#include "platform/report/LayoutLoader.h"

#include "platform/text/DisplayFormat.h"
#include "platform/report/ReportError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

namespace vorna::report {

namespace {

// An XML element as read, before it becomes a template object.
struct Node
{
    QString tag;
    QList<QPair<QString, QString>> attributes;
    std::vector<Node> children;
    QString file;
    qint64 line = 0;

    const QString *attribute(const QString &name) const
    {
        for (const auto &[key, value] : attributes) {
            if (key == name)
                return &value;
        }
        return nullptr;
    }

    void setAttribute(const QString &name, const QString &value)
    {
        for (auto &[key, old] : attributes) {
            if (key == name) {
                old = value;
                return;
            }
        }
        attributes.append({name, value});
    }

    QString label() const
    {
        const QString *name = attribute(QStringLiteral("name"));
        return name && !name->isEmpty() ? QStringLiteral("'%1'").arg(*name) : QStringLiteral("<%1>").arg(tag);
    }
};

[[noreturn]] void fail(const Node &node, const QString &reason)
{
    throw LayoutError(node.file, node.line, node.label(), reason);
}

Node readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LayoutError(path, 0, QStringLiteral("file"), file.errorString());
    QXmlStreamReader xml(&file);
    Node root;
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
    if (xml.hasError())
        throw LayoutError(path, xml.lineNumber(), QStringLiteral("XML"), xml.errorString());
    return root;
}

// Reads the attributes of one node and refuses, at the end, any it did not read: a
// misspelt attribute is an error, not a silent default.
class Attributes
{
public:
    explicit Attributes(const Node &node)
        : m_node(node)
    {
    }

    bool has(const QString &name) const { return m_node.attribute(name) != nullptr; }

    QString text(const QString &name, const QString &fallback = {})
    {
        m_read.insert(name);
        const QString *value = m_node.attribute(name);
        return value ? *value : fallback;
    }

    QString required(const QString &name, const QString &what)
    {
        const QString value = text(name);
        if (value.isEmpty())
            fail(m_node, QStringLiteral("missing %1").arg(what));
        return value;
    }

    double number(const QString &name, double fallback)
    {
        if (!has(name)) {
            m_read.insert(name);
            return fallback;
        }
        const QString value = text(name);
        bool ok = false;
        const double n = value.trimmed().toDouble(&ok);
        if (!ok)
            fail(m_node, QStringLiteral("attribute '%1': '%2' is not a number").arg(name, value));
        return n;
    }

    bool flag(const QString &name, bool fallback)
    {
        const QString value = text(name, fallback ? QStringLiteral("true") : QStringLiteral("false"));
        if (value != QLatin1String("true") && value != QLatin1String("false"))
            fail(m_node, QStringLiteral("attribute '%1': '%2' is neither true nor false").arg(name, value));
        return value == QLatin1String("true");
    }

    template <class T>
    T choice(const QString &name, const QList<QPair<QString, T>> &choices, T fallback)
    {
        if (!has(name)) {
            m_read.insert(name);
            return fallback;
        }
        const QString value = text(name);
        QStringList names;
        for (const auto &[key, result] : choices) {
            if (key == value)
                return result;
            names << key;
        }
        fail(m_node, QStringLiteral("attribute '%1': '%2' is not one of %3").arg(name, value, names.join(u", ")));
    }

    // A designer's colour value (0x00BBGGRR as a decimal number), "#rrggbb" or a colour name.
    QColor color(const QString &name, const QColor &fallback)
    {
        if (!has(name)) {
            m_read.insert(name);
            return fallback;
        }
        const QString value = text(name);
        bool isNumber = false;
        const qint64 n = value.toLongLong(&isNumber);
        if (isNumber && n >= 0 && n <= 0xFFFFFF)
            return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
        const QColor color = QColor::fromString(value);
        if (isNumber || !color.isValid())
            fail(m_node, QStringLiteral("attribute '%1': '%2' is not a colour").arg(name, value));
        return color;
    }

    void finish() const
    {
        for (const auto &attribute : m_node.attributes) {
            if (!m_read.contains(attribute.first))
                fail(m_node, QStringLiteral("unknown attribute '%1'").arg(attribute.first));
        }
    }

private:
    const Node &m_node;
    QSet<QString> m_read;
};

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

// Replaces every <include> under node by the fragment it names.
class Includes
{
public:
    void expand(Node &node)
    {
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
    std::vector<Node> fragment(const Node &include)
    {
        Attributes a(include);
        const QString ref = a.required(QStringLiteral("ref"), QStringLiteral("fragment reference"));
        const double dy = a.number(QStringLiteral("dy"), 0.0);
        a.finish();
        const qsizetype hash = ref.indexOf(u'#');
        if (hash <= 0 || hash == ref.size() - 1)
            fail(include, QStringLiteral("reference '%1' is not file#fragment").arg(ref));
        const QString path = QFileInfo(include.file).dir().filePath(ref.left(hash));
        const QString key = path + ref.mid(hash);
        if (m_chain.contains(key))
            fail(include, QStringLiteral("fragment '%1' includes itself").arg(ref));

        if (!m_files.contains(path))
            m_files.insert(path, readFile(path));
        const Node &frame = m_files[path];
        const Node *found = nullptr;
        for (const Node &child : frame.children) {
            if (child.tag == QLatin1String("fragment") && child.attribute(QStringLiteral("name"))
                && *child.attribute(QStringLiteral("name")) == ref.mid(hash + 1))
                found = &child;
        }
        if (frame.tag != QLatin1String("frame") || !found)
            fail(include, QStringLiteral("no fragment '%1' in '%2'").arg(ref.mid(hash + 1), path));

        Node copy = *found;
        m_chain.append(key);
        expand(copy);
        m_chain.removeLast();
        for (Node &element : copy.children) {
            const QString *top = element.attribute(QStringLiteral("top"));
            element.setAttribute(QStringLiteral("top"), QString::number((top ? top->toDouble() : 0.0) + dy, 'g', 12));
        }
        for (const Node &set : include.children) {
            if (set.tag != QLatin1String("set"))
                fail(set, QStringLiteral("unknown element '%1' in an include").arg(set.tag));
            const QString *name = set.attribute(QStringLiteral("name"));
            Node *target = name ? findNamed(copy, *name) : nullptr;
            if (!target)
                fail(set, QStringLiteral("no element of that name in fragment '%1'").arg(ref));
            for (const auto &[attribute, value] : set.attributes) {
                if (attribute != QLatin1String("name"))
                    target->setAttribute(attribute, value);
            }
        }
        return std::move(copy.children);
    }

    QHash<QString, Node> m_files;
    QStringList m_chain;
};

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
class Builder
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
        if (!body->detail)
            fail(root, QStringLiteral("the report has no detail band"));
        checkReferences(*body);
        return body;
    }

private:
    struct FieldUse
    {
        const Node *node;
        QString pipeline;
        QString field;
    };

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
        if (page.sizeMm.isEmpty())
            fail(root, QStringLiteral("custom paper needs a width and a height"));
        page.landscape = a.choice<bool>(QStringLiteral("orientation"),
                                        {{QStringLiteral("portrait"), false}, {QStringLiteral("landscape"), true}}, false);
        if (page.landscape)
            page.sizeMm.transpose();
        const double all = a.number(QStringLiteral("margins"), 6.35);
        page.marginsMm = QMarginsF(a.number(QStringLiteral("marginLeft"), all), a.number(QStringLiteral("marginTop"), all),
                                   a.number(QStringLiteral("marginRight"), all),
                                   a.number(QStringLiteral("marginBottom"), all));
        page.documentName = a.text(QStringLiteral("documentName"), page.documentName);
        page.allowPrintToFile = a.flag(QStringLiteral("allowPrintToFile"), true);
        return page;
    }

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
        g->breakField = a.text(QStringLiteral("field"));
        const QString element = a.text(QStringLiteral("element"));
        g->keepTogether = a.flag(QStringLiteral("keepTogether"), false);
        g->newPage = a.flag(QStringLiteral("newPage"), false);
        g->resetPageNumber = a.flag(QStringLiteral("resetPageNumber"), false);
        a.finish();
        if (g->breakField.isEmpty() == element.isEmpty())
            fail(node, QStringLiteral("a group breaks on either a field or an element"));
        claimName(node, g->name);
        if (!g->breakField.isEmpty())
            m_fieldUses.push_back({&node, body.pipeline, g->breakField});
        for (const Node &child : node.children) {
            if (child.tag == QLatin1String("groupHeader") && !g->header)
                g->header = band(child, Band::Kind::GroupHeader, body);
            else if (child.tag == QLatin1String("groupFooter") && !g->footer)
                g->footer = band(child, Band::Kind::GroupFooter, body);
            else
                fail(child, QStringLiteral("unknown element '%1' in a group").arg(child.tag));
        }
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

    std::unique_ptr<Element> element(const Node &node, const Band &band, const Template &t)
    {
        using Make = std::unique_ptr<Element> (Builder::*)(const Node &, Attributes &, const Band &, const Template &);
        static const QHash<QString, Make> makers = {
            {QStringLiteral("label"), &Builder::label},       {QStringLiteral("memo"), &Builder::memo},
            {QStringLiteral("field"), &Builder::field},       {QStringLiteral("sysvar"), &Builder::systemVariable},
            {QStringLiteral("calc"), &Builder::calc},         {QStringLiteral("checkbox"), &Builder::checkBox},
            {QStringLiteral("line"), &Builder::line},         {QStringLiteral("box"), &Builder::box},
            {QStringLiteral("image"), &Builder::image},       {QStringLiteral("subreport"), &Builder::subReport},
        };
        const auto make = makers.constFind(node.tag);
        if (make == makers.constEnd())
            fail(node, QStringLiteral("unknown element '%1'").arg(node.tag));
        Attributes a(node);
        std::unique_ptr<Element> e = (this->**make)(node, a, band, t);
        placeElement(node, a, *e, band);
        a.finish();
        claimName(node, e->name());
        return e;
    }

    void placeElement(const Node &node, Attributes &a, Element &e, const Band &band)
    {
        const double printable = m_page.printableWidth();
        const double width = a.text(QStringLiteral("width")) == QLatin1String("full") ? printable
                                                                                        : a.number(QStringLiteral("width"), 0.0);
        double left = a.number(QStringLiteral("left"), 0.0);
        if (a.has(QStringLiteral("right")))
            left = printable - a.number(QStringLiteral("right"), 0.0) - width;
        e.setRect(QRectF(left, a.number(QStringLiteral("top"), 0.0), width, a.number(QStringLiteral("height"), 0.0)));
        e.setVisible(a.flag(QStringLiteral("visible"), true));
        const QString below = a.text(QStringLiteral("below"));
        if (below.isEmpty())
            return;
        for (const auto &sibling : band.elements()) {
            if (sibling->name() != below)
                continue;
            if (sibling->kind() == Element::Kind::SubReport && e.kind() != Element::Kind::SubReport)
                fail(node, QStringLiteral("only a sub-report can follow the sub-report '%1'").arg(below));
            e.setBelow(sibling.get());
            return;
        }
        fail(node, QStringLiteral("no earlier element '%1' in the band to place it below").arg(below));
    }

    static QString elementName(Attributes &a) { return a.text(QStringLiteral("name")); }

    void textStyle(const Node &node, Attributes &a, TextElement &e, bool wraps)
    {
        QFont font(a.text(QStringLiteral("font"), QStringLiteral("Arial")));
        font.setPointSizeF(a.number(QStringLiteral("size"), 10.0));
        for (const QString &style : a.text(QStringLiteral("style")).split(u' ', Qt::SkipEmptyParts)) {
            if (style == QLatin1String("bold"))
                font.setBold(true);
            else if (style == QLatin1String("italic"))
                font.setItalic(true);
            else if (style == QLatin1String("underline"))
                font.setUnderline(true);
            else
                fail(node, QStringLiteral("unknown font style '%1'").arg(style));
        }
        e.setFont(font);
        e.setColor(a.color(QStringLiteral("color"), Qt::black));
        e.setAlignment(a.choice<Qt::Alignment>(QStringLiteral("align"),
                                               {{QStringLiteral("left"), Qt::AlignLeft},
                                                {QStringLiteral("right"), Qt::AlignRight},
                                                {QStringLiteral("center"), Qt::AlignHCenter}},
                                               Qt::AlignLeft));
        e.setAutoSize(a.flag(QStringLiteral("autoSize"), false));
        e.setWordWrap(a.flag(QStringLiteral("wordWrap"), wraps));
        e.setStretches(a.flag(QStringLiteral("stretch"), wraps));
    }

    QString format(const Node &node, Attributes &a, text::FormatKind only = text::FormatKind::None)
    {
        const QString f = a.text(QStringLiteral("format"));
        QString problem = text::formatProblem(f);
        if (problem.isEmpty() && only != text::FormatKind::None && !f.isEmpty() && text::formatKind(f) != only)
            problem = QStringLiteral("display format '%1' is not a date format").arg(f);
        if (!problem.isEmpty())
            fail(node, problem);
        return f;
    }

    QString resetGroup(const Node &node, Attributes &a)
    {
        const QString group = a.text(QStringLiteral("resetGroup"));
        if (!group.isEmpty())
            m_groupUses.push_back({&node, group});
        return group;
    }

    std::unique_ptr<Element> label(const Node &node, Attributes &a, const Band &, const Template &)
    {
        auto e = std::make_unique<Label>(elementName(a));
        e->setText(a.text(QStringLiteral("text")));
        textStyle(node, a, *e, false);
        return e;
    }

    std::unique_ptr<Element> memo(const Node &node, Attributes &a, const Band &band, const Template &t)
    {
        if (a.has(QStringLiteral("field")))
            return dataField(node, a, band, t, true);
        auto e = std::make_unique<Label>(elementName(a));
        e->setText(a.text(QStringLiteral("text")));
        textStyle(node, a, *e, true);
        return e;
    }

    std::unique_ptr<Element> field(const Node &node, Attributes &a, const Band &band, const Template &t)
    {
        return dataField(node, a, band, t, false);
    }

    std::unique_ptr<Element> dataField(const Node &node, Attributes &a, const Band &, const Template &t, bool wraps)
    {
        const QString pipeline = a.text(QStringLiteral("pipeline"), t.pipeline);
        const QString fieldName = a.required(QStringLiteral("field"), QStringLiteral("field name"));
        auto e = std::make_unique<DataField>(elementName(a), pipeline, fieldName);
        textStyle(node, a, *e, wraps);
        e->setDisplayFormat(format(node, a));
        e->setBlankWhenZero(a.flag(QStringLiteral("blankWhenZero"), false));
        const QString group = resetGroup(node, a);
        if (a.flag(QStringLiteral("suppressRepeated"), false))
            e->setSuppressRepeated(m_repeatSlots++, group);
        else if (!group.isEmpty())
            fail(node, QStringLiteral("resetGroup needs suppressRepeated"));
        m_fieldUses.push_back({&node, pipeline, fieldName});
        return e;
    }

    std::unique_ptr<Element> systemVariable(const Node &node, Attributes &a, const Band &, const Template &)
    {
        using V = SystemVariable::Variable;
        if (!a.has(QStringLiteral("variable")))
            fail(node, QStringLiteral("missing variable"));
        const V variable = a.choice<V>(QStringLiteral("variable"),
                                       {{QStringLiteral("dateTime"), V::DateTime},
                                        {QStringLiteral("date"), V::Date},
                                        {QStringLiteral("time"), V::Time},
                                        {QStringLiteral("page"), V::PageNumber},
                                        {QStringLiteral("pageCount"), V::PageCount},
                                        {QStringLiteral("pageOfPages"), V::PageOfPages}},
                                       V::DateTime);
        auto e = std::make_unique<SystemVariable>(elementName(a), variable, format(node, a, text::FormatKind::DateTime));
        textStyle(node, a, *e, false);
        return e;
    }

    std::unique_ptr<Element> calc(const Node &node, Attributes &a, const Band &, const Template &t)
    {
        if (&t != m_main)
            fail(node, QStringLiteral("running sums and counts belong to the main report's bands"));
        const Calc::Function function = a.choice<Calc::Function>(
            QStringLiteral("function"),
            {{QStringLiteral("sum"), Calc::Function::Sum}, {QStringLiteral("count"), Calc::Function::Count}},
            Calc::Function::Sum);
        const QString fieldName = a.required(QStringLiteral("field"), QStringLiteral("field name"));
        auto e = std::make_unique<Calc>(elementName(a), function, fieldName, resetGroup(node, a), m_calcSlots++);
        textStyle(node, a, *e, false);
        e->setDisplayFormat(format(node, a));
        e->setBlankWhenZero(a.flag(QStringLiteral("blankWhenZero"), false));
        m_fieldUses.push_back({&node, t.pipeline, fieldName});
        return e;
    }

    std::unique_ptr<Element> checkBox(const Node &, Attributes &a, const Band &, const Template &)
    {
        auto e = std::make_unique<CheckBox>(elementName(a));
        e->setChecked(a.flag(QStringLiteral("checked"), false));
        return e;
    }

    std::unique_ptr<Element> line(const Node &, Attributes &a, const Band &, const Template &)
    {
        using E = Line::Edge;
        const E edge = a.choice<E>(QStringLiteral("edge"),
                                   {{QStringLiteral("top"), E::Top},
                                    {QStringLiteral("bottom"), E::Bottom},
                                    {QStringLiteral("left"), E::Left},
                                    {QStringLiteral("right"), E::Right}},
                                   E::Top);
        const QString n = elementName(a);
        const double weight = a.number(QStringLiteral("weight"), 0.75);
        return std::make_unique<Line>(n, edge, weight, a.color(QStringLiteral("color"), Qt::black));
    }

    std::unique_ptr<Element> box(const Node &, Attributes &a, const Band &, const Template &)
    {
        const QString n = elementName(a);
        const QColor fill = a.color(QStringLiteral("fill"), Qt::transparent);
        const bool outline = a.flag(QStringLiteral("outline"), true);
        return std::make_unique<Box>(n, fill, outline, a.number(QStringLiteral("outlineWidth"), 0.75));
    }

    std::unique_ptr<Element> image(const Node &node, Attributes &a, const Band &, const Template &)
    {
        auto e = std::make_unique<Image>(elementName(a));
        const QString src = a.text(QStringLiteral("src"));
        if (!src.isEmpty()) {
            const QImage picture(QFileInfo(node.file).dir().filePath(src));
            if (picture.isNull())
                fail(node, QStringLiteral("cannot read the image '%1'").arg(src));
            e->setPicture(picture);
        }
        return e;
    }

    std::unique_ptr<Element> subReport(const Node &node, Attributes &a, const Band &band, const Template &t)
    {
        if (&t != m_main)
            fail(node, QStringLiteral("a sub-report cannot hold another sub-report"));
        if (band.kind() == Band::Kind::Header || band.kind() == Band::Kind::Footer)
            fail(node, QStringLiteral("a sub-report cannot print in a page header or footer"));
        auto child = std::make_unique<Template>();
        child->name = elementName(a);
        child->pipeline = a.required(QStringLiteral("pipeline"), QStringLiteral("pipeline name"));
        child->page = m_page;
        std::vector<double> columns;
        for (const QString &column : a.text(QStringLiteral("columns")).split(u' ', Qt::SkipEmptyParts)) {
            bool ok = false;
            columns.push_back(column.toDouble(&ok));
            if (!ok)
                fail(node, QStringLiteral("column position '%1' is not a number").arg(column));
        }
        if (columns.empty())
            columns.push_back(m_page.marginsMm.left() + a.number(QStringLiteral("left"), 0.0));
        for (const Node &bandNode : node.children)
            addBand(bandNode, *child, kChildBands);
        if (!child->detail)
            fail(node, QStringLiteral("the sub-report has no detail band"));
        return std::make_unique<SubReport>(child->name, std::move(child), std::move(columns));
    }

    void claimName(const Node &node, const QString &claimed)
    {
        if (claimed.isEmpty())
            return;
        if (m_names.contains(claimed.toUpper()))
            fail(node, QStringLiteral("the name is used twice"));
        m_names.insert(claimed.toUpper());
    }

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
            if (declared != m_declared.constEnd() && !declared->contains(use.field.toUpper()))
                fail(*use.node, QStringLiteral("pipeline '%1' has no field '%2'").arg(use.pipeline, use.field));
        }
    }

    PageSetup m_page;
    const Template *m_main = nullptr;
    int m_calcSlots = 0;
    int m_repeatSlots = 0;
    QSet<QString> m_names;
    QHash<QString, QSet<QString>> m_declared;
    std::vector<FieldUse> m_fieldUses;
    std::vector<std::pair<const Node *, QString>> m_groupUses;
};

} // namespace

std::unique_ptr<Template> loadLayout(const QString &path)
{
    Node root = readFile(path);
    Includes().expand(root);
    return Builder().report(root);
}

} // namespace vorna::report
