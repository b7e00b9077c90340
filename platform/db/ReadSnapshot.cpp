#include "platform/db/ReadSnapshot.h"

#include "platform/db/Database.h"

namespace vorna::db {

ReadSnapshot::ReadSnapshot(Database &database)
    : m_database(database)
    , m_connection(&database.connection())
{
    m_began = m_connection->beginReadSnapshot();
}

ReadSnapshot::~ReadSnapshot()
{
    // A connection closed meanwhile took its transaction with it.
    if (m_began && m_database.currentConnection() == m_connection)
        m_connection->endReadSnapshot();
}

} // namespace vorna::db
