#include "est03/shell/InstallationSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace vorna::est03::shell {

QString InstallationSettings::defaultPath()
{
    const QString explicitPath = qEnvironmentVariable("VORNA_SETTINGS");
    if (!explicitPath.isEmpty())
        return explicitPath;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("vorna/est03.ini"));
}

namespace {

void overrideFromEnvironment(QString &value, const char *variable)
{
    if (qEnvironmentVariableIsSet(variable))
        value = qEnvironmentVariable(variable);
}

} // namespace

InstallationSettings InstallationSettings::load(const QString &path)
{
    InstallationSettings s;
    const QFileInfo info(path);
    if (info.exists()) {
        const auto othersMayRead = QFileDevice::ReadGroup | QFileDevice::ReadOther;
        if (info.permissions() & othersMayRead) {
            // Secrets in a file others can read are not used; the owner must fix the mode.
            s.fileProblem = QStringLiteral("The settings file %1 is readable by other users; "
                                           "make it private (chmod 600) to use it.")
                                .arg(path);
        } else {
            QSettings ini(path, QSettings::IniFormat);
            s.driverName = ini.value(QStringLiteral("database/driver"), s.driverName).toString();
            s.serverName = ini.value(QStringLiteral("database/server")).toString();
            s.userName = ini.value(QStringLiteral("database/user")).toString();
            s.password = ini.value(QStringLiteral("database/password")).toString();
            s.rolePassword = ini.value(QStringLiteral("role/password")).toString();
            MailSettings &m = s.mail;
            m.server = ini.value(QStringLiteral("mail/server")).toString();
            m.port = ini.value(QStringLiteral("mail/port")).toString();
            m.from = ini.value(QStringLiteral("mail/from")).toString();
            m.user = ini.value(QStringLiteral("mail/user")).toString();
            m.password = ini.value(QStringLiteral("mail/password")).toString();
            m.tls = ini.value(QStringLiteral("mail/tls"), m.tls).toString();
            m.caFile = ini.value(QStringLiteral("mail/ca-file")).toString();
        }
    }
    overrideFromEnvironment(s.driverName, "VORNA_DB_DRIVER");
    overrideFromEnvironment(s.serverName, "VORNA_DB_SERVER");
    overrideFromEnvironment(s.userName, "VORNA_DB_USER");
    overrideFromEnvironment(s.password, "VORNA_DB_PASSWORD");
    overrideFromEnvironment(s.rolePassword, "VORNA_ROLE_PASSWORD");
    overrideFromEnvironment(s.mail.server, "VORNA_MAIL_SERVER");
    overrideFromEnvironment(s.mail.port, "VORNA_MAIL_PORT");
    overrideFromEnvironment(s.mail.from, "VORNA_MAIL_FROM");
    overrideFromEnvironment(s.mail.user, "VORNA_MAIL_USER");
    overrideFromEnvironment(s.mail.password, "VORNA_MAIL_PASSWORD");
    overrideFromEnvironment(s.mail.tls, "VORNA_MAIL_TLS");
    overrideFromEnvironment(s.mail.caFile, "VORNA_MAIL_CA_FILE");
    return s;
}

} // namespace vorna::est03::shell
