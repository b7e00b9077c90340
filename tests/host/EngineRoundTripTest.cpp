// The demo plant through the engine, as the host and the library use it: Oracle statements
// translated by the SQLite driver reach the host functions, the IN-list table and the view,
// and the view's dates come back as dates.

#include "host/database/HostFunctions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "tests/host/HostTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace vorna;

namespace {

class EngineRoundTrip : public ::testing::Test
{
protected:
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
        handle = db::Session::defaultSession().openConnection(
            "SQLITE", {"DATABASE NAME=" + demo::test::seededPlant(), "USER NAME=PLANTA"});
        database = std::make_unique<db::Database>();
        database->bind(handle);
    }

    void TearDown() override
    {
        database.reset();
        db::Session::defaultSession().closeConnection(handle);
    }

    QVariant value(const QStringList &sql)
    {
        db::Query q;
        q.setSql(sql);
        q.open();
        return q.isEmpty() ? QVariant() : q.field(0).value();
    }

    db::Connection *handle = nullptr;
    std::unique_ptr<db::Database> database;
};

TEST_F(EngineRoundTrip, SessionCompanyThroughOracleStatements)
{
    EXPECT_EQ(value({"select VORNA.PKG_VORNA.Get_Empresa EMPRESA from dual"}).toInt(), 1);
    db::Query set;
    set.setSql({"BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:empresa); END;"});
    set.paramByName("empresa").setAsFloat(3);
    set.execSql();
    EXPECT_EQ(value({"SELECT LOGOTIPO FROM VORNA_FIS.EMPRESA",
                     " WHERE CODIGO_EMPRESA = VORNA.PKG_VORNA.GET_EMPRESA"})
                  .toByteArray()
                  .left(2),
              "BM");
}

TEST_F(EngineRoundTrip, InListRowsAsTheLibraryWritesAndReadsThem)
{
    db::Query clear;
    clear.setSql({"DELETE VORNA.CLAUSULA_IN WHERE CHAVE = :Chave"});
    clear.paramByName("Chave").setAsInteger(2);
    clear.execSql();
    db::Query insert;
    insert.setSql({"INSERT INTO VORNA.CLAUSULA_IN ( CHAVE , ", "NUMERO ) ",
                   "VALUES ( :CHAVE , :DADOS )"});
    insert.paramByName("CHAVE").setAsInteger(2);
    insert.paramByName("DADOS").setAsString("2583");
    insert.execSql();
    const QVariant boxes = value({"SELECT COUNT(*) FROM VORNA.V_POSICAO_ETIQUETA V",
                                  "WHERE V.CODIGO_SIF IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN "
                                  "WHERE CHAVE = 2)"});
    EXPECT_GT(boxes.toInt(), 0);
    EXPECT_EQ(boxes, value({"SELECT COUNT(*) FROM VORNA.V_POSICAO_ETIQUETA WHERE CODIGO_SIF = 2583"}));
}

TEST_F(EngineRoundTrip, ViewDatesAreDatesAndTheErrorWordingAnswers)
{
    db::Query boxes;
    boxes.setSql({"SELECT V.DATA_PRODUCAO, V.PESO, TRUNC(SYSDATE) - TRUNC(V.DATA_PRODUCAO) DIAS",
                  "FROM VORNA.V_POSICAO_ETIQUETA V WHERE V.ID = 1"});
    boxes.open();
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.fieldByName("DATA_PRODUCAO").dataType(), db::FieldType::DateTime);
    EXPECT_GE(boxes.fieldByName("DIAS").asFloat(), 0.0);

    db::Query wording;
    wording.setSql({"select vorna.pkg_erro.mensagem_erro(:1) mensagem from dual"});
    wording.paramByName("1").setAsString("ORA-01722: invalid number");
    wording.open();
    EXPECT_TRUE(wording.fieldByName("mensagem").asString().startsWith("Número inválido"));
}

} // namespace
