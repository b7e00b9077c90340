#include "platform/report/Generator.h"

#include "platform/report/ReportError.h"
#include "platform/report/RunControl.h"

#include <algorithm>
#include <utility>

namespace vorna::report {

namespace {

constexpr double kEpsilon = 1e-6;

// A page break inside a keep-together group that did not start at the top of its page:
// the group goes back to its first record and starts on a new page.
struct RestartGroup
{
};

void translate(PageItem &item, QPointF by)
{
    std::visit(
        [by](auto &i) {
            if constexpr (std::is_same_v<std::decay_t<decltype(i)>, LineItem>) {
                i.from += by;
                i.to += by;
            } else {
                i.rect.translate(by);
            }
        },
        item);
}

// Joins the words of a text to a title, one space apart.
void addWords(QString &title, const QString &text)
{
    const QString words = text.simplified();
    if (words.isEmpty())
        return;
    if (!title.isEmpty())
        title += u' ';
    title += words;
}

QString keyOf(const FieldValue &v)
{
    switch (v.kind) {
    case FieldValue::Kind::Null:
        return QStringLiteral("N");
    case FieldValue::Kind::Number:
    case FieldValue::Kind::DateTime:
        return u'#' + QString::number(v.number, 'g', 17);
    case FieldValue::Kind::Text:
        break;
    }
    return u'T' + v.text;
}

} // namespace

bool printsPageCount(const SystemVariable &variable)
{
    return variable.variable() == SystemVariable::Variable::PageCount
           || variable.variable() == SystemVariable::Variable::PageOfPages;
}

bool needsPageCount(const Template &body)
{
    bool needed = false;
    body.forEachElement([&needed](Element &e) {
        if (const auto *variable = dynamic_cast<const SystemVariable *>(&e))
            needed = needed || printsPageCount(*variable);
    });
    return needed;
}

bool pageCountShapesLayout(const Template &body)
{
    bool shapes = false;
    body.forEachElement([&shapes](Element &e) {
        if (const auto *variable = dynamic_cast<const SystemVariable *>(&e))
            shapes = shapes || (printsPageCount(*variable) && variable->stretches());
    });
    for (const auto &group : body.groups) {
        const auto *variable = dynamic_cast<const SystemVariable *>(group->breakElement);
        shapes = shapes || (variable && printsPageCount(*variable));
    }
    return shapes;
}

// A sub-report of a band, placed after the band's own elements because its rows may run
// over page breaks.
struct Generator::Flow
{
    const SubReport *sub;
    double top;      // band mm, when not following another sub-report
    int after = -1;  // index of the sub-report flow it follows, or -1
    double gap = 0;  // design distance below that sub-report
};

// A page-count text in a band's layout, and once placed, on a page: printed before the count
// is known, it is laid out again when the run is over.
struct Generator::PageCountItem
{
    size_t index; // in the band's items
    const SystemVariable *variable;
    QPointF topLeft; // band mm
};

struct Generator::PageCount
{
    int page; // absolute
    size_t index; // in the page's items
    const SystemVariable *variable;
    QPointF topLeft; // page mm
    int run;
    int pageNumber;
};

struct Generator::BandLayout
{
    double height = 0;
    std::vector<PageItem> items;                  // band mm
    std::vector<std::pair<int, QString>> printed; // print-when-changed texts, kept once placed
    std::vector<PageCountItem> counts;
    std::vector<Flow> flows;
    double keep = 0; // what must fit below the band's top: its height, or the head of its first list
    int header = -1; // the group this band opens, or -1 (also for a header printed again)
    QString title;   // a group header's data field texts, for the outline
};

// Everything a keep-together restart must put back.
struct Generator::RunState
{
    double y = 0;        // mm from the paper's top
    int pageNumber = 0;  // within the numbering run
    int run = -1;        // numbering run
    std::vector<QString> groupKeys;
    std::vector<double> calcs;
    std::vector<std::optional<QString>> printed;
    bool started = false; // a detail record has printed, so group footers are due
    int previous = 0;     // position of the last record printed
    int open = 0;         // groups, from the outermost, whose header has printed and footer not ended
};

struct Generator::Trial
{
    RunState state;
    size_t items;
    int position;
    int group;  // the group kept together: the trial ends with its footer
    int resume; // the first group whose header opened with it, where printing starts again
    size_t outline;
};

// A group header laid out and waiting for the band that follows it.
struct Generator::Pending
{
    const Band *band;
    int page; // absolute, the page it was laid out for
    BandLayout layout;
};

namespace {

// What a page-count text reads when it is laid out again after the run.
class KnownPageCount final : public RenderContext
{
public:
    KnownPageCount(int pageNumber, int pageCount, text::Days now, const text::FormatSettings &formats)
        : m_pageNumber(pageNumber)
        , m_pageCount(pageCount)
        , m_now(now)
        , m_formats(formats)
    {
    }
    FieldValue fieldValue(const Element &, const QString &, const QString &) override { return {}; }
    double calcValue(int) const override { return 0.0; }
    const QString *lastPrinted(int) const override { return nullptr; }
    void notePrinted(int, const QString &) override {}
    int pageNumber() const override { return m_pageNumber; }
    int pageCount() const override { return m_pageCount; }
    text::Days now() const override { return m_now; }
    const text::FormatSettings &formats() const override { return m_formats; }

private:
    int m_pageNumber;
    int m_pageCount;
    text::Days m_now;
    const text::FormatSettings &m_formats;
};

} // namespace

void Generator::completePageCounts(ReportDocument &document) const
{
    for (Page &page : document.pages)
        completePageCounts(page);
}

void Generator::completePageCounts(Page &page) const
{
    for (auto &[index, item] : pageCountItems(page.absoluteNumber))
        page.items.at(index) = std::move(item);
}

// The counts are noted page after page.
std::vector<std::pair<size_t, PageItem>> Generator::pageCountItems(int absoluteNumber) const
{
    std::vector<std::pair<size_t, PageItem>> items;
    const std::lock_guard lock(m_countsLock);
    const auto first = std::lower_bound(m_pageCounts.begin(), m_pageCounts.end(), absoluteNumber,
                                        [](const PageCount &count, int number) { return count.page < number; });
    const std::vector<int> &runs = m_over ? m_runs : m_finishedRuns;
    for (auto count = first; count != m_pageCounts.end() && count->page == absoluteNumber; ++count) {
        KnownPageCount context(count->pageNumber, runs[size_t(count->run)], m_now, m_formats);
        if (std::optional<PageItem> item = count->variable->place(context, count->topLeft))
            items.emplace_back(count->index, std::move(*item));
    }
    return items;
}

Generator::Generator(const Template &body, CursorLookup cursors, text::Days now,
                     const text::FormatSettings &formats, PageSink &sink, std::vector<int> runLengths)
    : m_body(body)
    , m_lookup(std::move(cursors))
    , m_now(now)
    , m_formats(formats)
    , m_knownRuns(std::move(runLengths))
    , m_sink(sink)
    , m_left(body.page.marginsMm.left())
    , m_bodyBottom(body.page.sizeMm.height() - body.page.marginsMm.bottom()
                   - (body.footer ? body.footer->height() : 0.0))
    , m_state(std::make_unique<RunState>())
{
    body.forEachElement([this](Element &e) {
        if (const auto *calc = dynamic_cast<const Calc *>(&e)) {
            m_calcs.resize(std::max(m_calcs.size(), size_t(calc->slot() + 1)));
            m_calcs[size_t(calc->slot())] = calc;
        } else if (const auto *field = dynamic_cast<const DataField *>(&e); field && field->suppressRepeated()) {
            m_repeatedFields.resize(std::max(m_repeatedFields.size(), size_t(field->slot() + 1)));
            m_repeatedFields[size_t(field->slot())] = field;
        }
    });
    int depth = 0;
    for (const auto &group : body.groups)
        m_outlineLevels.push_back(group->outline ? depth++ : -1);
    m_state->groupKeys.resize(body.groups.size());
    m_state->calcs.resize(m_calcs.size());
    m_state->printed.resize(m_repeatedFields.size());
}

Generator::~Generator() = default;

std::vector<int> Generator::run()
{
    m_main = &cursor(m_body.pipeline);
    m_main->open();
    m_main->first();
    startPage(true);
    for (;;) {
        try {
            printRecords();
            break;
        } catch (const RestartGroup &) {
            restartTrial();
        }
    }
    finishPage();
    const std::lock_guard lock(m_countsLock);
    m_over = true;
    return m_runs;
}

// ---- records and groups ----

void Generator::printRecords()
{
    for (; !m_main->eof(); m_main->next()) {
        checkRun();
        printRecord();
    }
    if (m_state->started) {
        // Footers and summary print on the last record, as the group footers before them.
        m_main->setPosition(m_state->previous);
        closeGroups(0);
    }
    printBand(m_body.summary.get());
}

void Generator::printRecord()
{
    const int groups = int(m_body.groups.size());
    int level = groups;
    if (m_resumeGroup) {
        level = *m_resumeGroup;
        m_resumeGroup.reset();
    } else {
        std::vector<QString> keys = groupKeys();
        level = 0;
        if (m_state->started) {
            while (level < groups && keys[size_t(level)] == m_state->groupKeys[size_t(level)])
                ++level;
            if (level < groups) {
                const int here = m_main->position();
                m_main->setPosition(m_state->previous);
                closeGroups(level);
                m_main->setPosition(here);
            }
        }
        m_state->groupKeys = std::move(keys);
    }
    startKeepTogetherTrial(level);
    for (int g = level; g < groups; ++g)
        startGroup(g);
    accumulate();
    printBand(m_body.detail.get());
    // Headers with no record line under them go out on their own.
    if (!m_pending.empty())
        fitted({}, [] { return BandLayout{}; });
    m_state->started = true;
    m_state->previous = m_main->position();
    if (m_control)
        m_control->noteRecord();
}

std::vector<QString> Generator::groupKeys()
{
    std::vector<QString> keys;
    keys.reserve(m_body.groups.size());
    for (const auto &group : m_body.groups) {
        if (group->breakElement) {
            keys.push_back(group->breakElement->text(*this));
            continue;
        }
        QStringList values;
        for (const QString &field : group->breakFields)
            values << keyOf(valueFor(QStringLiteral("group"), group->name, m_body.pipeline, field));
        keys.push_back(values.join(QChar(0x1f)));
    }
    return keys;
}

// Prints the footers of the groups from the innermost out to level, with the cursor on the
// last record of those groups.
void Generator::closeGroups(int level)
{
    for (int g = int(m_body.groups.size()) - 1; g >= level; --g) {
        // A footer that falls on a new page prints under its group's header printed again.
        m_state->open = std::min(m_state->open, g + 1);
        printBand(m_body.groups[size_t(g)]->footer.get());
        m_state->open = std::min(m_state->open, g);
        if (m_trial && m_trial->group == g)
            m_trial.reset();
    }
}

void Generator::startGroup(int index)
{
    const Group &group = *m_body.groups[size_t(index)];
    if ((group.newPage || group.resetPageNumber) && !atBodyTop())
        newPage(group.resetPageNumber);
    for (const Calc *calc : m_calcs) {
        if (calc && calc->resetGroup() == group.name)
            m_state->calcs[size_t(calc->slot())] = 0.0;
    }
    for (const DataField *field : m_repeatedFields) {
        if (field && field->resetGroup() == group.name)
            m_state->printed[size_t(field->slot())].reset();
    }
    printBand(group.header.get(), index);
}

// A group kept together that does not fit the rest of the page starts again on the next one,
// and the headers of the outer groups opening with it go along, so that none of them is left
// alone at the foot of a page.
void Generator::startKeepTogetherTrial(int level)
{
    if (m_trial || atBodyTop())
        return;
    for (int g = level; g < int(m_body.groups.size()); ++g) {
        if (m_body.groups[size_t(g)]->keepTogether) {
            m_trial.reset(new Trial{*m_state, m_page.items.size(), m_main->position(), g, level, m_outline.size()});
            return;
        }
    }
}

void Generator::accumulate()
{
    for (const Calc *calc : m_calcs) {
        if (!calc)
            continue;
        const FieldValue v = fieldValue(*calc, m_body.pipeline, calc->field());
        double &total = m_state->calcs[size_t(calc->slot())];
        if (calc->function() == Calc::Function::Count) {
            total += v.isNull() ? 0.0 : 1.0;
        } else if (v.kind == FieldValue::Kind::Number) {
            total += v.number;
        } else if (!v.isNull()) {
            throw ReportError(QStringLiteral("Report '%1', element '%2': field '%3' is not a number and cannot be summed")
                                  .arg(m_body.name, calc->name(), calc->field()));
        }
    }
}

void Generator::restartTrial()
{
    Trial trial = std::move(*m_trial);
    m_trial.reset();
    *m_state = trial.state;
    m_page.items.erase(m_page.items.begin() + std::ptrdiff_t(trial.items), m_page.items.end());
    {
        const std::lock_guard lock(m_countsLock);
        std::erase_if(m_pageCounts, [&](const PageCount &c) { return c.page == m_absolute && c.index >= trial.items; });
    }
    m_outline.resize(trial.outline);
    m_pending.clear();
    m_main->setPosition(trial.position);
    newPage();
    m_resumeGroup = trial.resume;
}

// ---- pages ----

void Generator::startPage(bool newNumbering)
{
    ++m_absolute;
    if (newNumbering) {
        m_state->run = int(m_runs.size());
        m_state->pageNumber = 1;
    } else {
        ++m_state->pageNumber;
    }
    {
        const std::lock_guard lock(m_countsLock);
        if (newNumbering)
            m_runs.push_back(0);
        m_runs[size_t(m_state->run)] = m_state->pageNumber;
    }
    // A sink that only reads the page leaves its items' room to the next one.
    m_page.sizeMm = m_body.page.sizeMm;
    m_page.absoluteNumber = m_absolute;
    m_page.items.clear();
    m_page.items.reserve(m_itemsPerPage);
    for (auto &printed : m_state->printed)
        printed.reset();
    m_state->y = m_body.page.marginsMm.top();
    m_state->y += printPageBand(m_body.header.get(), m_state->y);
    repeatGroupHeaders();
    m_bodyTop = m_state->y;
}

// Under the page header, the headers of the groups that go on from the page before. Their
// own elements only: a sub-report of such a header printed with its group's start.
void Generator::repeatGroupHeaders()
{
    for (int g = 0; g < m_state->open; ++g) {
        const Group &group = *m_body.groups[size_t(g)];
        if (group.repeatHeader && ready(group.header.get())) {
            BandLayout layout = layoutBand(*group.header);
            place(layout);
        }
    }
}

void Generator::finishPage()
{
    checkRun();
    printPageBand(m_body.footer.get(), m_bodyBottom);
    m_itemsPerPage = std::max(m_itemsPerPage, m_page.items.size());
    {
        // Noted before the sink has the page: a reader of the sink then finds it counted.
        const std::lock_guard lock(m_countsLock);
        m_finishedRuns.resize(m_runs.size());
        m_finishedRuns[size_t(m_state->run)] = m_state->pageNumber;
    }
    m_sink.addPage(std::move(m_page));
}

void Generator::newPage(bool newNumbering)
{
    if (m_trial)
        throw RestartGroup{};
    finishPage();
    startPage(newNumbering);
}

bool Generator::atBodyTop() const
{
    return m_state->y <= m_bodyTop + kEpsilon;
}

bool Generator::fits(double height) const
{
    return m_state->y + height <= m_bodyBottom + kEpsilon;
}

// ---- bands ----

bool Generator::ready(const Band *band) const
{
    if (!band)
        return false;
    if (band->beforePrint)
        band->beforePrint();
    return band->isVisible();
}

double Generator::printPageBand(const Band *band, double top)
{
    if (!ready(band))
        return 0.0;
    BandLayout layout = layoutBand(*band);
    const double y = m_state->y;
    m_state->y = top;
    place(layout);
    m_state->y = y;
    return layout.height;
}

// A group header waits for the band that follows it, whatever that is (the record line, or
// the header of a group inside it), so that none is left alone at the foot of a page: they
// go to the next one together. A header with a box list of its own cannot wait.
void Generator::printBand(const Band *band, int header)
{
    if (!ready(band))
        return;
    const auto makeLayout = [&] { return layoutWithKeep(*band, header); };
    BandLayout layout = makeLayout();
    const bool lists = std::any_of(layout.flows.begin(), layout.flows.end(),
                                   [](const Flow &flow) { return flow.sub->isVisible(); });
    if (header >= 0 && !lists) {
        m_pending.push_back({band, m_absolute, std::move(layout)});
        return;
    }
    layout = fitted(std::move(layout), makeLayout);
    const double top = m_state->y;
    place(layout);
    flowSubReports(layout.flows, top);
}

// A record line stays on the page with the head of its first box list.
Generator::BandLayout Generator::layoutWithKeep(const Band &band, int header)
{
    BandLayout own = layoutBand(band);
    own.header = header;
    const auto first = std::find_if(own.flows.begin(), own.flows.end(),
                                    [](const Flow &flow) { return flow.sub->isVisible(); });
    if (first != own.flows.end())
        own.keep = first->top + headHeight(*first->sub);
    return own;
}

double Generator::pendingHeight() const
{
    double height = 0.0;
    for (const Pending &p : m_pending)
        height += p.layout.height;
    return height;
}

// The waiting headers, laid out again when they move to another page: page numbers and
// values printed only when they change differ there.
void Generator::placePending()
{
    for (Pending &p : m_pending) {
        if (p.page != m_absolute)
            p.layout = layoutWithKeep(*p.band, p.layout.header);
        place(p.layout);
    }
    m_pending.clear();
}

// Title, column header and first row of a sub-report, with its cursor left on the first
// record: the least that starts on a page, so headings never stand alone at its foot. 0 when
// there are no records.
double Generator::headHeight(const SubReport &sub)
{
    const Template &child = sub.child();
    DataCursor &records = cursor(child.pipeline);
    records.open();
    records.first();
    if (records.eof())
        return 0.0;
    double height = 0.0;
    for (const Band *band : {child.title.get(), child.columnHeader.get(), child.detail.get()}) {
        if (band && band->isVisible())
            height += bandHeight(*band);
    }
    return height;
}

bool Generator::printSubReport(const SubReport &sub)
{
    const double head = headHeight(sub);
    if (head <= 0.0)
        return false;
    if (!fits(head) && !atBodyTop())
        newPage();
    const Template &child = sub.child();
    DataCursor &records = cursor(child.pipeline);
    std::vector<double> lefts;
    for (double column : sub.columns())
        lefts.push_back(column - m_left);
    printChildBand(child.title.get(), {sub.left()});
    printChildBand(child.columnHeader.get(), lefts);
    while (!records.eof()) {
        checkRun();
        const int start = records.position();
        const auto makeRow = [&] {
            records.setPosition(start);
            return layoutRow(*child.detail, lefts, records);
        };
        BandLayout row = fitted(makeRow(), makeRow, [&] { printChildBand(child.columnFooter.get(), lefts); },
                                [&] { printChildBand(child.columnHeader.get(), lefts); });
        place(row);
    }
    printChildBand(child.columnFooter.get(), lefts);
    return true;
}

// Title, column header and column footer of a sub-report, repeated at each left edge.
void Generator::printChildBand(const Band *band, const std::vector<double> &lefts)
{
    if (!ready(band))
        return;
    const auto makeLayout = [&] {
        BandLayout repeated;
        for (double left : lefts)
            append(repeated, layoutBand(*band), left);
        return repeated;
    };
    BandLayout layout = fitted(makeLayout(), makeLayout);
    place(layout);
}

// Places the band's sub-reports in order: each at its design position, or below the
// sub-report it follows, and never above where an earlier one ended. A hidden or empty
// sub-report takes no room. The band ends below its own elements and its last printed
// sub-report, on whatever page that is.
void Generator::flowSubReports(const std::vector<Flow> &flows, double bandTop)
{
    if (flows.empty())
        return;
    struct Position
    {
        int page;
        double y;
        bool operator<(const Position &o) const { return page < o.page || (page == o.page && y < o.y); }
    };
    const int bandPage = m_absolute;
    Position end{bandPage, m_state->y};
    Position last{bandPage, bandTop};
    std::vector<Position> ends;
    for (const Flow &flow : flows) {
        Position start = flow.after >= 0 ? Position{ends[size_t(flow.after)].page, ends[size_t(flow.after)].y + flow.gap}
                                         : Position{bandPage, bandTop + flow.top};
        if (start < last)
            start = last;
        m_state->y = start.y;
        const bool printed = flow.sub->isVisible() && printSubReport(*flow.sub);
        last = printed ? Position{m_absolute, m_state->y} : start;
        ends.push_back(last);
        if (printed && end < last)
            end = last;
    }
    m_state->y = end.y;
}

// Only a dynamic band's height depends on what it prints.
double Generator::bandHeight(const Band &band)
{
    return band.isDynamic() ? layoutBand(band).height : band.height();
}

Generator::BandLayout Generator::layoutBand(const Band &band)
{
    BandLayout out;
    m_layout = &out;
    const auto &elements = band.elements();
    out.items.reserve(elements.size());
    std::vector<double> growth(elements.size(), 0.0);
    std::vector<size_t> stretching; // items of the boxes that grow with the band
    double natural = 0.0;           // the band's height were nothing to grow or move
    for (size_t i = 0; i < elements.size(); ++i) {
        const Element &e = *elements[i];
        const double top = e.top() + shiftBelow(band, e, growth);
        if (e.kind() == Element::Kind::SubReport) {
            Flow flow{static_cast<const SubReport *>(&e), top};
            const Element *above = e.below().empty() ? nullptr : e.below().front();
            for (size_t f = 0; f < out.flows.size(); ++f) {
                if (out.flows[f].sub == above) {
                    flow.after = int(f);
                    flow.gap = std::max(0.0, e.top() - above->rect().bottom());
                }
            }
            out.flows.push_back(flow);
            continue;
        }
        double bottom = top; // a hidden element collapses where it stands
        if (e.isVisible()) {
            natural = std::max(natural, e.rect().bottom());
            bottom = top + e.height();
            if (std::optional<PageItem> item = e.place(*this, QPointF(e.left(), top))) {
                if (const auto *text = std::get_if<TextItem>(&*item)) {
                    bottom = text->rect.bottom();
                    if (band.kind() == Band::Kind::GroupHeader && e.kind() == Element::Kind::DataField)
                        addWords(out.title, text->text);
                }
                if (const auto *variable = dynamic_cast<const SystemVariable *>(&e); variable && printsPageCount(*variable))
                    out.counts.push_back({out.items.size(), variable, QPointF(e.left(), top)});
                if (const auto *box = dynamic_cast<const Box *>(&e); box && box->stretches())
                    stretching.push_back(out.items.size());
                out.items.push_back(std::move(*item));
            }
            out.height = std::max(out.height, bottom);
        }
        growth[i] = bottom - e.rect().bottom();
    }
    if (!band.isDynamic())
        out.height = band.height();
    else if (out.height > natural) {
        for (size_t item : stretching)
            std::get<BoxItem>(out.items[item]).rect.adjust(0, 0, 0, out.height - natural);
    }
    m_layout = nullptr;
    return out;
}

// How far an element moves down with the siblings it follows: as far as the one that grew
// most (growth by position in the band, negative for a hidden sibling).
double Generator::shiftBelow(const Band &band, const Element &e, const std::vector<double> &growth)
{
    std::optional<double> shift;
    for (const Element *sibling : e.below()) {
        const int at = band.indexOf(sibling);
        if (at >= 0)
            shift = std::max(shift.value_or(growth[size_t(at)]), growth[size_t(at)]);
    }
    return shift.value_or(0.0);
}

// One row of a sub-report: up to one record per column, left to right.
Generator::BandLayout Generator::layoutRow(const Band &detail, const std::vector<double> &lefts,
                                           DataCursor &records)
{
    BandLayout row;
    for (double left : lefts) {
        if (records.eof())
            break;
        if (ready(&detail))
            append(row, layoutBand(detail), left);
        records.next();
    }
    return row;
}

// Adds a band laid out at a left edge to a row of them (columns of a sub-report).
void Generator::append(BandLayout &row, BandLayout &&cell, double left)
{
    for (PageCountItem &count : cell.counts) {
        count.index += row.items.size();
        count.topLeft += QPointF(left, 0);
        row.counts.push_back(count);
    }
    for (PageItem &item : cell.items) {
        translate(item, QPointF(left, 0));
        row.items.push_back(std::move(item));
    }
    row.printed.insert(row.printed.end(), cell.printed.begin(), cell.printed.end());
    row.height = std::max(row.height, cell.height);
}

// Takes a band laid out where the page stands, with the group headers waiting for it; when
// they do not fit below together, breaks the page (with the callbacks around the break) and
// lays the band out again, since page numbers and print-when-changed values differ on the
// new page. The waiting headers are placed, above the band. What is taller than a whole
// page prints from the top of one anyway.
Generator::BandLayout Generator::fitted(BandLayout layout, const std::function<BandLayout()> &makeLayout,
                                        const std::function<void()> &beforeBreak,
                                        const std::function<void()> &afterBreak)
{
    if (fits(pendingHeight() + std::max(layout.height, layout.keep)) || atBodyTop()) {
        placePending();
        return layout;
    }
    if (beforeBreak)
        beforeBreak();
    newPage();
    placePending();
    if (afterBreak)
        afterBreak();
    return makeLayout();
}

void Generator::place(BandLayout &layout)
{
    const QPointF at(m_left, m_state->y);
    if (layout.header >= 0) {
        m_state->open = layout.header + 1;
        if (const int level = m_outlineLevels[size_t(layout.header)]; level >= 0)
            m_outline.push_back({layout.title, level, m_absolute, m_state->y});
    }
    std::unique_lock lock(m_countsLock, std::defer_lock);
    if (!layout.counts.empty())
        lock.lock();
    for (const PageCountItem &count : layout.counts) {
        m_pageCounts.push_back({m_absolute, m_page.items.size() + count.index, count.variable, count.topLeft + at,
                                m_state->run, m_state->pageNumber});
    }
    for (PageItem &item : layout.items) {
        translate(item, at);
        m_page.items.push_back(std::move(item));
    }
    for (auto &[slot, text] : layout.printed)
        m_state->printed[size_t(slot)] = std::move(text);
    m_state->y += layout.height;
}

// ---- what elements read ----

void Generator::checkRun() const
{
    if (m_control)
        m_control->check();
}

DataCursor &Generator::cursor(const QString &pipeline)
{
    auto it = m_cursors.constFind(pipeline);
    if (it == m_cursors.constEnd()) {
        DataCursor *found = m_lookup(pipeline);
        if (!found)
            throw ReportError(QStringLiteral("Report '%1': pipeline '%2' is not bound to data").arg(m_body.name, pipeline));
        it = m_cursors.insert(pipeline, found);
    }
    return **it;
}

FieldValue Generator::valueFor(const QString &kind, const QString &name, const QString &pipeline,
                               const QString &field)
{
    DataCursor &records = cursor(pipeline);
    try {
        return records.value(field);
    } catch (const ReportError &e) {
        throw ReportError(QStringLiteral("Report '%1', %2 '%3', pipeline '%4': %5")
                              .arg(m_body.name, kind, name, pipeline, e.message()));
    }
}

FieldValue Generator::fieldValue(const Element &element, const QString &pipeline, const QString &field)
{
    return valueFor(QStringLiteral("element"), element.name(), pipeline, field);
}

double Generator::calcValue(int slot) const
{
    return m_state->calcs[size_t(slot)];
}

const QString *Generator::lastPrinted(int slot) const
{
    const auto &printed = m_state->printed[size_t(slot)];
    return printed ? &*printed : nullptr;
}

void Generator::notePrinted(int slot, const QString &text)
{
    if (m_layout)
        m_layout->printed.emplace_back(slot, text);
}

int Generator::pageNumber() const
{
    return m_state->pageNumber;
}

int Generator::pageCount() const
{
    return size_t(m_state->run) < m_knownRuns.size() ? m_knownRuns[size_t(m_state->run)] : 0;
}

} // namespace vorna::report
