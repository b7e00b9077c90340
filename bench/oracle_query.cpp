// The stock report's kind of statement through the engine against the same statement written
// by hand for SQLite: a grouped query over the box-position view of a 1,000,000-box plant
// (or the first argument's count) with a division and an ORDER BY on a nullable column. The
// engine's text is Oracle's (translated, with Oracle's quotient and null placement); the hand
// text says the same in SQLite's words. Median of seven interleaved runs each. The plant is
// built once and kept in <build>/bench-data.

#include "bench/Pairs.h"
#include "bench/Plant.h"
#include "platform/db/Query.h"

#include <QCoreApplication>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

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

// Steps the hand-written statement to its end; returns the rows.
int runHand(sqlite3 *db)
{
    sqlite3_stmt *stmt = bench::prepareBare(db, kHand);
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
    const QString path = bench::plantFile(boxes);

    bench::EnginePlant plant(path);
    db::Query engine(plant.databases, QStringLiteral("PLANT"));
    engine.setSqlText(QString::fromUtf8(kOracle));
    engine.paramByName(QStringLiteral("EMPRESA")).setAsInteger(1);

    sqlite3 *raw = bench::openBare(path);

    int engineRows = 0;
    int handRows = 0;
    bench::Pair pair;
    pair.title = QStringLiteral("grouped stock query with a division and a nullable ORDER BY, %1 boxes "
                                "(engine's Oracle text against SQLite's words by hand)")
                     .arg(boxes)
                     .toStdString();
    pair.project = [&] {
        engine.close();
        engine.open();
        engineRows = engine.recordCount();
    };
    pair.bare = [&] { handRows = runHand(raw); };
    pair.timeTarget = 1.10;
    const bool kept = bench::run(pair);
    sqlite3_close(raw);
    std::printf("  rows: engine %d, hand %d\n", engineRows, handRows);
    return engineRows == handRows && kept ? 0 : 1;
}
