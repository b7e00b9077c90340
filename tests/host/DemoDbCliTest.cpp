// The vorna-demo-db command: usage errors exit 1 with the reason in one line and write
// nothing; a file it cannot write exits 3 naming the file; a good call builds the database.

#include "tests/host/HostTestSupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vorna::demo::test::RawConnection;

namespace {

struct ToolRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun runTool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(VORNA_DEMO_DB_PATH), arguments);
    ToolRun run;
    if (!process.waitForFinished(120'000))
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(DemoDbCli, BadArgumentsExplainThemselves)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("plant.db");
    const struct
    {
        QStringList arguments;
        const char *reason;
    } cases[] = {
        {{"--boxes", "10"}, "--out FILE is required"},
        {{"--boxes", "ten", "--out", out}, "--boxes: not a whole number of 0 or more: ten"},
        {{"--boxes", "-5", "--out", out}, "--boxes: not a whole number of 0 or more: -5"},
        {{"--seed", "x", "--out", out}, "--seed: not a whole number of 0 or more: x"},
        {{"--colour", "red", "--out", out}, "unknown option '--colour'"},
        {{"extra", "--out", out}, "unexpected argument 'extra'"},
        {{"--out"}, "--out needs a value"},
    };
    for (const auto &c : cases) {
        const ToolRun run = runTool(c.arguments);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, QStringLiteral("vorna-demo-db: %1; see --help\n").arg(QLatin1String(c.reason)));
        EXPECT_FALSE(QFile::exists(out));
    }
}

TEST(DemoDbCli, UnwritableFileIsNamedInPortuguese)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("no-such-folder/plant.db");
    const ToolRun run = runTool({"--boxes", "5", "--out", out});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "vorna-demo-db: Não foi possível gravar o banco de dados de demonstração " + out
                           + ": o arquivo do banco de dados não pode ser aberto (não existe, ou falta "
                             "permissão no arquivo ou na pasta)\n");
}

TEST(DemoDbCli, BuildsTheDatabaseAsked)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("plant.db");
    const ToolRun run = runTool({"--boxes", "150", "--seed", "5", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    EXPECT_TRUE(run.out.contains("150 labels")) << qPrintable(run.out);
    RawConnection plant(out);
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM \"VORNA.V_POSICAO_ETIQUETA\"").toInt(), 150);
}

} // namespace
