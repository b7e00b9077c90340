#pragma once
// SQLite values as the engine's variants (qint64, double, QString, QByteArray or null):
// the one place a stored value becomes a QVariant, for result columns and for the
// arguments of SQL functions alike.

#include <QVariant>

struct sqlite3_stmt;
struct sqlite3_value;

namespace vorna::db::sqlite {

/// Column of the statement's current row.
QVariant columnValue(sqlite3_stmt *statement, int column);

/// An argument of a SQL function.
QVariant argumentValue(sqlite3_value *value);

} // namespace vorna::db::sqlite
