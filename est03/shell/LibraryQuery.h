#pragma once
// The library's database components and the query every routine and window of the library
// runs: on the database named "Data_Base" in the library's own list. This code is linked
// into libest03.so with its symbols hidden, so the list is the plug-in's alone: a host
// component of the same name never receives the library's queries.

#include "platform/db/DatabaseList.h"
#include "platform/db/Query.h"

#include <QString>

namespace vorna::est03::shell {

/// The name of the library's one database component (Database1).
QString libraryDatabaseName();

/// The library's list of database components.
db::DatabaseList &libraryDatabases();

/// Where a routine runs its statements: a database component by its list and name. The
/// library's "Data_Base" unless told otherwise; a report run on a connection of its own
/// names its own.
struct DatabasePlace
{
    db::DatabaseList *list = &libraryDatabases();
    QString name = libraryDatabaseName();
};

/// A query on the library's "Data_Base", or on another place.
class LibraryQuery : public db::Query
{
public:
    LibraryQuery()
        : db::Query(libraryDatabases(), libraryDatabaseName())
    {
    }
    explicit LibraryQuery(const DatabasePlace &at)
        : db::Query(*at.list, at.name)
    {
    }
};

} // namespace vorna::est03::shell
