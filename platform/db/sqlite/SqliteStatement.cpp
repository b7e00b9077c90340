/*
 * Wraps one sqlite3_stmt through its life: the constructor prepares it, the bind overloads fill
 * its parameters, step() walks the rows, and value() or cell() reads the current one. Methods that
 * need a live statement get it from handle(), which throws once it was moved away, and failures in
 * preparing, binding and stepping go through checkResult(), which turns them into DbError. The
 * m_done flag is set when a run ends and must be cleared by reset() or release() before the next
 * step().
 */
#include "platform/db/sqlite/SqliteStatement.h"

#include "platform/db/Error.h"
#include "platform/db/sqlite/SqliteValues.h"

#include <sqlite3.h>

#include <utility>

namespace vorna::db::sqlite {

namespace {

// What the statement refuses itself, with SQLite's code for misuse.
[[noreturn]] void refuse(const char *message, const QString &statement)
{
    throw DbError(QString::fromLatin1(message), SQLITE_MISUSE, statement);
}

// Apart from the check, so that the check itself is small enough to be inlined.
[[noreturn]] void raise(sqlite3 *db, int rc, const QString &statement)
{
    throw DbError(QString::fromUtf8(sqlite3_errmsg(db)), rc, statement);
}

} // namespace

// The message is read from the connection, which keeps only that of its latest call, so check a
// result before making another SQLite call on db.
void checkResult(sqlite3 *db, int rc, const QString &statement)
{
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) [[unlikely]]
        raise(db, rc, statement);
}

SqliteStatement::SqliteStatement(sqlite3 *db, QByteArrayView sql, const QString &written)
    : m_db(db)
    , m_text(written.isEmpty() ? QString::fromUtf8(sql) : written)
{
    // A null m_stmt after success means the text held no statement. Throwing from here skips the
    // destructor but leaks nothing, as SQLite leaves m_stmt null both then and when preparing
    // fails.
    checkResult(db, sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &m_stmt, nullptr), m_text);
    if (!m_stmt)
        refuse("Empty statement", m_text);
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_db(other.m_db)
    , m_stmt(std::exchange(other.m_stmt, nullptr))
    , m_text(std::move(other.m_text))
    , m_done(std::exchange(other.m_done, false))
{
}

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept
{
    if (this != &other) {
        // The statement held so far is finalized first, or its handle would leak; the
        // self-assignment test keeps this from destroying the one being moved.
        sqlite3_finalize(m_stmt);
        m_db = other.m_db;
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_text = std::move(other.m_text);
        m_done = std::exchange(other.m_done, false);
    }
    return *this;
}

sqlite3_stmt *SqliteStatement::handle() const
{
    if (!m_stmt)
        refuse("The statement was moved away", m_text);
    return m_stmt;
}

int SqliteStatement::parameterCount() const
{
    return sqlite3_bind_parameter_count(handle());
}

QString SqliteStatement::parameterName(int index) const
{
    return QString::fromUtf8(sqlite3_bind_parameter_name(handle(), index));
}

void SqliteStatement::bindNull(int index)
{
    checkResult(m_db, sqlite3_bind_null(handle(), index), m_text);
}

void SqliteStatement::bind(int index, qint64 value)
{
    checkResult(m_db, sqlite3_bind_int64(handle(), index, value), m_text);
}

void SqliteStatement::bind(int index, double value)
{
    checkResult(m_db, sqlite3_bind_double(handle(), index, value), m_text);
}

void SqliteStatement::bind(int index, const QString &text)
{
    bindText(index, text.toUtf8());
}

void SqliteStatement::bindText(int index, QByteArrayView utf8)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes before returning, which bind() relies on when
    // it passes the temporary from toUtf8(). A view with a null pointer binds NULL, not empty
    // text.
    checkResult(m_db,
                sqlite3_bind_text64(handle(), index, utf8.data(), sqlite3_uint64(utf8.size()),
                                    SQLITE_TRANSIENT, SQLITE_UTF8),
                m_text);
}

void SqliteStatement::bindBlob(int index, QByteArrayView bytes)
{
    checkResult(m_db,
                sqlite3_bind_blob64(handle(), index, bytes.data(), sqlite3_uint64(bytes.size()),
                                    SQLITE_TRANSIENT),
                m_text);
}

void SqliteStatement::bind(int index, const QVariant &value)
{
    // Bool is stored as 0 or 1. Types without a case of their own, strings included, are bound as
    // the text toString() gives, unless the variant is null.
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

bool SqliteStatement::step()
{
    sqlite3_stmt *statement = handle();
    if (m_done)
        refuse("The statement was stepped after its last row without a reset", m_text);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE) {
        m_done = true;
        return false;
    }
    // The error takes the message before the reset that readies the statement again.
    try {
        checkResult(m_db, rc, m_text);
    } catch (...) {
        sqlite3_reset(statement);
        throw;
    }
    return false;
}

void SqliteStatement::reset()
{
    m_done = false;
    // sqlite3_reset returns the error of the run it ends, if that run failed. After a failed step,
    // step() has already reset the statement, so the error is not reported a second time here.
    checkResult(m_db, sqlite3_reset(handle()), m_text);
}

void SqliteStatement::release() noexcept
{
    m_done = false;
    // Tests the pointer itself, as handle() would throw on a moved-from object and this method is
    // noexcept.
    if (m_stmt)
        sqlite3_reset(m_stmt);
}

void SqliteStatement::runToEnd()
{
    // Rows are discarded. If a step throws, step() has already reset the statement, so the reset
    // below only has to follow a completed run.
    while (step()) {
    }
    reset();
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(handle());
}

QString SqliteStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(handle(), column));
}

QString SqliteStatement::declaredType(int column) const
{
    return QString::fromUtf8(sqlite3_column_decltype(handle(), column));
}

QVariant SqliteStatement::value(int column) const
{
    return columnValue(handle(), column);
}

CellView SqliteStatement::cell(int column) const
{
    sqlite3_stmt *statement = handle();
    CellView cell;
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        cell.kind = CellView::Kind::Integer;
        cell.integer = sqlite3_column_int64(statement, column);
        break;
    case SQLITE_FLOAT:
        cell.kind = CellView::Kind::Float;
        cell.real = sqlite3_column_double(statement, column);
        break;
    case SQLITE_TEXT: {
        cell.kind = CellView::Kind::Text;
        // Text first, size second: sqlite3_column_text settles the value as UTF-8, and the size
        // then counts those bytes without the closing zero. The view points into SQLite's memory
        // and copies nothing.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        cell.bytes = QByteArrayView(text, sqlite3_column_bytes(statement, column));
        break;
    }
    case SQLITE_BLOB: {
        cell.kind = CellView::Kind::Blob;
        // SQLite gives a null pointer for an empty blob, so kind, not the pointer, tells it from
        // NULL.
        const auto *blob = static_cast<const char *>(sqlite3_column_blob(statement, column));
        cell.bytes = QByteArrayView(blob, sqlite3_column_bytes(statement, column));
        break;
    }
    default:
        break;
    }
    return cell;
}

} // namespace vorna::db::sqlite
