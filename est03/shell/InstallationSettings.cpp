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

// A value as written: QSettings reads "a,b" as a list of two, which a password keeps whole.
QString iniText(const QSettings &ini, const QString &key, const QString &fallback = {})
{
    const QVariant value = ini.value(key, fallback);
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',') : value.toString();
}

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
            m.server = iniText(ini, QStringLiteral("mail/server"));
            m.port = iniText(ini, QStringLiteral("mail/port"));
            m.from = iniText(ini, QStringLiteral("mail/from"));
            m.user = iniText(ini, QStringLiteral("mail/user"));
            m.password = iniText(ini, QStringLiteral("mail/password"));
            m.tls = iniText(ini, QStringLiteral("mail/tls"), m.tls);
            m.caFile = iniText(ini, QStringLiteral("mail/ca-file"));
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
