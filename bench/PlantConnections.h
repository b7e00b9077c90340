#pragma once
// The cached demo plant opened for both sides of a pair, read only: through the engine as the
// database "PLANT" (a session connection with the host's functions, as the host opens it), and
// as a bare sqlite3 handle with the same memory-mapped reads the driver sets on its connections.

#include "host/database/HostFunctions.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Session.h"
#include "platform/db/sqlite/SqliteDriver.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace bench {

class PlantConnections
{
public:
    explicit PlantConnections(const QString &path)
    {
        vorna::db::sqlite::addConnectionInitializer(vorna::demo::registerHostFunctions);
        vorna::db::Connection *connection = vorna::db::Session::defaultSession().openConnection(
            QStringLiteral("SQLITE"),
            {QStringLiteral("DATABASE NAME=") + path, QStringLiteral("OPEN MODE=READ ONLY")});
        m_database.bind(connection);
        sqlite3_open_v2(path.toUtf8().constData(), &m_raw, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(m_raw, "PRAGMA mmap_size = 1073741824", nullptr, nullptr, nullptr);
    }

    ~PlantConnections() { sqlite3_close(m_raw); }
    PlantConnections(const PlantConnections &) = delete;
    PlantConnections &operator=(const PlantConnections &) = delete;

    /// The engine's databases: a query on the plant is db::Query(databases(), "PLANT").
    vorna::db::DatabaseList &databases() { return m_databases; }
    /// The bare side's handle.
    sqlite3 *raw() const { return m_raw; }

    /// A statement on the bare side, or the end of the program with SQLite's message.
    sqlite3_stmt *prepareBare(const char *sql) const
    {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(m_raw, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "bare text: %s\n", sqlite3_errmsg(m_raw));
            std::exit(1);
        }
        return stmt;
    }

private:
    vorna::db::DatabaseList m_databases;
    vorna::db::Database m_database{m_databases, QStringLiteral("PLANT")};
    sqlite3 *m_raw = nullptr;
};

} // namespace bench
