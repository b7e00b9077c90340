// vorna-host: its command line, and the whole road through the real executable.
#include "host/HostOptions.h"

#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vorna::host::HostOptions;
using vorna::host::parseHostOptions;

namespace {

struct OptionsCase
{
    const char *label;
    QStringList args;
    bool ok;
    const char *error; // part of the message when refused
};

void PrintTo(const OptionsCase &c, std::ostream *os)
{
    *os << c.label;
    if (!c.args.isEmpty())
        *os << ": " << readable::line(c.args.join(u' ').toStdString());
}

class HostOptionsTable : public ::testing::TestWithParam<OptionsCase>
{
};

TEST_P(HostOptionsTable, ParsesOrRefuses)
{
    const OptionsCase &c = GetParam();
    QString error;
    vorna::cli::Asked asked = vorna::cli::Asked::Run;
    const auto options = parseHostOptions(c.args, HostOptions{}, &error, &asked);
    EXPECT_EQ(options.has_value(), c.ok) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostOptionsTable,
    ::testing::Values(OptionsCase{"none", {}, true, ""},
                      OptionsCase{"all", {"--database", "x.db", "--library", "l.so", "--language", "3",
                                          "--company", "2", "--user", "ANA", "--non-modal",
                                          "--demo-boxes", "10"}, true, ""},
                      OptionsCase{"help", {"--help"}, false, ""},
                      OptionsCase{"version", {"--version"}, false, ""},
                      OptionsCase{"unknown", {"--colour"}, false, "unknown option '--colour'"},
                      OptionsCase{"missingValue", {"--database"}, false, "--database needs a value"},
                      OptionsCase{"missingDemoValue", {"--demo-database"}, false, "--demo-database needs a value"},
                      OptionsCase{"notANumber", {"--language", "dois"}, false, "--language: not a whole number of 0 or more: dois"},
                      OptionsCase{"negative", {"--demo-boxes", "-5"}, false, "of 0 or more: -5"}),
    [](const auto &p) { return std::string(p.param.label); });

TEST(HostOptions, ValuesLand)
{
    QString error;
    vorna::cli::Asked asked = vorna::cli::Asked::Run;
    const auto o = parseHostOptions({"--language", "2", "--company", "3", "--user", "ANA", "--non-modal"},
                                    HostOptions{}, &error, &asked);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->language, 2);
    EXPECT_EQ(o->company, 3);
    EXPECT_EQ(o->user, "ANA");
    EXPECT_FALSE(o->modal);
}

// The demo plant is made only when asked for; of --database and --demo-database the last
// one given names the database.
TEST(HostOptions, OnlyDemoDatabaseMakesTheDemoPlant)
{
    struct Case
    {
        QStringList args;
        QString path;
        bool demo;
    };
    HostOptions defaults;
    defaults.databasePath = "default.db";
    for (const Case &c : {Case{{}, "default.db", false},
                          Case{{"--database", "x.db"}, "x.db", false},
                          Case{{"--demo-database", "d.db"}, "d.db", true},
                          Case{{"--demo-database", "d.db", "--database", "x.db"}, "x.db", false},
                          Case{{"--database", "x.db", "--demo-database", "d.db"}, "d.db", true}}) {
        QString error;
        vorna::cli::Asked asked = vorna::cli::Asked::Run;
        const auto o = parseHostOptions(c.args, defaults, &error, &asked);
        ASSERT_TRUE(o.has_value()) << error.toStdString();
        EXPECT_EQ(o->databasePath, c.path) << c.args.join(' ').toStdString();
        EXPECT_EQ(o->makeDemo, c.demo) << c.args.join(' ').toStdString();
    }
}

// Runs vorna-host with the environment given; returns exit code and both outputs.
std::pair<int, QString> runHost(const QStringList &args, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(VORNA_HOST_PATH, args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError())};
}

QProcessEnvironment offscreen()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

TEST(VornaHost, WithoutDisplayItSaysHowToRun)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    const auto [code, output] = runHost({}, env);
    EXPECT_EQ(code, 2);
    EXPECT_TRUE(output.contains("sem tela gráfica")) << output.toStdString();
    EXPECT_TRUE(output.contains("xvfb-run")) << output.toStdString();
}

TEST(VornaHost, ExportErrorsEndWithAClearMessage)
{
    QTemporaryDir dir;
    const QProcessEnvironment env = offscreen();
    const QString db = dir.filePath("demo.db");
    auto [code, output] = runHost({"--demo-database", db, "--demo-boxes", "50", "--library", dir.filePath("nope.so")}, env);
    EXPECT_EQ(code, 3);
    EXPECT_TRUE(output.contains("Não foi possível carregar a biblioteca de relatórios")) << output.toStdString();
    EXPECT_TRUE(QFile::exists(db)); // the demo database was made on first use
    EXPECT_TRUE(output.contains("Criando a planta de demonstração " + db + " (50 caixas)")) << output.toStdString();

    // A session company the database does not know fails on the host's side, clearly.
    std::tie(code, output) = runHost({"--database", db, "--company", "77"}, env);
    EXPECT_EQ(code, 3);
    EXPECT_TRUE(output.contains("Empresa 77")) << output.toStdString();
}

TEST(VornaHost, RunsWhileTheModalReportWindowIsOpen)
{
    QTemporaryDir dir;
    const QString db = dir.filePath("demo.db");
    // Modal: the window runs until closed; offscreen nobody closes it, so the host is
    // stopped after it proved it got that far.
    QProcess p;
    p.setProcessEnvironment(offscreen());
    p.start(VORNA_HOST_PATH, {"--demo-database", db, "--demo-boxes", "50"});
    ASSERT_TRUE(p.waitForStarted());
    EXPECT_FALSE(p.waitForFinished(4000)) << p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished();
    EXPECT_TRUE(QFile::exists(db));
}

// A database path that names no file is an error: nothing is made there, not even its
// folder, and no window opens.
TEST(VornaHost, AMissingDatabaseIsRefused)
{
    QTemporaryDir dir;
    const QString db = dir.filePath("typo/plant.db");
    const auto [code, output] = runHost({"--database", db}, offscreen());
    EXPECT_EQ(code, 4);
    EXPECT_TRUE(output.contains("Banco de dados não encontrado: " + db)) << output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("typo")));
}

// --help lists every exit status the host ends with.
TEST(VornaHost, HelpDocumentsTheExitStatuses)
{
    const auto [code, output] = runHost({"--help"}, offscreen());
    EXPECT_EQ(code, 0);
    for (const char *status : {"0 ", "1 ", "2 ", "3 ", "4 "})
        EXPECT_TRUE(output.contains(QStringLiteral("\n  ") + status)) << status << "\n" << output.toStdString();
    EXPECT_TRUE(output.contains("--demo-database")) << output.toStdString();
}

// Non-modal: the host runs its event loop until the report window, its last window, is
// closed by "Sair"; then the library exits and the process ends.
TEST(VornaHost, NonModalEndsWhenItsLastWindowCloses)
{
    QTemporaryDir dir;
    QProcessEnvironment env = offscreen();
    env.insert("EST03_PROBE_LOG", dir.filePath("calls"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(VORNA_HOST_PATH, {"--demo-database", dir.filePath("demo.db"), "--demo-boxes", "50",
                              "--library", EST03_PROBE_PATH, "--non-modal"});
    ASSERT_TRUE(p.waitForStarted());
    const bool ended = p.waitForFinished(60000);
    if (!ended) {
        p.kill();
        p.waitForFinished();
    }
    EXPECT_TRUE(ended) << "the process stayed after its window closed";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile calls(dir.filePath("calls"));
    ASSERT_TRUE(calls.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(calls.readAll()).split('\n', Qt::SkipEmptyParts),
              (QStringList{"DBSync", "Ex_F_REstoqueGeral 0", "Sair F_REstoqueGeral", "LibExit",
                           "window destroyed", "LibExit done"}));
}

// ./dev from the source tree, with stand-ins for the build tools and the programs it hands
// over to, which write down how they were called.
class DevScript : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("tools");
        QDir(dir.path()).mkpath("build/bin");
        QFile ninja(dir.filePath("build/build.ninja")); // configured already
        ASSERT_TRUE(ninja.open(QIODevice::WriteOnly));
        for (const char *tool : {"tools/cmake", "tools/ctest", "build/bin/vorna-host"})
            recorder(tool);
        // Every package present: nothing to install.
        writeScript("tools/dpkg-query", "#!/bin/sh\nprintf 'install ok installed'\n");
    }

    void writeScript(const QString &path, const QByteArray &text)
    {
        QFile script(dir.filePath(path));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(text);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void recorder(const QString &path)
    {
        writeScript(path, "#!/bin/sh\necho \"$(basename \"$0\") $*\" >> \"" + dir.filePath("calls").toUtf8() + "\"\n");
    }

    // Runs ./dev with the arguments; returns the calls the stand-ins saw, one a line.
    QStringList dev(const QStringList &args, const QList<QPair<QString, QString>> &extraEnv = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", dir.filePath("tools") + ":" + env.value("PATH"));
        env.insert("EST03_BUILD_DIR", dir.filePath("build"));
        for (const auto &[name, value] : extraEnv)
            env.insert(name, value);
        for (const char *name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
            env.remove(name);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start("bash", QStringList{EST03_SOURCE_PATH "/dev"} + args);
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QFile calls(dir.filePath("calls"));
        calls.open(QIODevice::ReadOnly);
        const QStringList lines = QString::fromUtf8(calls.readAll()).split('\n', Qt::SkipEmptyParts);
        calls.remove();
        return lines;
    }

    QString nproc() const
    {
        QProcess p;
        p.start("nproc", {});
        p.waitForFinished();
        return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir dir;
};

TEST_F(DevScript, RunBuildsOnlyWhatItRunsThenStartsTheHost)
{
    EXPECT_EQ(dev({"run", "--language", "2"}),
              (QStringList{"cmake --build " + dir.filePath("build") + " -j " + nproc()
                               + " --target vorna-host est03 vorna-demo-db",
                           "vorna-host --demo-database " EST03_SOURCE_PATH "/data/demo.db --language 2"}));
}

// The sanitized suite: its own build folder configured once with the sanitizers, built
// whole, and ctest run there with the sanitizers' settings (leaks listed in the tree's
// suppression file are the only ones let through; undefined behaviour halts).
TEST_F(DevScript, TestSanitizeBuildsItsOwnFolderAndRunsCtestThere)
{
    const QString sanitized = dir.filePath("sanitized");
    QDir().mkpath(sanitized); // as cmake's configuration makes it
    writeScript("tools/ctest", "#!/bin/sh\necho \"ctest $* in $(pwd) asan=$ASAN_OPTIONS lsan=$LSAN_OPTIONS"
                               " ubsan=$UBSAN_OPTIONS\" >> \"" + dir.filePath("calls").toUtf8() + "\"\n");
    const QString supp = EST03_SOURCE_PATH "/sanitize.supp";
    EXPECT_EQ(dev({"test", "--sanitize", "-R", "Clock"}, {{"EST03_SANITIZE_BUILD_DIR", sanitized}}),
              (QStringList{"cmake -S " EST03_SOURCE_PATH " -B " + sanitized
                               + " -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEST03_SANITIZE=ON",
                           "cmake --build " + sanitized + " -j " + nproc(),
                           "ctest --output-on-failure -j " + nproc() + " -R Clock in " + sanitized
                               + " asan=detect_leaks=1 lsan=suppressions=" + supp
                               + ":print_suppressions=0 ubsan=halt_on_error=1:print_stacktrace=1"}));
    EXPECT_TRUE(QFileInfo(supp).isFile());
}

TEST_F(DevScript, TestBuildsEverythingThenRunsCtest)
{
    EXPECT_EQ(dev({"test", "-R", "Clock"}),
              (QStringList{"cmake --build " + dir.filePath("build") + " -j " + nproc(),
                           "ctest --output-on-failure -j " + nproc() + " -R Clock"}));
}

} // namespace
