// est03's files survive whatever ends the run: a stop by signal, a full disk, a read-only
// folder. Each case runs the program as a process on a plant big enough to watch its partial
// file, and checks that an earlier file at the target is left byte for byte and that no
// partial file stays beside it. The small disks are private tmpfs mounts in a mount namespace
// of the run's own (unshare), so they vanish with it.
#include "tests/cli/BatchArgs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

constexpr const char *kPlantNow = "2026-12-15T08:30:00";
const QByteArray kOlder = "an earlier file, kept byte for byte\n";

class BatchFilesTest : public ::testing::Test
{
protected:
    // Grouping 14, analytic, on this plant writes a PDF of about half a megabyte and a
    // workbook of a few hundred kilobytes: long enough to see the partial file appear.
    static void SetUpTestSuite()
    {
        plantDir = makeBatchPlant(30000, kPlantNow);
    }

    static void TearDownTestSuite()
    {
        delete plantDir;
        plantDir = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(out.isValid());
        ASSERT_TRUE(QDir(out.path()).mkpath("target"));
        ASSERT_TRUE(QDir(out.path()).mkpath("tmp"));
        ASSERT_TRUE(QDir(out.path()).mkpath("runtime"));
        QFile::setPermissions(out.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    static QStringList reportArgs(const QString &option, const QString &target)
    {
        return {"--db", plantDir->filePath("plant.db"), "--grouping", "14", "--analytic", option, target};
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VORNA_SYSDATE", kPlantNow);
        env.insert("TMPDIR", out.filePath("tmp")); // the report's page spool, checked too
        env.insert("XDG_RUNTIME_DIR", out.filePath("runtime")); // Qt's, kept out of TMPDIR
        return env;
    }

    QString folder() const { return out.filePath("target"); }
    QStringList left(const QString &dir) const { return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    }

    void writeOlder(const QString &path) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kOlder);
    }

    QTemporaryDir out;
    static QTemporaryDir *plantDir;
};

QTemporaryDir *BatchFilesTest::plantDir = nullptr;

struct StopCase
{
    const char *name;
    const char *option;
    const char *target;
    int signal;
};

void PrintTo(const StopCase &c, std::ostream *os) { *os << c.name; }

class StoppedRun : public BatchFilesTest, public ::testing::WithParamInterface<StopCase>
{
};

// Stopped while its partial file is being written, the run removes it and ends with the
// shell's status for the signal; the earlier file at the target is untouched.
TEST_P(StoppedRun, RemovesItsPartialFileAndKeepsTheEarlierOne)
{
    const StopCase &c = GetParam();
    const QString target = QDir(folder()).filePath(QString::fromLatin1(c.target));
    writeOlder(target);
    const QString partialPattern = "." + QString::fromLatin1(c.target) + ".*";
    bool caught = false;
    // The partial file lives for a fraction of a second; a run that ends before it was seen,
    // or before the signal reached it, is tried again (the earlier file is put back).
    for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
        writeOlder(target);
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(EST03_BATCH_PATH, reportArgs(QString::fromLatin1(c.option), target));
        ASSERT_TRUE(p.waitForStarted());
        while (p.state() == QProcess::Running) {
            if (!QDir(folder()).entryList({partialPattern}, QDir::Files | QDir::Hidden).isEmpty()) {
                ::kill(pid_t(p.processId()), c.signal);
                caught = true;
                break;
            }
            QThread::usleep(200);
            p.waitForFinished(0);
        }
        ASSERT_TRUE(p.waitForFinished(120000));
        // A run may finish its file between the sight of the partial file and the signal:
        // that one is tried again too.
        if (caught && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            caught = false;
        if (!caught)
            continue;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 128 + c.signal) << p.readAllStandardError().toStdString();
    }
    ASSERT_TRUE(caught) << "every run ended before its partial file was seen";
    EXPECT_EQ(contents(target), kOlder);
    EXPECT_EQ(left(folder()), QStringList{QString::fromLatin1(c.target)});
    EXPECT_EQ(left(out.filePath("tmp")), QStringList{}) << "the page spool goes with the run";
}

INSTANTIATE_TEST_SUITE_P(Table, StoppedRun,
                         ::testing::Values(StopCase{"PdfOnSigterm", "--pdf", "report.pdf", SIGTERM},
                                           StopCase{"PdfOnSigint", "--pdf", "report.pdf", SIGINT},
                                           StopCase{"WorkbookOnSigterm", "--xlsx", "report.xlsx", SIGTERM},
                                           StopCase{"WorkbookOnSigint", "--xlsx", "report.xlsx", SIGINT}),
                         [](const auto &p) { return std::string(p.param.name); });

struct DiskCase
{
    const char *name;
    const char *option;
    const char *target;
    const char *mountOptions; // of the private tmpfs at the target's folder
    bool readOnly;            // remounted read-only once the earlier file is there
    const char *reason;
    bool onSpool = false; // the small disk holds TMPDIR, where the report keeps its pages
};

void PrintTo(const DiskCase &c, std::ostream *os) { *os << c.name; }

class SmallDisk : public BatchFilesTest, public ::testing::WithParamInterface<DiskCase>
{
};

// The folder is a private tmpfs: too small for the file, or read-only. The run says why in
// one Portuguese line (libxlsxwriter's own lines kept off), ends with status 2, and leaves
// the earlier file and nothing else.
TEST_P(SmallDisk, RunTellsTheCauseAndKeepsTheEarlierFile)
{
    const DiskCase &c = GetParam();
    const QString unshare = QStandardPaths::findExecutable("unshare");
    if (unshare.isEmpty())
        GTEST_SKIP() << "no unshare program to make a private mount";
    const QString target = folder() + "/" + QString::fromLatin1(c.target);
    // The script's report on standard output: the run's status, the folder's names, the file.
    const QString script = QStringLiteral(R"(
        mount -t tmpfs -o "$MOUNT_OPTIONS" tmpfs "$SMALL" || exit 90
        printf '%s' "$OLDER" > "$TARGET"
        if [ -n "$READ_ONLY" ]; then mount -o remount,ro "$FOLDER" || exit 90; fi
        "$EST03" "$@"
        echo "status=$?"
        ls -A "$FOLDER"
        echo "--"
        cat "$TARGET"
    )");
    QProcessEnvironment env = environment();
    env.insert("MOUNT_OPTIONS", QString::fromLatin1(c.mountOptions));
    env.insert("FOLDER", folder());
    env.insert("SMALL", c.onSpool ? out.filePath("tmp") : folder());
    env.insert("TARGET", target);
    env.insert("OLDER", QString::fromUtf8(kOlder));
    env.insert("READ_ONLY", c.readOnly ? "1" : "");
    env.insert("EST03", EST03_BATCH_PATH);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(unshare, QStringList{"--user", "--map-root-user", "--mount", "sh", "-c", script, "sh"}
                         + reportArgs(QString::fromLatin1(c.option), target));
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    const QString report = QString::fromUtf8(p.readAllStandardOutput());
    if (p.exitCode() != 0 && !report.contains("status="))
        GTEST_SKIP() << "this machine allows no private mount: " << err.toStdString();

    EXPECT_TRUE(report.startsWith("status=2\n")) << report.toStdString() << err.toStdString();
    EXPECT_EQ(report.section("\n--\n", 1), QString::fromUtf8(kOlder)) << "the earlier file is untouched";
    EXPECT_EQ(report.section("\n--\n", 0, 0).section('\n', 1), QString::fromLatin1(c.target)) << "no partial file left";
    if (c.onSpool) {
        EXPECT_TRUE(err.startsWith("est03: Não foi possível gravar as páginas do relatório guardadas em '"))
            << err.toStdString();
        EXPECT_TRUE(err.endsWith(QStringLiteral("': %1\n").arg(QString::fromUtf8(c.reason)))) << err.toStdString();
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        return;
    }
    const QString expected = QStringLiteral("%1 '%2': %3\n")
                                 .arg(QString::fromLatin1(c.option) == "--pdf"
                                          ? "est03: Não foi possível gravar o arquivo PDF"
                                          : "est03: Não foi possível salvar o arquivo de planilha",
                                      target, QString::fromUtf8(c.reason));
    EXPECT_EQ(err, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SmallDisk,
    ::testing::Values(
        DiskCase{"PdfOnAFullDisk", "--pdf", "report.pdf", "size=96k", false, "Disco cheio"},
        DiskCase{"WorkbookOnAFullDisk", "--xlsx", "report.xlsx", "size=96k", false, "Disco cheio"},
        DiskCase{"PdfInAReadOnlyFolder", "--pdf", "report.pdf", "size=1m", true, "Sistema de arquivos somente para leitura"},
        DiskCase{"WorkbookInAReadOnlyFolder", "--xlsx", "report.xlsx", "size=1m", true,
                 "Sistema de arquivos somente para leitura"},
        DiskCase{"PdfPagesOnAFullTemporaryDisk", "--pdf", "report.pdf", "size=64k", false, "Disco cheio", true}),
    [](const auto &p) { return std::string(p.param.name); });

} // namespace
