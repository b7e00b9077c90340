/*
 * Gives the host tests a generated plant database and two ways to reach it. RawConnection runs SQL
 * on bare SQLite, while HostConnection adds a context with the Oracle and host functions on the
 * same handle. Queries go through one helper that prepares and binds them. Unexpected errors
 * become test failures, and only errorOf() hands the message back. The plant is always generated
 * around one fixed instant, so the expected ages of stock do not change with the day of the run.
 */
#include "tests/host/HostTestSupport.h"

#include "host/database/HostFunctions.h"
#include "host/database/SeedGenerator.h"
#include "platform/db/Error.h"
#include "platform/db/sqlite/OracleFunctions.h"
#include "platform/db/sqlite/SqliteStatement.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace vorna::demo::test {

namespace {

using db::sqlite::SqliteStatement;

SqliteStatement prepared(sqlite3 *db, const QString &sql, const QVariantList &params)
{
    SqliteStatement statement(db, sql.toUtf8());
    // SQLite numbers its parameters from 1, the list from 0.
    for (int i = 0; i < params.size(); ++i)
        statement.bind(i + 1, params[i]);
    return statement;
}

} // namespace

text::Days plantClock()
{
    return text::toDays(QDateTime(QDate(2026, 12, 15), QTime(8, 30)));
}

// A failed open marks the test as failed but does not stop it, since a constructor cannot use a
// fatal assertion.
RawConnection::RawConnection(const QString &path)
{
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(m_db);
}

RawConnection::~RawConnection()
{
    sqlite3_close(m_db);
}

// Null stands for a NULL value and for no row alike; use rows() where the difference matters.
QVariant RawConnection::value(const QString &sql, const QVariantList &params) const
{
    const QList<QVariantList> all = rows(sql, params);
    return all.isEmpty() || all.front().isEmpty() ? QVariant() : all.front().front();
}

// Rows read before an error are still returned, with the failure already reported.
QList<QVariantList> RawConnection::rows(const QString &sql, const QVariantList &params) const
{
    QList<QVariantList> result;
    try {
        SqliteStatement statement = prepared(m_db, sql, params);
        while (statement.step()) {
            QVariantList row;
            for (int c = 0; c < statement.columnCount(); ++c)
                row.append(statement.value(c));
            result.append(row);
        }
    } catch (const std::exception &error) {
        ADD_FAILURE() << error.what();
    }
    return result;
}

// Takes several statements but no parameters; SQLite allocates the message, so it is released with
// sqlite3_free.
void RawConnection::exec(const QString &sql) const
{
    char *message = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "") << "\n" << qPrintable(sql);
    sqlite3_free(message);
}

// Steps to the end, because an error may come only at a later row. Empty means success.
QString RawConnection::errorOf(const QString &sql, const QVariantList &params) const
{
    try {
        SqliteStatement statement = prepared(m_db, sql, params);
        while (statement.step()) {
        }
    } catch (const db::DbError &error) {
        return error.message();
    }
    return {};
}

// The base opens the database first, so db() is valid when the context is built. The user name is
// set before functions that may ask for it are registered.
HostConnection::HostConnection(const QString &path, const QString &user)
    : RawConnection(path)
    , m_context(std::make_unique<db::sqlite::ConnectionContext>(db()))
{
    m_context->userName = user;
    db::sqlite::registerOracleFunctions(*m_context);
    registerHostFunctions(*m_context);
}

// The context is destroyed before the base class closes the database.
HostConnection::~HostConnection() = default;

void buildPlant(const QString &path, qint64 boxes, quint64 seed)
{
    SeedOptions options;
    options.boxes = boxes;
    options.seed = seed;
    options.outPath = path;
    options.now = plantClock();
    generateDemoDatabase(options);
}

const QString &seededPlant()
{
    // Both statics live until the process ends: the plant is built once, on first use, and shared,
    // so tests should not change it.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("plant.db"));
        buildPlant(file, 2000, 7);
        return file;
    }();
    return path;
}

} // namespace vorna::demo::test
