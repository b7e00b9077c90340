// The box lists of an analytic report: one small query reopened for each printed row (here
// 2,000 product-and-day look-ups on the demo plant). Through the engine inside one read
// snapshot, as a report run holds it, against the same look-ups through the sqlite3 C API
// inside one transaction; the engine without the snapshot (a transaction per reopen) is
// printed beside them.

#include "bench/Pairs.h"
#include "bench/Plant.h"
#include "platform/db/Query.h"
#include "platform/db/ReadSnapshot.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace vorna;

namespace {

// Collects product-and-day keys through the bare handle, then replays that one list on both sides,
// so engine and C API answer identical look-ups. Each side leaves its row total in a counter
// captured by its lambda, and the exit code needs those totals to agree as well as the time ratio
// to hold. The engine's runs without a snapshot come first and are only printed, not judged.
const char *const kOracle =
    "SELECT V.NUMERO_CAIXA, V.PESO, V.DATA_PRODUCAO FROM VORNA.V_POSICAO_ETIQUETA V\n"
    "WHERE V.CANCELADO = 0 AND V.EXPEDIDO = 0 AND V.TIPO = 'E'\n"
    "  AND V.SEQUENCIAL_PRODUTO = :PRODUTO AND V.DATA_PRODUCAO = :DIA\n"
    "ORDER BY V.NUMERO_CAIXA";

const char *const kHand =
    "SELECT V.NUMERO_CAIXA, V.PESO, V.DATA_PRODUCAO FROM \"VORNA.V_POSICAO_ETIQUETA\" V\n"
    "WHERE V.CANCELADO = 0 AND V.EXPEDIDO = 0 AND V.TIPO = 'E'\n"
    "  AND V.SEQUENCIAL_PRODUTO = ?1 AND V.DATA_PRODUCAO = ?2\n"
    "ORDER BY V.NUMERO_CAIXA";

// Days are kept as the doubles the table holds and bound back unchanged, so the equality on
// DATA_PRODUCAO can match. The list is shorter than 2,000 when the plant has fewer distinct pairs.
std::vector<std::pair<qint64, double>> lookups(sqlite3 *db)
{
    std::vector<std::pair<qint64, double>> keys;
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT SEQUENCIAL_PRODUTO, DATA_PRODUCAO FROM \"VORNA_PCP.LOTE_ENTRADA\" "
                       "WHERE EXPEDIDO = 0 AND CANCELADO = 0 GROUP BY 1, 2 LIMIT 2000",
                       -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        keys.emplace_back(sqlite3_column_int64(stmt, 0), sqlite3_column_double(stmt, 1));
    sqlite3_finalize(stmt);
    return keys;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before plantFile, which builds its folder from applicationDirPath.
    QCoreApplication app(argc, argv);
    const QString plant = bench::plantFile(argc > 1 ? std::atoll(argv[1]) : 1'000'000);
    sqlite3 *raw = bench::openBare(plant);
    const auto keys = lookups(raw);

    bench::EnginePlant engine(plant);
    db::Query boxes(engine.databases, QStringLiteral("PLANT"));
    boxes.setSqlText(QString::fromUtf8(kOracle));

    qint64 engineRows = 0;
    auto engineRun = [&] {
        // Starts again from zero, so after several runs the counter still holds one run's total
        // and can be compared with handRows.
        engineRows = 0;
        for (const auto &[product, day] : keys) {
            boxes.close();
            boxes.paramByName(QStringLiteral("PRODUTO")).setAsInteger(product);
            boxes.paramByName(QStringLiteral("DIA")).setAsDate(day);
            boxes.open();
            engineRows += boxes.recordCount();
        }
    };
    qint64 handRows = 0;
    sqlite3_stmt *hand = nullptr;
    sqlite3_prepare_v2(raw, kHand, -1, &hand, nullptr);
    auto handRun = [&] {
        handRows = 0;
        // Without an explicit transaction SQLite would open and end a read transaction for each
        // look-up.
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        for (const auto &[product, day] : keys) {
            sqlite3_bind_int64(hand, 1, product);
            sqlite3_bind_double(hand, 2, day);
            while (sqlite3_step(hand) == SQLITE_ROW) {
                // Fetches every column so that reading the values is timed too; the void casts
                // give both branches one type.
                for (int c = 0; c < 3; ++c)
                    sqlite3_column_type(hand, c) == SQLITE_TEXT ? (void)sqlite3_column_text(hand, c)
                                                                 : (void)sqlite3_column_double(hand, c);
                ++handRows;
            }
            // A stepped statement must be reset before new values can be bound to it.
            sqlite3_reset(hand);
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    };

    // Runs before the pair is built, so engineRows is already filled when the title quotes it.
    const double alone = bench::medianOf({bench::timed(engineRun), bench::timed(engineRun), bench::timed(engineRun)});
    // With no memory target the jobs run in this process; in a forked child the counters compared
    // below would stay unchanged here.
    const bool kept = bench::run({.title = QStringLiteral("%1 box-list reopens (%2 boxes) inside one read snapshot, "
                                                          "against the C API inside one transaction")
                                               .arg(keys.size())
                                               .arg(engineRows)
                                               .toStdString(),
                                  .project =
                                      [&] {
                                          // Lives for one run, so opening and ending the snapshot
                                          // is part of the measured time.
                                          db::ReadSnapshot snapshot(engine.database);
                                          engineRun();
                                      },
                                  .bare = handRun,
                                  .timeTarget = 1.3});
    std::printf("  the same reopens without a snapshot (a transaction each): median %.3f s\n", alone);
    // Finalized first, since sqlite3_close refuses a handle with live statements.
    sqlite3_finalize(hand);
    sqlite3_close(raw);
    return kept && engineRows == handRows ? 0 : 1;
}
