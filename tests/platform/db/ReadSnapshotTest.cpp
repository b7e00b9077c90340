// One read transaction for a run of queries: what they read, and that it is always let go.

#include "tests/platform/db/EngineFixture.h"

#include "platform/db/Error.h"
#include "platform/db/ReadSnapshot.h"

#include <sqlite3.h>

using namespace vorna::db;

namespace {

class ReadSnapshotTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        exec("CREATE TABLE BOX (ID INTEGER PRIMARY KEY, PESO NUMBER)");
        exec("INSERT INTO BOX VALUES (1, 10), (2, 20)");
    }

    void TearDown() override
    {
        sqlite3_close(m_writer);
        EngineTest::TearDown();
    }

    // Another program writing to the same file, without waiting when it is locked.
    int write(const char *sql)
    {
        if (!m_writer)
            sqlite3_open(path.toUtf8().constData(), &m_writer);
        return sqlite3_exec(m_writer, sql, nullptr, nullptr, nullptr);
    }

    qint64 boxes()
    {
        Query q(databases, "Data_Base");
        q.setSqlText("SELECT COUNT(*) N FROM BOX");
        q.open();
        return q.fieldByName("N").asInteger();
    }

    sqlite3 *m_writer = nullptr;
};

} // namespace

TEST_F(ReadSnapshotTest, EveryQueryOfTheRunReadsTheMomentItStarted)
{
    // In WAL mode a writer may commit meanwhile; the run must not see it.
    exec("PRAGMA journal_mode = WAL");
    {
        ReadSnapshot snapshot(*database);
        EXPECT_TRUE(snapshot.holdsTransaction());
        ASSERT_EQ(write("INSERT INTO BOX VALUES (3, 30)"), SQLITE_OK);
        EXPECT_EQ(boxes(), 2);
        EXPECT_EQ(boxes(), 2);
    }
    EXPECT_EQ(boxes(), 3);
}

TEST_F(ReadSnapshotTest, IsLetGoOnEveryWayOut)
{
    // In the default journal mode the held read keeps writers out until it ends.
    try {
        ReadSnapshot snapshot(*database);
        EXPECT_EQ(write("UPDATE BOX SET PESO = 0"), SQLITE_BUSY);
        Query broken(databases, "Data_Base");
        broken.setSqlText("SELECT NOPE FROM BOX");
        broken.open();
        FAIL() << "no error";
    } catch (const DbError &) {
    }
    EXPECT_EQ(write("UPDATE BOX SET PESO = 0"), SQLITE_OK);
}

TEST_F(ReadSnapshotTest, NestedSnapshotsShareTheOutermostAndChangesInsideAreKept)
{
    {
        ReadSnapshot outer(*database);
        {
            ReadSnapshot inner(*database);
            EXPECT_FALSE(inner.holdsTransaction());
        }
        // Still held after the inner one ended.
        EXPECT_EQ(write("UPDATE BOX SET PESO = 0"), SQLITE_BUSY);
        exec("INSERT INTO BOX VALUES (4, 40)");
    }
    EXPECT_EQ(boxes(), 3);
    EXPECT_EQ(write("UPDATE BOX SET PESO = 0"), SQLITE_OK);
}

TEST_F(ReadSnapshotTest, ClosingTheDatabaseMeanwhileEndsItQuietly)
{
    {
        ReadSnapshot snapshot(*database);
        database->unbind();
        session().closeConnection(handle);
    }
    EXPECT_EQ(write("UPDATE BOX SET PESO = 0"), SQLITE_OK);
}
