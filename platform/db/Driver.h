#pragma once
// What a database driver provides to the engine: connections that prepare statements,
// and statements that take positional values and hand out rows one at a time. The row
// cache, parameters and fields live above this, written once for every driver.

#include "platform/db/CellView.h"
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
    virtual QVariant value(int column) const { return cell(column).toVariant(); }
    /// The same value without a copy, valid until the next step.
    virtual CellView cell(int column) const = 0;
    /// Ends a run before its last row, releasing what the run holds (a read lock). Never
    /// throws.
    virtual void release() noexcept = 0;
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

    /// Starts a transaction whose reads all see one moment of the data, taken now; false,
    /// holding nothing new, when a transaction is already open. Throws DbError.
    virtual bool beginReadSnapshot() = 0;
    /// Ends the transaction beginReadSnapshot started, keeping any change made inside it
    /// (as each statement outside one would have). Never throws.
    virtual void endReadSnapshot() noexcept = 0;
    /// A new connection to the same database, with the same login and session settings
    /// (clock, national settings), for work on a thread of its own. Throws DbError where
    /// the database cannot be reached twice (a private in-memory one).
    virtual std::unique_ptr<Connection> openAnother() = 0;
};

} // namespace vorna::db
