/*
 * Turns a SQLite value into a QVariant through one shared switch. The two public functions read
 * the value's type and pass it to toVariant() with a small adapter, Column or Argument, whose
 * matching method names hide which SQLite API is read. Only the accessors that fit the type are
 * called.
 */
#include "platform/db/sqlite/SqliteValues.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

namespace vorna::db::sqlite {

namespace {

// Reads through the accessors of either kind (columns or function arguments).
template <typename Source>
QVariant toVariant(int type, Source get)
{
    switch (type) {
    case SQLITE_INTEGER:
        return QVariant(qint64(get.int64()));
    case SQLITE_FLOAT:
        return QVariant(get.real());
    case SQLITE_TEXT:
        // The length is in UTF-8 bytes, not characters: "ação" has 4 characters and passes 6.
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(get.text()), get.bytes()));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(get.blob()), get.bytes()));
    default:
        // SQL NULL becomes an invalid variant, which SqliteStatement::bind() turns back into NULL.
        return QVariant();
    }
}

struct Column
{
    sqlite3_stmt *s;
    int c;
    sqlite3_int64 int64() const { return sqlite3_column_int64(s, c); }
    double real() const { return sqlite3_column_double(s, c); }
    const unsigned char *text() const { return sqlite3_column_text(s, c); }
    const void *blob() const { return sqlite3_column_blob(s, c); }
    int bytes() const { return sqlite3_column_bytes(s, c); }
};

struct Argument
{
    sqlite3_value *v;
    sqlite3_int64 int64() const { return sqlite3_value_int64(v); }
    double real() const { return sqlite3_value_double(v); }
    const unsigned char *text() const { return sqlite3_value_text(v); }
    const void *blob() const { return sqlite3_value_blob(v); }
    int bytes() const { return sqlite3_value_bytes(v); }
};

} // namespace

QVariant columnValue(sqlite3_stmt *statement, int column)
{
    // The type is taken before an accessor runs, because SQLite leaves it undefined once a read
    // has converted the value.
    return toVariant(sqlite3_column_type(statement, column), Column{statement, column});
}

QVariant argumentValue(sqlite3_value *value)
{
    return toVariant(sqlite3_value_type(value), Argument{value});
}

} // namespace vorna::db::sqlite
