// The stock query family on a 1,000,000-box plant (or the first argument's count), company 1
// chosen as a user would: every synthetic member opened as the report run opens it (filter
// state, handler, clause switching, binding, row cache), and an analytic member opened for
// every row of its master, against the database alone running the same final statements
// (the driver's SQLite text of each opening, bound and stepped to its end on the same
// connection, each text prepared once as the engine prepares it once). Both sides read inside one transaction. The plant is built once and
// kept in <build>/bench-data.

#include "bench/Pairs.h"
#include "bench/Plant.h"
#include "est03/stock/StockQueries.h"
#include "platform/db/ParamScanner.h"
#include "platform/db/Query.h"
#include "platform/db/ReadSnapshot.h"
#include "platform/db/sqlite/ConnectionContext.h"
#include "platform/db/sqlite/SqliteDriver.h"

#include <QCoreApplication>
#include <QHash>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vorna;

namespace {

// One opening as the database alone runs it: the translated text and its values in order.
struct FinalStatement
{
    QByteArray sql;
    QVariantList values;
};

FinalStatement finalStatement(db::Connection &connection, db::Query &q)
{
    const db::ScannedSql scanned = db::scanParameters(q.sqlText());
    FinalStatement s{db::sqlite::translationOn(connection, scanned.text).last().toUtf8(), {}};
    for (const QString &name : scanned.names)
        s.values << q.paramByName(name).value();
    return s;
}

// Statements prepared by the database-alone side, kept while their text is asked again, as
// the engine keeps a query's prepared statement while its text is unchanged.
class Prepared
{
public:
    explicit Prepared(sqlite3 *connection) : db(connection) {}
    ~Prepared()
    {
        for (sqlite3_stmt *stmt : std::as_const(statements))
            sqlite3_finalize(stmt);
    }
    sqlite3_stmt *operator()(const QByteArray &sql)
    {
        sqlite3_stmt *&stmt = statements[sql];
        if (!stmt)
            stmt = bench::prepareBare(db, sql.constData());
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return stmt;
    }

private:
    sqlite3 *db;
    QHash<QByteArray, sqlite3_stmt *> statements;
};

// Binds and steps every statement to its end, reading each cell; the rows read.
qint64 runAlone(Prepared &prepared, const std::vector<FinalStatement> &statements)
{
    qint64 rows = 0;
    for (const FinalStatement &s : statements) {
        sqlite3_stmt *stmt = prepared(s.sql);
        for (int i = 0; i < s.values.size(); ++i) {
            const QVariant &v = s.values[i];
            if (v.isNull())
                sqlite3_bind_null(stmt, i + 1);
            else if (v.typeId() == QMetaType::QString)
                sqlite3_bind_text(stmt, i + 1, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_double(stmt, i + 1, v.toDouble());
        }
        const int columns = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c)
                sqlite3_column_type(stmt, c) == SQLITE_TEXT ? (void)sqlite3_column_text(stmt, c)
                                                             : (void)sqlite3_column_double(stmt, c);
            ++rows;
        }
    }
    return rows;
}

struct Transaction
{
    explicit Transaction(sqlite3 *connection) : db(connection) { sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr); }
    ~Transaction() { sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); }
    sqlite3 *db;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 boxes = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
    bench::EnginePlant plant(bench::plantFile(boxes));
    db::Connection &connection = *plant.database.currentConnection();
    sqlite3 *raw = db::sqlite::contextOfConnection(connection)->db();
    Prepared prepared(raw);

    est03::stock::StockQueries queries(plant.databases, QStringLiteral("PLANT"));
    queries.filters.empresa = QStringLiteral("1");

    std::vector<QString> synthetic;
    for (const est03::stock::StockMember &m : est03::stock::stockMembers())
        if (!m.isAnalytic())
            synthetic.push_back(m.name);

    // The final statements, as one pass of the project's side leaves them.
    std::vector<FinalStatement> syntheticAlone;
    qint64 syntheticRows = 0;
    for (const QString &name : synthetic) {
        syntheticRows += queries.openSynthetic(name).recordCount();
        syntheticAlone.push_back(finalStatement(connection, queries.query(name)));
    }
    bool kept = bench::run({.title = QStringLiteral("%1 synthetic members opened, company 1, %2 rows, %3 boxes "
                                                    "(report run and handlers against the database alone)")
                                         .arg(synthetic.size())
                                         .arg(syntheticRows)
                                         .arg(boxes)
                                         .toStdString(),
                            .project =
                                [&] {
                                    db::ReadSnapshot snapshot(plant.database);
                                    for (const QString &name : synthetic)
                                        queries.openSynthetic(name);
                                },
                            .bare = [&] { Transaction t(raw); runAlone(prepared, syntheticAlone); },
                            .timeTarget = 1.2,
                            .runs = 5});

    for (const char *member : {"Q_LinhaAna", "Q_CamaraAna"}) {
        const QString name = QString::fromLatin1(member);
        db::Query &master = queries.openSynthetic(est03::stock::findStockMember(name)->master);
        std::vector<FinalStatement> analyticAlone;
        qint64 listed = 0;
        for (int row = 1; row <= master.recordCount(); ++row) {
            master.setRecNo(row);
            listed += queries.openAnalytic(name).recordCount();
            analyticAlone.push_back(finalStatement(connection, queries.query(name)));
        }
        const qint64 aloneRows = runAlone(prepared, analyticAlone);
        kept = bench::run({.title = QStringLiteral("%1 opened for each of %2 master rows (%3 boxes listed)")
                                        .arg(name)
                                        .arg(master.recordCount())
                                        .arg(listed)
                                        .toStdString(),
                           .project =
                               [&] {
                                   db::ReadSnapshot snapshot(plant.database);
                                   for (int row = 1; row <= master.recordCount(); ++row) {
                                       master.setRecNo(row);
                                       queries.openAnalytic(name);
                                   }
                               },
                           .bare = [&] { Transaction t(raw); runAlone(prepared, analyticAlone); },
                           .timeTarget = 1.5,
                           .runs = 5})
               && kept && aloneRows == listed;
    }
    return kept ? 0 : 1;
}
