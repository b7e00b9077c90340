// vorna-sql as a user runs it: the program on a plant database built from the demo schema.
#include "tests/support/PlantFixture.h"
#include "tests/support/QtPrinters.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QFile>
#include <QDir>

namespace {

// What one run of the program leaves behind. The status starts at -1, a value no test here
// expects, so an Outcome that was never filled in cannot pass for a success (0) or for one of the
// two failure statuses (1 and 3).
struct Outcome
{
    int status = -1;
    QString out;
    QString err;
};

// Adds two companies to the fixture's database, then starts the program as a separate process, so
// the tests judge it by its exit status and its two output streams.
class VornaSqlTest : public PlantDatabaseTest
{
protected:
    void SetUp() override
    {
        PlantDatabaseTest::SetUp();
        // The codes differ in width (1 and 12) so that the alignment of numbers shows, and the
        // second name holds a semicolon, the separator of the CSV output, so that quoting shows.
        hostExec("INSERT INTO VORNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'VALE VERDE')");
        hostExec("INSERT INTO VORNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (12, 'SERRA; ALTA')");
    }

    Outcome run(const QStringList &args, const QByteArray &input = {})
    {
        QProcess p;
        // setProcessEnvironment replaces the whole environment, so the copy starts from the test's
        // own and the clock is added to it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Fixes SYSDATE for the program; the expected dates below are spelled out from this value.
        env.insert("VORNA_SYSDATE", "2026-12-15T08:30:00");
        p.setProcessEnvironment(env);
        p.start(VORNA_SQL_PATH, args);
        p.write(input);
        // Ends standard input once the text is written. A run that reads its script from there
        // would otherwise wait for more until the time-out.
        p.closeWriteChannel();
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(p.waitForFinished(30000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
};

TEST_F(VornaSqlTest, PrintsAlignedRowsWithTheSessionsFormats)
{
    // The float is given with a decimal comma, and the PESO column shows it used as a number: 2,5
    // * 1 prints as 2,5 and 2,5 * 12 as 30, without decimals.
    const Outcome r = run({"--db", path, "--param", "P=float:2,5", "-c",
                       "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, :P * CODIGO_EMPRESA PESO,\n"
                       "       TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI') AGORA\n"
                       "FROM VORNA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // A column is as wide as the longer of its heading and its values: CODIGO_EMPRESA sets 14,
    // while the date text stretches AGORA from 5 to 16. Numbers stand to the right, texts to the
    // left.
    EXPECT_EQ(r.out, "CODIGO_EMPRESA  RAZAO_SOCIAL  PESO  AGORA\n"
                     "--------------  ------------  ----  ----------------\n"
                     "             1  VALE VERDE     2,5  15/12/2026 08:30\n"
                     "            12  SERRA; ALTA     30  15/12/2026 08:30\n"
                     "(2 rows)\n");
}

// A date computed in the query prints as a date in the session's format, under the name the
// statement wrote, not the text it was translated to.
TEST_F(VornaSqlTest, DatesAsDatesUnderTheirOwnNames)
{
    const Outcome r = run({"--db", path, "-c", "SELECT SYSDATE, trunc(sysdate) + 1 AMANHA, count(*) FROM DUAL"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // Midnight is left out of the text: trunc(sysdate) + 1 prints as 16/12/2026, while SYSDATE
    // keeps its 08:30:00.
    EXPECT_EQ(r.out, "SYSDATE              AMANHA      COUNT(*)\n"
                     "-------------------  ----------  --------\n"
                     "15/12/2026 08:30:00  16/12/2026         1\n"
                     "(1 row)\n");
}

// A template with includes: --expand prints what the report loads (no database needed),
// --translate and a run read the same expanded text.
TEST_F(VornaSqlTest, TemplatesExpandTheirIncludes)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("blocks"));
    QFile block(dir.filePath("blocks/empresa.sql"));
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    // ${E} is filled by the E=E of the include line, which gives AND E.CODIGO_EMPRESA = :C.
    block.write("--@fragment codigo\nAND ${E}.CODIGO_EMPRESA = :C\n--@end\n");
    // Closed before the run, since another process cannot see text still held in QFile's buffer.
    block.close();
    QFile member(dir.filePath("Q_Empresa.sql"));
    ASSERT_TRUE(member.open(QIODevice::WriteOnly));
    member.write("SELECT RAZAO_SOCIAL FROM VORNA_FIS.EMPRESA E\nWHERE 1 = 1\n  --@include blocks/empresa.sql#codigo E=E\n");
    member.close();

    Outcome r = run({"--expand", member.fileName()});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The fragment's body takes the place of the include line and keeps its indent of two spaces;
    // the marker lines are gone.
    EXPECT_EQ(r.out, "SELECT RAZAO_SOCIAL FROM VORNA_FIS.EMPRESA E\nWHERE 1 = 1\n  AND E.CODIGO_EMPRESA = :C\n");

    r = run({"--db", path, "--translate", member.fileName()});
    EXPECT_EQ(r.out, "SELECT RAZAO_SOCIAL FROM \"VORNA_FIS.EMPRESA\" E\nWHERE 1 = 1\n  AND E.CODIGO_EMPRESA = ?1;\n");

    r = run({"--db", path, "--param", "C=integer:12", member.fileName()});
    EXPECT_EQ(r.out, "RAZAO_SOCIAL\n------------\nSERRA; ALTA\n(1 row)\n");

    // An include that cannot be expanded names the file and the line.
    ASSERT_TRUE(member.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The block holds the fragment codigo alone, so nome cannot be found, and the include stands
    // on the second line, the number the message must give.
    member.write("SELECT 1 FROM DUAL\n--@include blocks/empresa.sql#nome\n");
    member.close();
    r = run({"--expand", member.fileName()});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.contains("Q_Empresa.sql:2: no fragment 'nome'")) << r.err.toStdString();
}

TEST_F(VornaSqlTest, CsvTranslationScriptsAndStatements)
{
    Outcome r = run({"--db", path, "--csv", "-c", "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM VORNA_FIS.EMPRESA ORDER BY 1"});
    // Just the field that contains the separator is quoted, and the rule of dashes and the row
    // count are absent.
    EXPECT_EQ(r.out, "CODIGO_EMPRESA;RAZAO_SOCIAL\n1;VALE VERDE\n12;\"SERRA; ALTA\"\n");

    r = run({"--db", path, "--translate", "-c", "DELETE VORNA.CLAUSULA_IN WHERE CHAVE = :K"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "DELETE FROM \"VORNA.CLAUSULA_IN\" WHERE CHAVE = ?1;\n");

    // A script from standard input: statements between lines holding "/".
    r = run({"--db", path, "--param", "N=text:NOVA"},
            "INSERT INTO VORNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, :N)\n/\n"
            "SELECT COUNT(*) N FROM VORNA_FIS.EMPRESA\n");
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The statements ran in order on one database: two companies from SetUp and the one inserted
    // make 3. The last statement needs no closing "/".
    EXPECT_EQ(r.out, "(1 row affected)\nN\n-\n3\n(1 row)\n");
}

TEST_F(VornaSqlTest, FailuresGoToStandardErrorWithTheirStatus)
{
    Outcome r = run({"--db", path, "-c", "SELECT NO_SUCH_COLUMN FROM DUAL"});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("no such column: NO_SUCH_COLUMN")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("SQL: SELECT NO_SUCH_COLUMN FROM DUAL")) << r.err.toStdString();

    // A parameter without a value is a failure that names it, not a null.
    r = run({"--db", path, "-c", "SELECT :X FROM DUAL"});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.contains("'X'")) << r.err.toStdString();

    // The type is known but the value is not a number, which ends with 3, unlike the unknown type
    // below, which ends with 1.
    r = run({"--db", path, "--param", "X=float:dois", "-c", "SELECT :X FROM DUAL"});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.contains("dois")) << r.err.toStdString();

    // The command line's own faults: one line, status 1.
    r = run({"--db", path, "--param", "X=money:1", "-c", "SELECT :X FROM DUAL"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "vorna-sql: --param: unknown type 'money' (text, float, integer, date, datetime, null): X=money:1; "
                     "see --help\n");

    r = run({"-c", "SELECT 1 FROM DUAL"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "vorna-sql: --db FILE is required; see --help\n");

    // Asking for help is a success, so the text goes to standard output and no database is needed.
    r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.startsWith("Usage: vorna-sql --db FILE"));
}

} // namespace
