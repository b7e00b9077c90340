/*
 * Holds a table of driver factories and owns the connections made from them, handing out raw
 * pointers that double as handles. A handle coming back is matched by address in the owning list
 * before it is used, and closing one first closes the databases bound to it. Databases are held as
 * plain pointers, so each must be unregistered before it dies.
 */
#include "platform/db/Session.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <algorithm>

namespace vorna::db {

Session &Session::defaultSession()
{
    static Session session;
    return session;
}

Session::Session() = default;

void Session::registerDriver(const QString &name, DriverFactory factory)
{
    // Registering a name again replaces its earlier factory.
    m_drivers.insert(name.toUpper(), std::move(factory));
}

QStringList Session::driverNames() const
{
    return m_drivers.keys();
}

Connection *Session::openConnection(const QString &driverName, const QStringList &params)
{
    auto it = m_drivers.constFind(driverName.toUpper());
    if (it == m_drivers.constEnd())
        throw DbError(QStringLiteral("O driver de banco de dados '%1' não está disponível (drivers: %2)")
                          .arg(driverName, driverNames().join(QStringLiteral(", "))));
    // Growing the vector moves the unique_ptrs, not the connections, so pointers given out earlier
    // stay valid.
    m_connections.push_back((*it)(params));
    return m_connections.back().get();
}

Connection *Session::openAnother(Connection &connection)
{
    m_connections.push_back(connection.openAnother());
    return m_connections.back().get();
}

Connection *Session::findConnection(const void *handle) const
{
    auto it = std::find_if(m_connections.begin(), m_connections.end(),
                           [handle](const auto &c) { return c.get() == handle; });
    return it == m_connections.end() ? nullptr : it->get();
}

Connection *Session::connectionForHandle(const void *handle) const
{
    Connection *connection = findConnection(handle);
    if (!connection)
        throw DbError(QStringLiteral("Database handle owned by a different session"));
    return connection;
}

void Session::closeConnection(const void *handle)
{
    Connection *connection = connectionForHandle(handle);
    // Walks a copy, so a close that registers or unregisters a database cannot invalidate the
    // loop.
    for (Database *db : std::vector<Database *>(m_databases)) {
        if (db->currentConnection() == connection)
            db->close();
    }
    // Destroys the connection, and so comes after the databases using it are closed.
    std::erase_if(m_connections, [connection](const auto &c) { return c.get() == connection; });
}

void Session::registerDatabase(Database *database)
{
    m_databases.push_back(database);
}

void Session::unregisterDatabase(Database *database)
{
    std::erase(m_databases, database);
}

QString paramValue(const QStringList &params, const QString &key, bool *found)
{
    for (const QString &line : params) {
        // Splits at the first '=': "A=B=C" gives "B=C". A line without '=' is a key with a null
        // value, which found tells apart from a missing key.
        const qsizetype eq = line.indexOf(u'=');
        const QString lineKey = eq < 0 ? line : line.left(eq);
        if (lineKey.compare(key, Qt::CaseInsensitive) == 0) {
            if (found)
                *found = true;
            return eq < 0 ? QString() : line.mid(eq + 1);
        }
    }
    if (found)
        *found = false;
    return {};
}

} // namespace vorna::db
