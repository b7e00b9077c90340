// Times the demo plant database: building it (1,000,000 labels unless the first argument
// says otherwise), then two reads the stock report repeats on it: a company's stock summed
// by line and product over the box-position view, and the per-row box look-up of the
// analytic report (one product and production day).

#include "host/database/SeedGenerator.h"
#include "platform/db/sqlite/SqliteStatement.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

using namespace vorna::demo;
using vorna::db::sqlite::SqliteStatement;

namespace {

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// The shape of the synthetic line grouping, without the engine's functions.
const char *const kStockByLine =
    "SELECT V.SEQUENCIAL_LINHA, V.SEQUENCIAL_PRODUTO, COUNT(*), SUM(IFNULL(V.PESO, 0)), "
    "SUM(V.QUANTIDADE) FROM \"VORNA.V_POSICAO_ETIQUETA\" V "
    "JOIN \"VORNA_MAT.ALMOXARIFADO\" A ON A.CODIGO_ALMOXARIFADO = V.CODIGO_ALMOXARIFADO "
    "LEFT JOIN \"VORNA_MAT.CAMARA\" CA ON CA.ID_CAMARA = V.ID_CAMARA "
    "WHERE V.CANCELADO = 0 AND V.EXPEDIDO = 0 AND V.TIPO = 'E' AND A.CODIGO_EMPRESA = 1 "
    "GROUP BY V.SEQUENCIAL_LINHA, V.SEQUENCIAL_PRODUTO";

const char *const kBoxesOfRow =
    "SELECT V.PESO, V.NUMERO_CAIXA FROM \"VORNA.V_POSICAO_ETIQUETA\" V "
    "JOIN \"VORNA_MAT.ALMOXARIFADO\" A ON A.CODIGO_ALMOXARIFADO = V.CODIGO_ALMOXARIFADO "
    "LEFT JOIN \"VORNA_MAT.CAMARA\" CA ON CA.ID_CAMARA = V.ID_CAMARA "
    "WHERE V.CANCELADO = 0 AND V.EXPEDIDO = 0 AND V.TIPO = 'E' "
    "AND V.SEQUENCIAL_PRODUTO = ? AND V.DATA_PRODUCAO = ?";

} // namespace

int main(int argc, char *argv[])
{
    const qint64 boxes = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
    QTemporaryDir dir;
    SeedOptions options;
    options.boxes = boxes;
    options.seed = 1;
    options.outPath = dir.filePath(QStringLiteral("plant.db"));
    options.now = vorna::text::toDays(QDateTime(QDate(2026, 12, 15), QTime(8, 30)));

    QElapsedTimer timer;
    timer.start();
    generateDemoDatabase(options);
    const double build = seconds(timer);
    std::printf("build: %lld labels in %.2f s (%.0f labels/s), file %.1f MB\n", boxes, build,
                double(boxes) / build, double(QFileInfo(options.outPath).size()) / 1e6);

    sqlite3 *db = nullptr;
    sqlite3_open_v2(options.outPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    {
        timer.restart();
        SqliteStatement stock(db, kStockByLine);
        int rows = 0;
        while (stock.step())
            ++rows;
        std::printf("stock of company 1 by line and product: %d rows in %.3f s\n", rows,
                    seconds(timer));

        SqliteStatement days(db, "SELECT SEQUENCIAL_PRODUTO, DATA_PRODUCAO FROM "
                                 "\"VORNA_PCP.LOTE_ENTRADA\" WHERE EXPEDIDO = 0 AND CANCELADO = 0 "
                                 "GROUP BY 1, 2 LIMIT 1000");
        SqliteStatement lookup(db, kBoxesOfRow);
        int lookups = 0;
        qint64 found = 0;
        timer.restart();
        while (days.step()) {
            lookup.bind(1, days.value(0));
            lookup.bind(2, days.value(1));
            while (lookup.step())
                ++found;
            lookup.reset();
            ++lookups;
        }
        const double lookupTime = seconds(timer);
        std::printf("analytic box look-ups: %d in %.3f s (%.1f us each, %lld boxes)\n", lookups,
                    lookupTime, lookups ? lookupTime * 1e6 / lookups : 0.0, found);
    }
    sqlite3_close(db);
    return 0;
}
