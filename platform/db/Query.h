#pragma once
// The query component: SQL text as a list of lines, named parameters parsed from it,
// typed binding, open/execute on the named database, and a client-side row cache with
// navigation and fields. The prepared statement is reused while the final text (after
// parameter substitution) is unchanged. The rows are read in full at open, or, for a
// forward-only query, as the query moves on (RowCache.h holds them either way).

#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/ParamScanner.h"
#include "platform/db/RowCache.h"
#include "platform/text/FormatSettings.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace vorna::db {

class Connection;
class Database;
class DatabaseList;
class Statement;

class Query
{
public:
    /// A query on the database of that name in the list, looked up when first needed.
    Query(DatabaseList &databases, const QString &databaseName);
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString &name);

    /// Changing the text closes the query, drops its prepared statement and rebuilds the
    /// parameter list (kept names keep their values).
    const QStringList &sql() const { return m_sql; }
    void setSql(const QStringList &lines);
    /// The lines joined by "\n"; setting splits on "\n".
    QString sqlText() const;
    void setSqlText(const QString &text);
    void addSql(const QString &line);
    void clearSql();

    Params &params() { return m_params; }
    Param &paramByName(const QString &name) { return m_params.byName(name); }

    /// Declares a result column's type, overriding what the database reports.
    void defineField(const QString &name, FieldType type);

    /// Runs beforeOpen, opens and fills the row cache, runs afterOpen. No-op when active.
    void open();
    void close();
    /// Runs a statement that returns no rows.
    void execSql();
    bool isActive() const { return m_active; }
    void prepare();
    void unprepare();
    bool isPrepared() const { return m_statement != nullptr; }

    /// A forward-only query reads its rows as it moves on and keeps only those near the
    /// current one (at least the last kRowsKeptBehind), for a pipeline that reads it once.
    /// Going back further throws; first() then runs the statement again. Until the end is
    /// reached recordCount() counts the rows read so far, and the types of columns the
    /// database does not declare come from the first rows. Set while closed.
    void setForwardOnly(bool forwardOnly);
    bool isForwardOnly() const { return m_forwardOnly; }
    static constexpr int kRowsKeptBehind = 1024;
    static constexpr int kTypeSampleRows = 16;

    std::function<void(Query &)> beforeOpen;
    std::function<void(Query &)> afterOpen;

    // Navigation over the cached rows.
    void first();
    void last();
    void next();
    void prior();
    void moveBy(int distance);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const { return m_rows.rowCount() == 0; }
    int recordCount() const { return m_rows.rowCount(); }
    /// 1-based number of the current record; 0 when empty.
    int recNo() const { return m_rows.rowCount() ? m_current + 1 : 0; }
    void setRecNo(int recNo);

    int fieldCount() const { return int(m_fields.size()); }
    Field &field(int index) const { return *m_fields.at(size_t(index)); }
    /// Compared without case; nullptr when absent.
    Field *findField(const QString &name) const;
    /// Throws DbError "Field 'X' not found".
    Field &fieldByName(const QString &name) const;

    qint64 rowsAffected() const { return m_rowsAffected; }

    /// The formats of the database the query runs on (the standard ones before it has one).
    const text::FormatSettings &formats() const;

    // Used by Field and Database.
    /// The current record's cell; null when closed or empty.
    CellView cell(int column) const;
    void setCell(int column, const QVariant &value);
    void databaseGone();

private:
    Database &database();
    void textChanged();
    void bindAndExecute();
    void buildFields();
    void inferFieldTypes();
    /// Reads rows from the statement until row is cached or the rows end; false at the end.
    bool fetchTo(int row);
    void moveTo(int row);
    /// Empties the cache and reads the first rows of the statement just executed.
    void startReading(int rows);
    void rerun();
    void checkActive() const;

    DatabaseList &m_databases;
    QString m_databaseName;
    Database *m_database = nullptr; // attached database, while one is
    QStringList m_sql;
    ScannedSql m_scanned;
    Params m_params;
    QHash<QString, FieldType> m_definitions; // upper-case name -> type

    std::unique_ptr<Statement> m_statement;
    Connection *m_statementConnection = nullptr;

    bool m_active = false;
    std::vector<std::unique_ptr<Field>> m_fields;
    mutable QHash<QString, int> m_fieldIndex; // built on first lookup
    RowCache m_rows;
    bool m_forwardOnly = false;
    bool m_fetching = false; // the statement has rows not yet read (forward-only)
    int m_current = 0;
    bool m_bof = true;
    bool m_eof = true;
    qint64 m_rowsAffected = 0;
};

} // namespace vorna::db
