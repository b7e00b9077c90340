// The demo schema against what the report reads: the box-position view's columns and
// declared types, every table and column the statements name, readability without our
// functions, referential integrity, and the indexes the statements reach.

#include "host/database/DemoSchema.h"
#include "platform/db/Error.h"
#include "tests/host/HostTestSupport.h"

#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

using vorna::demo::test::HostConnection;
using vorna::demo::test::RawConnection;
using vorna::demo::test::seededPlant;

namespace {

struct ViewColumn
{
    const char *name;
    const char *declaredType; // empty: any; the engine reads DATE as a date
};

const ViewColumn kViewColumns[] = {
    {"ID", ""},
    {"TIPO", ""},
    {"TIPO_CLASSIFICACAO", ""},
    {"CANCELADO", ""},
    {"EXPEDIDO", ""},
    {"LIBERADO_ENTRADA", ""},
    {"LIBERADO_SAIDA", ""},
    {"BLOQUEADO", ""},
    {"CODIGO_PRODUTO", "VARCHAR2(20)"},
    {"SEQUENCIAL_PRODUTO", ""},
    {"DESCRICAO_PRODUTO", ""},
    {"CODIGO_MATERIAL", ""},
    {"PESO", "REAL"},
    {"QUANTIDADE", ""},
    {"NUMERO_CAIXA", ""},
    {"DATA_PRODUCAO", "DATE"},
    {"DATA_ETIQUETA", "DATE"},
    {"DATA_VALIDADE", "DATE"},
    {"DATA_MOVIMENTACAO_SAIDA", "DATE"},
    {"CODIGO_SIF", ""},
    {"SEQUENCIAL_LINHA", ""},
    {"ID_ORDEM_VENDA", ""},
    {"CODIGO_ALMOXARIFADO", ""},
    {"ID_CAMARA", ""},
    {"ID_ENDERECO_ALMOXARIFADO", ""},
    {"ID_PALLET", ""},
    {"ESPECIE_MOVIMENTO", ""},
    {"ID_TIPO_CONSERVACAO", ""},
    {"ID_NOMENCLATURA_ABATE", ""},
    {"ID_ITEM_TABELA_PCP", ""},
    {"ID_TABELA_PCP", ""},
};

TEST(DemoSchema, ViewHasEveryColumnTheReportReads)
{
    RawConnection plant(seededPlant());
    QHash<QString, QString> types;
    for (const QVariantList &row : plant.rows("PRAGMA table_info(\"VORNA.V_POSICAO_ETIQUETA\")"))
        types.insert(row[1].toString(), row[2].toString());
    for (const ViewColumn &column : kViewColumns) {
        SCOPED_TRACE(column.name);
        ASSERT_TRUE(types.contains(QLatin1String(column.name)));
        if (*column.declaredType) {
            EXPECT_EQ(types.value(QLatin1String(column.name)), QLatin1String(column.declaredType));
        }
    }
}

struct TableColumns
{
    const char *table;
    const char *columns;
};

// Every table and column the library's statements, lookups and checks name.
const TableColumns kTables[] = {
    {"DUAL", "DUMMY"},
    {"VORNA.VORNA_SESSION", "NAME, C_VALUE, N_VALUE"},
    {"VORNA_FIS.EMPRESA", "CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO"},
    {"VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO",
     "CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO"},
    {"VORNA_MAT.ALMOXARIFADO", "CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME, ATIVO"},
    {"VORNA_MAT.CAMARA",
     "ID_CAMARA, CODIGO_CAMARA, NUMERO_CAMARA, DESCRICAO, NAO_DISPONIVEL_VENDA, "
     "CODIGO_ALMOXARIFADO, POSICAO_CAMARA, TAMANHO_CAMARA, POSICAO_RUA, TAMANHO_RUA, "
     "POSICAO_COLUNA, TAMANHO_COLUNA, POSICAO_NIVEL, TAMANHO_NIVEL, POSICAO_APTO, TAMANHO_APTO"},
    {"VORNA_MAT.ENDERECO_ALMOXARIFADO",
     "ID_ENDERECO_ALMOXARIFADO, ID_CAMARA, CODIGO_ALMOXARIFADO, BUSCA, DESCRICAO, ATIVO"},
    {"VORNA_MAT.FAMILIA", "CODIGO_FAMILIA, NOME"},
    {"VORNA_MAT.GRUPO", "CODIGO_GRUPO, CODIGO_FAMILIA, NOME"},
    {"VORNA_MAT.MATERIAL", "CODIGO_MATERIAL, CODIGO_FAMILIA, CODIGO_GRUPO"},
    {"VORNA_MAT.ESPECIE", "CODIGO_ESPECIE, DESCRICAO"},
    {"VORNA_VEN.LINHA", "SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO"},
    {"VORNA_VEN.ORDEM_VENDA",
     "ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, NUMERO_REFERENCIA_CLIENTE, ID_DESTINO_ABATE"},
    {"VORNA_VEN.TIPO_CONSERVACAO", "ID_TIPO_CONSERVACAO, DESCRICAO"},
    {"VORNA_VEN.PRODUTO",
     "SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_LINHA, ID_TIPO_CONSERVACAO"},
    {"VORNA_VEN.PRODUTO_MIX", "ID_PRODUTO_MIX, DESCRICAO"},
    {"VORNA_VEN.PRODUTO_MIX_ITEM", "ID_PRODUTO_MIX, SEQUENCIAL_PRODUTO"},
    {"VORNA_VEN.PARAMETROS", "CODIGO_EMPRESA, ALMOXARIFADO_PADRAO"},
    {"VORNA_PCP.PARAMETROS", "CODIGO_EMPRESA, IMPRIME_LOTE_ABATE_TESTEIRA"},
    {"VORNA_PCP.LOTE_ENTRADA",
     "EXPEDIDO, CANCELADO, DATA_MOVIMENTACAO_SAIDA, DATA_PRODUCAO, CODIGO_ALMOXARIFADO"},
    {"VORNA_PCP.TABELA_PCP", "ID_TABELA_PCP"},
    {"VORNA_PCP.ITEM_TABELA_PCP",
     "ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, ID_ORDEM_VENDA, RASTREABILIDADE, "
     "CODIGO_EMPRESA"},
    {"VORNA_PCP.LOTE_SEPARACAO", "ID_LOTE_SEPARACAO, DATA_LOTE, SEQUENCIA_LOTE"},
    {"VORNA_PCP.PRE_ETIQUETA",
     "ID_PRE_ETIQUETA, ID_LOTE_SEPARACAO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO"},
    {"VORNA_PCP.PRODUCAO_AUTOMATICA", "ID_LOTE_ENTRADA, ID_PRE_ETIQUETA"},
    {"VORNA_PCP.QUARTEIO", "ID_LOTE_ENTRADA, ID_REGISTRO_ABATE, BANDA"},
    {"VORNA_PEC.REGISTRO_ABATE",
     "ID_REGISTRO_ABATE, ID_LINHA_ABATE, ID_LINHA_ABATE_B, ID_NOMENCLATURA_ABATE, "
     "ID_NOMENCLATURA_ABATE_B"},
    {"VORNA_PEC.LINHA_ABATE", "ID_LINHA_ABATE, CODIGO_LINHA_ABATE, DESCRICAO"},
    {"VORNA_PEC.NOMENCLATURA_ABATE",
     "ID_NOMENCLATURA_ABATE, CODIGO_NOMENCLATURA, DESCRICAO, ID_LINHA_ABATE"},
    {"VORNA_PEC.DESTINO_ABATE", "ID_DESTINO_ABATE, FORMATACAO_LOTE"},
    {"VORNA_PEC.LOTE_ABATE", "ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, DATA, SEQUENCIA"},
    {"VORNA_PEC.ORDEM_COMPRA_GADO", "ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA"},
};

TEST(DemoSchema, HasEveryTableAndColumnTheStatementsName)
{
    // As the host opens it: the session's own tables come with the connection.
    HostConnection plant(seededPlant());
    for (const TableColumns &t : kTables) {
        const QString sql = QStringLiteral("SELECT %1 FROM \"%2\" LIMIT 0")
                                .arg(QLatin1String(t.columns), QLatin1String(t.table));
        EXPECT_EQ(plant.errorOf(sql), QString()) << qPrintable(sql);
    }
}

TEST(DemoSchema, PlainSqliteClientReadsEveryTableAndTheView)
{
    // No function of ours is registered on this connection.
    RawConnection plain(seededPlant());
    EXPECT_EQ(plain.value("SELECT COUNT(*) FROM \"VORNA.V_POSICAO_ETIQUETA\"").toLongLong(), 2000);
    const QList<QVariantList> objects = plain.rows(
        "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
        "AND name NOT LIKE 'sqlite%'");
    ASSERT_GT(objects.size(), 30);
    for (const QVariantList &object : objects) {
        const QString sql = QStringLiteral("SELECT * FROM \"%1\"").arg(object[0].toString());
        EXPECT_EQ(plain.errorOf(sql), QString()) << qPrintable(sql);
    }
}

TEST(DemoSchema, SeededPlantKeepsEveryReference)
{
    RawConnection plant(seededPlant());
    const QList<QVariantList> broken = plant.rows("PRAGMA foreign_key_check");
    EXPECT_TRUE(broken.isEmpty()) << broken.size() << " rows point nowhere, first in "
                                  << qPrintable(broken.value(0).value(0).toString());
}

TEST(DemoSchema, CreatingTablesTwiceFailsWithTheDatabaseMessage)
{
    QTemporaryDir dir;
    RawConnection empty(dir.filePath("empty.db"));
    vorna::demo::createSchema(empty.db());
    try {
        vorna::demo::createTables(empty.db());
        FAIL() << "the second creation succeeded";
    } catch (const vorna::db::DbError &error) {
        EXPECT_TRUE(error.message().contains("already exists")) << qPrintable(error.message());
    }
    vorna::demo::createIndexes(empty.db()); // indexes may be asked for again
}

struct PlanCase
{
    const char *what;
    const char *sql;
    const char *index;
};

// The look-ups the report repeats, with the index each must reach.
const PlanCase kPlans[] = {
    {"a company's stock by line and product, counted from the in-stock index alone",
     "SELECT V.SEQUENCIAL_LINHA, V.SEQUENCIAL_PRODUTO, COUNT(*), SUM(V.PESO), SUM(V.QUANTIDADE), "
     "MAX(V.ID_ORDEM_VENDA), SUM(CASE WHEN V.ID_CAMARA IS NULL THEN 1 ELSE 0 END) "
     "FROM \"VORNA.V_POSICAO_ETIQUETA\" V "
     "JOIN \"VORNA_MAT.ALMOXARIFADO\" A ON A.CODIGO_ALMOXARIFADO = V.CODIGO_ALMOXARIFADO "
     "LEFT JOIN \"VORNA_MAT.CAMARA\" CA ON CA.ID_CAMARA = V.ID_CAMARA "
     "WHERE V.CANCELADO = 0 AND V.EXPEDIDO = 0 AND V.TIPO = 'E' AND A.CODIGO_EMPRESA = 1 "
     "GROUP BY V.SEQUENCIAL_LINHA, V.SEQUENCIAL_PRODUTO",
     "COVERING INDEX VORNA_PCP.IX_LOTE_ENTRADA_EM_ESTOQUE"},
    {"analytic boxes of a product and production day",
     "SELECT V.PESO FROM \"VORNA.V_POSICAO_ETIQUETA\" V "
     "JOIN \"VORNA_MAT.ALMOXARIFADO\" A ON A.CODIGO_ALMOXARIFADO = V.CODIGO_ALMOXARIFADO "
     "LEFT JOIN \"VORNA_MAT.CAMARA\" CA ON CA.ID_CAMARA = V.ID_CAMARA "
     "WHERE V.SEQUENCIAL_PRODUTO = 12 AND V.DATA_PRODUCAO = 46300 AND V.TIPO = 'E'",
     "IX_LOTE_ENTRADA_PRODUTO"},
    {"boxes of a contract",
     "SELECT V.PESO FROM \"VORNA.V_POSICAO_ETIQUETA\" V WHERE V.ID_ORDEM_VENDA = 7",
     "IX_LOTE_ENTRADA_ORDEM_VENDA"},
    {"boxes at an address",
     "SELECT V.PESO FROM \"VORNA.V_POSICAO_ETIQUETA\" V WHERE V.ID_ENDERECO_ALMOXARIFADO = 9",
     "IX_LOTE_ENTRADA_ENDERECO"},
    {"boxes packed in a period",
     "SELECT V.PESO FROM \"VORNA.V_POSICAO_ETIQUETA\" V "
     "WHERE V.DATA_ETIQUETA BETWEEN 46368 AND 46370",
     "IX_LOTE_ENTRADA_DATA_ETIQUETA"},
    {"quartering of a box",
     "SELECT Q.BANDA FROM \"VORNA.V_POSICAO_ETIQUETA\" V "
     "LEFT JOIN \"VORNA_PCP.QUARTEIO\" Q ON Q.ID_LOTE_ENTRADA = V.ID WHERE V.ID = 15",
     "IX_QUARTEIO_LOTE_ENTRADA"},
    {"automatic production of a box",
     "SELECT PA.ID_PRE_ETIQUETA FROM \"VORNA.V_POSICAO_ETIQUETA\" V "
     "JOIN \"VORNA_PCP.PRODUCAO_AUTOMATICA\" PA ON PA.ID_LOTE_ENTRADA = V.ID WHERE V.ID = 15",
     "IX_PRODUCAO_AUTOMATICA_LOTE_ENTRADA"},
    {"boxes of the slaughter lots of a list",
     "SELECT QL.ID_LOTE_ENTRADA FROM \"VORNA_PCP.QUARTEIO\" QL "
     "JOIN \"VORNA_PEC.REGISTRO_ABATE\" RL ON RL.ID_REGISTRO_ABATE = QL.ID_REGISTRO_ABATE "
     "JOIN \"VORNA_PEC.LOTE_ABATE\" LL ON LL.ID_LOTE_ABATE = RL.ID_LOTE_ABATE "
     "WHERE LL.NUMERO_LOTE IN (12, 13)",
     "IX_LOTE_ABATE_NUMERO"},
    {"slaughter records of a lot",
     "SELECT RL.ID_REGISTRO_ABATE FROM \"VORNA_PEC.REGISTRO_ABATE\" RL WHERE RL.ID_LOTE_ABATE = 4",
     "IX_REGISTRO_ABATE_LOTE"},
    {"quartering rows of a slaughter record",
     "SELECT QL.ID_LOTE_ENTRADA FROM \"VORNA_PCP.QUARTEIO\" QL WHERE QL.ID_REGISTRO_ABATE = 4",
     "IX_QUARTEIO_REGISTRO_ABATE"},
};

TEST(DemoSchema, RepeatedLookupsUseTheirIndexes)
{
    RawConnection plant(seededPlant());
    for (const PlanCase &c : kPlans) {
        QString plan;
        for (const QVariantList &row : plant.rows(QStringLiteral("EXPLAIN QUERY PLAN ") + c.sql))
            plan += row.last().toString() + u'\n';
        EXPECT_TRUE(plan.contains(QLatin1String(c.index))) << c.what << ":\n" << qPrintable(plan);
    }
}

// The planner's statistics count every row: a sampled ANALYZE estimates the row counts.
TEST(DemoSchema, StatisticsCountEveryBox)
{
    QTemporaryDir dir;
    vorna::demo::test::buildPlant(dir.filePath("plant.db"), 9000, 3);
    RawConnection plant(dir.filePath("plant.db"));
    const QList<QVariantList> stats = plant.rows(
        "SELECT idx, stat FROM sqlite_stat1 WHERE tbl = 'VORNA_PCP.LOTE_ENTRADA' ORDER BY idx");
    ASSERT_FALSE(stats.isEmpty());
    const qint64 boxes = 9000;
    const qint64 inStock = plant.value("SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\" "
                                       "WHERE CANCELADO = 0 AND EXPEDIDO = 0").toLongLong();
    for (const QVariantList &row : stats) {
        SCOPED_TRACE(qPrintable(row[0].toString()));
        const qint64 rows = row[1].toString().section(u' ', 0, 0).toLongLong();
        EXPECT_EQ(rows, row[0].toString().endsWith("EM_ESTOQUE") ? inStock : boxes);
    }
}

TEST(DemoSchema, PositionalAddressPartsSitWhereTheirChamberSays)
{
    RawConnection plant(seededPlant());
    const QString parts = QStringLiteral(
        "FROM \"VORNA_MAT.ENDERECO_ALMOXARIFADO\" E "
        "JOIN \"VORNA_MAT.CAMARA\" C ON C.ID_CAMARA = E.ID_CAMARA "
        "WHERE C.POSICAO_RUA IS NOT NULL");
    ASSERT_GT(plant.value("SELECT COUNT(*) " + parts).toInt(), 0);
    // The same cut the report's address clauses make.
    EXPECT_EQ(plant.value(
                  "SELECT COUNT(*) " + parts
                  + " AND NOT (TRIM(SUBSTR(UPPER(E.DESCRICAO), C.POSICAO_CAMARA, C.TAMANHO_CAMARA))"
                    "          = printf('%02d', C.CODIGO_CAMARA)"
                    " AND TRIM(SUBSTR(UPPER(E.DESCRICAO), C.POSICAO_RUA, C.TAMANHO_RUA))"
                    "          IN ('A', 'B', 'C', 'D')"
                    " AND TRIM(SUBSTR(UPPER(E.DESCRICAO), C.POSICAO_COLUNA, C.TAMANHO_COLUNA))"
                    "          BETWEEN '01' AND '08'"
                    " AND TRIM(SUBSTR(UPPER(E.DESCRICAO), C.POSICAO_NIVEL, C.TAMANHO_NIVEL))"
                    "          BETWEEN '1' AND '4'"
                    " AND TRIM(SUBSTR(UPPER(E.DESCRICAO), C.POSICAO_APTO, C.TAMANHO_APTO))"
                    "          IN ('01', '02'))")
                  .toInt(),
              0);
    // Street B, column 03, level 2, apartment 01 of chamber 11 is one address.
    EXPECT_EQ(plant.value("SELECT COUNT(*) " + parts
                          + " AND C.CODIGO_CAMARA = 11"
                            " AND TRIM(SUBSTR(UPPER(E.DESCRICAO), C.POSICAO_RUA, C.TAMANHO_RUA)) = 'B'"
                            " AND TRIM(SUBSTR(UPPER(E.DESCRICAO), C.POSICAO_COLUNA, C.TAMANHO_COLUNA)) = '03'"
                            " AND TRIM(SUBSTR(UPPER(E.DESCRICAO), C.POSICAO_NIVEL, C.TAMANHO_NIVEL)) = '2'"
                            " AND TRIM(SUBSTR(UPPER(E.DESCRICAO), C.POSICAO_APTO, C.TAMANHO_APTO)) = '01'")
                  .toInt(),
              1);
}

} // namespace
