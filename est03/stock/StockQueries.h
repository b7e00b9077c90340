#pragma once
// The stock window's forty queries: the thirty-nine members of the stock query family and
// Q_Parametros, each created on the library's database with its template as initial text
// and, for the members, its before-open handler wired. The handlers read the filter state
// held here at the moment of opening; the window or the batch front end fills it first.

#include "est03/stock/StockFilters.h"
#include "est03/stock/StockMembers.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace vorna::db {
class Database;
class DatabaseList;
class Query;
} // namespace vorna::db

namespace vorna::est03::stock {

class StockQueries
{
public:
    /// Queries on the library's "Data_Base".
    StockQueries();
    /// Queries on another list's database (the tests' and benchmarks' fixture).
    StockQueries(db::DatabaseList &databases, const QString &databaseName);
    ~StockQueries();
    StockQueries(const StockQueries &) = delete;
    StockQueries &operator=(const StockQueries &) = delete;

    /// The filter state every handler reads when its query opens.
    StockFilters filters;

    /// The query of that name (a member or Q_Parametros); throws DbError for another name.
    db::Query &query(const QString &name) const;

    /// The report run's opening of a synthetic member: closes it, binds the common
    /// parameters of the filters and opens it (its handler runs first).
    db::Query &openSynthetic(const QString &name);
    /// An analytic member's opening for its master's current row: closes and opens it.
    db::Query &openAnalytic(const QString &name);

    /// The database the queries run on (a report's read snapshot is held on it); throws
    /// DbError when no database of that name is open.
    db::Database &database() const;

    /// The text a query is loaded with, every clause switched on as written: its template with
    /// the includes expanded (an addressed member's made from its plain member's).
    static QString templateText(const QString &name);

private:
    void add(db::DatabaseList &databases, const QString &databaseName, const QString &name);

    db::DatabaseList &m_databases;
    QString m_databaseName;
    std::vector<std::unique_ptr<db::Query>> m_queries;
    QHash<QString, db::Query *> m_byName;
};

} // namespace vorna::est03::stock
