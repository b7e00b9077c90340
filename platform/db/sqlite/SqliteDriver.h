#pragma once
// The native SQLite driver. Parameters (KEY=VALUE lines):
//   DATABASE NAME  the database file (PATH or SERVER NAME are read too); ":memory:" for a
//                  private one
//   OPEN MODE      READ/WRITE (default) or READ ONLY
//   CREATE         TRUE to create a missing file; otherwise a missing file is an error
//   USER NAME      what USER answers
// LIKE is case-sensitive, as on Oracle. Every connection gets the Oracle-compatible functions, then every initializer added
// here (the host registers its own database functions this way).

#include "platform/db/Driver.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace vorna::db::sqlite {

class ConnectionContext;

using ConnectionInitializer = std::function<void(ConnectionContext &)>;

/// Runs for every SQLite connection opened afterwards, in the order added.
void addConnectionInitializer(ConnectionInitializer initializer);

std::unique_ptr<Connection> openConnection(const QStringList &params);

/// The SQLite statements a connection of this driver runs for the Oracle text (whose
/// parameters are already "?N"): translated with the connection's host schemas and
/// functions. Throws DbError for another driver's connection or text it refuses.
QStringList translationOn(Connection &connection, const QString &text);

/// The per-connection context of a connection of this driver, or nullptr for another
/// driver's connection.
ConnectionContext *contextOfConnection(Connection &connection);

} // namespace vorna::db::sqlite
