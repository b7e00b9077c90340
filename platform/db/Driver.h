#pragma once
// What a database driver provides to the engine: connections that prepare statements,
// and statements that take positional values and hand out rows one at a time. The row
// cache, parameters and fields live above this, written once for every driver.

#include "platform/db/Params.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace vorna::db {

/// Data type of a result column, as fields report it.
enum class FieldType { Unknown, Float, Integer, Date, DateTime, Text, Blob };

/// A value bound to a statement position.
struct BoundValue
{
    ParamType type = ParamType::Unknown;
    QVariant value; // double, qint64, QString, QByteArray or null
};

class Statement
{
public:
    virtual ~Statement() = default;

    /// Binds position index (1-based, as "?N" in the text).
    virtual void bind(int index, const BoundValue &value) = 0;
    /// Runs the statement from the start; afterwards next() yields the rows of a query.
    virtual void execute() = 0;
    /// Fetches the next row; false at the end.
    virtual bool next() = 0;

    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    /// The type the database declares for the column (Unknown for expressions).
    virtual FieldType declaredType(int column) const = 0;
    /// The value of the current row: double, qint64, QString, QByteArray or null.
    virtual QVariant value(int column) const = 0;
    /// Rows changed by the last data-changing statement.
    virtual qint64 rowsAffected() const = 0;
};

class Connection
{
public:
    virtual ~Connection() = default;

    virtual QString driverName() const = 0;
    /// Prepares a statement in the host dialect whose parameters are already "?N".
    /// Throws DbError with the database's message and the statement.
    virtual std::unique_ptr<Statement> prepare(const QString &text) = 0;
};

} // namespace vorna::db
