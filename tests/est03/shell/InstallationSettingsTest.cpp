/*
 * Checks how connection, role and mail settings are put together from an ini file and VORNA_*
 * environment variables, and when a file is refused. writeSettings puts one fixed file into a
 * temporary directory with the permissions a test asks for; the test then calls
 * InstallationSettings::load on that path, or on a path that does not exist, and compares the
 * values. Environment variables belong to the whole process, so a test that sets one has to take
 * it away again before the file's own value can be expected.
 */
#include "est03/shell/InstallationSettings.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vorna::est03::shell::InstallationSettings;

namespace {

// Returns the path of the file inside dir, which the caller must keep alive, because QTemporaryDir
// deletes its contents when destroyed. The values written here are repeated in the tests and in
// kMailKeys and have to be changed together.
QString writeSettings(const QTemporaryDir &dir, QFile::Permissions permissions)
{
    const QString path = dir.filePath("est03.ini");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // The keys server, user and password occur in more than one section, so a loader that mixed up
    // the sections would give a wrong value.
    f.write("[database]\ndriver=SQLITE\nserver=/srv/planta.db\nuser=LEITOR\npassword=s3nha\n"
            "[role]\npassword=ROLE2026\n"
            "[mail]\nserver=smtp.planta.example\nport=2525\nfrom=estoque@planta.example\nuser=expedicao\n"
            "password=M41l#sen,ha\ntls=ssl\nca-file=/etc/vorna/smtp-ca.pem\n");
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

    // The variable is removed straight after the load, since s already holds the result and a
    // leftover would override the role password in later tests.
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
    // The message has to name the file, but must not repeat a password from it.
    EXPECT_TRUE(s.fileProblem.contains(path));
    EXPECT_FALSE(s.fileProblem.contains("s3nha"));
    EXPECT_TRUE(s.password.isEmpty());
    EXPECT_TRUE(s.rolePassword.isEmpty());
    // The file says SQLITE, so ORACLE here shows that the refused file is dropped as a whole and
    // not only its passwords.
    EXPECT_EQ(s.driverName, "ORACLE");
}

// Each mail value: as the private file writes it (a comma in a password kept, though
// QSettings reads it as a list), and the environment's when set.
struct MailKey
{
    const char *variable;
    // A pointer to member lets one loop read whichever setting the row names, and lets rows be
    // told apart below.
    QString vorna::est03::shell::MailSettings::*field;
    const char *inFile;
};

const MailKey kMailKeys[] = {
    {"VORNA_MAIL_SERVER", &vorna::est03::shell::MailSettings::server, "smtp.planta.example"},
    {"VORNA_MAIL_PORT", &vorna::est03::shell::MailSettings::port, "2525"},
    {"VORNA_MAIL_FROM", &vorna::est03::shell::MailSettings::from, "estoque@planta.example"},
    {"VORNA_MAIL_USER", &vorna::est03::shell::MailSettings::user, "expedicao"},
    {"VORNA_MAIL_PASSWORD", &vorna::est03::shell::MailSettings::password, "M41l#sen,ha"},
    {"VORNA_MAIL_TLS", &vorna::est03::shell::MailSettings::tls, "ssl"},
    {"VORNA_MAIL_CA_FILE", &vorna::est03::shell::MailSettings::caFile, "/etc/vorna/smtp-ca.pem"},
};

TEST(InstallationSettings, MailValuesFromTheFileAndTheEnvironment)
{
    QTemporaryDir dir;
    const QString path = writeSettings(dir, QFile::ReadOwner | QFile::WriteOwner);
    const InstallationSettings fromFile = InstallationSettings::load(path);
    // fromFile was loaded before any variable was set, so its checks hold on each turn; env lasts
    // for one turn only.
    for (const MailKey &k : kMailKeys) {
        EXPECT_EQ(fromFile.mail.*k.field, k.inFile) << k.variable;
        ScopedEnvironment env(k.variable, "from-environment");
        const InstallationSettings s = InstallationSettings::load(path);
        // The same text is expected even for the port and the TLS mode, so load passes mail values
        // on as strings without checking them.
        EXPECT_EQ(s.mail.*k.field, "from-environment") << k.variable;
        // The others stay the file's.
        for (const MailKey &other : kMailKeys) {
            if (other.field != k.field) {
                EXPECT_EQ(s.mail.*other.field, other.inFile) << k.variable << " changed " << other.variable;
            }
        }
    }
}

TEST(InstallationSettings, MailValuesOfAFileOthersCanReadAreNotUsed)
{
    QTemporaryDir dir;
    // Either read bit alone, group or others, is enough to refuse the file.
    for (const auto mode : {QFile::ReadGroup, QFile::ReadOther}) {
        const QString path = writeSettings(dir, QFile::ReadOwner | QFile::WriteOwner | mode);
        const InstallationSettings s = InstallationSettings::load(path);
        EXPECT_TRUE(s.fileProblem.contains("chmod 600"));
        EXPECT_FALSE(s.fileProblem.contains("M41l#sen,ha"));
        EXPECT_TRUE(s.mail.server.isEmpty());
        EXPECT_TRUE(s.mail.password.isEmpty());
        EXPECT_TRUE(s.mail.from.isEmpty());
        // The environment still counts: a scheduler may give everything there.
        ScopedEnvironment server("VORNA_MAIL_SERVER", "smtp.env.example");
        EXPECT_EQ(InstallationSettings::load(path).mail.server, "smtp.env.example");
        QFile::remove(path);
    }
}

TEST(InstallationSettings, MailDefaultsToRequiredStartTls)
{
    const InstallationSettings s = InstallationSettings::load("/no/such/est03.ini");
    EXPECT_EQ(s.mail.tls, "starttls");
    EXPECT_TRUE(s.mail.port.isEmpty());
    EXPECT_TRUE(s.mail.server.isEmpty());
    EXPECT_TRUE(s.mail.caFile.isEmpty());
}

TEST(InstallationSettings, MissingFileGivesDefaults)
{
    const InstallationSettings s = InstallationSettings::load("/no/such/est03.ini");
    // A file that does not exist is no problem to report, unlike one that others can read.
    EXPECT_TRUE(s.fileProblem.isEmpty());
    EXPECT_EQ(s.driverName, "ORACLE");
    EXPECT_TRUE(s.serverName.isEmpty());
}

} // namespace
