#pragma once
// The demo plant the benchmarks read: built once per size by the demo generator and kept
// in <build>/bench-data, since building a million boxes takes a while.

#include "host/database/HostFunctions.h"
#include "host/database/SeedGenerator.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Session.h"
#include "platform/db/sqlite/SqliteDriver.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace bench {

inline QString plantFile(qint64 boxes)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../bench-data");
    QDir().mkpath(folder);
    // The version follows the generator's output: bump it when the schema or indexes change.
    const QString path = QStringLiteral("%1/plant-v3-%2.db").arg(folder).arg(boxes);
    if (!QFileInfo::exists(path)) {
        std::printf("building a plant of %lld boxes in %s...\n", boxes, qPrintable(path));
        std::fflush(stdout);
        vorna::demo::SeedOptions options;
        options.boxes = boxes;
        options.seed = 1;
        options.outPath = path + QStringLiteral(".part");
        options.now = vorna::text::toDays(QDateTime(QDate(2026, 12, 15), QTime(8, 30)));
        QFile::remove(options.outPath);
        vorna::demo::generateDemoDatabase(options);
        QFile::rename(options.outPath, path);
    }
    return path;
}

/// Ten columns of the box-position view (numbers, a date, texts) for the boxes up to an id:
/// in the host dialect for the engine (:LIMITE) and as the driver runs it for the bare side (?1).
inline const char *const kBoxRowsOracle =
    "SELECT ID, TIPO, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, DESCRICAO_PRODUTO, PESO, QUANTIDADE,\n"
    "       DATA_PRODUCAO, CODIGO_ALMOXARIFADO, ID_CAMARA\n"
    "FROM VORNA.V_POSICAO_ETIQUETA WHERE ID <= :LIMITE";
inline const char *const kBoxRowsBare =
    "SELECT ID, TIPO, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, DESCRICAO_PRODUTO, PESO, QUANTIDADE,\n"
    "       DATA_PRODUCAO, CODIGO_ALMOXARIFADO, ID_CAMARA\n"
    "FROM \"VORNA.V_POSICAO_ETIQUETA\" WHERE ID <= ?1";

/// The plant opened read-only through the sqlite3 C API, reading memory-mapped as the
/// engine's connections do.
inline sqlite3 *openBare(const QString &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        std::exit(2);
    }
    sqlite3_exec(db, "PRAGMA mmap_size = 1073741824", nullptr, nullptr, nullptr);
    return db;
}

/// A statement on the bare side, or the end of the program with SQLite's message.
inline sqlite3_stmt *prepareBare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "bare text: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    return stmt;
}

/// The plant opened read-only through the engine, with the host's functions, as the
/// database named "PLANT".
struct EnginePlant
{
    explicit EnginePlant(const QString &path)
    {
        static const bool registered = [] {
            vorna::db::sqlite::addConnectionInitializer(vorna::demo::registerHostFunctions);
            return true;
        }();
        (void)registered;
        database.bind(vorna::db::Session::defaultSession().openConnection(
            QStringLiteral("SQLITE"),
            {QStringLiteral("DATABASE NAME=") + path, QStringLiteral("OPEN MODE=READ ONLY")}));
    }
    ~EnginePlant()
    {
        vorna::db::Connection *connection = database.currentConnection();
        database.unbind();
        vorna::db::Session::defaultSession().closeConnection(connection);
    }

    vorna::db::DatabaseList databases;
    vorna::db::Database database{databases, QStringLiteral("PLANT")};
};

} // namespace bench
