// The four programs answer --version, --help and a bad command line the same way: run as
// processes, each under its own name.
#include "tests/support/QtPrinters.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct Program
{
    const char *path;
    const char *optionWithValue; // an option that takes a value, given without one
    const char *badStatusLine;   // how its --help documents the bad command line's status
};

const Program kPrograms[] = {
    {EST03_BATCH_PATH, "--db", "1 bad command line"},
    {VORNA_SQL_PATH, "--db", "1 bad command line"},
    {VORNA_HOST_PATH, "--database", "1 linha de comando inválida"},
    {VORNA_DEMO_DB_PATH, "--out", "1 bad command line"},
};

struct Outcome
{
    int status = -1;
    QString out;
    QString err;
};

Outcome run(const char *program, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QString::fromLocal8Bit(program), args);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

TEST(CommandLine, EveryProgramAnswersTheSameWay)
{
    for (const Program &program : kPrograms) {
        const QString name = QFileInfo(QString::fromLocal8Bit(program.path)).fileName();
        SCOPED_TRACE(name.toStdString());

        Outcome r = run(program.path, {"--version"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, QStringLiteral("%1 %2 (SQLite %3, Qt %4)\n")
                             .arg(name, QStringLiteral(VORNA_PROJECT_VERSION), QString::fromLatin1(sqlite3_libversion()),
                                  QString::fromLatin1(qVersion())));
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();

        r = run(program.path, {"--bogus"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, name + ": unknown option '--bogus'; see --help\n");
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();

        r = run(program.path, {QString::fromLatin1(program.optionWithValue)});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, name + ": " + program.optionWithValue + " needs a value; see --help\n");

        // --help names the program as typed, never the folder it was started from, and says
        // which status a bad command line ends with.
        r = run(program.path, {"--help"});
        EXPECT_EQ(r.status, 0);
        const QString firstLine = r.out.section(u'\n', 0, 0);
        EXPECT_TRUE(firstLine.startsWith("Usage: " + name + ' ') || firstLine.startsWith("uso: " + name + ' '))
            << firstLine.toStdString();
        EXPECT_FALSE(r.out.contains(QString::fromLocal8Bit(program.path))) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(program.badStatusLine))) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains("--version")) << r.out.toStdString();
    }
}

} // namespace
