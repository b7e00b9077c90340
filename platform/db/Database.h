#pragma once
// The database component: a named connection that queries find by name in the list it
// belongs to (DatabaseList.h). It either borrows
// a live connection of the session (bind) or opens one of its own from its parameter list,
// running its after-connect hook only in that case.

#include "platform/db/Driver.h"
#include "platform/text/FormatSettings.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vorna::db {

class DatabaseList;
class Query;

class Database
{
public:
    Database(DatabaseList &list, const QString &databaseName);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QString databaseName() const { return m_name; }
    QString driverName() const { return m_driverName; }
    void setDriverName(const QString &name);

    /// KEY=VALUE lines. Refused while connected.
    const QStringList &params() const { return m_params; }
    void setParams(const QStringList &params);
    /// KEY looked up without case; the first line wins.
    QString paramValue(const QString &key, bool *found = nullptr) const;

    /// Borrows a live connection of the session: connected at once, no login, no
    /// after-connect hook. Throws "Database handle owned by a different session".
    void bind(const void *handle);
    /// Releases a borrowed connection without closing it (closes own datasets first).
    void unbind();
    bool isBound() const { return m_connection && !m_owned; }

    /// Opens a connection of its own from the parameter list, then runs afterConnect;
    /// a failing hook closes the connection again and rethrows.
    void open();
    /// Closes every dataset, then closes an own connection or releases a borrowed one.
    void close();
    bool isConnected() const { return m_connection != nullptr; }
    /// The connection in use, or nullptr; never opens one.
    Connection *currentConnection() const { return m_connection; }

    /// The connection, opening one of its own when neither bound nor open.
    Connection &connection();

    std::function<void(Database &)> afterConnect;

    /// How the fields of this database's queries read and write numbers and dates as text.
    const text::FormatSettings &formats() const { return m_formats; }
    void setFormats(const text::FormatSettings &formats) { m_formats = formats; }

    void closeDataSets();
    void attach(Query *query);
    void detach(Query *query);

private:
    void requireDisconnected(const char *what) const;

    DatabaseList &m_list;
    QString m_name;
    QString m_driverName = QStringLiteral("SQLITE");
    QStringList m_params;
    Connection *m_connection = nullptr;
    bool m_owned = false;
    std::vector<Query *> m_queries;
    text::FormatSettings m_formats;
};

} // namespace vorna::db
