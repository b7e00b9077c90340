#pragma once
// Lays a template out into pages, band by band, and hands each finished page to a sink.
// One function per band kind: the page header and footer, group headers and footers, the
// detail band and the summary of the main template; title, column header, rows and column
// footer of sub-reports, whose rows flow over page breaks inside their band.

#include "platform/report/Elements.h"
#include "platform/report/PageSink.h"
#include "platform/report/Template.h"

#include <QHash>

#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace vorna::report {

class RunControl;

bool printsPageCount(const SystemVariable &variable);
/// Whether any band prints a page count.
bool needsPageCount(const Template &body);
/// Whether a page count can change the layout itself: a page-count text that stretches its
/// band, or a group that breaks on one. Such a run needs the counts while laying out.
bool pageCountShapesLayout(const Template &body);

class Generator final : private RenderContext
{
public:
    /// The cursor bound to a pipeline name, or nullptr when none is.
    using CursorLookup = std::function<DataCursor *(const QString &pipeline)>;

    /// runLengths: the pages of each numbering run from an earlier pass. Without them page
    /// counts print as 0 until completePageCounts() lays them out again.
    Generator(const Template &body, CursorLookup cursors, text::Days now,
              const text::FormatSettings &formats, PageSink &sink, std::vector<int> runLengths = {});
    ~Generator() override;

    /// The run checks it at each record of the main pipeline, each sub-report row and each
    /// page, and throws RunCancelled once a cancel is asked for; it counts the records read.
    void setRunControl(RunControl *control) { m_control = control; }

    /// Lays out every page into the sink; returns the pages of each numbering run.
    std::vector<int> run();
    /// After run(), the starts of the outline groups, in page order.
    const std::vector<OutlineEntry> &outline() const { return m_outline; }
    /// After run(), fills the page counts into the pages the sink kept, or into one page
    /// of them. While run() goes on, from any thread, one page gets the counts of the pages
    /// finished so far: what a document shown during its run prints until the end.
    void completePageCounts(ReportDocument &document) const;
    void completePageCounts(Page &page) const;
    /// The page-count texts of a page as completePageCounts() lays them out, by their index
    /// in the page's items.
    std::vector<std::pair<size_t, PageItem>> pageCountItems(int absoluteNumber) const;

private:
    struct Flow;
    struct PageCountItem;
    struct PageCount;
    struct BandLayout;
    struct RunState;
    struct Trial;
    struct Pending;

    // RenderContext
    FieldValue fieldValue(const Element &element, const QString &pipeline, const QString &field) override;
    double calcValue(int slot) const override;
    const QString *lastPrinted(int slot) const override;
    void notePrinted(int slot, const QString &text) override;
    int pageNumber() const override;
    int pageCount() const override;
    text::Days now() const override { return m_now; }
    const text::FormatSettings &formats() const override { return m_formats; }

    void checkRun() const;
    DataCursor &cursor(const QString &pipeline);
    /// kind and name say who reads, for the error when the pipeline lacks the field.
    FieldValue valueFor(const QString &kind, const QString &name, const QString &pipeline, const QString &field);

    // The record loop and groups.
    void printRecords();
    void printRecord();
    std::vector<QString> groupKeys();
    void closeGroups(int level);
    void startGroup(int index);
    void startKeepTogetherTrial(int level);
    void accumulate();
    void restartTrial();

    // Pages.
    void startPage(bool newNumbering);
    void finishPage();
    void newPage(bool newNumbering = false);
    bool atBodyTop() const;
    bool fits(double height) const;
    void repeatGroupHeaders();

    // Bands.
    bool ready(const Band *band) const;
    double printPageBand(const Band *band, double top);
    /// header: the group whose header the band is, or -1.
    void printBand(const Band *band, int header = -1);
    BandLayout layoutWithKeep(const Band &band, int header);
    double pendingHeight() const;
    void placePending();
    double headHeight(const SubReport &sub);
    /// Whether the sub-report printed anything.
    bool printSubReport(const SubReport &sub);
    void printChildBand(const Band *band, const std::vector<double> &lefts);
    void flowSubReports(const std::vector<Flow> &flows, double bandTop);
    double bandHeight(const Band &band);
    BandLayout layoutBand(const Band &band);
    static double shiftBelow(const Band &band, const Element &e, const std::vector<double> &growth);
    BandLayout layoutRow(const Band &detail, const std::vector<double> &lefts, DataCursor &records);
    BandLayout fitted(BandLayout layout, const std::function<BandLayout()> &makeLayout,
                      const std::function<void()> &beforeBreak = {}, const std::function<void()> &afterBreak = {});
    static void append(BandLayout &row, BandLayout &&cell, double left);
    void place(BandLayout &layout);

    const Template &m_body;
    CursorLookup m_lookup;
    QHash<QString, DataCursor *> m_cursors;
    DataCursor *m_main = nullptr;
    text::Days m_now;
    const text::FormatSettings &m_formats;
    std::vector<int> m_knownRuns;
    std::vector<int> m_runs;
    PageSink &m_sink;

    std::vector<const Calc *> m_calcs;               // by slot
    std::vector<const DataField *> m_repeatedFields; // print-when-changed, by slot

    Page m_page;
    size_t m_itemsPerPage = 0; // the most a page has had: room made for the next at once
    int m_absolute = 0;
    double m_left;       // page margins, mm
    double m_bodyTop = 0;
    double m_bodyBottom; // where the page footer starts
    std::unique_ptr<RunState> m_state;
    std::unique_ptr<Trial> m_trial;
    std::optional<int> m_resumeGroup;
    RunControl *m_control = nullptr;
    // Guards m_runs, m_finishedRuns, m_over and m_pageCounts, which completePageCounts()
    // reads from other threads while the run goes on.
    mutable std::mutex m_countsLock;
    std::vector<int> m_finishedRuns; // the pages of each numbering run handed to the sink
    bool m_over = false;             // run() has returned: m_runs are the final counts
    std::vector<PageCount> m_pageCounts;
    std::vector<Pending> m_pending;   // group headers laid out, waiting for the band that follows
    std::vector<int> m_outlineLevels; // by group: its depth among the outline groups, or -1
    std::vector<OutlineEntry> m_outline;
    BandLayout *m_layout = nullptr; // the band being laid out, for print-when-changed notes
};

} // namespace vorna::report
