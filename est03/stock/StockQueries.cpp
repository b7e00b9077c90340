/*
 * Loads the stock queries from their SQL templates, keeps them by name and attaches the clause
 * switching to the members. A caller fills filters, opens a synthetic member, and then opens
 * analytic ones for the row that the master stands on. The switching happens inside each opening
 * and reads filters at that moment, so a changed filter takes effect only when the query is opened
 * again.
 */
#include "est03/stock/StockQueries.h"

#include "est03/shell/LibraryQuery.h"
#include "est03/stock/AddressedVariant.h"
#include "est03/stock/StockHandlers.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SqlFile.h"

namespace vorna::est03::stock {

namespace {

QString templatePath(const QString &name)
{
    return QStringLiteral(":/est03/stock/sql/%1.sql").arg(name);
}

// A query's text as loaded: its template with the includes expanded; an addressed member's
// made from its plain member's.
QStringList templateLines(const QString &name)
{
    const StockMember *member = findStockMember(name);
    if (member && member->kind == MemberKind::Addressed)
        return addressedVariant(db::readSqlLines(templatePath(member->plain)), member->plain);
    return db::readSqlLines(templatePath(name));
}

// Date columns whose type the engine cannot see through the inline views and DECODEs.
const char *const kDateColumns[] = {"DATA_PRODUCAO", "DATA_VALIDADE", "DATA_ETIQUETA",
                                    "P_DATA_INICIAL", "P_DATA_FINAL", "DATA_BASE"};

} // namespace

StockQueries::StockQueries()
    : StockQueries(shell::libraryDatabases(), shell::libraryDatabaseName())
{
}

StockQueries::StockQueries(db::DatabaseList &databases, const QString &databaseName)
    : m_databases(databases)
    , m_databaseName(databaseName)
{
    for (const StockMember &member : stockMembers())
        add(databases, databaseName, member.name);
    add(databases, databaseName, kParametrosQuery);

    // A second pass, because query() throws for a name not yet added: every query exists before a
    // master is looked up.
    for (const StockMember &member : stockMembers()) {
        const db::Query *master = member.master.isEmpty() ? nullptr : &query(member.master);
        // The handler keeps this, so the object must stay where it was built. The member reference
        // points into the static list, and each handler owns its own SwitchedText, which is why
        // the lambda is mutable.
        query(member.name).beforeOpen = [this, &member, master, last = SwitchedText()](db::Query &q) mutable {
            runBeforeOpen(member, q, filters, master, &last);
        };
    }
}

StockQueries::~StockQueries() = default;

void StockQueries::add(db::DatabaseList &databases, const QString &databaseName, const QString &name)
{
    auto q = std::make_unique<db::Query>(databases, databaseName);
    q->setSql(templateLines(name));
    for (const char *column : kDateColumns)
        q->defineField(QLatin1String(column), db::FieldType::DateTime);
    m_byName.insert(name, q.get());
    // The map's bare pointers stay good as the vector grows, since only the unique_ptrs move and
    // not the queries.
    m_queries.push_back(std::move(q));
}

db::Query &StockQueries::query(const QString &name) const
{
    db::Query *q = m_byName.value(name);
    if (!q)
        throw db::DbError(QStringLiteral("The stock report has no query '%1'").arg(name));
    return *q;
}

db::Query &StockQueries::openSynthetic(const QString &name)
{
    db::Query &q = query(name);
    q.close();
    bindRunParameters(q, filters);
    q.open();
    return q;
}

db::Query &StockQueries::openAnalytic(const QString &name)
{
    db::Query &q = query(name);
    // Closing first makes this a fresh opening, so the handler runs again for the master's present
    // row.
    q.close();
    q.open();
    return q;
}

db::Database &StockQueries::database() const
{
    // Looked up at each call, so a database opened after construction is found.
    db::Database *found = m_databases.find(m_databaseName);
    if (!found)
        throw db::DbError(QStringLiteral("No database '%1' is open for the stock report").arg(m_databaseName));
    return *found;
}

QString StockQueries::templateText(const QString &name)
{
    return templateLines(name).join(u'\n') + u'\n';
}

} // namespace vorna::est03::stock
