/*
 * Runs one SQL text on a connection it borrows: prepare, bind, step, read the row's columns, with
 * SQLite's failure codes turned into DbError by check. A statement that has been stepped must be
 * reset before it takes new bindings, which execute does for callers that need no rows. Bindings
 * survive a reset, so a parameter left unbound on the next run keeps its earlier value.
 */
#include "host/database/Statement.h"

#include "platform/db/Error.h"
#include "platform/db/sqlite/SqliteValues.h"

#include <sqlite3.h>

#include <utility>

namespace vorna::demo {

Statement::Statement(sqlite3 *db, const char *sql)
    : m_db(db)
{
    // On failure m_stmt stays null, so the error carries an empty SQL text and nothing is left to
    // finalize.
    check(sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr));
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

// Emptying the source's handle keeps its destructor from finalizing the statement, since
// finalizing null does nothing.
Statement::Statement(Statement &&other) noexcept
    : m_db(other.m_db)
    , m_stmt(std::exchange(other.m_stmt, nullptr))
{
}

void Statement::check(int rc) const
{
    // step reports through ROW and DONE, so these count as success beside OK.
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE)
        return;
    const QString sql = m_stmt ? QString::fromUtf8(sqlite3_sql(m_stmt)) : QString();
    throw db::DbError(QString::fromUtf8(sqlite3_errmsg(m_db)), rc, sql);
}

void Statement::bind(int index, qint64 value)
{
    check(sqlite3_bind_int64(m_stmt, index, value));
}

void Statement::bind(int index, double value)
{
    check(sqlite3_bind_double(m_stmt, index, value));
}

void Statement::bind(int index, const QString &text)
{
    bindText(index, text.toUtf8());
}

void Statement::bindText(int index, QByteArrayView utf8)
{
    // SQLITE_TRANSIENT is needed because the UTF-8 copy made in bind is gone before the statement
    // runs.
    check(sqlite3_bind_text64(m_stmt, index, utf8.data(), sqlite3_uint64(utf8.size()),
                              SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::bindBlob(int index, QByteArrayView bytes)
{
    check(sqlite3_bind_blob64(m_stmt, index, bytes.data(), sqlite3_uint64(bytes.size()),
                              SQLITE_TRANSIENT));
}

void Statement::bindNull(int index)
{
    check(sqlite3_bind_null(m_stmt, index));
}

void Statement::bind(int index, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        bindNull(index);
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        bind(index, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        bind(index, value.toDouble());
        break;
    case QMetaType::QByteArray:
        bindBlob(index, value.toByteArray());
        break;
    default:
        if (value.isNull())
            bindNull(index);
        else
            bind(index, value.toString());
    }
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    check(rc);
    return rc == SQLITE_ROW;
}

void Statement::execute()
{
    while (step()) {
    }
    reset();
}

void Statement::reset()
{
    // After a failed step, sqlite3_reset returns that step's error again, so this throws a second
    // time although the statement is reset.
    check(sqlite3_reset(m_stmt));
}

QVariant Statement::value(int column) const
{
    return db::sqlite::columnValue(m_stmt, column);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QVariant queryValue(sqlite3 *db, const char *sql, std::initializer_list<QVariant> params)
{
    Statement statement(db, sql);
    int index = 1;
    for (const QVariant &param : params)
        statement.bind(index++, param);
    // A null result can mean either no row or a NULL in the first column.
    return statement.step() ? statement.value(0) : QVariant();
}

} // namespace vorna::demo
