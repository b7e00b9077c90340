#include "est03/shell/InstallationSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <vector>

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

// Every installation value: its key in the file, the variable that wins over it, where it goes.
struct Setting
{
    const char *key;
    const char *variable;
    QString *value;
};

std::vector<Setting> settingsOf(InstallationSettings &s)
{
    MailSettings &m = s.mail;
    return {
        {"database/driver", "VORNA_DB_DRIVER", &s.driverName},
        {"database/server", "VORNA_DB_SERVER", &s.serverName},
        {"database/user", "VORNA_DB_USER", &s.userName},
        {"database/password", "VORNA_DB_PASSWORD", &s.password},
        {"role/password", "VORNA_ROLE_PASSWORD", &s.rolePassword},
        {"mail/server", "VORNA_MAIL_SERVER", &m.server},
        {"mail/port", "VORNA_MAIL_PORT", &m.port},
        {"mail/from", "VORNA_MAIL_FROM", &m.from},
        {"mail/user", "VORNA_MAIL_USER", &m.user},
        {"mail/password", "VORNA_MAIL_PASSWORD", &m.password},
        {"mail/tls", "VORNA_MAIL_TLS", &m.tls},
        {"mail/ca-file", "VORNA_MAIL_CA_FILE", &m.caFile},
    };
}

} // namespace

InstallationSettings InstallationSettings::load(const QString &path)
{
    InstallationSettings s;
    const std::vector<Setting> settings = settingsOf(s);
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
            for (const Setting &setting : settings)
                *setting.value = iniText(ini, QLatin1String(setting.key), *setting.value);
        }
    }
    for (const Setting &setting : settings)
        if (qEnvironmentVariableIsSet(setting.variable))
            *setting.value = qEnvironmentVariable(setting.variable);
    return s;
}

} // namespace vorna::est03::shell
