/*
 * Looks a database up by walking the list in order of construction, so the oldest of several equal
 * names wins.
 */
#include "platform/db/DatabaseList.h"

#include "platform/db/Database.h"

namespace vorna::db {

Database *DatabaseList::find(const QString &name) const
{
    for (Database *db : m_databases) {
        if (db->databaseName().compare(name, Qt::CaseInsensitive) == 0)
            return db;
    }
    return nullptr;
}

} // namespace vorna::db
