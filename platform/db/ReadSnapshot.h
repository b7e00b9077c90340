#pragma once
// Holds one read transaction on a database for as long as it lives, so that every query run
// meanwhile on its connection reads the same moment of the data (a report's main query and
// every box list it reopens per printed row agree), and reopening a query starts no new
// transaction. Released by the destructor on every way out. Within a transaction already
// open on the connection it holds nothing of its own: the outer one decides.

#include <QString>

namespace vorna::db {

class Connection;
class Database;

class ReadSnapshot
{
public:
    /// Connects the database when it is not yet connected. Throws DbError when the
    /// transaction cannot start.
    explicit ReadSnapshot(Database &database);
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot &) = delete;
    ReadSnapshot &operator=(const ReadSnapshot &) = delete;

    /// Whether this object started the transaction (false inside another one).
    bool holdsTransaction() const { return m_began; }

private:
    Database &m_database;
    Connection *m_connection;
    bool m_began = false;
};

} // namespace vorna::db
