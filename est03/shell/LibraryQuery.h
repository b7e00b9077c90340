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

/// A query on the library's "Data_Base".
class LibraryQuery : public db::Query
{
public:
    LibraryQuery()
        : db::Query(libraryDatabases(), libraryDatabaseName())
    {
    }
};

} // namespace vorna::est03::shell
