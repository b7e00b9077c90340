#pragma once
// Command line of vorna-host, the stand-in for the plant's desktop application.

#include <QString>
#include <QStringList>

#include <optional>

namespace vorna::host {

struct HostOptions
{
    QString databasePath;   // the plant database; it must exist unless makeDemo
    bool makeDemo = false;  // make the demo plant at databasePath when no file is there
    QString libraryPath;    // libest03.so
    int language = 1;       // written as the LANGUAGE session row
    int company = 1;        // DEFAULT COMPANY row, and the session's current company
    QString user = QStringLiteral("VORNA");
    bool modal = true;
    qint64 demoBoxes = 200'000; // size of the demo plant made when makeDemo finds no file
};

/// Parses the arguments (without the program name). On a bad argument returns nothing and
/// sets error; on --help returns nothing with an empty error.
std::optional<HostOptions> parseHostOptions(const QStringList &args, const HostOptions &defaults,
                                            QString *error);

/// The --help text: options and exit statuses, in Portuguese.
QString hostUsage();

/// Exit statuses of vorna-host (listed by hostUsage()).
enum HostExit : int {
    ExitOk = 0,
    ExitFailed = 1,           // the database, the library or one of its calls failed
    ExitBadCommandLine = 2,
    ExitNoDisplay = 3,
    ExitDatabaseNotFound = 4,
};

} // namespace vorna::host
