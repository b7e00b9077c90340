#include "est03/shell/InstallationSettings.h"

#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vorna::est03::shell::InstallationSettings;

namespace {

QString writeSettings(const QTemporaryDir &dir, QFile::Permissions permissions)
{
    const QString path = dir.filePath("est03.ini");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("[database]\ndriver=SQLITE\nserver=/srv/planta.db\nuser=LEITOR\npassword=s3nha\n"
            "[role]\npassword=ROLE2026\n");
    f.close();
    f.setPermissions(permissions);
    return path;
}

TEST(InstallationSettings, PrivateFileIsReadAndEnvironmentWins)
{
    QTemporaryDir dir;
    const QString path = writeSettings(dir, QFile::ReadOwner | QFile::WriteOwner);
    InstallationSettings s = InstallationSettings::load(path);
    EXPECT_TRUE(s.fileProblem.isEmpty());
    EXPECT_EQ(s.driverName, "SQLITE");
    EXPECT_EQ(s.serverName, "/srv/planta.db");
    EXPECT_EQ(s.userName, "LEITOR");
    EXPECT_EQ(s.password, "s3nha");
    EXPECT_EQ(s.rolePassword, "ROLE2026");

    qputenv("VORNA_ROLE_PASSWORD", "FROMENV1");
    s = InstallationSettings::load(path);
    qunsetenv("VORNA_ROLE_PASSWORD");
    EXPECT_EQ(s.rolePassword, "FROMENV1");
}

TEST(InstallationSettings, FileOthersCanReadIsNotUsed)
{
    QTemporaryDir dir;
    const QString path = writeSettings(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    const InstallationSettings s = InstallationSettings::load(path);
    EXPECT_TRUE(s.fileProblem.contains(path));
    EXPECT_FALSE(s.fileProblem.contains("s3nha"));
    EXPECT_TRUE(s.password.isEmpty());
    EXPECT_TRUE(s.rolePassword.isEmpty());
    EXPECT_EQ(s.driverName, "ORACLE");
}

TEST(InstallationSettings, MissingFileGivesDefaults)
{
    const InstallationSettings s = InstallationSettings::load("/no/such/est03.ini");
    EXPECT_TRUE(s.fileProblem.isEmpty());
    EXPECT_EQ(s.driverName, "ORACLE");
    EXPECT_TRUE(s.serverName.isEmpty());
}

} // namespace
