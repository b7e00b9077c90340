#pragma once
// Command line of vorna-host, the stand-in for the plant's desktop application.

#include "cli/CommandLine.h"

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
/// sets error to one line; on --help or --version returns nothing, asked saying which.
std::optional<HostOptions> parseHostOptions(const QStringList &args, const HostOptions &defaults, QString *error,
                                            cli::Asked *asked);

/// The --help text under the name the program was started by: options with their defaults,
/// and the exit statuses, in Portuguese.
QString hostUsage(const QString &program, const HostOptions &defaults);

/// Exit statuses of vorna-host (listed by hostUsage()).
enum HostExit : int {
    ExitOk = 0,
    ExitBadCommandLine = cli::kBadCommandLine,
    ExitNoDisplay = 2,
    ExitFailed = 3, // the database, the library or one of its calls failed
    ExitDatabaseNotFound = 4,
};

} // namespace vorna::host
