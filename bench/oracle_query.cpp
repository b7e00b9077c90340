// The stock report's kind of statement through the engine against the same statement written
// by hand for SQLite: a grouped query over the box-position view of a 1,000,000-box plant
// (or the first argument's count) with a division and an ORDER BY on a nullable column. The
// engine's text is Oracle's (translated, with Oracle's quotient and null placement); the hand
// text says the same in SQLite's words. Median of seven interleaved runs each. The plant is
// built once and kept in <build>/bench-data.

#include "host/database/HostFunctions.h"
#include "host/database/SeedGenerator.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/sqlite/SqliteDriver.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vorna;

namespace {

const char *const kOracle =
    "SELECT V.SEQUENCIAL_LINHA, V.SEQUENCIAL_PRODUTO, COUNT(*) CAIXAS, SUM(V.PESO) PESO,\n"
    "       SUM(V.PESO) / COUNT(*) MEDIA, MAX(V.ID_ORDEM_VENDA) ORDEM\n"
    "FROM VORNA.V_POSICAO_ETIQUETA V\n"
    "JOIN VORNA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = V.CODIGO_ALMOXARIFADO\n"
    "WHERE V.CANCELADO = 0 AND V.EXPEDIDO = 0 AND V.TIPO = 'E' AND A.CODIGO_EMPRESA = :EMPRESA\n"
    "GROUP BY V.SEQUENCIAL_LINHA, V.SEQUENCIAL_PRODUTO\n"
    "ORDER BY ORDEM, V.SEQUENCIAL_PRODUTO DESC";

const char *const kHand =
    "SELECT V.SEQUENCIAL_LINHA, V.SEQUENCIAL_PRODUTO, COUNT(*) CAIXAS, SUM(V.PESO) PESO,\n"
    "       SUM(V.PESO) * 1.0 / COUNT(*) MEDIA, MAX(V.ID_ORDEM_VENDA) ORDEM\n"
    "FROM \"VORNA.V_POSICAO_ETIQUETA\" V\n"
    "JOIN \"VORNA_MAT.ALMOXARIFADO\" A ON A.CODIGO_ALMOXARIFADO = V.CODIGO_ALMOXARIFADO\n"
    "WHERE V.CANCELADO = 0 AND V.EXPEDIDO = 0 AND V.TIPO = 'E' AND A.CODIGO_EMPRESA = ?1\n"
    "GROUP BY V.SEQUENCIAL_LINHA, V.SEQUENCIAL_PRODUTO\n"
    "ORDER BY ORDEM NULLS LAST, V.SEQUENCIAL_PRODUTO DESC NULLS FIRST";

QString plantFile(qint64 boxes)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../bench-data");
    QDir().mkpath(folder);
    const QString path = QStringLiteral("%1/plant-%2.db").arg(folder).arg(boxes);
    if (!QFileInfo::exists(path)) {
        std::printf("building a plant of %lld boxes in %s...\n", boxes, qPrintable(path));
        demo::SeedOptions options;
        options.boxes = boxes;
        options.seed = 1;
        options.outPath = path;
        options.now = text::toDays(QDateTime(QDate(2026, 12, 15), QTime(8, 30)));
        demo::generateDemoDatabase(options);
    }
    return path;
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Steps the hand-written statement to its end; returns the rows.
int runHand(sqlite3 *db)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, kHand, -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "hand text: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    sqlite3_bind_int(stmt, 1, 1);
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        ++rows;
    sqlite3_finalize(stmt);
    return rows;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 boxes = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
    const QString path = plantFile(boxes);

    db::sqlite::addConnectionInitializer(demo::registerHostFunctions);
    db::Connection *connection = db::Session::defaultSession().openConnection(
        QStringLiteral("SQLITE"), {QStringLiteral("DATABASE NAME=") + path, QStringLiteral("OPEN MODE=READ ONLY")});
    db::DatabaseList databases;
    db::Database database(databases, QStringLiteral("PLANT"));
    database.bind(connection);
    db::Query engine(databases, QStringLiteral("PLANT"));
    engine.setSqlText(QString::fromUtf8(kOracle));
    engine.paramByName(QStringLiteral("EMPRESA")).setAsInteger(1);

    sqlite3 *raw = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // The same memory-mapped reads the driver sets on its connections.
    sqlite3_exec(raw, "PRAGMA mmap_size = 1073741824", nullptr, nullptr, nullptr);

    std::vector<double> engineTimes;
    std::vector<double> handTimes;
    int engineRows = 0;
    int handRows = 0;
    QElapsedTimer timer;
    for (int run = 0; run < 7; ++run) {
        timer.start();
        engine.close();
        engine.open();
        engineRows = engine.recordCount();
        engineTimes.push_back(seconds(timer));
        timer.restart();
        handRows = runHand(raw);
        handTimes.push_back(seconds(timer));
    }
    sqlite3_close(raw);
    const double e = median(engineTimes);
    const double h = median(handTimes);
    std::printf("grouped stock query with a division and a nullable ORDER BY, %lld boxes:\n", boxes);
    std::printf("  through the engine (Oracle text): %d rows, median %.3f s\n", engineRows, e);
    std::printf("  plain SQLite text by hand:        %d rows, median %.3f s\n", handRows, h);
    std::printf("  ratio engine / hand: %.2f\n", e / h);
    return engineRows == handRows ? 0 : 1;
}
