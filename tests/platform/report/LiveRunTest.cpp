// Runs on another thread: the pages readable while they are made, with the counts of the
// pages finished so far and then the final ones, the same pages as a run kept whole; a cancel
// honoured in the record loop and inside a long sub-report, releasing what the run held and
// leaving no file; a failing run that keeps its error. The run is held at a gate the test
// opens, never timed.

#include "tests/platform/report/GatedRows.h"
#include "tests/platform/report/ReportTestSupport.h"

#include "platform/report/BackgroundRun.h"
#include "platform/report/Elements.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace vorna::report;
using reporttest::GatedRows;

namespace {

constexpr int kRows = 400;
constexpr int kSubRows = 2000;

// Rows over several pages, "Página n de m" in the footer when counted; with a sub-report of
// many rows under the first record when listed.
QString layoutText(bool counted, bool listed)
{
    const QString footer = counted ? QStringLiteral(R"(
  <footer name="Rodape" height="8">
    <sysvar name="Paginas" right="0" top="1" width="40" height="5" align="right" variable="pageOfPages"/>
  </footer>)")
                                   : QString();
    const QString list = listed ? QStringLiteral(R"(
    <subreport name="srItens" pipeline="itens" left="0" top="6" width="full" height="4" columns="10">
      <detail name="dtItens" height="4">
        <field name="Subitem" left="0" top="0" width="40" height="3.5" field="ITEM" pipeline="itens"/>
      </detail>
    </subreport>)")
                                : QString();
    return QStringLiteral(R"(<report name="LiveRun" pipeline="rows" paper="A4" margins="10">
  <header name="Cabecalho" height="15">
    <label name="Titulo" left="0" top="2" width="full" height="8" size="14" text="Relatório em andamento"/>
  </header>
  <detail name="Linha" height="6" dynamic="true">
    <field name="Item" left="10" top="0" width="60" height="5" field="ITEM" pipeline="rows"/>%1
  </detail>%2
</report>
)")
        .arg(list, footer);
}

// Everything a page says, item by item, to compare two runs' pages.
QStringList describe(const Page &page)
{
    QStringList out{QStringLiteral("page %1 %2x%3").arg(page.absoluteNumber).arg(page.sizeMm.width()).arg(page.sizeMm.height())};
    const auto rect = [](const QRectF &r) { return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
    for (const PageItem &item : page.items) {
        if (const auto *t = std::get_if<TextItem>(&item))
            out << QStringLiteral("text %1 '%2' %3 %4 %5 %6 %7")
                       .arg(rect(t->rect), t->text, t->font.toString(), t->color.name())
                       .arg(int(t->alignment))
                       .arg(t->wordWrap)
                       .arg(t->source);
        else if (const auto *l = std::get_if<LineItem>(&item))
            out << QStringLiteral("line %1,%2 %3,%4 %5").arg(l->from.x()).arg(l->from.y()).arg(l->to.x()).arg(l->to.y()).arg(l->widthPt);
        else if (const auto *b = std::get_if<BoxItem>(&item))
            out << QStringLiteral("box %1 %2 %3").arg(rect(b->rect), b->fill.name(QColor::HexArgb)).arg(b->outline);
        else if (const auto *i = std::get_if<ImageItem>(&item))
            out << QStringLiteral("image %1 %2").arg(rect(i->rect)).arg(i->image.cacheKey());
        else if (const auto *c = std::get_if<CheckBoxItem>(&item))
            out << QStringLiteral("check %1 %2").arg(rect(c->rect)).arg(c->checked);
    }
    return out;
}

class LiveRun : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    std::unique_ptr<Report> makeReport(bool counted, bool listed = false)
    {
        const QString path = dir.filePath(QStringLiteral("live.xml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(layoutText(counted, listed).toUtf8());
        file.close();
        auto report = std::make_unique<Report>(path);
        report->setPipeline(QStringLiteral("rows"), rows);
        if (listed)
            report->setPipeline(QStringLiteral("itens"), items);
        return report;
    }

    // Starts the job and waits until the run stands at the gate.
    void startHeld(BackgroundRun &run, GatedRows &gated, const BackgroundRun::Job &job)
    {
        run.start(job);
        gated.watch(run.control());
        gated.waitForRunAtGate();
    }

    static QString pageOfPages(const Page &page)
    {
        const QStringList texts = reporttest::stringsOf(page, QStringLiteral("Paginas"));
        return texts.isEmpty() ? QString() : texts.first();
    }

    QTemporaryDir dir;
    GatedRows rows{kRows};
    GatedRows items{kSubRows};
};

// The three ways a run goes to its pages: no page count; counts completed at the end; a count
// that shapes the layout, counted in a pass of its own first (no page before that pass ends).
TEST_F(LiveRun, PagesReadableWhileMadeWithCountsSoFarThenTheSameAsAKeptRun)
{
    const struct
    {
        const char *route;
        bool counted;
        bool countStretches;
    } cases[] = {
        {"no page count", false, false},
        {"counts completed at the end", true, false},
        {"counting pass first", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.route);
        auto report = makeReport(c.counted);
        if (c.countStretches)
            report->element<TextElement>(QStringLiteral("Paginas")).setStretches(true);
        QStringList kept;
        const PageSource &whole = report->generatePages();
        for (int i = 0; i < whole.pageCount(); ++i)
            kept << describe(whole.page(i)).join('\n');
        ASSERT_GE(kept.size(), 4);

        rows.closeGateAt(kRows * 3 / 4);
        BackgroundRun run;
        QSignalSpy finished(&run, &BackgroundRun::finished);
        startHeld(run, rows, [&](PageSink &sink, RunControl &control) { report->generateTo(sink, &control); });
        const LivePages &live = run.pages();
        const int made = live.pageCount();
        if (c.countStretches) {
            EXPECT_EQ(made, 0) << "the counting pass hands out no page";
        } else {
            ASSERT_GE(made, 2);
            EXPECT_LT(made, kept.size());
            EXPECT_EQ(run.control().pagesMade(), made);
            for (int i = 0; i < made; ++i) {
                EXPECT_EQ(pageOfPages(live.page(i)),
                          c.counted ? QStringLiteral("Página %1 de %2").arg(i + 1).arg(made) : QString())
                    << i;
            }
        }
        EXPECT_GT(run.control().recordsRead(), 0);

        rows.openGate();
        ASSERT_TRUE(finished.wait());
        ASSERT_EQ(live.pageCount(), kept.size());
        for (int i = 0; i < live.pageCount(); ++i)
            EXPECT_EQ(describe(live.page(i)).join('\n'), kept[i]) << i;
    }
}

// A page read during the run is read again once more pages are made: its count follows.
TEST_F(LiveRun, ProvisionalCountOfAPageFollowsThePagesMade)
{
    auto report = makeReport(true);
    rows.closeGateAt(kRows / 4);
    BackgroundRun run;
    QSignalSpy finished(&run, &BackgroundRun::finished);
    startHeld(run, rows, [&](PageSink &sink, RunControl &control) { report->generateTo(sink, &control); });
    const int early = run.pages().pageCount();
    ASSERT_GE(early, 1);
    EXPECT_EQ(pageOfPages(run.pages().page(0)), QStringLiteral("Página 1 de %1").arg(early));

    rows.openGate();
    ASSERT_TRUE(finished.wait());
    const int total = run.pages().pageCount();
    ASSERT_GT(total, early);
    EXPECT_EQ(pageOfPages(run.pages().page(0)), QStringLiteral("Página 1 de %1").arg(total));
}

// Pages of a run that stops keep the counts of the pages it finished, without the run.
TEST_F(LiveRun, PagesOfACancelledRunKeepTheCountOfThePagesFinished)
{
    auto report = makeReport(true);
    rows.closeGateAt(kRows / 2);
    BackgroundRun run;
    QSignalSpy cancelled(&run, &BackgroundRun::cancelled);
    startHeld(run, rows, [&](PageSink &sink, RunControl &control) { report->generateTo(sink, &control); });
    const int made = run.pages().pageCount();
    ASSERT_GE(made, 2);
    run.cancel();
    ASSERT_TRUE(cancelled.wait());
    report.reset();
    ASSERT_EQ(run.pages().pageCount(), made);
    for (int i = 0; i < made; ++i)
        EXPECT_EQ(pageOfPages(run.pages().page(i)), QStringLiteral("Página %1 de %2").arg(i + 1).arg(made)) << i;
}

// A cancel stops the run where it stands, in the record loop or in the rows of a long
// sub-report, and the run lets go of all it held: the snapshot holder, the PDF file's
// hidden part; an earlier file at the path stays as it was.
TEST_F(LiveRun, CancelStopsTheRunReleasingWhatItHeldAndLeavesNoFile)
{
    const struct
    {
        const char *where;
        bool listed;
    } cases[] = {
        {"record loop", false},
        {"sub-report rows", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        auto report = makeReport(true, c.listed);
        std::weak_ptr<int> held;
        report->holdDuringRun = [&held] {
            auto holder = std::make_shared<int>(1);
            held = holder;
            return std::shared_ptr<void>(holder);
        };
        GatedRows &gated = c.listed ? items : rows;
        gated.closeGateAt(c.listed ? kSubRows / 2 : kRows / 2);

        const QString pdf = dir.filePath(QStringLiteral("cancelled.pdf"));
        QFile::remove(pdf);
        {
            QFile earlier(pdf);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("%PDF-1.4 earlier");
        }
        BackgroundRun run;
        QSignalSpy cancelled(&run, &BackgroundRun::cancelled);
        startHeld(run, gated, [&](PageSink &, RunControl &control) { report->writePdf(pdf, &control); });
        EXPECT_FALSE(held.expired()) << "the run holds its snapshot";
        run.cancel();
        ASSERT_TRUE(run.wait());
        EXPECT_TRUE(held.expired()) << "released on the way out";
        ASSERT_TRUE(cancelled.wait());
        EXPECT_EQ(run.state(), BackgroundRun::State::Cancelled);
        EXPECT_FALSE(run.error());
        if (c.listed)
            EXPECT_LT(items.position(), kSubRows - 1) << "the sub-report stopped inside its rows";
        else
            EXPECT_LT(rows.position(), kRows - 1);

        QFile earlier(pdf);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), "%PDF-1.4 earlier");
        EXPECT_TRUE(QDir(dir.path()).entryList({".cancelled.pdf*"}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

// Nothing the job throws leaves its thread: the run fails with the message, keeps the
// exception to throw again, and the pages made before stay readable.
TEST_F(LiveRun, FailingRunKeepsItsErrorAndThePagesMade)
{
    auto report = makeReport(true);
    rows.failAt(kRows / 2);
    BackgroundRun run;
    QSignalSpy failed(&run, &BackgroundRun::failed);
    run.start([&](PageSink &sink, RunControl &control) { report->generateTo(sink, &control); });
    ASSERT_TRUE(failed.wait());
    EXPECT_EQ(failed.first().first().toString(), QStringLiteral("Leitura falhou na linha %1").arg(kRows / 2 + 1));
    EXPECT_EQ(run.state(), BackgroundRun::State::Failed);
    ASSERT_TRUE(run.error());
    EXPECT_THROW(std::rethrow_exception(run.error()), ReportError);
    ASSERT_GE(run.pages().pageCount(), 1);
    EXPECT_EQ(reporttest::stringsOf(run.pages().page(0), QStringLiteral("Titulo")),
              QStringList{QStringLiteral("Relatório em andamento")});

    BackgroundRun other;
    QSignalSpy otherFailed(&other, &BackgroundRun::failed);
    other.start([](PageSink &, RunControl &) { throw std::runtime_error("sem conexão"); });
    ASSERT_TRUE(otherFailed.wait());
    EXPECT_EQ(other.errorMessage(), QStringLiteral("sem conexão"));
}

// Dropping a run that still goes on cancels it and waits for its thread.
TEST_F(LiveRun, DestroyingARunningRunCancelsAndJoins)
{
    auto report = makeReport(true);
    std::weak_ptr<int> held;
    report->holdDuringRun = [&held] {
        auto holder = std::make_shared<int>(1);
        held = holder;
        return std::shared_ptr<void>(holder);
    };
    rows.closeGateAt(kRows / 2);
    {
        BackgroundRun run;
        startHeld(run, rows, [&](PageSink &sink, RunControl &control) { report->generateTo(sink, &control); });
        EXPECT_FALSE(held.expired());
    }
    EXPECT_TRUE(held.expired());
}

} // namespace
