// The one SQLite statement wrapper: preparing, binding, stepping and its refusals, on a
// private in-memory database.

#include "platform/db/Error.h"
#include "platform/db/sqlite/SqliteStatement.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

using vorna::db::DbError;
using vorna::db::sqlite::SqliteStatement;

namespace {

// Runs the statement wrapper against a real SQLite library, with a new in-memory database for each
// test. SetUp creates table T, whose NAME refuses null, and the tests use it when they need stored
// rows or a constraint to break. Refusals are checked in two ways: EXPECT_THROW shows that a
// DbError comes, and errorOf catches it so that its code, message and statement text can be
// compared. Parameters count from 1 and columns from 0, as in SQLite itself.
class SqliteStatementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE T (ID INTEGER PRIMARY KEY, NAME TEXT NOT NULL)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }

    // The statements are locals of the test bodies, so they are destroyed before this runs.
    // sqlite3_close refuses with SQLITE_BUSY while a prepared statement is still open.
    void TearDown() override { sqlite3_close(db); }

    /// The error the call throws; fails the test when it throws none.
    static DbError errorOf(const std::function<void()> &call)
    {
        try {
            call();
        } catch (const DbError &error) {
            return error;
        }
        // ADD_FAILURE records the failure and goes on, since an ASSERT cannot be used in a
        // function that returns a value. The empty error then lets the caller finish its
        // comparisons.
        ADD_FAILURE() << "no DbError thrown";
        return DbError(QString());
    }

    // Null until SetUp opens it; sqlite3_close accepts null, so TearDown also works after a failed
    // open.
    sqlite3 *db = nullptr;
};

TEST_F(SqliteStatementTest, BadSqlNamesTheStatement)
{
    EXPECT_THROW(SqliteStatement(db, "SELEC 1"), DbError);
    const DbError error = errorOf([this] { SqliteStatement(db, "SELEC 1"); });
    EXPECT_EQ(error.code(), SQLITE_ERROR);
    EXPECT_TRUE(error.message().contains(u"syntax error")) << qPrintable(error.message());
    EXPECT_EQ(error.statement(), QStringLiteral("SELEC 1"));
}

TEST_F(SqliteStatementTest, ErrorsNameTheStatementAsWritten)
{
    // The third argument is the text that errors report, while the second is the SQL that runs. A
    // caller that rewrites SQL can so show its user the original.
    const QString written = QStringLiteral("SELECT * FROM NOWHERE.T2");
    const DbError error = errorOf(
        [&] { SqliteStatement(db, "SELECT * FROM \"NOWHERE.T2\"", written); });
    EXPECT_TRUE(error.message().contains(u"no such table")) << qPrintable(error.message());
    EXPECT_EQ(error.statement(), written);
}

TEST_F(SqliteStatementTest, TextWithoutAStatementIsRefused)
{
    // SQLite prepares blank or comment-only text with SQLITE_OK and a null handle, so the refusal
    // has to come from the wrapper.
    EXPECT_THROW(SqliteStatement(db, "  -- nothing"), DbError);
    EXPECT_EQ(errorOf([this] { SqliteStatement(db, ""); }).message(),
              QStringLiteral("Empty statement"));
}

TEST_F(SqliteStatementTest, BindingOutOfRangeThrows)
{
    // There is one parameter, so both 2 and 0 lie outside the range.
    SqliteStatement statement(db, "SELECT ?");
    EXPECT_THROW(statement.bind(2, qint64(1)), DbError);
    EXPECT_THROW(statement.bindNull(0), DbError);
    const DbError error = errorOf([&] { statement.bind(2, QStringLiteral("x")); });
    EXPECT_EQ(error.code(), SQLITE_RANGE);
    EXPECT_EQ(error.statement(), QStringLiteral("SELECT ?"));
    // The refused binds leave the statement usable: a valid bind and a step still work.
    statement.bind(1, qint64(7));
    ASSERT_TRUE(statement.step());
    EXPECT_EQ(statement.value(0), QVariant(qint64(7)));
}

TEST_F(SqliteStatementTest, SteppingAfterTheEndThrowsUntilReset)
{
    SqliteStatement statement(db, "SELECT 1");
    EXPECT_TRUE(statement.step());
    EXPECT_FALSE(statement.step());
    // The single row gave true and the end gave false. By default sqlite3_step would quietly start
    // over here, so a loop that overran its end would read the rows again.
    EXPECT_THROW(statement.step(), DbError);
    EXPECT_EQ(errorOf([&] { statement.step(); }).code(), SQLITE_MISUSE);
    statement.reset();
    EXPECT_TRUE(statement.step());
}

TEST_F(SqliteStatementTest, MoveLeavesTheSourceEmpty)
{
    SqliteStatement source(db, "SELECT 42");
    SqliteStatement target(std::move(source));
    EXPECT_TRUE(source.isEmpty());
    EXPECT_FALSE(target.isEmpty());
    EXPECT_THROW(source.step(), DbError);
    EXPECT_THROW(source.bind(1, qint64(1)), DbError);
    ASSERT_TRUE(target.step());
    EXPECT_EQ(target.value(0), QVariant(qint64(42)));

    SqliteStatement other(db, "SELECT 1");
    // The target already stands on its row, and that position moves too: value(0) gives 42 below
    // without another step.
    other = std::move(target);
    EXPECT_TRUE(target.isEmpty());
    EXPECT_EQ(other.text(), QStringLiteral("SELECT 42"));
    EXPECT_EQ(other.value(0), QVariant(qint64(42)));
}

TEST_F(SqliteStatementTest, BindsEachKindAndReadsItBack)
{
    // A bare ? takes the next number, so the first five are 1 to 5 and ?6 to ?8 continue them.
    SqliteStatement statement(db, "SELECT ?, ?, ?, ?, ?, typeof(?6), typeof(?7), ?8");
    EXPECT_EQ(statement.parameterCount(), 8);
    statement.bindNull(1);
    // 2 to the 40th does not fit in 32 bits, so a narrowing on the way in or out would show.
    statement.bind(2, qint64(1) << 40);
    statement.bind(3, 2.5);
    statement.bind(4, QStringLiteral("ação"));
    // The length is given because the first byte is zero and would end a C string.
    statement.bindBlob(5, QByteArray("\0\1\2", 3));
    statement.bind(6, QVariant(true));
    statement.bind(7, std::optional<double>());
    statement.bind(8, "text");
    ASSERT_TRUE(statement.step());
    ASSERT_EQ(statement.columnCount(), 8);
    EXPECT_TRUE(statement.value(0).isNull());
    EXPECT_EQ(statement.value(1), QVariant(qint64(1) << 40));
    EXPECT_EQ(statement.value(2), QVariant(2.5));
    EXPECT_EQ(statement.value(3), QVariant(QStringLiteral("ação")));
    EXPECT_EQ(statement.value(4), QVariant(QByteArray("\0\1\2", 3)));
    EXPECT_EQ(statement.value(5), QVariant(QStringLiteral("integer")));
    EXPECT_EQ(statement.value(6), QVariant(QStringLiteral("null")));
    EXPECT_EQ(statement.value(7), QVariant(QStringLiteral("text")));
}

TEST_F(SqliteStatementTest, ColumnsTellNameAndDeclaredType)
{
    SqliteStatement statement(db, "SELECT NAME, 1 AS ONE FROM T");
    EXPECT_EQ(statement.columnName(0), QStringLiteral("NAME"));
    EXPECT_EQ(statement.declaredType(0), QStringLiteral("TEXT"));
    EXPECT_EQ(statement.columnName(1), QStringLiteral("ONE"));
    // SQLite declares a type only for a result taken straight from a table column; an expression
    // such as 1 has none.
    EXPECT_TRUE(statement.declaredType(1).isEmpty());
}

TEST_F(SqliteStatementTest, ExecuteBindsInOrderAndRunsAgain)
{
    SqliteStatement insert(db, "INSERT INTO T VALUES (?, ?)");
    insert.execute(1, "one");
    // No reset stands between the two calls, so execute must leave the statement ready for new
    // values.
    insert.execute(qint64(2), QStringLiteral("two"));
    SqliteStatement count(db, "SELECT group_concat(NAME, ',') FROM T");
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.value(0), QVariant(QStringLiteral("one,two")));
}

TEST_F(SqliteStatementTest, AFailedStepKeepsTheMessageAndCanRunAgain)
{
    SqliteStatement insert(db, "INSERT INTO T VALUES (?, ?)");
    const DbError error = errorOf([&] { insert.execute(1, std::nullopt); });
    EXPECT_EQ(error.code(), SQLITE_CONSTRAINT);
    EXPECT_TRUE(error.message().contains(u"NOT NULL constraint failed: T.NAME"))
        << qPrintable(error.message());
    EXPECT_EQ(error.statement(), QStringLiteral("INSERT INTO T VALUES (?, ?)"));
    // The failed insert stored nothing, so ID 1 is still free, and the same statement takes it
    // now.
    insert.execute(1, "again");
    SqliteStatement name(db, "SELECT NAME FROM T WHERE ID = 1");
    ASSERT_TRUE(name.step());
    EXPECT_EQ(name.value(0), QVariant(QStringLiteral("again")));
}

} // namespace
