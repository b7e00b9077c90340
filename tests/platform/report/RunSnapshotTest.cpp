// A report run reads one moment of the stock: box lists reopened for each printed product
// do not see boxes another program writes while the run goes on.

#include "tests/platform/report/ReportTestSupport.h"

#include <sqlite3.h>

using namespace vorna::report;
using reporttest::stringsOf;

namespace {

class RunSnapshot : public StockReportTest
{
protected:
    void SetUp() override
    {
        StockReportTest::SetUp();
        // Write-ahead logging lets another program commit while the run reads.
        exec("PRAGMA journal_mode = WAL");
        addProduct({1, 101, 2, 20, 0, 0});
        addProduct({1, 102, 1, 10, 0, 0});
        addBoxes(101, 2, false);
        addBoxes(102, 1, false);
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &writer), SQLITE_OK);
    }

    void TearDown() override
    {
        sqlite3_close(writer);
        StockReportTest::TearDown();
    }

    // The box numbers the analytic report lists, while a box of the second product is
    // written as the first product prints.
    QStringList boxesListed(bool snapshot, const char *newBox)
    {
        auto report = stockReport(true, false);
        if (snapshot)
            holdReadSnapshot(*report, *database);
        Band &detail = report->band(QStringLiteral("dtlStock"));
        const std::function<void()> reopen = detail.beforePrint;
        bool written = false;
        detail.beforePrint = [&] {
            if (!written) {
                const QByteArray sql = QByteArray("INSERT INTO BOXES VALUES (102, '") + newBox + "', 46000, 1, 0)";
                EXPECT_EQ(sqlite3_exec(writer, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
                written = true;
            }
            reopen();
        };
        return stringsOf(report->generate(), QStringLiteral("fldEtiqueta"));
    }

    sqlite3 *writer = nullptr;
};

} // namespace

TEST_F(RunSnapshot, BoxListsReopenedDuringTheRunReadTheMomentItStarted)
{
    EXPECT_EQ(boxesListed(true, "102-9001"), (QStringList{"101-0001", "101-0002", "102-0001"}));
    // The next run starts after that write, and sees it; without a snapshot it also sees
    // the box written during the run.
    EXPECT_EQ(boxesListed(false, "102-9002"),
              (QStringList{"101-0001", "101-0002", "102-0001", "102-9001", "102-9002"}));
}
