#pragma once
// Installation values of the library: the database the library logs in to by itself and
// the application role's password. They come from the environment or from an INI file
// readable only by its owner, never from code; they are never logged or shown.
//
// File: $VORNA_SETTINGS, else $XDG_CONFIG_HOME/vorna/est03.ini (~/.config/vorna/est03.ini):
//   [database]
//   driver=ORACLE        server=...   user=...   password=...
//   [role]
//   password=...
// Environment (wins over the file): VORNA_DB_DRIVER, VORNA_DB_SERVER, VORNA_DB_USER,
// VORNA_DB_PASSWORD, VORNA_ROLE_PASSWORD.

#include <QString>

namespace vorna::est03::shell {

struct InstallationSettings
{
    QString driverName = QStringLiteral("ORACLE");
    QString serverName;
    QString userName;
    QString password;
    QString rolePassword;
    /// Why the file was not read (it exists but others may read it), or empty.
    QString fileProblem;

    static QString defaultPath();
    /// Reads the file at path (when present and private), then the environment.
    static InstallationSettings load(const QString &path = defaultPath());
};

} // namespace vorna::est03::shell
