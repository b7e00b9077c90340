// The demo plant through the engine, as the host and the library use it: Oracle statements
// translated by the SQLite driver reach the host functions, the IN-list table and the view,
// and the view's dates come back as dates.

#include "host/database/HostFunctions.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "tests/host/HostTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace vorna;
using vorna::demo::test::ScopedEnvironment;

namespace {

// Each test opens its own connection in SetUp and publishes it in databases under the name
// "Data_Base". The queries never touch the handle; they find it by that name, so the name must
// match in SetUp, in value() and in the tests.
class EngineRoundTrip : public ::testing::Test
{
protected:
    // Runs before the first SetUp, so the host functions are hooked in before a connection is
    // opened. The function-local static keeps the initializer from being added a second time if
    // the suite is set up again in the same process.
    static void SetUpTestSuite()
    {
        static const bool registered = [] {
            db::sqlite::addConnectionInitializer(demo::registerHostFunctions);
            return true;
        }();
        (void)registered;
    }

    void SetUp() override
    {
        // SYSDATE of the connection: the instant the plant was built around.
        const ScopedEnvironment fixedClock("VORNA_SYSDATE", "2026-12-15T08:30:00");
        // The connection has to be opened inside SetUp: the clock variable is restored when this
        // function returns, and it is read while the host functions are registered on the new
        // connection.
        handle = db::Session::defaultSession().openConnection(
            "SQLITE", {"DATABASE NAME=" + demo::test::seededPlant(), "USER NAME=PLANTA"});
        database = std::make_unique<db::Database>(databases, "Data_Base");
        database->bind(handle);
    }

    // Reverse order of SetUp: the Database object is bound to the handle, so it goes before the
    // handle is closed.
    void TearDown() override
    {
        database.reset();
        db::Session::defaultSession().closeConnection(handle);
    }

    // Gives the first field of the first row, or a null QVariant when there is no row. A null
    // turns into 0 with toInt(), so a test that expects 0 could not tell it from an empty result.
    QVariant value(const QStringList &sql)
    {
        db::Query q(databases, "Data_Base");
        q.setSql(sql);
        q.open();
        return q.isEmpty() ? QVariant() : q.field(0).value();
    }

    db::Connection *handle = nullptr;
    // Declared before database, so it is destroyed after the object that was registered in it.
    db::DatabaseList databases;
    std::unique_ptr<db::Database> database;
};

// Oracle lets a function without arguments be called without parentheses and in any letter case;
// both spellings of Get_Empresa here must reach the same host function. The company set by one
// Query must be seen by the next, as both run on the same connection.
TEST_F(EngineRoundTrip, SessionCompanyThroughOracleStatements)
{
    EXPECT_EQ(value({"select VORNA.PKG_VORNA.Get_Empresa EMPRESA from dual"}).toInt(), 1);
    db::Query set(databases, "Data_Base");
    set.setSql({"BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:empresa); END;"});
    set.paramByName("empresa").setAsFloat(3);
    set.execSql();
    // Only a row of the company set just above can match. A bitmap file starts with the bytes
    // "BM", so the check shows that the blob arrives as raw bytes.
    EXPECT_EQ(value({"SELECT LOGOTIPO FROM VORNA_FIS.EMPRESA",
                     " WHERE CODIGO_EMPRESA = VORNA.PKG_VORNA.GET_EMPRESA"})
                  .toByteArray()
                  .left(2),
              "BM");
}

// Uses Oracle's DELETE without FROM, parameter names in mixed case and an INSERT cut in the middle
// of its column list, so the pieces must be joined before they are parsed.
TEST_F(EngineRoundTrip, InListRowsAsTheLibraryWritesAndReadsThem)
{
    db::Query clear(databases, "Data_Base");
    clear.setSql({"DELETE VORNA.CLAUSULA_IN WHERE CHAVE = :Chave"});
    clear.paramByName("Chave").setAsInteger(2);
    clear.execSql();
    db::Query insert(databases, "Data_Base");
    insert.setSql({"INSERT INTO VORNA.CLAUSULA_IN ( CHAVE , ", "NUMERO ) ",
                   "VALUES ( :CHAVE , :DADOS )"});
    insert.paramByName("CHAVE").setAsInteger(2);
    // Sent as text although the column is numeric. The count below matches only if the value is
    // stored as something that compares equal to the number 2583.
    insert.paramByName("DADOS").setAsString("2583");
    insert.execSql();
    const QVariant boxes = value({"SELECT COUNT(*) FROM VORNA.V_POSICAO_ETIQUETA V",
                                  "WHERE V.CODIGO_SIF IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN "
                                  "WHERE CHAVE = 2)"});
    // Without this check two zero counts would pass as equal.
    EXPECT_GT(boxes.toInt(), 0);
    EXPECT_EQ(boxes, value({"SELECT COUNT(*) FROM VORNA.V_POSICAO_ETIQUETA WHERE CODIGO_SIF = 2583"}));
}

TEST_F(EngineRoundTrip, ViewDatesAreDatesAndTheErrorWordingAnswers)
{
    db::Query boxes(databases, "Data_Base");
    boxes.setSql({"SELECT V.DATA_PRODUCAO, V.PESO, TRUNC(SYSDATE) - TRUNC(V.DATA_PRODUCAO) DIAS",
                  "FROM VORNA.V_POSICAO_ETIQUETA V WHERE V.ID = 1"});
    boxes.open();
    ASSERT_FALSE(boxes.isEmpty());
    // SQLite has no date storage class, so a column that merely passed its stored value on would
    // show up as a number.
    EXPECT_EQ(boxes.fieldByName("DATA_PRODUCAO").dataType(), db::FieldType::DateTime);
    // Subtracting two truncated dates gives whole days; zero or more means the box was not
    // produced after the fixed clock's day.
    EXPECT_GE(boxes.fieldByName("DIAS").asFloat(), 0.0);

    db::Query wording(databases, "Data_Base");
    wording.setSql({"select vorna.pkg_erro.mensagem_erro(:1) mensagem from dual"});
    wording.paramByName("1").setAsString("ORA-01722: invalid number");
    wording.open();
    EXPECT_TRUE(wording.fieldByName("mensagem").asString().startsWith("Número inválido"));
}

// The shape every synthetic member shares: an "E" and a "G" branch over the view with the
// shared filter block, summed by line and product.
QStringList stockByLine()
{
    // With FILTRA_DATA_BASE = 1 each DECODE compares the column with itself, which switches the
    // condition off for non-null values; with 0 it becomes CANCELADO = 0 and EXPEDIDO = 0.
    const QStringList branchHead = {
        "  SELECT V.ID_CAMARA, V.SEQUENCIAL_LINHA, TO_NUMBER(V.CODIGO_PRODUTO) CODIGO_PRODUTO, "
        "V.PESO",
        "    FROM VORNA.V_POSICAO_ETIQUETA V",
        "   INNER JOIN VORNA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = V.CODIGO_ALMOXARIFADO",
        "    LEFT JOIN VORNA_MAT.CAMARA CA ON CA.ID_CAMARA = V.ID_CAMARA",
        "   WHERE V.CANCELADO = DECODE(:FILTRA_DATA_BASE, 1, V.CANCELADO, 0)",
        "     AND V.EXPEDIDO = DECODE(:FILTRA_DATA_BASE, 1, V.EXPEDIDO, 0)",
    };
    // FILTRA_PROD_BLOQ = 0 lets blocked rows through, 1 keeps only BLOQUEADO = 0. The marker
    // comments around the company condition must pass through translation without swallowing the
    // parameter between them.
    const QStringList branchTail = {
        "     AND ((:FILTRA_PROD_BLOQ = 0) OR ((:FILTRA_PROD_BLOQ = 1) AND (V.BLOQUEADO = 0)))",
        "     /*P_CODIGO_EMPRESA(I)*/ AND A.CODIGO_EMPRESA  = :P_CODIGO_EMPRESA "
        "/*P_CODIGO_EMPRESA(F)*/",
    };
    // NVL makes COUNT include rows without a weight. The DECODE has no default, so it yields NULL
    // for a row that has a chamber, and CAIXAS_NAO_END counts only rows whose ID_CAMARA is NULL;
    // this relies on DECODE treating two NULLs as equal.
    return QStringList{"SELECT /*PRG#8303*/ TM.SEQUENCIAL_LINHA, TM.CODIGO_PRODUTO,",
                       "       COUNT(NVL(PESO,0)) CAIXAS, SUM(NVL(PESO,0)) PESO,",
                       "       COUNT(DECODE(ID_CAMARA,NULL,NVL(PESO,0))) CAIXAS_NAO_END",
                       "FROM ("}
        + branchHead
        + QStringList{"     AND V.TIPO = 'E'",
                      "     AND ((V.TIPO_CLASSIFICACAO = 'CCO' AND :P_TENDAL = 1) OR "
                      "(V.TIPO_CLASSIFICACAO = 'CSO' AND :P_DESOSSA = 1) OR "
                      "(V.TIPO_CLASSIFICACAO = 'MIU' AND :P_MIUDO = 1) OR "
                      "(V.TIPO_CLASSIFICACAO = 'SUB' AND :P_SUBPRODUTO = 1))",
                      "     AND (TRUNC(SYSDATE) - TRUNC(V.DATA_PRODUCAO)) BETWEEN "
                      ":P_DIA_ESTOQUE_INI AND :P_DIA_ESTOQUE_FIM"}
        + branchTail + QStringList{"  UNION ALL"} + branchHead
        + QStringList{"     AND V.TIPO = 'G'",
                      "     AND V.LIBERADO_ENTRADA = DECODE(:FILTRA_DATA_BASE, 1, "
                      "V.LIBERADO_ENTRADA, 1)",
                      "     AND V.LIBERADO_SAIDA = 0 AND :P_TENDAL = 1",
                      "     AND V.DATA_PRODUCAO       BETWEEN trunc(sysdate) - :P_DIA_ESTOQUE_FIM "
                      "and trunc(sysdate) - :P_DIA_ESTOQUE_INI"}
        + branchTail + QStringList{") TM", "GROUP BY TM.SEQUENCIAL_LINHA, TM.CODIGO_PRODUTO"};
}

TEST_F(EngineRoundTrip, StockTemplateShapeCountsWhatThePlantHolds)
{
    db::Query stock(databases, "Data_Base");
    stock.setSql(stockByLine());
    // P_TENDAL opens both the 'CCO' rows of the "E" branch and the whole "G" branch; a zero there
    // would drop all the tags.
    for (const char *flag : {"P_TENDAL", "P_DESOSSA", "P_MIUDO", "P_SUBPRODUTO"})
        stock.paramByName(flag).setAsFloat(1);
    stock.paramByName("FILTRA_DATA_BASE").setAsFloat(0);
    stock.paramByName("FILTRA_PROD_BLOQ").setAsFloat(1);
    stock.paramByName("P_DIA_ESTOQUE_INI").setAsFloat(0);
    stock.paramByName("P_DIA_ESTOQUE_FIM").setAsFloat(9999);
    stock.paramByName("P_CODIGO_EMPRESA").setAsFloat(1);
    stock.open();
    ASSERT_FALSE(stock.isEmpty());
    // The statement returns one row per line and product, so the group counts are added up to
    // compare with a single total.
    qint64 boxes = 0;
    for (stock.first(); !stock.eof(); stock.next())
        boxes += stock.fieldByName("CAIXAS").asInteger();

    // The same stock counted straight from the box table: unblocked boxes in stock, and
    // released carcass tags produced before today (the "G" branch compares the production
    // instant with midnight).
    demo::test::RawConnection plant(demo::test::seededPlant());
    // The cast cuts the clock's day number to its whole part: 08:30 on 15 December becomes
    // midnight of that day. There is no classification filter here, so the totals agree only if
    // the four flags let through each 'E' box that is counted.
    const qint64 expected =
        plant
            .value("SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\" L "
                   "JOIN \"VORNA_MAT.ALMOXARIFADO\" A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO "
                   "WHERE A.CODIGO_EMPRESA = 1 AND L.EXPEDIDO = 0 AND L.CANCELADO = 0 "
                   "AND L.BLOQUEADO = 0 AND (L.TIPO_ETIQUETA = 'E' OR (L.LIBERADO_ENTRADA = 1 "
                   "AND L.LIBERADO_SAIDA = 0 AND L.DATA_PRODUCAO <= CAST(? AS INTEGER)))",
                   {demo::test::plantClock()})
            .toLongLong();
    EXPECT_EQ(boxes, expected);
    // Keeps the comparison from passing on a plant with hardly any stock.
    EXPECT_GT(expected, 100);
}

} // namespace
