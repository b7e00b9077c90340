#pragma once
// The demo plant database's schema: every table, the box-position view and the indexes
// the report's statements need, created on a raw SQLite connection. The SQL text lives in
// schema.sql, indexes.sql and session.sql beside this file, built in as Qt resources
// (":/host/database/schema.sql").

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace vorna::demo {

/// Creates the tables (with their keys and small indexes), the view VORNA.V_POSICAO_ETIQUETA
/// and DUAL's one row. Throws vorna::db::DbError when a statement fails (for example when
/// the tables exist already).
void createTables(sqlite3 *db);

/// Creates the secondary indexes of the large tables; kept apart so that a bulk load can
/// insert first. Safe to run again.
void createIndexes(sqlite3 *db);

/// createTables, createIndexes and usePlantJournal: an empty plant database ready for
/// hand-made rows.
void createSchema(sqlite3 *db);

/// Puts the file in write-ahead-log mode, as every plant file is kept: a report's long read
/// never holds up a writer (a label printer, the scheduler), and readers never wait for one.
/// The mode is stored in the file, so every later connection finds it.
void usePlantJournal(sqlite3 *db);

/// The text of one of the schema's SQL files ("schema.sql", "indexes.sql", "session.sql").
/// Throws vorna::db::DbError when the program holds no such file.
QByteArray schemaScript(const QString &fileName);

/// Runs a script of statements separated by semicolons; a failure throws DbError with the
/// database's message, what naming the script in the message's Portuguese ("as tabelas").
void executeScript(sqlite3 *db, const char *script, const char *what);

} // namespace vorna::demo
