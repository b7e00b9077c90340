/*
 * Builds the demo plant's schema on an open SQLite connection by passing SQL texts held in the
 * program to one runner, which stops at the first failing statement and throws.
 */
#include "host/database/DemoSchema.h"

#include "platform/db/Error.h"
#include "platform/db/SqlFile.h"
#include "platform/db/sqlite/SqliteErrors.h"

#include <QString>

#include <sqlite3.h>

namespace vorna::demo {

void executeScript(sqlite3 *db, const char *script, const char *what)
{
    char *message = nullptr;
    int rc = sqlite3_exec(db, script, nullptr, nullptr, &message);
    if (rc == SQLITE_OK)
        return;
    // SQLite may leave no message, and then the result code's standard text stands in. The copy is
    // made before the buffer is freed; sqlite3_free accepts null.
    const QString text = message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_free(message);
    throw db::DbError(QStringLiteral("Não foi possível criar %1 do banco de dados de demonstração: %2")
                          .arg(QString::fromUtf8(what), db::sqlite::errorWordingOr(rc, text)),
                      rc);
}

QByteArray schemaScript(const QString &fileName)
{
    return db::readSqlFile(QStringLiteral(":/host/database/") + fileName).toUtf8();
}

void createTables(sqlite3 *db)
{
    executeScript(db, schemaScript(QStringLiteral("schema.sql")).constData(), "as tabelas");
}

void createIndexes(sqlite3 *db)
{
    executeScript(db, schemaScript(QStringLiteral("indexes.sql")).constData(), "os índices");
}

void createSchema(sqlite3 *db)
{
    createTables(db);
    createIndexes(db);
    // SQLite refuses to enter WAL mode inside a transaction, so the caller must not hold one open.
    usePlantJournal(db);
}

void usePlantJournal(sqlite3 *db)
{
    executeScript(db, "PRAGMA journal_mode = WAL", "o registro de gravações (WAL)");
}

} // namespace vorna::demo
