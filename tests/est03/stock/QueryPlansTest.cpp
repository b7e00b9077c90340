// The plan the database makes of each member's final statement: with a company or a
// warehouse given, no member reads the whole box table; it starts from the warehouses.
#include "tests/est03/stock/FilterSlots.h"

#include "platform/db/ParamScanner.h"
#include "platform/db/sqlite/ConnectionContext.h"
#include "platform/db/sqlite/SqliteDriver.h"

#include "tests/support/QtPrinters.h"

#include <sqlite3.h>

namespace stocktest {
namespace {

using vorna::est03::stock::StockMember;
using vorna::est03::stock::stockMembers;

class QueryPlans : public StockPlantTest, public ::testing::WithParamInterface<FilterCase>
{
protected:
    // The plan's lines of the query's text as it stands, translated as the driver runs it.
    QStringList plan(vorna::db::Query &q)
    {
        const QStringList statements =
            vorna::db::sqlite::translationOn(*handle, vorna::db::scanParameters(q.sqlText()).text);
        sqlite3 *raw = vorna::db::sqlite::contextOfConnection(*handle)->db();
        sqlite3_stmt *stmt = nullptr;
        const QByteArray sql = ("EXPLAIN QUERY PLAN " + statements.last()).toUtf8();
        EXPECT_EQ(sqlite3_prepare_v2(raw, sql.constData(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
        QStringList lines;
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            lines << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 3)));
        sqlite3_finalize(stmt);
        return lines;
    }
};

TEST_P(QueryPlans, NoMemberReadsTheWholeBoxTable)
{
    queries->filters = applyCase(*this, GetParam());
    for (const StockMember &m : stockMembers()) {
        SCOPED_TRACE(m.name.toStdString());
        if (m.isAnalytic()) {
            vorna::db::Query &master = queries->openSynthetic(m.master);
            ASSERT_FALSE(master.isEmpty());
            queries->openAnalytic(m.name);
        } else {
            queries->openSynthetic(m.name);
        }
        const QStringList lines = plan(queries->query(m.name));
        for (const QString &line : lines)
            EXPECT_FALSE(line.startsWith(QLatin1String("SCAN L"))) << lines.join('\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, QueryPlans,
                         ::testing::Values(FilterCase{"company", {"company"}}, FilterCase{"warehouse", {"warehouse"}},
                                           FilterCase{"company_base_date", {"company", "base_date"}}),
                         [](const ::testing::TestParamInfo<FilterCase> &row) { return readable::name(row.param.name); });

} // namespace
} // namespace stocktest
