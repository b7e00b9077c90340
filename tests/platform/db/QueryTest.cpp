/*
 * Runs queries against a small BOX table and checks the way from SQL text to field values. Setting
 * the text finds the parameters, open binds them and reads the rows, and fields then give the
 * current row's values as text, number or date. Much of the SQL is in Oracle style, such as
 * SYSDATE, TRUNC and DELETE without FROM, and must run on the SQLite connection that the fixture
 * opens. Each test starts from the same three rows, so the expected counts can be worked out from
 * SetUp.
 */
#include "tests/platform/db/EngineFixture.h"

#include "platform/db/Error.h"
#include "platform/text/ConversionError.h"
#include "platform/text/Formats.h"

#include <cmath>

using namespace vorna::db;

namespace {

class QueryTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        exec("CREATE TABLE BOX (ID INTEGER PRIMARY KEY, PESO NUMBER, DESCRICAO VARCHAR2(40), "
             "DATA_PRODUCAO DATE, FOTO BLOB, CODIGO VARCHAR2(10))");
        // The rows differ on purpose: the first has a value in each column and a time of noon, the
        // second has no weight and a date at midnight, the third has no date. CODIGO is text, so
        // 'ABC' can serve as a failing conversion.
        exec("INSERT INTO BOX VALUES (1, 12.5, 'PICANHA', 46000.5, x'0102', '0042')");
        exec("INSERT INTO BOX VALUES (2, NULL, 'COSTELA', 46001, NULL, 'ABC')");
        exec("INSERT INTO BOX VALUES (3, 1234.5678, 'ACEM', NULL, NULL, '7')");
    }
};

TEST_F(QueryTest, OpensIntoCacheAndNavigates)
{
    Query q(databases, "Data_Base");
    q.setSql({"SELECT ID, PESO, DESCRICAO", "FROM BOX", "ORDER BY ID"});
    q.open();
    ASSERT_TRUE(q.isActive());
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.fieldByName("descricao").asString(), "PICANHA");
    q.next();
    q.next();
    EXPECT_EQ(q.recNo(), 3);
    EXPECT_FALSE(q.eof());
    // eof turns true only on the step past the last row, and the cursor stays on record 3. That is
    // why prior then lands on record 2 and not on 3.
    q.next();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 3);
    q.prior();
    EXPECT_EQ(q.fieldByName("Id").asInteger(), 2);
    q.last();
    EXPECT_TRUE(q.eof());
    q.first();
    EXPECT_EQ(q.recNo(), 1);
    q.moveBy(2);
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 3);
    // fieldByName throws on an unknown name, while findField returns null, for callers that can do
    // without the field.
    EXPECT_THROW(q.fieldByName("NOPE"), DbError);
    EXPECT_EQ(q.findField("NOPE"), nullptr);
}

TEST_F(QueryTest, FieldTypesFromDefinitionDeclarationOrValue)
{
    Query q(databases, "Data_Base");
    q.setSqlText("SELECT ID, PESO, DESCRICAO, DATA_PRODUCAO, FOTO, TRUNC(DATA_PRODUCAO) DIA, "
                 "COUNT(*) OVER () N, PESO * 2 DOBRO FROM BOX ORDER BY ID");
    // The definition is matched in any case and decides the type of DIA. The table columns take
    // theirs from the declaration, and N and DOBRO, which have neither, from their values.
    q.defineField("dia", FieldType::Date);
    q.open();
    EXPECT_EQ(q.fieldByName("ID").dataType(), FieldType::Integer);
    EXPECT_EQ(q.fieldByName("PESO").dataType(), FieldType::Float);
    EXPECT_EQ(q.fieldByName("DESCRICAO").dataType(), FieldType::Text);
    EXPECT_EQ(q.fieldByName("DATA_PRODUCAO").dataType(), FieldType::DateTime);
    EXPECT_EQ(q.fieldByName("FOTO").dataType(), FieldType::Blob);
    EXPECT_EQ(q.fieldByName("DIA").dataType(), FieldType::Date);
    EXPECT_EQ(q.fieldByName("N").dataType(), FieldType::Integer);
    EXPECT_EQ(q.fieldByName("DOBRO").dataType(), FieldType::Float);
    // The length is given because these are raw bytes, not a terminated string.
    EXPECT_EQ(q.fieldByName("FOTO").asBytes(), QByteArray("\x01\x02", 2));
}

// An expression is named as the statement wrote it, and a date computed in the query is a
// date, beside the columns a star brings.
TEST_F(QueryTest, ExpressionsNamedAndTypedAsWritten)
{
    Query q(databases, "Data_Base");
    q.setSqlText("SELECT SYSDATE, B.*, TRUNC(sysdate) + 1 AMANHA, count(*) over (), SYSDATE - DATA_PRODUCAO "
                 "FROM BOX B ORDER BY ID");
    q.open();
    QStringList names;
    for (int i = 0; i < q.fieldCount(); ++i)
        names << q.field(i).fieldName();
    // An expression without an alias is named by its own text in capitals with the blanks removed,
    // so "count(*) over ()" is found as COUNT(*)OVER(). The star's six columns stand in their
    // place between the expressions.
    EXPECT_EQ(names, (QStringList{"SYSDATE", "ID", "PESO", "DESCRICAO", "DATA_PRODUCAO", "FOTO", "CODIGO", "AMANHA",
                                  "COUNT(*)OVER()", "SYSDATE-DATA_PRODUCAO"}));
    EXPECT_EQ(q.fieldByName("SYSDATE").dataType(), FieldType::DateTime);
    EXPECT_EQ(q.fieldByName("AMANHA").dataType(), FieldType::DateTime);
    EXPECT_EQ(q.fieldByName("DATA_PRODUCAO").dataType(), FieldType::DateTime);
    EXPECT_EQ(q.fieldByName("COUNT(*)OVER()").dataType(), FieldType::Integer);
    EXPECT_EQ(q.fieldByName("SYSDATE-DATA_PRODUCAO").dataType(), FieldType::Float) << "days between two dates";
    const double now = q.fieldByName("SYSDATE").asFloat();
    // Both columns come from one statement and must share one reading of the clock: if SYSDATE
    // were 46000.75, AMANHA would be 46001.
    EXPECT_EQ(q.fieldByName("AMANHA").asDateTime(), std::floor(now) + 1);
}

TEST_F(QueryTest, DisplayTextAndConversions)
{
    Query q(databases, "Data_Base");
    q.setSqlText("SELECT * FROM BOX ORDER BY ID");
    q.open();
    // These references are fetched once and follow the cursor: after next they show the new row's
    // values.
    Field &peso = q.fieldByName("PESO");
    Field &data = q.fieldByName("DATA_PRODUCAO");
    Field &codigo = q.fieldByName("CODIGO");
    EXPECT_EQ(peso.displayText(), "12,5");
    // The part after the semicolon is for negative numbers. 12.5 shows as 12,500 and, on the third
    // row, 1234.5678 is rounded to 1.234,568.
    peso.displayFormat = "#,0.000;-#,0.000";
    EXPECT_EQ(peso.displayText(), "12,500");
    EXPECT_EQ(data.displayText(), "09/12/2025 12:00:00");
    EXPECT_DOUBLE_EQ(codigo.asFloat(), 42.0);
    EXPECT_EQ(codigo.asInteger(), 42);

    q.next(); // COSTELA: null weight, midnight date, text that is no number
    // A null shows as empty text and reads as 0, so only isNull can tell it from a real zero.
    EXPECT_TRUE(peso.isNull());
    EXPECT_EQ(peso.displayText(), "");
    EXPECT_DOUBLE_EQ(peso.asFloat(), 0.0);
    // At midnight the time is left out of the text; the first row, at noon, shows it.
    EXPECT_EQ(data.asString(), "10/12/2025");
    try {
        codigo.asFloat();
        FAIL() << "no conversion error";
    } catch (const vorna::text::ConversionError &e) {
        EXPECT_EQ(e.message(), "'ABC' is not a valid floating point value");
    }
    EXPECT_THROW(codigo.asInteger(), vorna::text::ConversionError);
    EXPECT_THROW(codigo.asDateTime(), vorna::text::ConversionError);

    q.next();
    EXPECT_EQ(peso.displayText(), "1.234,568");
    EXPECT_TRUE(data.isNull());
}

TEST_F(QueryTest, CacheOnlyEditsNeverReachTheDatabase)
{
    Query q(databases, "Data_Base");
    q.setSqlText("SELECT ID, DESCRICAO FROM BOX ORDER BY ID");
    q.open();
    // The change goes into the cached row and survives moving away and back. Opening again reads
    // the table, which still holds PICANHA.
    q.fieldByName("DESCRICAO").setValue("MARCADO");
    EXPECT_EQ(q.fieldByName("DESCRICAO").asString(), "MARCADO");
    q.next();
    q.prior();
    EXPECT_EQ(q.fieldByName("DESCRICAO").asString(), "MARCADO");
    q.close();
    q.open();
    EXPECT_EQ(q.fieldByName("DESCRICAO").asString(), "PICANHA");
}

TEST_F(QueryTest, TypedParametersBind)
{
    Query q(databases, "Data_Base");
    q.setSqlText("SELECT COUNT(*) N FROM BOX WHERE DATA_PRODUCAO >= :D AND ID <> :I "
                 "AND DESCRICAO LIKE :T AND (PESO > :F OR PESO IS NULL) AND :NADA IS NULL");
    q.paramByName("d").setAsDate(46000.9); // bound as the day: 46000
    q.paramByName("I").setAsInteger(99);
    q.paramByName("t").setAsString("%A%");
    q.paramByName("F").setAsFloat(1.0);
    q.paramByName("NADA").setNull();
    q.open();
    // The dates 46000.5 and 46001 are both on or after day 46000, both names contain an A, and the
    // missing weight passes through IS NULL. The third row drops out because its date is null.
    EXPECT_EQ(q.fieldByName("N").asInteger(), 2);

    q.close();
    // With its time kept, 46000.9 lies after the first row's 46000.5, so only the second row is
    // left. The other parameters keep their values across the close.
    q.paramByName("D").setAsDateTime(46000.9);
    q.open();
    EXPECT_EQ(q.fieldByName("N").asInteger(), 1);
}

TEST_F(QueryTest, MissingParameterValueNamesTheParameter)
{
    Query q(databases, "Data_Base");
    q.setSqlText("SELECT * FROM BOX WHERE ID = :P_ID AND PESO > :P_PESO");
    // P_PESO is left without a value on purpose. The error must name it, not P_ID, and the query
    // must stay closed.
    q.paramByName("P_ID").setAsInteger(1);
    try {
        q.open();
        FAIL() << "opened without a value";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains("P_PESO")) << e.message().toStdString();
    }
    EXPECT_FALSE(q.isActive());
}

TEST_F(QueryTest, TextChangeKeepsValuesAndPreparedStatementFollowsText)
{
    Query q(databases, "Data_Base");
    q.setSqlText("SELECT ID FROM BOX WHERE ID >= :A AND ID <= :B");
    q.paramByName("A").setAsInteger(2);
    q.paramByName("B").setAsInteger(3);
    q.open();
    EXPECT_EQ(q.recordCount(), 2);
    q.close();
    EXPECT_TRUE(q.isPrepared());
    // With B lowered from 3 to 2, only the row with ID 2 still fits.
    q.paramByName("B").setAsInteger(2);
    q.open(); // same text: the statement is reused with the new value
    EXPECT_EQ(q.recordCount(), 1);

    // New text closes the query and drops the prepared statement. A occurs in both texts and keeps
    // its 2, B disappears, and C starts without a value.
    q.setSqlText("SELECT ID FROM BOX WHERE ID >= :A AND ID < :C");
    EXPECT_FALSE(q.isActive());
    EXPECT_FALSE(q.isPrepared());
    EXPECT_EQ(q.paramByName("A").value().toLongLong(), 2);
    EXPECT_EQ(q.params().find("B"), nullptr);
    EXPECT_THROW(q.open(), DbError); // :C has no value yet
    q.paramByName("C").setAsInteger(10);
    q.open();
    // IDs from 2 to below 10 match rows 2 and 3, which shows that the kept value of A was really
    // bound.
    EXPECT_EQ(q.recordCount(), 2);
}

TEST_F(QueryTest, HooksRunAroundOpen)
{
    Query q(databases, "Data_Base");
    q.setSqlText("SELECT ID FROM BOX WHERE ID = :ID");
    QStringList calls;
    // The parameter gets its value only here, so open has to call this hook before it checks and
    // binds the values. afterOpen runs with the first row already current.
    q.beforeOpen = [&](Query &self) {
        calls << "before";
        self.paramByName("ID").setAsInteger(3);
    };
    q.afterOpen = [&](Query &self) { calls << "after:" + self.fieldByName("ID").asString(); };
    q.open();
    EXPECT_EQ(calls, (QStringList{"before", "after:3"}));
}

TEST_F(QueryTest, MalformedStatementFailsWithMessageAndStatement)
{
    Query q(databases, "Data_Base");
    q.setSqlText("SELEC ID FROM BOX");
    try {
        q.open();
        FAIL() << "malformed statement opened";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains("syntax error")) << e.message().toStdString();
        // The error carries the statement apart from the message, and what() includes it too, so a
        // log that prints only what() still shows the SQL.
        EXPECT_EQ(e.statement(), "SELEC ID FROM BOX");
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("SELEC ID FROM BOX"));
    }
    Query missing(databases, "Data_Base");
    missing.setSqlText("SELECT * FROM NO_SUCH_TABLE WHERE ID = :ID");
    missing.paramByName("ID").setAsInteger(1);
    try {
        missing.open();
        FAIL() << "opened a missing table";
    } catch (const DbError &e) {
        // The statement is reported with :ID, not with the numbered form that is sent to SQLite.
        EXPECT_EQ(e.statement(), "SELECT * FROM NO_SUCH_TABLE WHERE ID = :ID"); // as written
    }
    // A row that fails while rows are read fails the open, with the statement.
    Query late(databases, "Data_Base");
    // '0042' on the first row converts and 'ABC' on the second does not. The rows already read
    // must not leave the query half open.
    late.setSqlText("SELECT TO_NUMBER(CODIGO) FROM BOX ORDER BY ID");
    EXPECT_THROW(late.open(), DbError);
    EXPECT_FALSE(late.isActive());
}

TEST_F(QueryTest, ExecSqlReportsRowsAndRunsBlocks)
{
    Query q(databases, "Data_Base");
    q.setSqlText("DELETE BOX WHERE ID > :ID");
    q.paramByName("ID").setAsInteger(1);
    q.execSql();
    // IDs 2 and 3 are above 1, so two rows are deleted.
    EXPECT_EQ(q.rowsAffected(), 2);

    Query block(databases, "Data_Base");
    // The block is run as a whole although it holds several statements, and :N gives both of them
    // the same 8. Reading 'B' afterwards shows that the update ran after the insert.
    block.setSql({"BEGIN", "  INSERT INTO BOX (ID, DESCRICAO) VALUES (:N, 'A');",
                  "  UPDATE BOX SET DESCRICAO = 'B' WHERE ID = :N;", "END;"});
    block.paramByName("N").setAsInteger(8);
    block.execSql();
    Query check(databases, "Data_Base");
    check.setSqlText("SELECT DESCRICAO FROM BOX WHERE ID = 8");
    check.open();
    EXPECT_EQ(check.fieldByName("DESCRICAO").asString(), "B");
}

TEST_F(QueryTest, ConcatenationReadsNullAsEmptyText)
{
    Query q(databases, "Data_Base");
    // Null counts as empty text beside another value, so the second row's missing weight gives "
    // kg". Only when both sides are null is the result null, as in B.
    q.setSqlText("SELECT ID, PESO || ' kg' A, NULL || NULL B, DESCRICAO || '/' || NULL C FROM BOX ORDER BY ID");
    q.open();
    EXPECT_EQ(q.fieldByName("A").asString(), "12,5 kg"); // numbers become text under the session settings
    EXPECT_TRUE(q.fieldByName("B").isNull());
    EXPECT_EQ(q.fieldByName("C").asString(), "PICANHA/");
    q.next();
    EXPECT_EQ(q.fieldByName("A").asString(), " kg");
}

TEST_F(QueryTest, LiteralColonReachesTheDatabaseOnce)
{
    Query q(databases, "Data_Base");
    q.setSqlText("SELECT 'a' || '::' || :X || 'b::c' T FROM BOX WHERE ID = 1");
    q.paramByName("X").setAsString("-");
    q.open();
    // Outside quotes "::" is one colon: here both colons sit inside literals.
    EXPECT_EQ(q.fieldByName("T").asString(), "a::-b::c");
    Query r(databases, "Data_Base");
    // A double-quoted name is quoted too: its colons are neither parameters nor doubled.
    r.setSqlText("SELECT 1 \"A::B\", 2 \"HORA:MIN\" FROM BOX WHERE ID = 1");
    // The names are scanned as soon as the text is set, so this holds before the query opens.
    EXPECT_TRUE(r.params().names().isEmpty());
    r.open();
    EXPECT_EQ(r.field(0).fieldName(), "A::B");
    EXPECT_EQ(r.field(1).fieldName(), "HORA:MIN");
}

} // namespace
