#include "platform/db/sqlite/Translator.h"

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
                      {"select * from \"vorna.vorna_session\" where name like '*BDE*%' order by n_value"}},
        TranslateCase{"FROM VORNA_MAT.ALMOXARIFADO A, VORNA_FIS.EMPRESA E, VORNA_VEN.X, VORNA_PEC.Y",
                      {"FROM \"VORNA_MAT.ALMOXARIFADO\" A, \"VORNA_FIS.EMPRESA\" E, \"VORNA_VEN.X\", \"VORNA_PEC.Y\""}},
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
        TranslateCase{"select 'it''s VORNA.X' from dual", {"select 'it''s VORNA.X' from dual"}}),
    readable::numberedBy(&TranslateCase::oracle));

} // namespace
