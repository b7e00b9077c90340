// Times the demo plant database:
//  1. the generator's cost per box at 100,000 and 300,000 boxes, and at the first argument's
//     count when it is larger (bench/run 1000000), built in turn three times each; every
//     size's median per box must stay within 1.2 times the smallest size's, so that a large
//     plant costs what a small one costs per box;
//  2. a company's stock by line and product on the cached plant (1,000,000 boxes, or the
//     argument's count) as generated, against the same statement on a copy of that plant
//     whose in-stock index is replaced by the best covering index we know, made by hand
//     for this statement alone (the yardstick);
//  3. the per-row box look-up of the analytic reports (one product and production day).

#include "bench/Pairs.h"
#include "bench/Plant.h"
#include "host/database/SeedGenerator.h"
#include "platform/db/sqlite/SqliteStatement.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vorna::demo;
using vorna::db::sqlite::SqliteStatement;

namespace {

// The shape of the synthetic line grouping, without the engine's functions.
const char *const kStockByLine =
    "SELECT V.SEQUENCIAL_LINHA, V.SEQUENCIAL_PRODUTO, COUNT(*), SUM(IFNULL(V.PESO, 0)), "
    "SUM(V.QUANTIDADE) FROM \"VORNA.V_POSICAO_ETIQUETA\" V "
    "JOIN \"VORNA_MAT.ALMOXARIFADO\" A ON A.CODIGO_ALMOXARIFADO = V.CODIGO_ALMOXARIFADO "
    "LEFT JOIN \"VORNA_MAT.CAMARA\" CA ON CA.ID_CAMARA = V.ID_CAMARA "
    "WHERE V.CANCELADO = 0 AND V.EXPEDIDO = 0 AND V.TIPO = 'E' AND A.CODIGO_EMPRESA = 1 "
    "GROUP BY V.SEQUENCIAL_LINHA, V.SEQUENCIAL_PRODUTO";

// Exactly the columns kStockByLine reads, in stock only.
const char *const kYardstickIndex =
    "DROP INDEX \"VORNA_PCP.IX_LOTE_ENTRADA_EM_ESTOQUE\"; "
    "CREATE INDEX YARDSTICK ON \"VORNA_PCP.LOTE_ENTRADA\" (CODIGO_ALMOXARIFADO, TIPO_ETIQUETA, "
    "SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, ID_CAMARA, CANCELADO, EXPEDIDO) "
    "WHERE CANCELADO = 0 AND EXPEDIDO = 0; ANALYZE";

const char *const kBoxesOfRow =
    "SELECT V.PESO, V.NUMERO_CAIXA FROM \"VORNA.V_POSICAO_ETIQUETA\" V "
    "JOIN \"VORNA_MAT.ALMOXARIFADO\" A ON A.CODIGO_ALMOXARIFADO = V.CODIGO_ALMOXARIFADO "
    "LEFT JOIN \"VORNA_MAT.CAMARA\" CA ON CA.ID_CAMARA = V.ID_CAMARA "
    "WHERE V.CANCELADO = 0 AND V.EXPEDIDO = 0 AND V.TIPO = 'E' "
    "AND V.SEQUENCIAL_PRODUTO = ? AND V.DATA_PRODUCAO = ?";

constexpr double kGrowthTarget = 1.2;

void fail(sqlite3 *db, const char *what)
{
    std::fprintf(stderr, "%s: %s\n", what, db ? sqlite3_errmsg(db) : "cannot open");
    std::exit(2);
}

sqlite3 *openPlant(const QString &path, int flags)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK)
        fail(db, qPrintable(path));
    // The same memory-mapped reads the driver sets on its connections.
    sqlite3_exec(db, "PRAGMA mmap_size = 1073741824", nullptr, nullptr, nullptr);
    return db;
}

// Builds each size in turn, round after round; prints the median cost per box of each and
// returns whether none grew past the target against the smallest.
bool buildCost(const std::vector<qint64> &sizes, int rounds)
{
    QTemporaryDir dir;
    SeedOptions options;
    options.seed = 1;
    options.outPath = dir.filePath(QStringLiteral("plant.db"));
    options.now = vorna::text::toDays(QDateTime(QDate(2026, 12, 15), QTime(8, 30)));
    std::vector<std::vector<double>> perBox(sizes.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < sizes.size(); ++i) {
            options.boxes = sizes[i];
            const double s = bench::timed([&] { generateDemoDatabase(options); });
            perBox[i].push_back(s * 1e6 / double(sizes[i]));
        }
    }
    bool kept = true;
    std::printf("demo plant build cost per box (median of %d, interleaved)\n", rounds);
    const double base = bench::medianOf(perBox.front());
    for (size_t i = 0; i < sizes.size(); ++i) {
        const double median = bench::medianOf(perBox[i]);
        std::printf("  %9lld boxes: median %.2f us, min %.2f us", sizes[i], median,
                    bench::minimumOf(perBox[i]));
        if (i > 0) {
            const double ratio = median / base;
            std::printf(", ratio to %lld: %.2f (target <= %.2f: %s)", sizes.front(), ratio,
                        kGrowthTarget, ratio <= kGrowthTarget ? "kept" : "MISSED");
            kept = kept && ratio <= kGrowthTarget;
        }
        std::printf("\n");
    }
    std::fflush(stdout);
    return kept;
}

// The yardstick plant beside the cached one, made once.
QString yardstickFile(const QString &plant)
{
    const QString path = QString(plant).replace(QStringLiteral(".db"), QStringLiteral("-yardstick.db"));
    if (QFile::exists(path))
        return path;
    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(plant, part)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(plant));
        std::exit(2);
    }
    sqlite3 *db = openPlant(part, SQLITE_OPEN_READWRITE);
    if (sqlite3_exec(db, kYardstickIndex, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db, "yardstick index");
    sqlite3_close(db);
    QFile::rename(part, path);
    return path;
}

QString planOf(sqlite3 *db, const char *sql)
{
    SqliteStatement plan(db, QByteArray("EXPLAIN QUERY PLAN ") + sql);
    QString text;
    while (plan.step())
        text += QStringLiteral("\n    ") + plan.value(3).toString();
    return text;
}

int rowsOf(sqlite3 *db, const char *sql)
{
    SqliteStatement statement(db, sql);
    int rows = 0;
    while (statement.step())
        ++rows;
    return rows;
}

bool stockQuery(const QString &plantPath)
{
    sqlite3 *plant = openPlant(plantPath, SQLITE_OPEN_READONLY);
    sqlite3 *yardstick = openPlant(yardstickFile(plantPath), SQLITE_OPEN_READONLY);
    int plantRows = 0;
    int yardstickRows = 0;
    bench::Pair pair;
    pair.title = "stock of company 1 by line and product, demo plant as generated against the "
                 "same plant with a covering index made by hand for this statement";
    pair.project = [&] { plantRows = rowsOf(plant, kStockByLine); };
    pair.bare = [&] { yardstickRows = rowsOf(yardstick, kStockByLine); };
    pair.timeTarget = 1.2;
    const bool kept = bench::run(pair);
    std::printf("  rows: plant %d, yardstick %d\n  plan on the plant:%s\n  plan on the yardstick:%s\n",
                plantRows, yardstickRows, qPrintable(planOf(plant, kStockByLine)),
                qPrintable(planOf(yardstick, kStockByLine)));
    sqlite3_close(yardstick);
    sqlite3_close(plant);
    return kept && plantRows == yardstickRows;
}

void boxLookups(const QString &plantPath)
{
    sqlite3 *db = openPlant(plantPath, SQLITE_OPEN_READONLY);
    {
        SqliteStatement days(db, "SELECT SEQUENCIAL_PRODUTO, DATA_PRODUCAO FROM "
                                 "\"VORNA_PCP.LOTE_ENTRADA\" WHERE EXPEDIDO = 0 AND CANCELADO = 0 "
                                 "GROUP BY 1, 2 LIMIT 1000");
        SqliteStatement lookup(db, kBoxesOfRow);
        int lookups = 0;
        qint64 found = 0;
        QElapsedTimer timer;
        timer.start();
        while (days.step()) {
            lookup.bind(1, days.value(0));
            lookup.bind(2, days.value(1));
            while (lookup.step())
                ++found;
            lookup.reset();
            ++lookups;
        }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        std::printf("analytic box look-ups: %d in %.3f s (%.1f us each, %lld boxes)\n", lookups,
                    seconds, lookups ? seconds * 1e6 / lookups : 0.0, found);
    }
    sqlite3_close(db);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 largest = argc > 1 ? std::atoll(argv[1]) : 0;
    std::vector<qint64> sizes{100'000, 300'000};
    if (largest > sizes.back())
        sizes.push_back(largest);
    const bool flat = buildCost(sizes, 3);

    const QString plant = bench::plantFile(largest > 0 ? largest : 1'000'000);
    const bool fast = stockQuery(plant);
    boxLookups(plant);
    return flat && fast ? 0 : 1;
}
