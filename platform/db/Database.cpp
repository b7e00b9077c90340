/*
 * Manages one named connection, borrowed or its own, and the queries that run on it. m_owned
 * decides what close() does with the connection: its own goes back to the session to be closed, a
 * borrowed one is merely forgotten. Either way the datasets are closed and the queries unprepared
 * first.
 */
#include "platform/db/Database.h"

#include "platform/db/DatabaseList.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"

#include <algorithm>

namespace vorna::db {

Database::Database(DatabaseList &list, const QString &databaseName)
    : m_list(list)
    , m_name(databaseName)
{
    m_list.add(this);
    Session::defaultSession().registerDatabase(this);
}

Database::~Database()
{
    close();
    // Walks a copy, so a query that detaches itself during the call cannot invalidate the loop.
    for (Query *q : std::vector<Query *>(m_queries))
        q->databaseGone();
    Session::defaultSession().unregisterDatabase(this);
    m_list.remove(this);
}

void Database::requireDisconnected(const char *what) const
{
    if (m_connection)
        throw DbError(QStringLiteral("Cannot %1 of database '%2' while it is connected")
                          .arg(QLatin1String(what), m_name));
}

void Database::setDriverName(const QString &name)
{
    requireDisconnected("change the driver");
    m_driverName = name;
}

void Database::setParams(const QStringList &params)
{
    requireDisconnected("change the parameters");
    m_params = params;
}

QString Database::paramValue(const QString &key, bool *found) const
{
    return db::paramValue(m_params, key, found);
}

void Database::bind(const void *handle)
{
    // Looked up before close(), so a handle the session refuses by throwing leaves the present
    // connection as it was.
    Connection *connection = Session::defaultSession().connectionForHandle(handle);
    close();
    m_connection = connection;
    m_owned = false;
}

void Database::unbind()
{
    if (!m_owned)
        close();
}

void Database::open()
{
    if (m_connection)
        return;
    Connection *connection = Session::defaultSession().openConnection(m_driverName, m_params);
    m_connection = connection;
    // Both fields are set before the hook runs, so a hook that calls connection() gets this
    // connection instead of opening a second one.
    m_owned = true;
    if (!afterConnect)
        return;
    try {
        afterConnect(*this);
    } catch (...) {
        close();
        throw;
    }
}

void Database::close()
{
    closeDataSets();
    // Statements belong to the connection: queries drop them before it goes.
    for (Query *q : m_queries)
        q->unprepare();
    // The fields are cleared before the session closes the connection, so this object already
    // reads as disconnected if that call throws or leads back here.
    Connection *connection = m_connection;
    const bool owned = m_owned;
    m_connection = nullptr;
    m_owned = false;
    if (connection && owned)
        Session::defaultSession().closeConnection(connection);
}

Connection &Database::connection()
{
    if (!m_connection)
        open();
    return *m_connection;
}

void Database::closeDataSets()
{
    for (Query *q : std::vector<Query *>(m_queries))
        q->close();
}

void Database::attach(Query *query)
{
    // Attaching the same query twice has no effect, so each query is closed and unprepared once.
    if (std::find(m_queries.begin(), m_queries.end(), query) == m_queries.end())
        m_queries.push_back(query);
}

void Database::detach(Query *query)
{
    std::erase(m_queries, query);
}

} // namespace vorna::db
