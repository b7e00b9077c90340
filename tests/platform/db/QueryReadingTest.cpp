// How a query reads its rows: all at open, or forward-only as it moves on.

#include "tests/platform/db/EngineFixture.h"

#include "platform/db/Error.h"

#include <sqlite3.h>

using namespace vorna::db;

namespace {

class QueryReading : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        exec("CREATE TABLE BOX (ID INTEGER PRIMARY KEY, NUMERO VARCHAR2(20), PESO NUMBER)");
        exec("INSERT INTO BOX WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 5000) "
             "SELECT I, 'CX' || I, I / 4 FROM N");
    }

    void openBoxes(Query &q, bool forwardOnly)
    {
        q.setSqlText("SELECT ID, NUMERO, PESO, CASE WHEN ID > 3 THEN 'X' END LATE FROM BOX ORDER BY ID");
        q.setForwardOnly(forwardOnly);
        q.open();
    }
};

} // namespace

TEST_F(QueryReading, ForwardOnlyReadsTheSameRowsAsTheFullCache)
{
    Query full(databases, "Data_Base");
    Query forward(databases, "Data_Base");
    openBoxes(full, false);
    openBoxes(forward, true);
    EXPECT_EQ(full.recordCount(), 5000);
    EXPECT_FALSE(forward.isEmpty());
    int rows = 0;
    for (; !forward.eof(); forward.next(), full.next()) {
        ++rows;
        ASSERT_EQ(forward.recNo(), full.recNo());
        ASSERT_EQ(forward.fieldByName("NUMERO").asString(), full.fieldByName("NUMERO").asString());
        ASSERT_EQ(forward.fieldByName("PESO").asFloat(), full.fieldByName("PESO").asFloat());
    }
    EXPECT_EQ(rows, 5000);
    EXPECT_EQ(forward.recordCount(), 5000);
    // The undeclared column is text in both: its first rows are null, later ones text.
    EXPECT_EQ(full.fieldByName("LATE").dataType(), FieldType::Text);
    EXPECT_EQ(forward.fieldByName("LATE").dataType(), FieldType::Text);
}

TEST_F(QueryReading, ForwardOnlyKeepsRecentRowsAndRunsAgainFromTheFirst)
{
    Query q(databases, "Data_Base");
    openBoxes(q, true);
    q.setRecNo(4000);
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 4000);
    // A group footer steps back to the record before the one that broke the group.
    q.setRecNo(4000 - Query::kRowsKeptBehind);
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 4000 - Query::kRowsKeptBehind);
    q.setRecNo(4000);
    try {
        q.setRecNo(10);
        FAIL() << "went back to a dropped record";
    } catch (const DbError &e) {
        EXPECT_EQ(e.message(), "Record 10 is no longer held by the forward-only query");
    }
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 4000); // the failed move left it there
    q.first();
    EXPECT_EQ(q.recNo(), 1);
    EXPECT_EQ(q.fieldByName("NUMERO").asString(), "CX1");
    q.last();
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 5000);
    EXPECT_EQ(q.recordCount(), 5000);
    EXPECT_THROW(q.setRecNo(5001), DbError);
    EXPECT_THROW(q.setForwardOnly(false), DbError);
}

TEST_F(QueryReading, ClosingAForwardOnlyQueryReleasesItsReadLock)
{
    Query q(databases, "Data_Base");
    openBoxes(q, true);
    q.next();

    // A second connection without a busy wait: its write cannot commit while a read is open.
    sqlite3 *writer = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &writer), SQLITE_OK);
    auto write = [&] {
        return sqlite3_exec(writer, "UPDATE BOX SET PESO = 0 WHERE ID = 1", nullptr, nullptr, nullptr);
    };
    EXPECT_EQ(write(), SQLITE_BUSY);
    q.close();
    EXPECT_EQ(write(), SQLITE_OK);
    sqlite3_close(writer);

    // A full read holds nothing once open.
    openBoxes(q, false);
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &writer), SQLITE_OK);
    EXPECT_EQ(write(), SQLITE_OK);
    sqlite3_close(writer);
}
