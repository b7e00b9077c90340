// vorna-host: its command line, and the whole road through the real executable.
#include "host/HostOptions.h"

#include "tests/support/QtPrinters.h"

#include <QDir>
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
    const auto options = parseHostOptions(c.args, HostOptions{}, &error);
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
                      OptionsCase{"unknown", {"--colour"}, false, "unknown argument '--colour'"},
                      OptionsCase{"missingValue", {"--database"}, false, "--database needs a value"},
                      OptionsCase{"notANumber", {"--language", "dois"}, false, "not 'dois'"},
                      OptionsCase{"negative", {"--demo-boxes", "-5"}, false, "at least 0"}),
    [](const auto &p) { return std::string(p.param.label); });

TEST(HostOptions, ValuesLand)
{
    QString error;
    const auto o = parseHostOptions({"--language", "2", "--company", "3", "--user", "ANA", "--non-modal"},
                                    HostOptions{}, &error);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->language, 2);
    EXPECT_EQ(o->company, 3);
    EXPECT_EQ(o->user, "ANA");
    EXPECT_FALSE(o->modal);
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
    EXPECT_EQ(code, 3);
    EXPECT_TRUE(output.contains("xvfb-run")) << output.toStdString();
}

TEST(VornaHost, ExportErrorsEndWithAClearMessage)
{
    QTemporaryDir dir;
    const QProcessEnvironment env = offscreen();
    const QString db = dir.filePath("demo.db");
    auto [code, output] = runHost({"--database", db, "--demo-boxes", "50", "--library", dir.filePath("nope.so")}, env);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(output.contains("Cannot load the report library")) << output.toStdString();
    EXPECT_TRUE(QFile::exists(db)); // the demo database was made on first use

    // A session company the database does not know fails on the host's side, clearly.
    std::tie(code, output) = runHost({"--database", db, "--company", "77"}, env);
    EXPECT_EQ(code, 1);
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
    p.start(VORNA_HOST_PATH, {"--database", db, "--demo-boxes", "50"});
    ASSERT_TRUE(p.waitForStarted());
    EXPECT_FALSE(p.waitForFinished(4000)) << p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished();
    EXPECT_TRUE(QFile::exists(db));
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
    QStringList dev(const QStringList &args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", dir.filePath("tools") + ":" + env.value("PATH"));
        env.insert("EST03_BUILD_DIR", dir.filePath("build"));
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
                           "vorna-host --language 2"}));
}

TEST_F(DevScript, TestBuildsEverythingThenRunsCtest)
{
    EXPECT_EQ(dev({"test", "-R", "Clock"}),
              (QStringList{"cmake --build " + dir.filePath("build") + " -j " + nproc(),
                           "ctest --output-on-failure -j " + nproc() + " -R Clock"}));
}

} // namespace
