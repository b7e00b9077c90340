#include "platform/db/sqlite/Translator.h"

#include "platform/db/Error.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using vorna::db::sqlite::translateStatement;

namespace {

struct TranslateCase
{
    const char *oracle;
    QStringList sqlite;
};

void PrintTo(const TranslateCase &c, std::ostream *os)
{
    *os << readable::quoted(c.oracle);
}

// The host's schemas, as the plant database's connections set them.
const QStringList hostSchemas = {"VORNA", "VORNA_MAT", "VORNA_FIS", "VORNA_VEN", "VORNA_PCP", "VORNA_PEC"};

// The functions a connection would know as taking no argument.
bool niladic(const QString &name)
{
    return name.compare("VORNA.PKG_VORNA.GET_EMPRESA", Qt::CaseInsensitive) == 0
        || name.compare("VORNA.SET_NLS_PARAMETERS", Qt::CaseInsensitive) == 0;
}

class Translate : public ::testing::TestWithParam<TranslateCase>
{
};

TEST_P(Translate, Statement)
{
    const TranslateCase &c = GetParam();
    EXPECT_EQ(translateStatement(QString::fromUtf8(c.oracle), hostSchemas, niladic), c.sqlite) << c.oracle;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Translate,
    ::testing::Values(
        // Schema-qualified names of the host schemas become one quoted name.
        TranslateCase{"select * from VORNA_PCP.LOTE_ENTRADA L",
                      {"select * from \"VORNA_PCP.LOTE_ENTRADA\" L"}},
        TranslateCase{"select * from vorna.vorna_session where name like '*BDE*%' order by n_value",
                      {"select * from \"vorna.vorna_session\" where name like '*BDE*%' order by n_value NULLS LAST"}},
        TranslateCase{"FROM VORNA_MAT.ALMOXARIFADO A, VORNA_FIS.EMPRESA E, VORNA_VEN.X, VORNA_PEC.Y",
                      {"FROM \"VORNA_MAT.ALMOXARIFADO\" A, \"VORNA_FIS.EMPRESA\" E, \"VORNA_VEN.X\", \"VORNA_PEC.Y\""}},
        // A column qualified by schema and table stays a column of that table.
        TranslateCase{"select VORNA.CAMARA.CODIGO, C.CODIGO from VORNA.CAMARA, VORNA_PCP.LOTE C",
                      {"select \"VORNA.CAMARA\".CODIGO, C.CODIGO from \"VORNA.CAMARA\", \"VORNA_PCP.LOTE\" C"}},
        TranslateCase{"where vorna.camara.codigo = 1", {"where \"vorna.camara\".codigo = 1"}},
        // Aliases and other qualifiers are not schemas.
        TranslateCase{"select V.PESO, A.CODIGO_EMPRESA from T V", {"select V.PESO, A.CODIGO_EMPRESA from T V"}},
        // A function with arguments keeps them; one without gets parentheses.
        TranslateCase{"select VORNA.SO_NUMERO(x) from dual", {"select \"VORNA.SO_NUMERO\"(x) from dual"}},
        TranslateCase{"select VORNA.PKG_VORNA.Get_Empresa EMPRESA from dual",
                      {"select \"VORNA.PKG_VORNA.Get_Empresa\"() EMPRESA from dual"}},
        TranslateCase{" WHERE CODIGO_EMPRESA = VORNA.PKG_VORNA.GET_EMPRESA",
                      {"WHERE CODIGO_EMPRESA = \"VORNA.PKG_VORNA.GET_EMPRESA\"()"}},
        // Bare SYSDATE and USER are calls; quoted names and qualified columns are not.
        TranslateCase{"SELECT SYSDATE \"Data\" FROM DUAL", {"SELECT SYSDATE() \"Data\" FROM DUAL"}},
        TranslateCase{"select user \"USER\" from dual", {"select user() \"USER\" from dual"}},
        TranslateCase{"TRUNC(SYSDATE) - TRUNC(V.DATA_PRODUCAO)", {"TRUNC(SYSDATE()) - TRUNC(V.DATA_PRODUCAO)"}},
        TranslateCase{"select T.USER, sysdate-100 from T", {"select T.USER, sysdate()-100 from T"}},
        // DELETE without FROM gains it.
        TranslateCase{"DELETE VORNA.CLAUSULA_IN WHERE CHAVE = ?1",
                      {"DELETE FROM \"VORNA.CLAUSULA_IN\" WHERE CHAVE = ?1"}},
        TranslateCase{"delete vorna.vorna_session where name like '*BDE*%'",
                      {"delete FROM \"vorna.vorna_session\" where name like '*BDE*%'"}},
        TranslateCase{"DELETE FROM T WHERE 1=1", {"DELETE FROM T WHERE 1=1"}},
        // Only a statement's own DELETE: DDL keeps its ON DELETE clauses.
        TranslateCase{"CREATE TABLE C (P INTEGER REFERENCES T ON DELETE CASCADE)",
                      {"CREATE TABLE C (P INTEGER REFERENCES T ON DELETE CASCADE)"}},
        // Anonymous blocks run as their statements; procedure calls become SELECTs.
        TranslateCase{"BEGIN VORNA.PKG_VORNA.SET_EMPRESA(?1); END;",
                      {"SELECT \"VORNA.PKG_VORNA.SET_EMPRESA\"(?1)"}},
        TranslateCase{"BEGIN VORNA.SET_NLS_PARAMETERS; END;", {"SELECT \"VORNA.SET_NLS_PARAMETERS\"()"}},
        TranslateCase{"begin\n  delete T where a = ?1;\n  P(?2, 'x;y');\n  null;\nend;",
                      {"delete FROM T where a = ?1", "SELECT P(?2, 'x;y')"}},
        // SET ROLE is the database's SET_ROLE function; the words travel as text.
        TranslateCase{"SET ROLE VORNA_USER IDENTIFIED BY ABC123", {"SELECT SET_ROLE('VORNA_USER', 'ABC123')"}},
        TranslateCase{"set role R identified by \"x'y\"", {"SELECT SET_ROLE('R', '\"x''y\"')"}},
        // || reads a null as empty text, as on Oracle.
        TranslateCase{"select CODIGO_LINHA||' '||DESCRICAO_LINHA D from T",
                      {"select ORA_CONCAT(CODIGO_LINHA, ' ', DESCRICAO_LINHA) D from T"}},
        TranslateCase{"DECODE(TMP.NUMERO_CAMARA,NULL,TMP.DESCRICAO_CAMARA,TMP.CODIGO_CAMARA||' '||TMP.DESCRICAO_CAMARA)",
                      {"DECODE(TMP.NUMERO_CAMARA,NULL,TMP.DESCRICAO_CAMARA,ORA_CONCAT(TMP.CODIGO_CAMARA, ' ', TMP.DESCRICAO_CAMARA))"}},
        TranslateCase{"select NVL(a,'x') || TO_CHAR(b, '09') || (c || d) from t where 'a'||?2 = ?1",
                      {"select ORA_CONCAT(NVL(a,'x'), TO_CHAR(b, '09'), (ORA_CONCAT(c, d))) from t where ORA_CONCAT('a', ?2) = ?1"}},
        TranslateCase{"select VORNA.SO_NUMERO(x)||'-'||SYSDATE from dual",
                      {"select ORA_CONCAT(\"VORNA.SO_NUMERO\"(x), '-', SYSDATE()) from dual"}},
        TranslateCase{"select 'a||b' \"x||y\" from dual /* p||q */", {"select 'a||b' \"x||y\" from dual /* p||q */"}},
        // MINUS is EXCEPT; a trailing semicolon goes.
        TranslateCase{"select a from t minus select a from u;", {"select a from t EXCEPT select a from u"}},
        // Nothing changes inside literals, quoted names or comments.
        TranslateCase{"select 'VORNA.X sysdate delete t minus' from \"VORNA.Y\"",
                      {"select 'VORNA.X sysdate delete t minus' from \"VORNA.Y\""}},
        TranslateCase{"select 1 /* VORNA.X SYSDATE USER */ from dual -- VORNA.Z sysdate\n",
                      {"select 1 /* VORNA.X SYSDATE USER */ from dual -- VORNA.Z sysdate"}},
        TranslateCase{"select 1 /*P_A(R) AND X = VORNA.F(:P) P_A(R)*/ from dual",
                      {"select 1 /*P_A(R) AND X = VORNA.F(:P) P_A(R)*/ from dual"}},
        TranslateCase{"select 'it''s VORNA.X' from dual", {"select 'it''s VORNA.X' from dual"}},
        // || at the level of + and -, left to right, over whole operands.
        TranslateCase{"select 1+2||'x', 'x'||2*3 from dual", {"select ORA_CONCAT(1+2, 'x'), ORA_CONCAT('x', 2*3) from dual"}},
        TranslateCase{"select a || b + c, a - b || c - d, -a || b from t",
                      {"select ORA_CONCAT(a, b) + c, ORA_CONCAT(a - b, c) - d, ORA_CONCAT(-a, b) from t"}},
        TranslateCase{"select 'v='||CASE WHEN a IS NULL THEN 'n' ELSE a||'!' END from t",
                      {"select ORA_CONCAT('v=', CASE WHEN a IS NULL THEN 'n' ELSE ORA_CONCAT(a, '!') END) from t"}},
        TranslateCase{"select CASE WHEN a = 1 THEN 'x' END||'z' from t",
                      {"select ORA_CONCAT(CASE WHEN a = 1 THEN 'x' END, 'z') from t"}},
        TranslateCase{"where X = 'a' || b AND F(c||d, e) = -f||g",
                      {"where X = ORA_CONCAT('a', b) AND F(ORA_CONCAT(c, d), e) = ORA_CONCAT(-f, g)"}},
        TranslateCase{"select COUNT(*)||' caixas', T.*, VORNA.X.Y||1 from T",
                      {"select ORA_CONCAT(COUNT(*), ' caixas'), T.*, ORA_CONCAT(\"VORNA.X\".Y, 1) from T"}},
        // / divides with a fraction: a non-zero number in the text is made REAL, any other
        // divisor goes through ORA_DIVISOR, which refuses zero.
        TranslateCase{"select 7/2, 7.5/2.5, D + 1/24, x / 0 from t",
                      {"select 7/2.0, 7.5/2.5, D + 1/24.0, x / ORA_DIVISOR(0) from t"}},
        TranslateCase{"select SUM(QTD)/COUNT(*), a / -b * c, a / (b + c) / ?1 from t",
                      {"select SUM(QTD)/ORA_DIVISOR(COUNT(*)), a / ORA_DIVISOR(-b) * c, a / ORA_DIVISOR((b + c)) / ORA_DIVISOR(?1) from t"}},
        TranslateCase{"select a / b || ' kg' from t /* a/b */", {"select ORA_CONCAT(a / ORA_DIVISOR(b), ' kg') from t /* a/b */"}},
        TranslateCase{"select PESO/CASE WHEN N > 0 THEN N END from t",
                      {"select PESO/ORA_DIVISOR(CASE WHEN N > 0 THEN N END) from t"}},
        // Nulls sort last ascending and first descending unless the text says otherwise,
        // in queries, subqueries and windows.
        TranslateCase{"select a from t order by a, b desc, c nulls first, d desc nulls last, f(a, b) asc",
                      {"select a from t order by a NULLS LAST, b desc NULLS FIRST, c nulls first, d desc nulls last, f(a, b) asc NULLS LAST"}},
        TranslateCase{"select row_number() over (partition by p order by a desc) n from (select a from t order by 1) order by 1",
                      {"select row_number() over (partition by p order by a desc NULLS FIRST) n from (select a from t order by 1 NULLS LAST) order by 1 NULLS LAST"}},
        TranslateCase{"select sum(x) over (order by d rows between 1 preceding and current row) from t",
                      {"select sum(x) over (order by d NULLS LAST rows between 1 preceding and current row) from t"}},
        TranslateCase{"select a from t order by a || b desc;", {"select a from t order by ORA_CONCAT(a, b) desc NULLS FIRST"}},
        // EXTRACT, DATE literals, TRIM ... FROM and CURRENT_DATE.
        TranslateCase{"select EXTRACT(YEAR FROM D), extract(month from D + 1), EXTRACT(DAY FROM SYSDATE) from t",
                      {"select CAST(strftime('%Y', (D) + 2415018.5) AS INTEGER), CAST(strftime('%m', (D + 1) + 2415018.5) AS INTEGER), "
                       "CAST(strftime('%d', (SYSDATE()) + 2415018.5) AS INTEGER) from t"}},
        TranslateCase{"where D >= DATE '2026-12-15' and D < date '1899-12-29'", {"where D >= 46371.0 and D < (-1.0)"}},
        TranslateCase{"select TRIM(LEADING '0' FROM CODIGO), trim(trailing from x), TRIM('x' FROM y), TRIM(BOTH 'x' FROM y||z), TRIM(x) from t",
                      {"select LTRIM(CODIGO, '0'), RTRIM(x, ' '), TRIM(y, 'x'), TRIM(ORA_CONCAT(y, z), 'x'), TRIM(x) from t"}},
        TranslateCase{"select CURRENT_DATE, T.CURRENT_DATE from T", {"select SYSDATE(), T.CURRENT_DATE from T"}}),
    readable::numberedBy(&TranslateCase::oracle));

// Text the translation refuses, with a message naming what to write instead; the error
// keeps the statement as written. Each must end, never loop.
struct RefusalCase
{
    const char *oracle;
    const char *message;
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << readable::quoted(c.oracle);
}

class Refuse : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(Refuse, Statement)
{
    const RefusalCase &c = GetParam();
    const QString sql = QString::fromUtf8(c.oracle);
    try {
        const QStringList out = translateStatement(sql, hostSchemas, niladic);
        ADD_FAILURE() << c.oracle << " gave " << out.join(u'\n').toStdString();
    } catch (const vorna::db::DbError &e) {
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.message))) << e.message().toStdString();
        EXPECT_EQ(e.statement(), sql);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Refuse,
    ::testing::Values(
        // An operator without an operand.
        RefusalCase{"a||", "The operator || has no operand on its right"},
        RefusalCase{"SELECT 'A' ||", "The operator || has no operand on its right"},
        RefusalCase{"a||-||b", "The operator || has no operand on its right"},
        RefusalCase{"select || 'a' from dual", "The operator || has no operand on its left"},
        RefusalCase{"select 'a' || b || from dual", "The operator || has no operand on its right"},
        RefusalCase{"select 1 / from dual", "The operator / has no operand on its right"},
        RefusalCase{"select 1 /", "The operator / has no operand on its right"},
        // Constructs outside the portable subset.
        RefusalCase{"select * from a, b where a.x = b.x (+)", "(+) outer joins are not supported: write LEFT JOIN ... ON"},
        RefusalCase{"select * from a, b where a.x(+)=b.x", "(+) outer joins are not supported"},
        RefusalCase{"select * from t where rownum <= 10", "ROWNUM is not supported: number the rows with ROW_NUMBER()"},
        RefusalCase{"select level from dual connect by level <= 3", "CONNECT BY is not supported: write a recursive WITH query"},
        // Dates and fields Oracle refuses.
        RefusalCase{"select DATE '2026-02-29' from dual", "ORA-01847"},
        RefusalCase{"select DATE '2026-13-01' from dual", "ORA-01843"},
        RefusalCase{"select DATE '15/12/2026' from dual", "ORA-01861"},
        RefusalCase{"select EXTRACT(HOUR FROM SYSDATE) from dual", "EXTRACT(HOUR FROM ...) is not supported on a date"}),
    readable::numberedBy(&RefusalCase::oracle));

} // namespace
