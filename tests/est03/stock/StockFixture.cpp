/*
 * Gives each stock test a private database with a known content and a fixed clock. seededPlantFile
 * builds the shared plant once per program; SetUp copies it, opens a connection on the copy, sets
 * that connection's clock to plantClock and adds the edge-case boxes through exec before it
 * creates the queries. The tests then change data with exec and setInList and read single values
 * with value. The statements run against the name STOCK_DB, so the database must be bound to the
 * connection before the first of them.
 */
#include "tests/est03/stock/StockFixture.h"

#include "host/database/SeedGenerator.h"
#include "platform/db/Session.h"
#include "platform/db/sqlite/ConnectionContext.h"
#include "platform/db/sqlite/SqliteDriver.h"

#include <QDate>
#include <QFile>

#include <cmath>

namespace stocktest {

using vorna::text::Days;

Days plantClock()
{
    return vorna::text::toDays(QDateTime(QDate(2026, 12, 15), QTime(8, 30)));
}

// A Days value counts whole days with the time as a fraction: 08:30 is 8.5 / 24, about 0.354, and
// floor removes it to leave midnight of the same day.
Days plantToday()
{
    return std::floor(plantClock());
}

namespace {

// Boxes the seed may or may not hold, each made for one rule of the family. Ids from 900001.
const char *const kEdgeBoxes[] = {
    // A "G" tag produced today at 06:00: 0 days old by the day difference, but after the
    // date-range form's upper bound for a minimum age of 0 (today at midnight).
    "INSERT INTO \"VORNA_PCP.LOTE_ENTRADA\" (ID_LOTE_ENTRADA, TIPO_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO,"
    " CODIGO_ALMOXARIFADO, PESO, QUANTIDADE, DATA_PRODUCAO, DATA_ETIQUETA)"
    " SELECT 900001, 'G', 900001, P.SEQUENCIAL_PRODUTO, A.CODIGO_ALMOXARIFADO, 80.5, 1, :TODAY + 0.25, :TODAY + 0.3"
    " FROM \"VORNA_VEN.PRODUTO\" P, \"VORNA_MAT.ALMOXARIFADO\" A"
    " WHERE P.TIPO_CLASSIFICACAO = 'CCO' ORDER BY P.SEQUENCIAL_PRODUTO, A.CODIGO_ALMOXARIFADO LIMIT 1",
    // A weightless "E" box without chamber, produced yesterday at midnight.
    "INSERT INTO \"VORNA_PCP.LOTE_ENTRADA\" (ID_LOTE_ENTRADA, TIPO_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO,"
    " CODIGO_ALMOXARIFADO, PESO, QUANTIDADE, DATA_PRODUCAO, DATA_ETIQUETA)"
    " SELECT 900002, 'E', 900002, P.SEQUENCIAL_PRODUTO, A.CODIGO_ALMOXARIFADO, NULL, NULL, :TODAY - 1, :TODAY - 1"
    " FROM \"VORNA_VEN.PRODUTO\" P, \"VORNA_MAT.ALMOXARIFADO\" A"
    " WHERE P.TIPO_CLASSIFICACAO = 'CSO' ORDER BY P.SEQUENCIAL_PRODUTO, A.CODIGO_ALMOXARIFADO LIMIT 1",
    // A box shipped two days ago and labelled ten days ago: in a base-date position of
    // three days ago, not in today's stock.
    "INSERT INTO \"VORNA_PCP.LOTE_ENTRADA\" (ID_LOTE_ENTRADA, TIPO_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO,"
    " CODIGO_ALMOXARIFADO, PESO, QUANTIDADE, DATA_PRODUCAO, DATA_ETIQUETA, DATA_MOVIMENTACAO_SAIDA, EXPEDIDO)"
    " SELECT 900003, 'E', 900003, P.SEQUENCIAL_PRODUTO, A.CODIGO_ALMOXARIFADO, 21.25, 4, :TODAY - 10, :TODAY - 10,"
    " :TODAY - 2, 1"
    " FROM \"VORNA_VEN.PRODUTO\" P, \"VORNA_MAT.ALMOXARIFADO\" A"
    " WHERE P.TIPO_CLASSIFICACAO = 'CSO' ORDER BY P.SEQUENCIAL_PRODUTO, A.CODIGO_ALMOXARIFADO LIMIT 1",
};

} // namespace

QString seededPlantFile()
{
    // folder is declared before path because the initializer of path writes into it. Both are
    // static, so the plant is generated on the first call and the folder stays until the program
    // ends.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("plant.db"));
        vorna::demo::SeedOptions options;
        options.boxes = 3000;
        options.seed = 7;
        options.outPath = file;
        options.now = plantClock();
        vorna::demo::generateDemoDatabase(options);
        return file;
    }();
    return path;
}

void StockPlantTest::SetUpTestSuite()
{
    // GoogleTest calls this once for each suite derived from this class; the static keeps the
    // initializer from being added again.
    static const bool registered = [] {
        vorna::db::sqlite::addConnectionInitializer(vorna::demo::registerHostFunctions);
        return true;
    }();
    (void)registered;
}

// The order is fixed: the clock is set before a statement runs, and bind comes before exec, which
// reaches the connection through the name STOCK_DB.
void StockPlantTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("plant.db"));
    ASSERT_TRUE(QFile::copy(plantFile(), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    handle = vorna::db::Session::defaultSession().openConnection(
        QStringLiteral("SQLITE"), {QStringLiteral("DATABASE NAME=") + path, QStringLiteral("USER NAME=") + userName});
    vorna::db::sqlite::contextOfConnection(*handle)->clock = [] { return plantClock(); };
    database = std::make_unique<vorna::db::Database>(databases, QStringLiteral("STOCK_DB"));
    database->bind(handle);
    // TODAY is the one parameter name in these statements, so a single value is passed.
    for (const char *sql : kEdgeBoxes)
        exec(QString::fromLatin1(sql), {plantToday()});
    queries = std::make_unique<vorna::est03::stock::StockQueries>(databases, QStringLiteral("STOCK_DB"));
}

void StockPlantTest::TearDown()
{
    // Queries and database go before the connection they work on. A handle the session no longer
    // knows, because a test closed it, is left alone.
    queries.reset();
    database.reset();
    if (vorna::db::Session::defaultSession().findConnection(handle))
        vorna::db::Session::defaultSession().closeConnection(handle);
}

void StockPlantTest::exec(const QString &sql, const QVariantList &values)
{
    vorna::db::Query q(databases, QStringLiteral("STOCK_DB"));
    q.setSqlText(sql);
    for (int i = 0; i < q.params().count(); ++i) {
        const QVariant &v = values.at(i);
        // Values that are not texts bind as floating point, integers included. The list must hold
        // a value for each parameter, since at(i) does not check its range in a release build.
        if (v.typeId() == QMetaType::QString)
            q.params().at(i).setAsString(v.toString());
        else
            q.params().at(i).setAsFloat(v.toDouble());
    }
    q.execSql();
}

QVariant StockPlantTest::value(const QString &sql)
{
    vorna::db::Query q(databases, QStringLiteral("STOCK_DB"));
    q.setSqlText(sql);
    q.open();
    // No row and a null column both come back as a null variant, so a caller cannot tell them
    // apart.
    return q.isEmpty() ? QVariant() : q.field(0).value();
}

// The old list goes first, so an empty values leaves key empty. Texts land in CARACTER and the
// rest in NUMERO; StockModel reads CARACTER for key 3 and NUMERO for the others, so texts under
// another key would reach it as nulls.
void StockPlantTest::setInList(int key, const QVariantList &values)
{
    exec(QStringLiteral("DELETE FROM VORNA.CLAUSULA_IN WHERE CHAVE = :K"), {key});
    for (const QVariant &v : values) {
        const QString column = v.typeId() == QMetaType::QString ? QStringLiteral("CARACTER") : QStringLiteral("NUMERO");
        exec(QStringLiteral("INSERT INTO VORNA.CLAUSULA_IN (CHAVE, %1) VALUES (:K, :V)").arg(column), {key, v});
    }
}

} // namespace stocktest
