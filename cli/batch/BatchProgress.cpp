#include "cli/batch/BatchProgress.h"

#include "est03/stock/StockGroupings.h"
#include "est03/stock/StockQueries.h"
#include "est03/stock/StockRun.h"
#include "platform/db/Query.h"
#include "platform/report/Elements.h"
#include "platform/report/Report.h"

#include <QCoreApplication>
#include <QLocale>

#include <chrono>
#include <memory>
#include <cstdio>
#include <unistd.h>

namespace vorna::cli {

namespace {

// Brazilian Portuguese numbers: thousands with ".", the decimal comma.
const QLocale &numbers()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

QString whole(long long n)
{
    return numbers().toString(n);
}

void countOn(report::Band *band, std::atomic<int> &counter)
{
    if (!band)
        return;
    band->beforePrint = [before = band->beforePrint, &counter] {
        if (before)
            before();
        ++counter;
    };
}

// A row counts when its band prints it first. The engine may lay a band out again for the
// same row (moved to the next page), step back to a row already printed (a group footer), and
// reopen a box list when its line prints again: rows are counted forward only, those of a
// box list per line of the main query.
void countRows(report::Band *band, db::Query &rows, const db::Query *lines, std::atomic<long long> &counter)
{
    if (!band)
        return;
    struct Seen
    {
        int line = 0;
        int row = 0;
    };
    auto seen = std::make_shared<Seen>();
    band->beforePrint = [before = band->beforePrint, &rows, lines, seen, &counter] {
        if (before)
            before();
        const int line = lines ? lines->recNo() : 0;
        if (line > seen->line) {
            seen->line = line;
            seen->row = 0;
        }
        if (line == seen->line && rows.recNo() > seen->row) {
            seen->row = rows.recNo();
            ++counter;
        }
    };
}

} // namespace

void countWhileGenerating(est03::stock::StockRun &run, RunCounters &counters)
{
    report::Report &report = run.report();
    report::Template &body = report.body();
    countOn(body.header ? body.header.get() : body.footer.get(), counters.pages);
    const est03::stock::StockGrouping &grouping = run.grouping();
    if (run.request().filtros.tipoRelatorio != 0 || !grouping.hasLists()) {
        countRows(body.detail.get(), run.mainQuery(), nullptr, counters.rows);
        return;
    }
    for (const est03::stock::BoxList &list : {grouping.analytic, grouping.addressed})
        if (list)
            countRows(report.element<report::SubReport>(QLatin1String(list.element)).child().detail.get(),
                      run.queries().query(QLatin1String(list.query)), &run.mainQuery(), counters.rows);
}

QString progressText(int pages, long long rows, long long elapsedMs)
{
    const long long seconds = elapsedMs / 1000;
    return QCoreApplication::translate("Batch", "%1 páginas, %2 caixas, %3:%4")
        .arg(whole(pages), whole(rows))
        .arg(seconds / 60)
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString summaryText(int pages, long long boxes, double kilograms, const QString &pdf, const QStringList &workbooks)
{
    QString text;
    if (!pdf.isEmpty())
        text = QCoreApplication::translate("Batch", "%1 páginas, ").arg(whole(pages));
    text += QCoreApplication::translate("Batch", "%1 caixas, %2 kg → ").arg(whole(boxes), numbers().toString(kilograms, 'f', 3));
    QStringList files;
    if (!pdf.isEmpty())
        files << pdf;
    for (const QString &w : workbooks)
        if (!w.isEmpty())
            files << w;
    const QString last = files.takeLast();
    return text + (files.isEmpty() ? last
                                   : QCoreApplication::translate("Batch", "%1 e %2").arg(files.join(QStringLiteral(", ")), last));
}

bool ProgressLine::wanted(bool quiet)
{
    return !quiet && isatty(STDERR_FILENO);
}

ProgressLine::ProgressLine(const RunCounters &counters, bool shown)
    : m_counters(counters)
{
    if (shown)
        m_thread = std::thread([this] { loop(); });
}

ProgressLine::~ProgressLine()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void ProgressLine::loop()
{
    const auto start = std::chrono::steady_clock::now();
    int width = 0;
    std::unique_lock lock(m_mutex);
    // At once, then every quarter of a second until the run is over.
    do {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        const QByteArray line = progressText(m_counters.pages, m_counters.rows, elapsed).toUtf8();
        // Spaces over what a longer line before left.
        std::fprintf(stderr, "\r%s%*s", line.constData(), int(std::max<qsizetype>(0, width - line.size())), "");
        std::fflush(stderr);
        width = int(line.size());
    } while (!m_wake.wait_for(lock, std::chrono::milliseconds(250), [this] { return m_done; }));
    if (width > 0) {
        std::fprintf(stderr, "\r%*s\r", width, "");
        std::fflush(stderr);
    }
}

} // namespace vorna::cli
