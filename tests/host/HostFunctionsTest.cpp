// The host database functions on real connections: per-connection session state, company
// permissions, the private IN-list table and its conversion of text, the error wording,
// the text functions of the report's statements, national settings, the accounting
// package and the fixed clock.

#include "host/database/HostFunctions.h"
#include "platform/db/Error.h"
#include "tests/host/HostTestSupport.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorna::demo;
using namespace vorna::demo::test;

namespace {

// Each test builds its own database file, so a test may change companies, masks or permissions
// without affecting the others.
class HostFunctionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp before a plant is built at an unusable path.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("plant.db");
        buildPlant(path, 0, 1); // master data only
    }

    // Connections are locals of the test bodies, so they are closed before this directory is
    // removed with its file.
    QTemporaryDir dir;
    QString path;
};

// SQLite functions have no schema or package, so the whole dotted Oracle name is one quoted
// identifier.
const char *const kGetCompany = "SELECT \"VORNA.PKG_VORNA.GET_EMPRESA\"()";

// Reads and writes alternate between two open connections on one file, so a company kept in a
// shared variable or in the file would show up on the wrong side.
TEST_F(HostFunctionsTest, EachConnectionKeepsItsOwnCompany)
{
    HostConnection first(path);
    HostConnection second(path);
    EXPECT_EQ(first.value(kGetCompany).toInt(), 1); // the company flagged as default
    // An Oracle procedure becomes a function called through SELECT; having no result, it returns
    // null.
    EXPECT_TRUE(first.value("SELECT \"VORNA.PKG_VORNA.SET_EMPRESA\"(3)").isNull());
    EXPECT_EQ(first.value(kGetCompany).toInt(), 3);
    EXPECT_EQ(second.value(kGetCompany).toInt(), 1);
    second.value("SELECT \"VORNA.PKG_VORNA.SET_EMPRESA\"(?)", {2.0}); // bound as the engine binds
    EXPECT_EQ(second.value(kGetCompany).toInt(), 2);
    EXPECT_EQ(first.value(kGetCompany).toInt(), 3);
}

// The session is moved to company 2 first. If a failed call reset it to the default, the last
// check would read 1 instead.
TEST_F(HostFunctionsTest, SettingAnUnknownCompanyFailsAndKeepsTheCurrentOne)
{
    HostConnection connection(path);
    connection.value("SELECT \"VORNA.PKG_VORNA.SET_EMPRESA\"(2)");
    const QString error = connection.errorOf("SELECT \"VORNA.PKG_VORNA.SET_EMPRESA\"(99)");
    EXPECT_TRUE(error.startsWith("ORA-20001: Empresa 99 não cadastrada")) << qPrintable(error);
    EXPECT_FALSE(connection.errorOf("SELECT \"VORNA.PKG_VORNA.SET_EMPRESA\"(NULL)").isEmpty());
    EXPECT_EQ(connection.value(kGetCompany).toInt(), 2);
}

TEST_F(HostFunctionsTest, WithoutADefaultCompanyTheSessionStartsAtOne)
{
    // The unnamed connection closes at the end of the statement, so the change is in the file
    // before the next connection looks for its default company.
    RawConnection(path).exec("UPDATE \"VORNA_FIS.EMPRESA\" SET EMPRESA_PADRAO = 0");
    EXPECT_EQ(HostConnection(path).value(kGetCompany).toInt(), 1);
    RawConnection(path).exec("UPDATE \"VORNA_FIS.EMPRESA\" SET EMPRESA_PADRAO = 1 "
                             "WHERE CODIGO_EMPRESA = 4");
    EXPECT_EQ(HostConnection(path).value(kGetCompany).toInt(), 4);
}

// One permission question together with the table rows that should decide it.
struct PermissionCase
{
    const char *what;
    // Tuples of user, company and allowed flag, pasted behind VALUES; empty when the case adds
    // none.
    const char *rows; // VORNA.USUARIO_EMPRESA rows to add, SQL values
    const char *user;
    int company;
    int allowed;
};

// The cases fix the order of precedence: the user's own row decides, then a PUBLIC row, and a
// registered company without either is allowed. An unregistered company is refused even though no
// row denies it. The last case relies on a row that the generated plant already holds.
const PermissionCase kPermissions[] = {
    {"a registered company without rows", "", "PLANTA", 2, 1},
    {"a company that does not exist", "", "PLANTA", 9, 0},
    {"denied to the user, names compared without case", "('planta', 2, 0)", "PLANTA", 2, 0},
    {"denied to everybody", "('PUBLIC', 2, 0)", "PLANTA", 2, 0},
    {"the user's own row wins over PUBLIC", "('PUBLIC', 2, 0), ('PLANTA', 2, 1)", "PLANTA", 2, 1},
    {"another user's denial does not count", "('GERENTE', 2, 0)", "PLANTA", 2, 1},
    {"the trainee may not see the cooperative", "", "ESTAGIARIO", 3, 0},
};

TEST_F(HostFunctionsTest, CompanyPermissionFollowsTheTable)
{
    for (const PermissionCase &c : kPermissions) {
        SCOPED_TRACE(c.what);
        RawConnection admin(path);
        // Removes the rows of the previous case but keeps those of ESTAGIARIO, which the last case
        // needs.
        admin.exec("DELETE FROM \"VORNA.USUARIO_EMPRESA\" WHERE USUARIO <> 'ESTAGIARIO'");
        // With no rows the INSERT would end at VALUES and be a syntax error.
        if (*c.rows)
            admin.exec(QStringLiteral("INSERT INTO \"VORNA.USUARIO_EMPRESA\" VALUES %1")
                           .arg(QLatin1String(c.rows)));
        // The user is fixed when the connection is made, so each case opens a new one after its
        // rows are in place.
        HostConnection user(path, QLatin1String(c.user));
        EXPECT_EQ(user.value("SELECT \"VORNA.PERMISSAO_EMPRESA\"(?)", {c.company}).toInt(),
                  c.allowed);
    }
}

// The column name cannot be a bound parameter, so it is filled in with arg(); the key and the
// value are bound.
const char *const kInsertClause = "INSERT INTO \"VORNA.CLAUSULA_IN\" (CHAVE, %1) VALUES (?, ?)";

// The two sessions write the same NAME with different values. In a shared table the first one's
// DELETE would take the second's row with it; the asterisks in the LIKE pattern are plain
// characters and only % is a wildcard.
TEST_F(HostFunctionsTest, SessionRowsArePrivateToTheirConnection)
{
    const char *const insert = "INSERT INTO \"VORNA.VORNA_SESSION\" (NAME, C_VALUE, N_VALUE) "
                               "VALUES ('*BDE*LANGUAGE', ?, 1)";
    const char *const count = "SELECT COUNT(*) FROM \"VORNA.VORNA_SESSION\"";
    {
        HostConnection first(path);
        HostConnection second(path);
        first.value(QString::fromLatin1(insert), {QStringLiteral("1")});
        second.value(QString::fromLatin1(insert), {QStringLiteral("3")});
        // Each program deletes what it reads; the other's row stays.
        first.value("DELETE FROM \"VORNA.VORNA_SESSION\" WHERE NAME LIKE '*BDE*%'");
        EXPECT_EQ(first.value(QString::fromLatin1(count)).toInt(), 0);
        EXPECT_EQ(second.value("SELECT C_VALUE FROM \"VORNA.VORNA_SESSION\"").toString(), "3");
    }
    // Nothing of it lives in the file.
    RawConnection raw(path);
    // sqlite_schema lists what is stored in the main file; temporary tables are listed elsewhere.
    // Zero therefore means that neither table was created in the plant itself.
    EXPECT_EQ(raw.value("SELECT COUNT(*) FROM sqlite_schema WHERE name IN "
                        "('VORNA.VORNA_SESSION', 'VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO')")
                  .toInt(),
              0);
}

// The row must be invisible to a connection open at the same time and also to one opened after the
// writer has closed.
TEST_F(HostFunctionsTest, InListRowsArePrivateToTheirConnection)
{
    {
        HostConnection first(path);
        HostConnection second(path);
        first.value(QString::fromLatin1(kInsertClause).arg("NUMERO"), {2, QStringLiteral("2583")});
        EXPECT_EQ(first.value("SELECT COUNT(*) FROM \"VORNA.CLAUSULA_IN\"").toInt(), 1);
        EXPECT_EQ(second.value("SELECT COUNT(*) FROM \"VORNA.CLAUSULA_IN\"").toInt(), 0);
    }
    EXPECT_EQ(HostConnection(path).value("SELECT COUNT(*) FROM \"VORNA.CLAUSULA_IN\"").toInt(), 0);
    // Nothing of it lives in the file.
    EXPECT_EQ(RawConnection(path)
                  .value("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '%CLAUSULA_IN%'")
                  .toInt(),
              0);
}

// One value for one of the IN-list columns, with what should be stored. The type of expected also
// chooses the check: a QString asks for text, anything else for a number.
struct ClauseCase
{
    const char *column;
    const char *text;   // bound as text, as the library sends every value
    QVariant expected;  // number, days or text
};

// Builds the expected day numbers with the same conversion the engine uses; the time of day is the
// fraction, so 08:30 adds 8.5/24.
vorna::text::Days days(int year, int month, int day, int hour = 0, int minute = 0)
{
    return vorna::text::toDays(QDateTime(QDate(year, month, day), QTime(hour, minute)));
}

// Text is converted according to its column. "12,5" becomes 12.5 in NUMERO but stays "12,5" in
// CARACTER, and "15/12/2026 08:30:00" becomes a day number with a fraction.
TEST_F(HostFunctionsTest, InListValuesSentAsTextLandAsNumbersAndDates)
{
    const ClauseCase cases[] = {
        {"NUMERO", "12,5", 12.5},
        {"NUMERO", "123", 123.0},
        {"NUMERO", "-0,75", -0.75},
        {"DATA", "15/12/2026", days(2026, 12, 15)},
        {"DATA", "15/12/2026 08:30:00", days(2026, 12, 15, 8, 30)},
        {"CARACTER", "PRD", QStringLiteral("PRD")},
        {"CARACTER", "12,5", QStringLiteral("12,5")},
    };
    HostConnection connection(path);
    // Each case gets its own key, so the query reads back just its row. The first case has key 1,
    // which the sub-select after the loop depends on.
    int key = 0;
    for (const ClauseCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 '%2'").arg(c.column, c.text).toStdString());
        ++key;
        connection.value(QString::fromLatin1(kInsertClause).arg(c.column),
                         {key, QString::fromUtf8(c.text)});
        const QVariantList row = connection
                                     .rows(QStringLiteral("SELECT %1, typeof(%1) FROM "
                                                          "\"VORNA.CLAUSULA_IN\" WHERE CHAVE = ?")
                                               .arg(c.column),
                                           {key})
                                     .value(0);
        ASSERT_EQ(row.size(), 2);
        if (c.expected.typeId() == QMetaType::QString) {
            EXPECT_EQ(row[1].toString(), "text");
            EXPECT_EQ(row[0].toString(), c.expected.toString());
        } else {
            // Integer and real are both accepted, because a whole number such as 123 may be stored
            // as either.
            EXPECT_NE(row[1].toString(), "text");
            EXPECT_DOUBLE_EQ(row[0].toDouble(), c.expected.toDouble());
        }
    }
    // The sub-select the report's SIF clause makes.
    EXPECT_EQ(connection.value("SELECT COUNT(*) FROM \"VORNA.CLAUSULA_IN\" WHERE CHAVE = 1 "
                               "AND 12.5 IN (SELECT NUMERO FROM \"VORNA.CLAUSULA_IN\" WHERE CHAVE = 1)")
                  .toInt(),
              1);
}

// Conversion depends on the connection's current settings, so the same text "1,5" is first refused
// and then accepted on one connection.
TEST_F(HostFunctionsTest, InListRefusesTextThatIsNotANumberAndFollowsTheSessionSettings)
{
    HostConnection connection(path);
    const QString insert = QString::fromLatin1(kInsertClause).arg("NUMERO");
    EXPECT_TRUE(connection.errorOf(insert, {2, QStringLiteral("A1")}).contains("ORA-01722"));
    // The refused INSERT must leave no row behind; the unfiltered SELECT at the end also counts on
    // this.
    EXPECT_EQ(connection.value("SELECT COUNT(*) FROM \"VORNA.CLAUSULA_IN\"").toInt(), 0);

    // A session whose decimal character is the point refuses the plant's comma...
    connection.context().nls.decimalSeparator = u'.';
    // Both separators are swapped, so the comma is now the group character and "1,5" must not be
    // read as 15.
    connection.context().nls.groupSeparator = u',';
    EXPECT_TRUE(connection.errorOf(insert, {2, QStringLiteral("1,5")}).contains("ORA-01722"));
    // ...until the plant's settings are set again.
    EXPECT_TRUE(connection.value("SELECT \"VORNA.SET_NLS_PARAMETERS\"()").isNull());
    // The procedure restores all three settings, including those the test changed directly in the
    // context.
    EXPECT_EQ(connection.context().nls.decimalSeparator, u',');
    EXPECT_EQ(connection.context().nls.groupSeparator, u'.');
    EXPECT_EQ(connection.context().nls.dateFormat, "DD/MM/YYYY HH24:MI:SS");
    connection.value(insert, {2, QStringLiteral("1,5")});
    EXPECT_DOUBLE_EQ(connection.value("SELECT NUMERO FROM \"VORNA.CLAUSULA_IN\"").toDouble(), 1.5);
}

// The wording is checked with fixed texts and with a message SQLite itself produces, which is
// passed back through the same function.
TEST_F(HostFunctionsTest, ErrorWordingComesFromTheDatabase)
{
    HostConnection connection(path);
    const QString call = QStringLiteral("SELECT \"VORNA.PKG_ERRO.MENSAGEM_ERRO\"(?)");
    EXPECT_EQ(connection.value(call, {QStringLiteral("ORA-01403: no data found")}).toString(),
              QStringLiteral("Nenhum registro encontrado."));
    EXPECT_EQ(connection.value(call, {QStringLiteral("Tipo de dado inválido!")}).toString(),
              QStringLiteral("Tipo de dado inválido!"));
    // NULL in gives NULL out, not an empty message.
    EXPECT_TRUE(connection.value("SELECT \"VORNA.PKG_ERRO.MENSAGEM_ERRO\"(NULL)").isNull());
    // A real failure of this connection, worded.
    const QString failure = connection.errorOf("INSERT INTO \"VORNA_FIS.EMPRESA\" "
                                               "(CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'X')");
    // Company 1 already exists in the master data, so the insert breaks the key and the function
    // has to recognise SQLite's wording of it.
    EXPECT_TRUE(connection.value(call, {failure}).toString().startsWith("Registro já cadastrado"))
        << qPrintable(failure);
}

// The same rules as the plain text functions, but with Oracle's view of missing values: a code
// without digits gives NULL here, not an empty string. A NULL pattern selects the default label,
// while a NULL date or code gives NULL.
TEST_F(HostFunctionsTest, TextFunctionsOfTheStatements)
{
    HostConnection connection(path);
    const struct
    {
        const char *sql;
        QVariantList params;
        QVariant expected;
    } cases[] = {
        {"SELECT \"VORNA.SO_NUMERO\"(?)", {QStringLiteral("PC-10.21")}, QStringLiteral("1021")},
        {"SELECT \"VORNA.SO_NUMERO\"(?)", {QStringLiteral("SEM CODIGO")}, QVariant()},
        {"SELECT \"VORNA_PCP.PKG_LOTE_SEPARACAO.ETIQUETA_LOTE\"(?, ?, ?, ?)",
         {days(2026, 12, 15), QStringLiteral("101005"), 3, QStringLiteral("DDMMAA-SS")},
         QStringLiteral("151226-03")},
        {"SELECT \"VORNA_PCP.PKG_LOTE_SEPARACAO.ETIQUETA_LOTE\"(?, ?, ?, NULL)",
         {days(2026, 12, 15), QStringLiteral("101005"), 3}, QStringLiteral("15/12/26-03")},
        {"SELECT \"VORNA_PCP.PKG_LOTE_SEPARACAO.ETIQUETA_LOTE\"(NULL, '1', 1, NULL)", {}, QVariant()},
        {"SELECT \"VORNA_PCP.PKG_PARAMETROS.REFORMATA_COD_RASTREABILIDADE\"(?, ?)",
         {1, QStringLiteral("2026121510101")}, QStringLiteral("2026.12.15-101-01")},
        {"SELECT \"VORNA_PCP.PKG_PARAMETROS.REFORMATA_COD_RASTREABILIDADE\"(?, ?)",
         {3, QStringLiteral("2026121510101")}, QStringLiteral("2026121510101")},
        {"SELECT \"VORNA_PCP.PKG_PARAMETROS.REFORMATA_COD_RASTREABILIDADE\"(1, NULL)", {}, QVariant()},
    };
    // Nullness is compared separately because a null QVariant and an empty string both print as
    // "".
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        const QVariant result = connection.value(QString::fromLatin1(c.sql), c.params);
        EXPECT_EQ(result.isNull(), c.expected.isNull());
        EXPECT_EQ(result.toString(), c.expected.toString());
    }
}

// Guards against a remembered mask going stale. An update on the same connection and one made
// through another connection must both show in the next call, whether the arguments are constants
// or come from a row.
TEST_F(HostFunctionsTest, TraceabilityFollowsAChangedMask)
{
    HostConnection connection(path);
    // Called alone, and once per row of a statement that reads the database, as the
    // traceability grouping calls it.
    const QStringList calls = {
        QStringLiteral("SELECT \"VORNA_PCP.PKG_PARAMETROS.REFORMATA_COD_RASTREABILIDADE\"("
                       "3, '2026121510101')"),
        QStringLiteral("SELECT \"VORNA_PCP.PKG_PARAMETROS.REFORMATA_COD_RASTREABILIDADE\"("
                       "CODIGO_EMPRESA, '2026121510101') FROM \"VORNA_PCP.PARAMETROS\" "
                       "WHERE CODIGO_EMPRESA = 3"),
    };
    // Runs both forms of the call, so they must agree after each change.
    const auto expectShown = [&](const char *shown) {
        for (const QString &call : calls)
            EXPECT_EQ(connection.value(call).toString(), QLatin1String(shown)) << qPrintable(call);
    };
    // Company 3 starts without a mask that applies, so the code is shown as it is.
    expectShown("2026121510101");
    // Changed on this connection...
    connection.exec("UPDATE \"VORNA_PCP.PARAMETROS\" SET MASCARA_RASTREABILIDADE = "
                    "'99/99/9999 999 99' WHERE CODIGO_EMPRESA = 3");
    // The new mask has 2+2+4+3+2 = 13 places, which the 13 digits fill exactly.
    expectShown("20/26/1215 101 01");
    // ...and on another one.
    RawConnection(path).exec("UPDATE \"VORNA_PCP.PARAMETROS\" SET MASCARA_RASTREABILIDADE = "
                             "'9999-9999-99999' WHERE CODIGO_EMPRESA = 3");
    expectShown("2026-1215-10101");
}

TEST_F(HostFunctionsTest, CustomerReferenceOfAnOrder)
{
    HostConnection connection(path);
    // Order 9002 exists but has no reference, which is a different case from the unknown order
    // 123456; the function answers both with NULL instead of an error.
    connection.exec("INSERT INTO \"VORNA_VEN.ORDEM_VENDA\" (ID_ORDEM_VENDA, CODIGO_EMPRESA, "
                    "DESCRICAO, NUMERO_REFERENCIA_CLIENTE) VALUES (9001, 1, 'CT 9001/26 - TESTE', "
                    "'PO-2026-0042'), (9002, 1, 'CT 9002/26 - TESTE', NULL)");
    const QString call = QStringLiteral("SELECT \"VORNA_PCP.NUMERO_REFERENCIA_CLIENTE\"(?)");
    EXPECT_EQ(connection.value(call, {9001}).toString(), "PO-2026-0042");
    EXPECT_TRUE(connection.value(call, {9002}).isNull());
    EXPECT_TRUE(connection.value(call, {123456}).isNull());
    EXPECT_TRUE(connection.value("SELECT \"VORNA_PCP.NUMERO_REFERENCIA_CLIENTE\"(NULL)").isNull());
}

// Follows the order of a posting run: record problems, check, write them to the table, then reset.
// Checking raises an error as long as something is recorded in this session.
TEST_F(HostFunctionsTest, AccountingPackageRecordsListsAndResets)
{
    const QString package = QStringLiteral("\"VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL.%1\"");
    HostConnection connection(path);
    HostConnection other(path);
    // errorOf() returns an empty string when the statement succeeds, so comparing with QString()
    // means that the check passed.
    const QString check = QStringLiteral("SELECT %1()").arg(package.arg("VERIFICA_INCONSISTENCIA"));
    EXPECT_EQ(connection.errorOf(check), QString());
    for (const char *document : {"NF 1001", "NF 1002"})
        connection.value(QStringLiteral("SELECT %1(1, ?, 77, 'NF-E', ?, 'Conta contábil não "
                                        "informada para o CFOP 5101')")
                             .arg(package.arg("REGISTRA_INCONSISTENCIA")),
                         {days(2026, 12, 14), QString::fromLatin1(document)});
    const QString error = connection.errorOf(check);
    EXPECT_TRUE(error.contains("CTB_ONLINE")) << qPrintable(error);
    EXPECT_TRUE(error.contains('2')) << qPrintable(error);
    EXPECT_EQ(other.errorOf(check), QString()); // another session recorded nothing

    const QString table = QStringLiteral("\"VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO\"");
    // Writes the recorded entries to the table, where the query below can read them.
    connection.value(QStringLiteral("SELECT %1()").arg(package.arg("GRAVA_INCONSISTENCIA")));
    const QList<QVariantList> rows = connection.rows(
        QStringLiteral("SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO "
                       "FROM %1 ORDER BY DOCUMENTO")
            .arg(table));
    ASSERT_EQ(rows.size(), 2);
    // Rows are sorted by document, so the second one is "NF 1002". Whole numbers come back as
    // 64-bit integers and the date as a day number.
    EXPECT_EQ(rows[1], (QVariantList{qint64(1), days(2026, 12, 14), qint64(77), QStringLiteral("NF-E"),
                                     QStringLiteral("NF 1002"),
                                     QStringLiteral("Conta contábil não informada para o CFOP 5101")}));

    // Resetting empties the recorded list but not the table: the check passes again, a further
    // write adds nothing and the count stays at 2.
    connection.value(QStringLiteral("SELECT %1()").arg(package.arg("ZERA_INCONSISTENCIA")));
    EXPECT_EQ(connection.errorOf(check), QString());
    connection.value(QStringLiteral("SELECT %1()").arg(package.arg("GRAVA_INCONSISTENCIA")));
    EXPECT_EQ(connection.value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(), 2);
}

// The variable is read while the host functions are registered, so each block sets it before it
// makes its connection.
TEST_F(HostFunctionsTest, VornaSysdateFixesTheClock)
{
    {
        ScopedEnvironment fixed("VORNA_SYSDATE", "2026-12-15T08:30:00");
        HostConnection connection(path);
        EXPECT_DOUBLE_EQ(connection.context().clock(), plantClock());
        EXPECT_DOUBLE_EQ(connection.value("SELECT SYSDATE()").toDouble(), plantClock());
    }
    {
        // An empty value counts as not set and leaves the real clock in place.
        ScopedEnvironment unset("VORNA_SYSDATE", "");
        HostConnection connection(path);
        // The tolerance is one hour, 1/24 of a day, which leaves room for the time that passes
        // between the two readings.
        EXPECT_NEAR(connection.context().clock(), vorna::text::nowDays(), 1.0 / 24);
    }
    // A day-first date must be rejected with an error that names the variable, not quietly
    // replaced by the real time.
    ScopedEnvironment wrong("VORNA_SYSDATE", "15/12/2026");
    RawConnection raw(path);
    vorna::db::sqlite::ConnectionContext context(raw.db());
    try {
        // The context is built by hand so that only the registration stands inside the try block.
        registerHostFunctions(context);
        FAIL() << "a clock that is not ISO was accepted";
    } catch (const vorna::db::DbError &error) {
        EXPECT_TRUE(error.message().contains("VORNA_SYSDATE")) << qPrintable(error.message());
    }
}

} // namespace
