// SQL files with includes: a fragment's lines in place of the directive, indented as it is,
// its parameters replaced, nested; and every include that cannot be resolved refused with
// the file and the line.
#include "platform/db/Error.h"
#include "platform/db/SqlFile.h"

#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vorna::db::readSqlLines;

namespace {

// Each test writes into a temporary directory of its own, removed with the fixture.
class SqlFileTest : public ::testing::Test
{
protected:
    // Creates the folders on the way, so names such as "blocks/filters.sql" work, and replaces a
    // file of the same name. The file is closed when the function returns, so its text is complete
    // before the caller reads it. EXPECT is used because ASSERT cannot stand in a function that
    // returns a value.
    QString write(const QString &name, const QByteArray &text)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(SqlFileTest, IncludesExpandInPlace)
{
    // The nested include names filters.sql without its folder, so it is looked up beside the file
    // that holds it. Its T=${T} is replaced first: with T=V from the member file, the inner
    // fragment gets V as well. Comments and blank lines between fragments are accepted.
    write("blocks/filters.sql", "-- Filters every branch shares.\n"
                                "--@fragment product\n"
                                "AND ${T}.SEQUENCIAL_PRODUTO = :P_SEQUENCIAL_PRODUTO\n"
                                "--@include filters.sql#age T=${T}\n"
                                "--@end\n"
                                "\n"
                                "--@fragment age\n"
                                "AND (TRUNC(SYSDATE) - TRUNC(${T}.DATA_PRODUCAO)) BETWEEN :INI AND :FIM\n"
                                "--@end\n"
                                "--@fragment columns\n"
                                "SUM(${WEIGHT}) PESO,\n"
                                "\n"
                                "COUNT(*) CAIXAS\n"
                                "--@end\n");
    // The quoted value keeps its space and comma. The seven spaces before the directive go before
    // each line of the fragment, but the blank line stays empty. The \r of the last line must not
    // reach the result.
    const QString member = write("Q_Member.sql", "SELECT V.LINHA,\n"
                                                 "       --@include blocks/filters.sql#columns WEIGHT=\"NVL(V.PESO, 0)\"\n"
                                                 "FROM T V\n"
                                                 "WHERE V.TIPO = 'E'\n"
                                                 "  --@include blocks/filters.sql#product T=V\n"
                                                 "GROUP BY V.LINHA\r\n");
    EXPECT_EQ(readSqlLines(member), (QStringList{"SELECT V.LINHA,",
                                                 "       SUM(NVL(V.PESO, 0)) PESO,",
                                                 "",
                                                 "       COUNT(*) CAIXAS",
                                                 "FROM T V",
                                                 "WHERE V.TIPO = 'E'",
                                                 "  AND V.SEQUENCIAL_PRODUTO = :P_SEQUENCIAL_PRODUTO",
                                                 "  AND (TRUNC(SYSDATE) - TRUNC(V.DATA_PRODUCAO)) BETWEEN :INI AND :FIM",
                                                 "GROUP BY V.LINHA"}));
    // A file without includes reads as it stands.
    EXPECT_EQ(readSqlLines(write("plain.sql", "SELECT 1\nFROM DUAL\n")), (QStringList{"SELECT 1", "FROM DUAL"}));
}

TEST_F(SqlFileTest, WhatCannotBeExpandedIsRefusedWithFileAndLine)
{
    write("b.sql", "--@fragment one\nA = ${X}\n--@end\n"
                   "--@fragment loop\n--@include b.sql#loop\n--@end\n"
                   "--@fragment ping\n--@include b.sql#pong\n--@end\n"
                   "--@fragment pong\n--@include b.sql#ping\n--@end\n");
    // The fragment still open at the end of the file is reported at the last line, 2.
    write("open.sql", "--@fragment never_closed\nX\n");
    write("stray.sql", "SELECT 1\n--@fragment f\nX\n--@end\n");
    const struct
    {
        const char *text;
        const char *error; // what the message holds after "m.sql:2: " or the fragment file's place
    } cases[] = {
        {"SELECT\n--@include b.sql#none\n", "m.sql:2: no fragment 'none' in"},
        {"SELECT\n--@include nofile.sql#one X=1\n", "m.sql:2: no fragment file"},
        {"SELECT\n--@include b.sql\n", "m.sql:2: include 'b.sql' is not FILE#FRAGMENT"},
        {"SELECT\n--@include b.sql#one\n", "m.sql:2: include of 'b.sql#one' gives no value for ${X}"},
        {"SELECT\n--@include b.sql#one X=1 Y=2\n", "m.sql:2: fragment 'b.sql#one' has no parameter ${Y}"},
        {"SELECT\n--@include b.sql#one X\n", "m.sql:2: parameter 'X' is not NAME=VALUE"},
        {"SELECT\n--@include b.sql#loop\n", "b.sql:5: fragment 'b.sql#loop' includes itself"},
        {"SELECT\n--@include b.sql#ping\n", "b.sql:11: fragment 'b.sql#ping' includes itself"},
        {"SELECT\n--@fragment x\n", "m.sql:2: '--@fragment' where a line of SQL or an include was expected"},
        {"SELECT\n--@inclde b.sql#one X=1\n", "m.sql:2: '--@inclde' where"},
        {"SELECT\n--@include open.sql#never_closed\n", "open.sql:2: fragment 'never_closed' has no --@end"},
        {"SELECT\n--@include stray.sql#f\n", "stray.sql:1: SQL outside a fragment"},
    };
    for (const auto &c : cases) {
        // The same m.sql is written over for each case.
        const QString member = write("m.sql", c.text);
        try {
            // A text that expands is noted with ADD_FAILURE, which lets the remaining cases run;
            // FAIL would leave the test at the first one.
            readSqlLines(member);
            ADD_FAILURE() << "expanded: " << c.text;
        } catch (const vorna::db::DbError &e) {
            // Looks for the expected words anywhere in the message, because the path in front of
            // them belongs to a temporary directory and changes with each run.
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.error))) << c.text << "\n" << e.message().toStdString();
        }
    }
}

} // namespace
