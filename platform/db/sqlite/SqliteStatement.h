#pragma once
// One prepared SQLite statement, the tree's only owner of a sqlite3_stmt. It moves but is
// never copied; parameters are numbered from 1 and columns from 0. Every failure throws
// db::DbError with SQLite's message, its code and the statement as its author wrote it.

#include "platform/db/CellView.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace vorna::db::sqlite {

/// The one check of a SQLite result code: OK, ROW and DONE pass; any other throws DbError
/// with the connection's message, rc and statement.
void checkResult(sqlite3 *db, int rc, const QString &statement);

class SqliteStatement
{
public:
    /// Prepares the first statement of sql (UTF-8). Errors name written, the statement as
    /// its author wrote it when sql was made from it, or else sql itself. Text without a
    /// statement (empty, or a comment only) is refused.
    SqliteStatement(sqlite3 *db, QByteArrayView sql, const QString &written = {});
    ~SqliteStatement();
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    /// True once moved from: every other call then throws.
    bool isEmpty() const { return m_stmt == nullptr; }
    /// The statement as written, which errors name.
    const QString &text() const { return m_text; }

    int parameterCount() const;
    /// The placeholder at the 1-based index as written ("?1", ":NAME"), empty for a bare "?".
    QString parameterName(int index) const;

    // Binding copies the value; a statement that has run must be reset first.
    void bindNull(int index);
    void bind(int index, qint64 value);
    void bind(int index, int value) { bind(index, qint64(value)); }
    void bind(int index, double value);
    void bind(int index, const QString &text);
    void bind(int index, const char *utf8) { bindText(index, utf8); }
    void bind(int index, const QByteArray &bytes) { bindBlob(index, bytes); }
    void bind(int index, std::nullopt_t) { bindNull(index); }
    /// Null, integer, real, text or byte array by the variant's type.
    void bind(int index, const QVariant &value);
    template <typename T>
    void bind(int index, const std::optional<T> &value)
    {
        if (value)
            bind(index, *value);
        else
            bindNull(index);
    }
    void bindText(int index, QByteArrayView utf8);
    void bindBlob(int index, QByteArrayView bytes);

    /// Runs to the next row; false when there is none. Stepping again after false throws
    /// until reset() (SQLite would silently start over).
    bool step();
    /// Makes the statement ready to run again; bindings stay.
    void reset();
    /// As reset(), for a run given up early: no error of the run is reported.
    void release() noexcept;
    /// Binds the values to parameters 1, 2, ... (none: the bindings stay), runs to the end
    /// and resets, ready for the next run.
    template <typename... Values>
    void execute(const Values &...values)
    {
        int index = 0;
        (bind(++index, values), ...);
        runToEnd();
    }

    int columnCount() const;
    QString columnName(int column) const;
    /// The type the column's table declares; empty for an expression.
    QString declaredType(int column) const;
    /// The current row's column as null, qint64, double, QString or QByteArray.
    QVariant value(int column) const;
    /// The same in place, valid until the next step or reset.
    CellView cell(int column) const;

private:
    sqlite3_stmt *handle() const;
    void runToEnd();

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_text;
    bool m_done = false; // the last step found no row
};

} // namespace vorna::db::sqlite
