/*
 * Checks who owns a connection and what happens to the components that use it. A Database either
 * borrows a host connection through bind or logs in with its own parameters, and only the second
 * way runs afterConnect. Closing travels downwards: ending a connection releases its databases,
 * and a database that lets go closes its queries. The C interface goes through the same session,
 * so its handles follow the same rules.
 */
#include "tests/platform/db/EngineFixture.h"

#include "include/vorna/db.h"
#include "platform/db/Error.h"

#include <QFile>

using namespace vorna::db;

namespace {

TEST_F(EngineTest, ForeignOrDeadHandlesAreRefusedWithoutUse)
{
    // One pointer leads to a plain int and the other is null, so bind has to refuse them by
    // looking the address up, not by reading what it points to.
    Database other(databases, "OTHER");
    int notAConnection = 0;
    for (const void *bad : {static_cast<const void *>(&notAConnection),
                            static_cast<const void *>(nullptr)}) {
        try {
            other.bind(bad);
            FAIL() << "bound a foreign handle";
        } catch (const DbError &e) {
            EXPECT_EQ(e.message(), "Database handle owned by a different session");
        }
    }
    Connection *closed = session().openConnection("SQLITE", {"DATABASE NAME=" + dir.filePath("x.db"), "CREATE=TRUE"});
    // The address was a valid handle a moment ago; once closed it must be refused like a foreign
    // one.
    session().closeConnection(closed);
    EXPECT_THROW(other.bind(closed), DbError);
    EXPECT_FALSE(other.isConnected());
}

TEST_F(EngineTest, BindingBorrowsAndNeverRunsAfterConnect)
{
    Database db(databases, "BORROWER");
    int afterConnectRuns = 0;
    db.afterConnect = [&](Database &) { ++afterConnectRuns; };
    db.bind(handle);
    EXPECT_TRUE(db.isBound());
    EXPECT_EQ(afterConnectRuns, 0);
    EXPECT_THROW(db.setParams({"A=1"}), DbError); // refused while connected

    // Database names match in any case: this query finds BORROWER.
    Query q(databases, "borrower");
    // LIMIT 0 yields no rows, yet the query counts as active, which is all that the unbind check
    // needs.
    q.setSqlText("SELECT 1 X FROM sqlite_schema LIMIT 0");
    q.open();
    db.unbind();
    EXPECT_FALSE(q.isActive()); // unbinding closed the borrower's datasets
    EXPECT_NE(session().findConnection(handle), nullptr); // the host's connection lives on
    // The same call threw while the database was bound; now it must pass.
    db.setParams({"A=1"});
}

TEST_F(EngineTest, OwnConnectionFromParametersRunsAfterConnect)
{
    const QString file = dir.filePath("own.db");
    Database db(databases, "OWN");
    db.setParams({"DATABASE NAME=" + file, "CREATE=TRUE", "DEFAULT COMPANY=3", "default company=9"});
    EXPECT_EQ(db.paramValue("Default Company"), "3"); // first line wins, any case
    QStringList seen;
    db.afterConnect = [&](Database &self) { seen << self.paramValue("DEFAULT COMPANY"); };
    Query q(databases, "OWN");
    q.setSqlText("SELECT 1 X");
    q.open(); // not bound: the component logs in by itself
    EXPECT_EQ(seen, QStringList{"3"});
    EXPECT_TRUE(db.isConnected());
    EXPECT_FALSE(db.isBound());
    db.close();
    EXPECT_FALSE(q.isActive());
}

TEST_F(EngineTest, FailingAfterConnectLeavesNoConnection)
{
    Database db(databases, "FAILING");
    db.setParams({"DATABASE NAME=" + dir.filePath("own.db"), "CREATE=TRUE"});
    // The hook runs when the login has already succeeded, so open has to undo the connection
    // before it passes the error on.
    db.afterConnect = [](Database &) { throw DbError("role refused"); };
    EXPECT_THROW(db.open(), DbError);
    EXPECT_FALSE(db.isConnected());
}

TEST_F(EngineTest, ClosingAHandleUnbindsItsDatabases)
{
    Query q(databases, "Data_Base");
    q.setSqlText("SELECT 1 X");
    q.open();
    session().closeConnection(handle);
    EXPECT_FALSE(database->isConnected());
    EXPECT_FALSE(q.isActive());
    // The session no longer knows the handle, so a second close throws. The fixture's TearDown
    // looks the handle up first for this reason.
    EXPECT_THROW(session().closeConnection(handle), DbError);
}

TEST_F(EngineTest, FilesThatCannotBeOpenedAreNamed)
{
    const QString missing = dir.filePath("no/such/folder/plant.db");
    const QString garbage = dir.filePath("garbage.db");
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // SQLite does not read a file's header when it merely opens it, so this junk is detected only
    // if openConnection also reads from the file.
    f.write(QByteArray(4096, 'x'));
    f.close();
    for (const QString &file : {missing, garbage}) {
        try {
            session().openConnection("SQLITE", {"DATABASE NAME=" + file});
            FAIL() << "opened " << file.toStdString();
        } catch (const DbError &e) {
            EXPECT_TRUE(e.message().contains(file)) << e.message().toStdString();
        }
    }
    try {
        session().openConnection("NO_DRIVER", {});
        ADD_FAILURE() << "opened";
    } catch (const DbError &e) {
        EXPECT_EQ(e.message(), "O driver de banco de dados 'NO_DRIVER' não está disponível (drivers: SQLITE)");
    }
}

TEST_F(EngineTest, CInterfaceOpensAndClosesByDriverName)
{
    char error[256] = "untouched";
    // The C interface takes the parameters as one string, one per line.
    const QByteArray params = ("DATABASE NAME=" + dir.filePath("c.db") + "\nUSER NAME=HOST\nCREATE=TRUE").toUtf8();
    VornaDbHandle h = vorna_db_open("SQLITE", params.constData(), error, sizeof error);
    ASSERT_NE(h, nullptr) << error;
    Database db(databases, "C_API");
    db.bind(h);
    EXPECT_TRUE(db.isBound());
    EXPECT_EQ(vorna_db_close(h, error, sizeof error), 0);
    EXPECT_FALSE(db.isConnected());
    EXPECT_EQ(vorna_db_close(h, error, sizeof error), -1);
    EXPECT_STREQ(error, "Database handle owned by a different session");

    // Passing 16 for a larger buffer shows that the stated size is obeyed: 15 characters and the
    // terminator.
    EXPECT_EQ(vorna_db_open("SQLITE", "DATABASE NAME=/no/such/dir/x.db", error, 16), nullptr);
    EXPECT_EQ(std::strlen(error), 15u); // cut to fit, terminated
    // With no buffer to write to, the failure is reported by the null handle alone.
    EXPECT_EQ(vorna_db_open(nullptr, nullptr, nullptr, 0), nullptr);
}

} // namespace
