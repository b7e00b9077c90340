#pragma once
// The process-wide engine session ("Default"). The host and the library link the engine
// as one shared library, so they share this session: connections the host opens are
// registered here, and the handle the host passes on is checked against this registry
// before it is ever used.

#include "platform/db/Driver.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace vorna::db {

class Database;

class Session
{
public:
    using DriverFactory = std::function<std::unique_ptr<Connection>(const QStringList &params)>;

    static Session &defaultSession();

    QString name() const { return QStringLiteral("Default"); }

    /// Drivers by name, compared without case; each driver registers itself (the SQLite
    /// driver when the engine is loaded).
    void registerDriver(const QString &name, DriverFactory factory);
    QStringList driverNames() const;

    /// Opens a connection owned by the session from KEY=VALUE parameter lines.
    Connection *openConnection(const QString &driverName, const QStringList &params);
    /// Opens, owned by the session, another connection to the database of a live one (see
    /// Connection::openAnother).
    Connection *openAnother(Connection &connection);
    /// Closes a live connection; every database bound to it is unbound first.
    /// Throws DbError for a handle that is not a live connection of this session.
    void closeConnection(const void *handle);

    /// The live connection the handle designates, or nullptr. The handle is compared,
    /// never dereferenced.
    Connection *findConnection(const void *handle) const;
    /// As findConnection, but throws "Database handle owned by a different session".
    Connection *connectionForHandle(const void *handle) const;

    /// Every database component of the process, so that closing a connection releases the
    /// components bound to it. Names are found in a DatabaseList, not here.
    void registerDatabase(Database *database);
    void unregisterDatabase(Database *database);

private:
    Session();

    QHash<QString, DriverFactory> m_drivers;
    std::vector<std::unique_ptr<Connection>> m_connections;
    std::vector<Database *> m_databases;
};

/// The value of KEY in KEY=VALUE lines: key compared without case, the first line wins.
QString paramValue(const QStringList &params, const QString &key, bool *found = nullptr);

} // namespace vorna::db
