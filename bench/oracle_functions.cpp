// The Oracle functions the templates call per row, through the engine, against the nearest
// SQLite built-in on the same rows: TO_CHAR of a date against strftime, TO_CHAR of a number
// against printf, DECODE against CASE, each over every box of a 1,000,000-box plant (or the
// first argument's count). Each statement aggregates (COUNT and MAX), so the function is what
// is timed, not the engine's row cache. Median of seven interleaved runs each. The plant is
// built once and kept in <build>/bench-data.

#include "bench/Pairs.h"
#include "bench/Plant.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QCoreApplication>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace vorna;

namespace {

struct Job
{
    const char *what;
    const char *oracle; // the engine's text, Oracle's words
    const char *bare;   // the nearest built-in, SQLite's words
    double target;      // highest engine/built-in ratio of the medians
};

const Job kJobs[] = {
    {"TO_CHAR(date, 'DD/MM/YYYY') against strftime",
     "SELECT COUNT(*), MAX(TO_CHAR(L.DATA_ETIQUETA, 'DD/MM/YYYY')) FROM VORNA_PCP.LOTE_ENTRADA L",
     "SELECT COUNT(*), MAX(strftime('%d/%m/%Y', L.DATA_ETIQUETA + 2415018.5))"
     " FROM \"VORNA_PCP.LOTE_ENTRADA\" L",
     2.0},
    {"TO_CHAR(number, 'FM999G990D000') against printf",
     "SELECT COUNT(*), MAX(TO_CHAR(L.PESO, 'FM999G990D000')) FROM VORNA_PCP.LOTE_ENTRADA L",
     "SELECT COUNT(*), MAX(printf('%.3f', L.PESO)) FROM \"VORNA_PCP.LOTE_ENTRADA\" L", 2.0},
    {"DECODE against CASE",
     "SELECT COUNT(*), MAX(DECODE(L.TIPO_ETIQUETA, 'E', 'Entrada', 'S', 'Saida', 'Outro'))"
     " FROM VORNA_PCP.LOTE_ENTRADA L",
     "SELECT COUNT(*), MAX(CASE L.TIPO_ETIQUETA WHEN 'E' THEN 'Entrada' WHEN 'S' THEN 'Saida'"
     " ELSE 'Outro' END) FROM \"VORNA_PCP.LOTE_ENTRADA\" L",
     1.5},
};

// Steps the built-in statement; returns its two columns as text.
std::string runBare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = bench::prepareBare(db, sql);
    std::string out;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        out = std::to_string(sqlite3_column_int64(stmt, 0)) + " "
              + reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1));
    sqlite3_finalize(stmt);
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 boxes = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
    const QString path = bench::plantFile(boxes);
    bench::EnginePlant plant(path);
    sqlite3 *raw = bench::openBare(path);

    bool kept = true;
    for (const Job &job : kJobs) {
        db::Query engine(plant.databases, QStringLiteral("PLANT"));
        engine.setSqlText(QString::fromUtf8(job.oracle));
        QString engineAnswer;
        std::string bareAnswer;
        bench::Pair pair;
        pair.title = QStringLiteral("%1, %2 boxes").arg(QString::fromUtf8(job.what)).arg(boxes).toStdString();
        pair.project = [&] {
            engine.close();
            engine.open();
            engineAnswer = engine.field(0).asString() + u' ' + engine.field(1).asString();
        };
        pair.bare = [&] { bareAnswer = runBare(raw, job.bare); };
        pair.timeTarget = job.target;
        kept = bench::run(pair) && kept;
        std::printf("  answers: engine %s, built-in %s\n", qPrintable(engineAnswer), bareAnswer.c_str());
    }
    sqlite3_close(raw);
    return kept ? 0 : 1;
}
