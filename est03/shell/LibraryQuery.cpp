/*
 * Holds the one name and the one list that a default LibraryQuery is built on.
 */
#include "est03/shell/LibraryQuery.h"

namespace vorna::est03::shell {

QString libraryDatabaseName()
{
    return QStringLiteral("Data_Base");
}

db::DatabaseList &libraryDatabases()
{
    static db::DatabaseList list;
    return list;
}

} // namespace vorna::est03::shell
