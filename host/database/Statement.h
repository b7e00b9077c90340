#pragma once
// A prepared SQLite statement of the demo database's own code (the seed generator and the
// host functions). Owns its handle; moves but never copies; every failure throws DbError
// with the database's message and the statement's text.

#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace vorna::demo {

class Statement
{
public:
    Statement(sqlite3 *db, const char *sql);
    ~Statement();
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) = delete;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Parameters are numbered from 1; values are copied by SQLite.
    void bind(int index, qint64 value);
    void bind(int index, int value) { bind(index, qint64(value)); }
    void bind(int index, double value);
    void bind(int index, const QString &text);
    void bindText(int index, QByteArrayView utf8);
    void bindBlob(int index, QByteArrayView bytes);
    void bindNull(int index);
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

    /// Runs to the next row; false when there is none.
    bool step();
    /// Runs to the end and makes the statement ready for new bindings.
    void execute();
    void reset();

    /// Column value of the current row (0-based) as null, integer, real, text or bytes.
    QVariant value(int column) const;
    int columnCount() const;

private:
    void check(int rc) const;

    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

/// The first column of the first row of a statement, null when it returns no row.
QVariant queryValue(sqlite3 *db, const char *sql, std::initializer_list<QVariant> params = {});

} // namespace vorna::demo
