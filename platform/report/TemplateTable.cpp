/*
 * Reads a banded layout as columns, captions and group totals, working from the visible elements
 * and their positions. templateTable first collects the detail fields and sorts them left to
 * right, because totals refer to columns by index. It then takes captions from a single band and
 * passes each group, and the summary, to readGroup, which separates header texts from captions and
 * ties footer values to columns. The result holds raw pointers into the layout, so the layout must
 * outlive it.
 */
#include "platform/report/TemplateTable.h"

#include <algorithm>

namespace vorna::report {

namespace {

// Labels a row apart are the same caption row within this much (mm).
constexpr double kRowTolerance = 1.0;
// A box holds a label when the label's edges lie within it by this much (mm).
constexpr double kInsideTolerance = 0.5;

// Shared width along x in mm, whatever the vertical positions: 10 to 30 against 25 to 50 gives 5.
// It is negative when there is a gap between the two.
double overlap(const QRectF &a, const QRectF &b)
{
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left());
}

bool inside(const QRectF &inner, const QRectF &outer)
{
    return inner.left() >= outer.left() - kInsideTolerance && inner.right() <= outer.right() + kInsideTolerance
        && inner.top() >= outer.top() - kInsideTolerance && inner.bottom() <= outer.bottom() + kInsideTolerance;
}

// The cast is unchecked, so the caller must pass the kind that belongs to T. A null band gives an
// empty list.
template <class T>
std::vector<const T *> visible(const Band *band, Element::Kind kind)
{
    std::vector<const T *> found;
    if (!band)
        return found;
    for (const auto &e : band->elements())
        if (e->kind() == kind && e->isVisible())
            found.push_back(static_cast<const T *>(e.get()));
    return found;
}

// The band's row of column captions: its lowest labels, when they lie below every data field
// of the band (a group header's own values come first, their captions under them).
std::vector<const Label *> captionRow(const Band *band)
{
    const auto labels = visible<Label>(band, Element::Kind::Label);
    if (labels.empty())
        return {};
    double lowest = 0;
    for (const Label *l : labels)
        lowest = std::max(lowest, l->top());
    // One data field level with the captions or below them rules out the whole band. With the
    // lowest label at 8 mm, a field at 7.5 gives no row, while one at 6 leaves the labels from 7
    // mm down as captions.
    for (const DataField *f : visible<DataField>(band, Element::Kind::DataField))
        if (f->top() >= lowest - kRowTolerance)
            return {};
    // Blank labels are left out here but did count towards the lowest position, so a blank label
    // standing alone at the bottom yields an empty row.
    std::vector<const Label *> row;
    for (const Label *l : labels)
        if (l->top() >= lowest - kRowTolerance && !l->text().trimmed().isEmpty())
            row.push_back(l);
    return row;
}

// "Cx (Heading)" where a label above the caption shares a box with it.
QString captionText(const Band &band, const Label &caption)
{
    const QString own = caption.text().simplified();
    for (const Box *box : visible<Box>(&band, Element::Kind::Box)) {
        if (!inside(caption.rect(), box->rect()))
            continue;
        // The first heading found in the band's element order wins; blank ones are passed over.
        for (const Label *heading : visible<Label>(&band, Element::Kind::Label))
            if (heading != &caption && heading->top() < caption.top() - kRowTolerance && inside(heading->rect(), box->rect())
                && !heading->text().trimmed().isEmpty())
                return own + QStringLiteral(" (") + heading->text().simplified() + QStringLiteral(")");
    }
    return own;
}

// The column a footer text prints under: the one of its field, else the one it overlaps most.
int columnOf(const std::vector<TableColumn> &columns, const TextElement &total, const QString &field)
{
    // A match by field name goes before position, so a sum keeps its column even when it is
    // printed elsewhere in the footer.
    for (size_t i = 0; i < columns.size(); ++i)
        if (!field.isEmpty() && columns[i].field->field().compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    // Starting from 0 means that merely touching a column is not enough. On equal overlaps the
    // leftmost column stays, and -1 means none was overlapped.
    int best = -1;
    double most = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        const double o = overlap(columns[i].field->rect(), total.rect());
        if (o > most) {
            most = o;
            best = int(i);
        }
    }
    return best;
}

TableGroup readGroup(const Group *group, const Band *header, const Band *footer, const std::vector<TableColumn> &columns)
{
    TableGroup g;
    g.group = group;
    if (header) {
        const auto captions = captionRow(header);
        for (const auto &e : header->elements()) {
            if (!e->isVisible() || (e->kind() != Element::Kind::Label && e->kind() != Element::Kind::DataField))
                continue;
            // Captions already serve as column headings and would otherwise appear again among the
            // group's own texts.
            if (std::find(captions.begin(), captions.end(), e.get()) != captions.end())
                continue;
            g.header.push_back(static_cast<const TextElement *>(e.get()));
        }
        std::stable_sort(g.header.begin(), g.header.end(), [](const TextElement *a, const TextElement *b) {
            if (std::abs(a->top() - b->top()) > kRowTolerance)
                return a->top() < b->top();
            return a->left() < b->left();
        });
    }
    if (!footer)
        return g;
    QStringList captions;
    for (const auto &e : footer->elements()) {
        if (!e->isVisible())
            continue;
        if (e->kind() == Element::Kind::Label) {
            if (const QString text = static_cast<const Label &>(*e).text().simplified(); !text.isEmpty())
                captions << text;
        } else if (e->kind() == Element::Kind::Calc) {
            const auto &calc = static_cast<const Calc &>(*e);
            // A Calc offers its field name for the match; a data field below passes an empty name,
            // so its position alone decides.
            g.totals.push_back({columnOf(columns, calc, calc.field()), &calc});
        } else if (e->kind() == Element::Kind::DataField) {
            const auto &field = static_cast<const DataField &>(*e);
            g.totals.push_back({columnOf(columns, field, QString()), &field});
        }
    }
    g.footerCaption = captions.join(u' ');
    // Totals that fall under no column are dropped, so every column index kept is valid for the
    // sorted columns.
    std::erase_if(g.totals, [](const TableTotal &t) { return t.column < 0; });
    return g;
}

} // namespace

TemplateTable templateTable(const Template &layout)
{
    TemplateTable table;
    for (const DataField *f : visible<DataField>(layout.detail.get(), Element::Kind::DataField))
        table.columns.push_back({f, f->field()});
    // This must come before the groups are read: their totals store indices into this order, and a
    // later sort would point them at other columns.
    std::stable_sort(table.columns.begin(), table.columns.end(),
                     [](const TableColumn &a, const TableColumn &b) { return a.field->left() < b.field->left(); });

    // The innermost header with a caption row captions the columns.
    std::vector<const Band *> headers;
    // Groups are walked from the innermost outwards, then the page header and the column header
    // are tried. A null band simply has no captions.
    for (auto it = layout.groups.rbegin(); it != layout.groups.rend(); ++it)
        headers.push_back((*it)->header.get());
    headers.push_back(layout.header.get());
    headers.push_back(layout.columnHeader.get());
    for (const Band *band : headers) {
        const auto row = captionRow(band);
        if (row.empty())
            continue;
        for (TableColumn &column : table.columns) {
            const Label *best = nullptr;
            double most = 0;
            for (const Label *l : row) {
                const double o = overlap(l->rect(), column.field->rect());
                if (o > most) {
                    most = o;
                    best = l;
                }
            }
            // A column that no caption overlaps keeps its field name.
            if (best)
                column.caption = captionText(*band, *best);
        }
        // Captions come from one band only; columns left without one are not looked up in outer
        // headers.
        break;
    }

    for (const auto &group : layout.groups)
        table.groups.push_back(readGroup(group.get(), group->header.get(), group->footer.get(), table.columns));
    table.summary = readGroup(nullptr, nullptr, layout.summary.get(), table.columns);
    return table;
}

std::optional<int> formatDecimals(const QString &displayFormat)
{
    const text::DisplayFormat format(displayFormat);
    if (format.kind() != text::FormatKind::Number || format.sections().isEmpty())
        return std::nullopt;
    // Counts both 0 and # after the point, so "0.0#" gives 2. A number format without a point
    // gives 0, which differs from no result. Literal characters are skipped, so a quoted point
    // does not start the count.
    int decimals = 0;
    bool after = false;
    for (const text::DisplayFormat::Token &t : format.sections().front()) {
        if (t.literal)
            continue;
        if (t.ch() == u'.')
            after = true;
        else if (after && (t.ch() == u'0' || t.ch() == u'#'))
            ++decimals;
    }
    return decimals;
}

} // namespace vorna::report
