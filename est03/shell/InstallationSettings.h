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
//   [mail]
//   server=...   port=...   from=...   user=...   password=...   tls=starttls|ssl|none
//   ca-file=...
// Environment (wins over the file): VORNA_DB_DRIVER, VORNA_DB_SERVER, VORNA_DB_USER,
// VORNA_DB_PASSWORD, VORNA_ROLE_PASSWORD; VORNA_MAIL_SERVER, VORNA_MAIL_PORT, VORNA_MAIL_FROM,
// VORNA_MAIL_USER, VORNA_MAIL_PASSWORD, VORNA_MAIL_TLS, VORNA_MAIL_CA_FILE.

#include <QString>

namespace vorna::est03::shell {

/// The SMTP server scheduled reports are mailed through, as written: the programs that send
/// check the values (a port, a TLS mode) and say what to mend.
struct MailSettings
{
    QString server;
    QString port; // empty: the TLS mode's usual port
    QString from;
    QString user;
    QString password;
    QString tls = QStringLiteral("starttls"); // starttls, ssl or none
    QString caFile; // certificates trusted besides the system's
};

struct InstallationSettings
{
    QString driverName = QStringLiteral("ORACLE");
    QString serverName;
    QString userName;
    QString password;
    QString rolePassword;
    MailSettings mail;
    /// Why the file was not read (it exists but others may read it), or empty.
    QString fileProblem;

    static QString defaultPath();
    /// Reads the file at path (when present and private), then the environment.
    static InstallationSettings load(const QString &path = defaultPath());
};

} // namespace vorna::est03::shell
