// The seed generator: the same seed gives the same plant, the plant's rows agree with each
// other, it holds every kind of box the report distinguishes, and the file is written,
// replaced or refused as documented.

#include "host/database/SeedGenerator.h"
#include "platform/db/Error.h"
#include "tests/host/HostTestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vorna::demo;
using namespace vorna::demo::test;

namespace {

// A digest of every row of every table, in key order.
QByteArray contentDigest(const QString &path)
{
    // The raw connection registers no host functions, so the digest covers stored values alone,
    // exactly as plain SQLite returns them.
    RawConnection plant(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // SQLite's own tables are left out because they hold bookkeeping rather than plant data.
    // Sorting by name keeps the digest independent of the order in which the tables were created.
    const QList<QVariantList> tables =
        plant.rows("SELECT name FROM sqlite_master WHERE type = 'table' "
                   "AND name NOT LIKE 'sqlite%' ORDER BY name");
    for (const QVariantList &table : tables) {
        // The name goes into the hash too, so an empty table still counts, and the same rows under
        // another table name give another digest.
        hash.addData(table[0].toString().toUtf8());
        // The quotes are needed because a name such as VORNA_PCP.LOTE_ENTRADA is a single
        // identifier with a dot in it; unquoted, SQLite would look for a table LOTE_ENTRADA in an
        // attached database VORNA_PCP. Ordering by rowid fixes the row order, which SQL otherwise
        // leaves open, and requires that each table has a rowid.
        const QString sql = QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid")
                                .arg(table[0].toString());
        for (const QVariantList &row : plant.rows(sql)) {
            for (const QVariant &v : row) {
                // The type is hashed ahead of the text, so the integer 1 and the text "1" differ,
                // and so do NULL and an empty string, although each pair has the same text.
                hash.addData(QByteArray::number(v.typeId()));
                // Blobs, such as the company logos, are hashed byte for byte; going through a
                // string would decode them as text and could make different bytes look alike.
                hash.addData(v.typeId() == QMetaType::QByteArray ? v.toByteArray()
                                                                 : v.toString().toUtf8());
                // The separator marks where a value ends, so that moving a character from one
                // column to its neighbour does not leave the hashed bytes unchanged.
                hash.addData("|");
            }
        }
    }
    return hash.result();
}

// Two builds share seed 11 and the third differs from them only in its seed, so a changed digest
// can come only from the seed. Rows are compared rather than files, which keeps SQLite's page
// layout out of the result.
TEST(SeedGenerator, SameSeedGivesTheSamePlantAndAnotherSeedAnother)
{
    QTemporaryDir dir;
    buildPlant(dir.filePath("a.db"), 400, 11);
    buildPlant(dir.filePath("b.db"), 400, 11);
    buildPlant(dir.filePath("c.db"), 400, 12);
    EXPECT_EQ(contentDigest(dir.filePath("a.db")), contentDigest(dir.filePath("b.db")));
    EXPECT_NE(contentDigest(dir.filePath("a.db")), contentDigest(dir.filePath("c.db")));
}

// One consistency rule, written as a complete query that returns a single number. Zero means the
// rule holds; anything else is the number of offending rows, boxes or groups, printed next to the
// rule's wording.
struct Rule
{
    const char *what;
    const char *violations; // counts the boxes that break the rule; :now is the plant's clock
};

// Comparisons with NULL are never true in SQL, so a box without a departure cannot break the date
// order, and one without a weight passes PESO <= 0. Where NULL has to match NULL the rules use IS
// NOT: an address without a chamber fits a box without one, but not a box in chamber 5. Times are
// fractional days, so "- 100" goes back a hundred days and the cast to INTEGER drops the time of
// day: production at 100.75 with a shelf life of 30 must expire at 130.
const Rule kRules[] = {
    {"boxes in stock have no departure",
     "SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\" WHERE EXPEDIDO = 0 AND CANCELADO = 0 "
     "AND DATA_MOVIMENTACAO_SAIDA IS NOT NULL"},
    {"no box is both shipped and cancelled",
     "SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\" WHERE EXPEDIDO = 1 AND CANCELADO = 1"},
    {"labelling, then departure, never after the clock",
     "SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\" WHERE DATA_ETIQUETA < DATA_PRODUCAO "
     "OR DATA_MOVIMENTACAO_SAIDA < DATA_ETIQUETA OR DATA_ETIQUETA > :now "
     "OR DATA_MOVIMENTACAO_SAIDA > :now"},
    {"unrecorded departures are older than the base-date window or in the third-party store",
     "SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\" L "
     "JOIN \"VORNA_MAT.ALMOXARIFADO\" A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO "
     "WHERE (L.EXPEDIDO = 1 OR L.CANCELADO = 1) AND L.DATA_MOVIMENTACAO_SAIDA IS NULL "
     "AND L.DATA_PRODUCAO >= :now - 100 AND A.NOME NOT LIKE '%TERCEIROS%'"},
    {"expiry is the production day plus the product's shelf life",
     "SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\" L "
     "JOIN \"VORNA_VEN.PRODUTO\" P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO "
     "WHERE L.DATA_VALIDADE <> CAST(L.DATA_PRODUCAO AS INTEGER) + P.DIAS_VALIDADE"},
    {"a box's chamber is in its warehouse",
     "SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\" L "
     "JOIN \"VORNA_MAT.CAMARA\" C ON C.ID_CAMARA = L.ID_CAMARA "
     "WHERE C.CODIGO_ALMOXARIFADO <> L.CODIGO_ALMOXARIFADO"},
    {"a box's address is in its chamber and active",
     "SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\" L "
     "JOIN \"VORNA_MAT.ENDERECO_ALMOXARIFADO\" E "
     "  ON E.ID_ENDERECO_ALMOXARIFADO = L.ID_ENDERECO_ALMOXARIFADO "
     "WHERE E.ID_CAMARA IS NOT L.ID_CAMARA OR E.ATIVO <> 1"},
    {"a box's warehouse belongs to an active warehouse",
     "SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\" L "
     "JOIN \"VORNA_MAT.ALMOXARIFADO\" A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO "
     "WHERE A.ATIVO <> 1"},
    {"carcass tags are bone-in products",
     "SELECT COUNT(*) FROM \"VORNA.V_POSICAO_ETIQUETA\" WHERE TIPO = 'G' "
     "AND TIPO_CLASSIFICACAO <> 'CCO'"},
    {"a box's production-table item is of its table and product",
     "SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\" L "
     "JOIN \"VORNA_PCP.ITEM_TABELA_PCP\" I ON I.ID_ITEM_TABELA_PCP = L.ID_ITEM_TABELA_PCP "
     "WHERE I.ID_TABELA_PCP <> L.ID_TABELA_PCP OR I.SEQUENCIAL_PRODUTO <> L.SEQUENCIAL_PRODUTO "
     "OR I.ID_ORDEM_VENDA IS NOT L.ID_ORDEM_VENDA"},
    {"a box read from a pre-label is of the pre-label's product and table",
     "SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\" L "
     "JOIN \"VORNA_PCP.PRODUCAO_AUTOMATICA\" PA ON PA.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA "
     "JOIN \"VORNA_PCP.PRE_ETIQUETA\" T ON T.ID_PRE_ETIQUETA = PA.ID_PRE_ETIQUETA "
     "WHERE T.SEQUENCIAL_PRODUTO <> L.SEQUENCIAL_PRODUTO OR T.ID_TABELA_PCP <> L.ID_TABELA_PCP"},
    {"a box is one quarter of one half-carcass: one quartering record at most, of half 1, 2 or none",
     "SELECT COUNT(*) FROM (SELECT ID_LOTE_ENTRADA FROM \"VORNA_PCP.QUARTEIO\" "
     "GROUP BY ID_LOTE_ENTRADA HAVING COUNT(*) > 1 OR MAX(IFNULL(BANDA, 1)) > 2)"},
    {"carcass tags not yet released are not shipped; blocked boxes are in stock",
     "SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\" WHERE (LIBERADO_ENTRADA = 0 AND EXPEDIDO = 1) "
     "OR (BLOQUEADO = 1 AND (EXPEDIDO = 1 OR CANCELADO = 1))"},
    {"exit is released exactly for shipped labels, and for some carcass tags awaiting loading",
     "SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\" WHERE (EXPEDIDO = 1 AND LIBERADO_SAIDA = 0) "
     "OR (LIBERADO_SAIDA = 1 AND EXPEDIDO = 0 AND (TIPO_ETIQUETA = 'E' OR CANCELADO = 1))"},
    {"every box has pieces and a positive weight when weighed",
     "SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\" WHERE QUANTIDADE < 1 OR PESO <= 0"},
    {"box numbers are unique",
     "SELECT COUNT(*) - COUNT(DISTINCT NUMERO_CAIXA) FROM \"VORNA_PCP.LOTE_ENTRADA\""},
};

// Each rule runs as a query of its own over the shared plant. A broken rule does not stop the
// loop, so one run reports all the rules that fail.
TEST(SeededPlant, RowsAgreeWithEachOther)
{
    RawConnection plant(seededPlant());
    for (const Rule &rule : kRules) {
        // The clock is pasted in as text because the rules mention :now a varying number of times,
        // some not at all, and no parameters are bound here. Fixed notation with six decimals is
        // fine to about a tenth of a second: 08:30 is 0.3541666… of a day and becomes .354167,
        // slightly later than the clock, so a label stamped exactly at the clock does not count as
        // later.
        const QString sql = QString::fromLatin1(rule.violations)
                                .replace(QLatin1String(":now"), QString::number(plantClock(), 'f', 6));
        EXPECT_EQ(plant.value(sql).toLongLong(), 0) << rule.what;
    }
}

// One kind of box the plant has to contain. Unlike a Rule's query, count holds only the condition
// that goes after WHERE, written against the columns of the position view.
struct Kind
{
    const char *what;
    const char *count; // boxes of that kind in the view V
};

// The kinds overlap on purpose: a single box may be expired, blocked and on a pallet at once, and
// it then serves all three. What matters is that each condition finds at least one box. The
// contract column has three separate cases, namely a real order above 0, the order 0, and NULL,
// because a query can treat each of them differently.
const Kind kKinds[] = {
    {"tendal boxes (CCO)", "TIPO = 'E' AND TIPO_CLASSIFICACAO = 'CCO'"},
    {"boneless boxes (CSO)", "TIPO = 'E' AND TIPO_CLASSIFICACAO = 'CSO'"},
    {"offal boxes (MIU)", "TIPO = 'E' AND TIPO_CLASSIFICACAO = 'MIU'"},
    {"by-product boxes (SUB)", "TIPO = 'E' AND TIPO_CLASSIFICACAO = 'SUB'"},
    {"released carcass tags", "TIPO = 'G' AND LIBERADO_ENTRADA = 1 AND LIBERADO_SAIDA = 0"},
    {"carcass tags waiting for release", "TIPO = 'G' AND LIBERADO_ENTRADA = 0"},
    {"in stock with a chamber", "EXPEDIDO = 0 AND CANCELADO = 0 AND ID_CAMARA IS NOT NULL"},
    {"in stock without a chamber", "EXPEDIDO = 0 AND CANCELADO = 0 AND ID_CAMARA IS NULL"},
    {"with an address", "ID_ENDERECO_ALMOXARIFADO IS NOT NULL"},
    {"in a chamber without an address", "ID_CAMARA IS NOT NULL AND ID_ENDERECO_ALMOXARIFADO IS NULL"},
    {"on a pallet", "ID_PALLET IS NOT NULL"},
    {"with a contract", "ID_ORDEM_VENDA > 0"},
    {"under the no-contract order 0", "ID_ORDEM_VENDA = 0"},
    {"without a contract", "ID_ORDEM_VENDA IS NULL"},
    {"blocked", "BLOQUEADO = 1"},
    {"blocked in a chamber not for sale",
     "BLOQUEADO = 1 AND ID_CAMARA IN (SELECT ID_CAMARA FROM \"VORNA_MAT.CAMARA\" "
     "WHERE NAO_DISPONIVEL_VENDA = 1)"},
    {"shipped with a departure", "EXPEDIDO = 1 AND DATA_MOVIMENTACAO_SAIDA IS NOT NULL"},
    {"cancelled with a departure", "CANCELADO = 1 AND DATA_MOVIMENTACAO_SAIDA IS NOT NULL"},
    {"shipped or cancelled without a departure",
     "(EXPEDIDO = 1 OR CANCELADO = 1) AND DATA_MOVIMENTACAO_SAIDA IS NULL"},
    {"without a weight", "PESO IS NULL"},
    {"produced today", "DATA_PRODUCAO >= CAST(:now AS INTEGER)"},
    {"produced over a year ago", "DATA_PRODUCAO < :now - 365"},
    {"expired", "DATA_VALIDADE < :now"},
    {"within their shelf life", "DATA_VALIDADE > :now"},
    {"of the second half-carcass",
     "ID IN (SELECT ID_LOTE_ENTRADA FROM \"VORNA_PCP.QUARTEIO\" WHERE BANDA = 2)"},
    {"of a quartering record without its half",
     "ID IN (SELECT ID_LOTE_ENTRADA FROM \"VORNA_PCP.QUARTEIO\" WHERE BANDA IS NULL)"},
    {"made through a separation lot",
     "ID IN (SELECT ID_LOTE_ENTRADA FROM \"VORNA_PCP.PRODUCAO_AUTOMATICA\")"},
    {"of an item without traceability code",
     "ID_ITEM_TABELA_PCP IN (SELECT ID_ITEM_TABELA_PCP FROM \"VORNA_PCP.ITEM_TABELA_PCP\" "
     "WHERE RASTREABILIDADE IS NULL)"},
    {"of a movement species other than production", "ESPECIE_MOVIMENTO <> 'PRD'"},
};

// The seed fixes the plant, so this result does not vary between runs. A change to the generator
// that alters what it draws may lose one of the rarer kinds, and the message then names the kind
// that vanished.
TEST(SeededPlant, HoldsEveryKindOfBoxTheReportDistinguishes)
{
    RawConnection plant(seededPlant());
    for (const Kind &kind : kKinds) {
        // The condition has to be inserted before :now is replaced, since :now occurs inside the
        // condition and not in the surrounding query.
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM \"VORNA.V_POSICAO_ETIQUETA\" WHERE %1")
                                .arg(QString::fromLatin1(kind.count))
                                .replace(QLatin1String(":now"), QString::number(plantClock(), 'f', 6));
        EXPECT_GT(plant.value(sql).toLongLong(), 0) << kind.what;
    }
}

// These are inner joins, which drop a row as soon as one link has no partner. A count above zero
// therefore proves that at least one row makes it through the whole chain of tables.
TEST(SeededPlant, JoinsOfEveryGroupingFindRows)
{
    RawConnection plant(seededPlant());
    // The family and group query is stricter than the others. Its HAVING lets the count through
    // only when it is exactly 2000, the number of boxes in the seeded plant. With 1999 or 2001 the
    // query returns no row, value() gives null, null converts to 0, and the check fails. So both a
    // box lost in the join and a box doubled by it are caught. Building the seeded plant with
    // another number of boxes means changing this figure as well.
    const char *const joins[] = {
        // separation lot: box, automatic production, pre-label, lot, item, order, destination
        "SELECT COUNT(*) FROM \"VORNA.V_POSICAO_ETIQUETA\" V "
        "JOIN \"VORNA_PCP.PRODUCAO_AUTOMATICA\" PA ON PA.ID_LOTE_ENTRADA = V.ID "
        "JOIN \"VORNA_PCP.PRE_ETIQUETA\" T ON T.ID_PRE_ETIQUETA = PA.ID_PRE_ETIQUETA "
        "  AND V.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO "
        "JOIN \"VORNA_PCP.LOTE_SEPARACAO\" S ON T.ID_LOTE_SEPARACAO = S.ID_LOTE_SEPARACAO "
        "JOIN \"VORNA_PCP.ITEM_TABELA_PCP\" IT ON T.ID_TABELA_PCP = IT.ID_TABELA_PCP "
        "  AND IT.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO "
        "JOIN \"VORNA_VEN.ORDEM_VENDA\" OV ON OV.ID_ORDEM_VENDA = IT.ID_ORDEM_VENDA "
        "JOIN \"VORNA_PEC.DESTINO_ABATE\" D ON D.ID_DESTINO_ABATE = OV.ID_DESTINO_ABATE",
        // slaughter line of the second half-carcass
        "SELECT COUNT(*) FROM \"VORNA.V_POSICAO_ETIQUETA\" V "
        "JOIN \"VORNA_PCP.QUARTEIO\" Q ON Q.ID_LOTE_ENTRADA = V.ID AND Q.BANDA = 2 "
        "JOIN \"VORNA_PEC.REGISTRO_ABATE\" R ON R.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE "
        "JOIN \"VORNA_PEC.LINHA_ABATE\" LA "
        "  ON LA.ID_LINHA_ABATE = IFNULL(R.ID_LINHA_ABATE_B, R.ID_LINHA_ABATE) "
        "WHERE V.TIPO = 'E' AND V.TIPO_CLASSIFICACAO = 'CCO'",
        // nomenclature and slaughter line of carcass tags
        "SELECT COUNT(*) FROM \"VORNA.V_POSICAO_ETIQUETA\" V "
        "JOIN \"VORNA_PEC.NOMENCLATURA_ABATE\" NA ON NA.ID_NOMENCLATURA_ABATE = V.ID_NOMENCLATURA_ABATE "
        "JOIN \"VORNA_PEC.LINHA_ABATE\" LA ON LA.ID_LINHA_ABATE = NA.ID_LINHA_ABATE "
        "WHERE V.TIPO = 'G'",
        // family and group of every product, and its conservation type
        "SELECT COUNT(*) FROM \"VORNA.V_POSICAO_ETIQUETA\" V "
        "JOIN \"VORNA_MAT.MATERIAL\" M ON M.CODIGO_MATERIAL = V.CODIGO_MATERIAL "
        "JOIN \"VORNA_MAT.GRUPO\" G ON G.CODIGO_GRUPO = M.CODIGO_GRUPO "
        "JOIN \"VORNA_MAT.FAMILIA\" F ON F.CODIGO_FAMILIA = M.CODIGO_FAMILIA "
        "  AND F.CODIGO_FAMILIA = G.CODIGO_FAMILIA "
        "JOIN \"VORNA_VEN.TIPO_CONSERVACAO\" C ON C.ID_TIPO_CONSERVACAO = V.ID_TIPO_CONSERVACAO "
        "HAVING COUNT(*) = 2000",
        // lots of the slaughter-lot search, by company
        "SELECT COUNT(*) FROM \"VORNA_PEC.LOTE_ABATE\" L "
        "JOIN \"VORNA_PEC.ORDEM_COMPRA_GADO\" O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
        "WHERE O.CODIGO_EMPRESA = 1",
        // products of a mix
        "SELECT COUNT(*) FROM \"VORNA_VEN.PRODUTO_MIX_ITEM\" WHERE ID_PRODUTO_MIX = 1",
    };
    for (const char *sql : joins)
        EXPECT_GT(plant.value(QString::fromLatin1(sql)).toLongLong(), 0) << sql;
}

// The report's refusal of the base-date option, as its check reads the box table.
qint64 unrecordedRecentDepartures(const RawConnection &plant, int warehouse)
{
    // A NULL flag counts as 0, so a box qualifies once it is marked shipped or cancelled. The
    // warehouse is bound twice: with 103 only that warehouse's boxes match, while with 0 the
    // second test, "? = 0", is true for each row and lets all warehouses in.
    return plant
        .value("SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\" L "
               "JOIN \"VORNA_MAT.ALMOXARIFADO\" A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO "
               "WHERE IFNULL(L.EXPEDIDO, 0) + IFNULL(L.CANCELADO, 0) > 0 "
               "AND L.DATA_MOVIMENTACAO_SAIDA IS NULL AND L.DATA_PRODUCAO >= ? - 100 "
               "AND (L.CODIGO_ALMOXARIFADO = ? OR ? = 0)",
               {plantClock(), warehouse, warehouse})
        .toLongLong();
}

// The base-date option depends on recorded departures, so the plant needs both outcomes:
// warehouses where the check finds nothing missing, and others where it has a reason to refuse.
TEST(SeededPlant, BaseDateCheckPassesForDefaultWarehousesOnly)
{
    RawConnection plant(seededPlant());
    // The default warehouses are read from the parameters rather than listed here, so the check
    // follows the master data if their codes change.
    for (const QVariantList &row : plant.rows("SELECT ALMOXARIFADO_PADRAO FROM \"VORNA_VEN.PARAMETROS\""))
        EXPECT_EQ(unrecordedRecentDepartures(plant, row[0].toInt()), 0) << row[0].toInt();
    EXPECT_GT(unrecordedRecentDepartures(plant, 103), 0); // the third-party store
    EXPECT_GT(unrecordedRecentDepartures(plant, 0), 0);   // all warehouses
}

TEST(SeededPlant, MasterDataDescribesAPlant)
{
    RawConnection plant(seededPlant());
    // Exactly one company may be marked as the default; with none or two of them the choice would
    // be undefined or ambiguous.
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM \"VORNA_FIS.EMPRESA\" WHERE EMPRESA_PADRAO = 1").toInt(), 1);
    // A box has no company of its own in this query; it gets one through its warehouse. Equal
    // counts mean that each company has at least one box in one of its warehouses.
    EXPECT_EQ(plant.value("SELECT COUNT(DISTINCT A.CODIGO_EMPRESA) FROM \"VORNA_PCP.LOTE_ENTRADA\" L "
                          "JOIN \"VORNA_MAT.ALMOXARIFADO\" A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO")
                  .toInt(),
              plant.value("SELECT COUNT(*) FROM \"VORNA_FIS.EMPRESA\"").toInt());
    // Every company but one has a readable bitmap logo.
    int logos = 0;
    for (const QVariantList &row : plant.rows("SELECT LOGOTIPO FROM \"VORNA_FIS.EMPRESA\"")) {
        // A NULL logo is allowed and simply not counted. The comparison after the loop limits it
        // to one company: with three companies, two logos are expected.
        if (row[0].isNull())
            continue;
        QImage logo;
        // Naming the format makes Qt decode the bytes as a bitmap instead of guessing the type, so
        // an image of some other format stored here fails.
        EXPECT_TRUE(logo.loadFromData(row[0].toByteArray(), "BMP"));
        EXPECT_TRUE(row[0].toByteArray().startsWith("BM"));
        ++logos;
    }
    EXPECT_EQ(logos, plant.value("SELECT COUNT(*) - 1 FROM \"VORNA_FIS.EMPRESA\"").toInt());
    // Each company has exactly one default warehouse, and it is its own.
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM \"VORNA_FIS.EMPRESA\" E "
                          "JOIN \"VORNA_VEN.PARAMETROS\" P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA "
                          "JOIN \"VORNA_MAT.ALMOXARIFADO\" A ON A.CODIGO_ALMOXARIFADO = P.ALMOXARIFADO_PADRAO "
                          "AND A.CODIGO_EMPRESA = E.CODIGO_EMPRESA")
                  .toInt(),
              plant.value("SELECT COUNT(*) FROM \"VORNA_FIS.EMPRESA\"").toInt());
    EXPECT_GE(plant.value("SELECT COUNT(*) FROM \"VORNA_VEN.PRODUTO\"").toInt(), 200);
    // The GLOB pattern matches a code with a non-digit anywhere in it. An empty code contains no
    // character to match, which is why it has a condition of its own.
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM \"VORNA_VEN.PRODUTO\" "
                          "WHERE CODIGO_PRODUTO GLOB '*[^0-9]*' OR CODIGO_PRODUTO = ''")
                  .toInt(),
              0);
    // Each description must occur exactly once, so both a missing product and a duplicated one
    // fail. The names are plain ASCII, which makes the Latin-1 conversion exact.
    for (const char *name : {"PICANHA BOVINA RESFRIADA", "COSTELA SUINA CONGELADA",
                             "CONTRA FILE BOVINO CONGELADO - EXPORTACAO", "COURO BOVINO SALGADO"})
        EXPECT_EQ(plant.value("SELECT COUNT(*) FROM \"VORNA_VEN.PRODUTO\" WHERE DESCRICAO = ?",
                              {QString::fromLatin1(name)})
                      .toInt(),
                  1)
            << name;
    // Chambers for sale and not, with and without positions and addresses.
    EXPECT_EQ(plant.value("SELECT COUNT(DISTINCT IFNULL(NAO_DISPONIVEL_VENDA, 0)) || '/' || "
                          "COUNT(DISTINCT POSICAO_RUA IS NULL) FROM \"VORNA_MAT.CAMARA\"")
                  .toString(),
              "2/2");
    // At least one chamber must have no address at all, the case in which a box can be located by
    // its chamber only.
    EXPECT_GT(plant.value("SELECT COUNT(*) FROM \"VORNA_MAT.CAMARA\" C WHERE NOT EXISTS "
                          "(SELECT 1 FROM \"VORNA_MAT.ENDERECO_ALMOXARIFADO\" E "
                          "WHERE E.ID_CAMARA = C.ID_CAMARA)")
                  .toInt(),
              0);
    // What a session writes is no part of the file: it belongs to each connection.
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM sqlite_schema WHERE name IN "
                          "('VORNA.VORNA_SESSION', 'VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO')")
                  .toInt(),
              0);
    // Kept with a write-ahead log: a report's long read never holds up a label printer.
    EXPECT_EQ(plant.value("PRAGMA journal_mode").toString(), "wal");
}

// The old content is not a database, so the build cannot succeed by opening the file and emptying
// its tables; it has to put a new file in its place.
TEST(SeedGenerator, ReplacesAnExistingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plant.db");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a database");
    // Closing flushes the text to disk, so the build really meets an existing file with content.
    old.close();
    buildPlant(path, 25, 3);
    RawConnection plant(path);
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\"").toInt(), 25);
    // No file with this suffix may stay beside the plant after a successful build.
    EXPECT_FALSE(QFile::exists(path + ".building"));
}

TEST(SeedGenerator, ReplacingAFileLeavesNoneOfItsLogBehind)
{
    // A writer of the older file stopped with its log unmerged: the log left beside it
    // belongs to that file and must not be replayed over the new one.
    QTemporaryDir dir;
    const QString path = dir.filePath("plant.db");
    buildPlant(path, 25, 3);
    // The log is copied to memory because SQLite merges and deletes it when the last connection to
    // a database in write-ahead mode closes normally.
    QByteArray hotLog;
    {
        RawConnection writer(path);
        // Without automatic checkpoints the changes below stay in the log instead of being merged
        // into the main file.
        writer.exec("PRAGMA wal_autocheckpoint = 0");
        // The update and the deletion touch many rows, so a replay over the new plant would show
        // up in its box count or its integrity.
        writer.exec("UPDATE \"VORNA_PCP.LOTE_ENTRADA\" SET PESO = PESO + 1");
        writer.exec("DELETE FROM \"VORNA_PCP.LOTE_ENTRADA\" WHERE ROWID % 2 = 0");
        // The log has to be read while the writer is still open, since it goes away at the end of
        // this block.
        QFile log(path + "-wal");
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        hotLog = log.readAll();
    }
    // An empty log would have nothing to replay, and the rest of the test would prove nothing.
    ASSERT_FALSE(hotLog.isEmpty());
    // Putting the saved bytes back recreates what a process leaves behind when it stops without
    // closing its connection.
    QFile left(path + "-wal");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(hotLog);
    left.close();

    // The count differs from the first build on purpose: 30 boxes can come only from the new
    // plant, 25 or fewer would point to the old one.
    buildPlant(path, 30, 4);
    // This looks at the disk before any connection opens the new plant, because opening it may
    // itself create or change the log. A log of another size is accepted, as it is not the one
    // left behind.
    EXPECT_FALSE(QFile::exists(path + "-wal") && QFile(path + "-wal").size() == hotLog.size());
    RawConnection plant(path);
    EXPECT_EQ(plant.value("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\"").toInt(), 30);
}

// Zero is a valid count, unlike a negative one: products and sales orders are written whether or
// not there are boxes to refer to them.
TEST(SeedGenerator, WithoutBoxesWritesTheMasterDataOnly)
{
    QTemporaryDir dir;
    buildPlant(dir.filePath("empty.db"), 0, 1);
    RawConnection plant(dir.filePath("empty.db"));
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM \"VORNA.V_POSICAO_ETIQUETA\"").toInt(), 0);
    EXPECT_GT(plant.value("SELECT COUNT(*) FROM \"VORNA_VEN.PRODUTO\"").toInt(), 0);
    EXPECT_GT(plant.value("SELECT COUNT(*) FROM \"VORNA_VEN.ORDEM_VENDA\"").toInt(), 0);
}

// The folder is never created, so the file cannot be opened for writing. The failure must arrive
// as a DbError; any other exception escapes the handler and fails the test.
TEST(SeedGenerator, UnwritableFileFailsNamingIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing-folder/plant.db");
    // The exception is caught by hand because its message is checked too: it has to contain the
    // full path, so that the user can see which file was meant.
    try {
        buildPlant(path, 10, 1);
        FAIL() << "a database was written into a missing folder";
    } catch (const vorna::db::DbError &error) {
        EXPECT_TRUE(error.message().contains(path)) << qPrintable(error.message());
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SeedGenerator, RefusesANegativeCountAndAMissingPath)
{
    // A path is given here so that the negative count is the only thing to refuse; the second case
    // leaves the path out and keeps the default count. Both are caller mistakes and raise
    // invalid_argument, not the DbError of a file that cannot be written.
    SeedOptions negative;
    negative.boxes = -1;
    negative.outPath = QStringLiteral("never.db");
    EXPECT_THROW(generateDemoDatabase(negative), std::invalid_argument);
    SeedOptions noPath;
    EXPECT_THROW(generateDemoDatabase(noPath), std::invalid_argument);
}

TEST(SeedGenerator, ClockFollowsVornaSysdate)
{
    {
        // The variable is set only for the enclosing block, so the next case starts without this
        // clock.
        ScopedEnvironment fixed("VORNA_SYSDATE", "2026-12-15T08:30:00");
        EXPECT_DOUBLE_EQ(plantNow(), plantClock());
        // Without a clock of its own the generator takes that one.
        QTemporaryDir dir;
        // No clock is set in the options, which is what makes the generator fall back on the one
        // from the environment.
        SeedOptions options;
        options.boxes = 200;
        options.outPath = dir.filePath("plant.db");
        generateDemoDatabase(options);
        RawConnection plant(options.outPath);
        // The two bounds together tie the plant to that clock: no label is later than it, and the
        // newest production is at most three days older. A generator using the machine's time
        // instead would miss one of them unless the two clocks were close together.
        EXPECT_LE(plant.value("SELECT MAX(DATA_ETIQUETA) FROM \"VORNA_PCP.LOTE_ENTRADA\"").toDouble(),
                  plantClock());
        EXPECT_GE(plant.value("SELECT MAX(DATA_PRODUCAO) FROM \"VORNA_PCP.LOTE_ENTRADA\"").toDouble(),
                  plantClock() - 3);
    }
    {
        // A value that cannot be read as a time is an error; quietly using the machine's time
        // would hide the mistake.
        ScopedEnvironment wrong("VORNA_SYSDATE", "amanhã");
        EXPECT_THROW(plantNow(), vorna::db::DbError);
    }
    // An empty value counts as no value, so the clock is the machine's own.
    ScopedEnvironment unset("VORNA_SYSDATE", "");
    // The two sides read the time one after the other and cannot be equal to the last digit. The
    // tolerance is 1/24 of a day, which is one hour.
    EXPECT_NEAR(plantNow(), vorna::text::nowDays(), 1.0 / 24);
}

} // namespace
