/*
 * Finds the user's INI file and opens it anew on each call.
 */
#include "est03/shell/UserSettings.h"

#include <QDir>
#include <QStandardPaths>

namespace vorna::est03::shell {

QString userSettingsPath()
{
    const QString explicitPath = qEnvironmentVariable("VORNA_USER_SETTINGS");
    // An empty variable counts as unset, so the default location applies.
    if (!explicitPath.isEmpty())
        return explicitPath;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("vorna/est03-user.ini"));
}

std::unique_ptr<QSettings> userSettings()
{
    // The caller owns the object; QSettings writes pending changes when it is destroyed.
    return std::make_unique<QSettings>(userSettingsPath(), QSettings::IniFormat);
}

} // namespace vorna::est03::shell
