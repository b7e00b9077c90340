// The engine's row cache against bare stepping: 200,000 box rows of ten columns (numbers,
// dates and texts) read through db::Query, against the same statement stepped through the
// sqlite3 C API reading every column in place. Each run happens in a process of its own, so
// its peak memory is its own. Two ways through the engine: the full cache a window or a
// grouping reads (open), and the forward-only reading of a pipeline that reads once (open and
// walk every row, reading each field).

#include "bench/Pairs.h"
#include "bench/Plant.h"
#include "platform/db/Query.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

using namespace vorna;

namespace {

const int kRows = 200'000;

QString plant;
volatile double sink = 0; // keeps the reads from being optimised away

void throughEngine(bool forwardOnly)
{
    bench::EnginePlant engine(plant);
    db::Query query(engine.databases, QStringLiteral("PLANT"));
    query.setSqlText(QString::fromUtf8(bench::kBoxRowsOracle));
    query.paramByName(QStringLiteral("LIMITE")).setAsInteger(kRows);
    query.setForwardOnly(forwardOnly);
    query.open();
    double sum = query.recordCount();
    if (forwardOnly) {
        for (; !query.eof(); query.next()) {
            for (int c = 0; c < query.fieldCount(); ++c) {
                const db::Field &f = query.field(c);
                sum += f.dataType() == db::FieldType::Text ? double(f.asString().size()) : f.asFloat();
            }
        }
        if (query.recordCount() != kRows)
            std::exit(4);
    } else if (query.recordCount() != kRows) {
        std::exit(4);
    }
    sink = sink + sum;
}

void bare(bool readValues)
{
    sqlite3 *db = bench::openBare(plant);
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, bench::kBoxRowsBare, -1, &stmt, nullptr) != SQLITE_OK)
        std::exit(5);
    sqlite3_bind_int(stmt, 1, kRows);
    int rows = 0;
    double sum = 0;
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER: sum += double(sqlite3_column_int64(stmt, c)); break;
            case SQLITE_FLOAT: sum += sqlite3_column_double(stmt, c); break;
            case SQLITE_TEXT:
                // The engine makes text when a field is read; reading the bytes is the least.
                sum += readValues ? double(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)),
                                                             sqlite3_column_bytes(stmt, c))
                                               .size())
                                  : double(sqlite3_column_bytes(stmt, c));
                break;
            default: break;
            }
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    if (rows != kRows)
        std::exit(4);
    sink = sink + sum;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    plant = bench::plantFile(argc > 1 ? std::atoll(argv[1]) : 1'000'000);

    bool kept = bench::run({.title = "200,000 box rows x 10 columns into the row cache (Query::open) "
                                     "against stepping them through the C API",
                            .project = [] { throughEngine(false); },
                            .bare = [] { bare(false); },
                            .timeTarget = 1.3,
                            .memoryTarget = 1.5});
    kept = bench::run({.title = "the same rows read once, forward-only, every field read "
                                "against stepping and reading every column (texts as QString)",
                       .project = [] { throughEngine(true); },
                       .bare = [] { bare(true); },
                       .timeTarget = 1.3,
                       .memoryTarget = 1.1})
        && kept;
    return kept ? 0 : 1;
}
