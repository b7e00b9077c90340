#pragma once
// The database components of one program or plug-in, which its queries find by name
// (compared without case). Each keeps its own list: a host and a plug-in loaded into it share
// the engine's session and connections, never each other's names, so a host component named
// like one of the plug-in's cannot capture the plug-in's queries. The list must outlive its
// databases and queries.

#include <QString>

#include <vector>

namespace vorna::db {

class Database;

class DatabaseList
{
public:
    DatabaseList() = default;
    DatabaseList(const DatabaseList &) = delete;
    DatabaseList &operator=(const DatabaseList &) = delete;

    /// The first database of that name, or nullptr.
    Database *find(const QString &name) const;

private:
    friend class Database;
    void add(Database *database) { m_databases.push_back(database); }
    void remove(Database *database) { std::erase(m_databases, database); }

    std::vector<Database *> m_databases;
};

} // namespace vorna::db
