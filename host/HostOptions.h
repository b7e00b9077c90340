#pragma once
// Command line of vorna-host, the stand-in for the plant's desktop application.

#include <QString>
#include <QStringList>

#include <optional>

namespace vorna::host {

struct HostOptions
{
    QString databasePath;   // the plant database (default: the demo database)
    QString libraryPath;    // libest03.so
    int language = 1;       // written as the LANGUAGE session row
    int company = 1;        // DEFAULT COMPANY row, and the session's current company
    QString user = QStringLiteral("VORNA");
    bool modal = true;
    qint64 demoBoxes = 200'000; // size of the demo database made on first use
};

/// Parses the arguments (without the program name). On a bad argument returns nothing and
/// sets error; on --help returns nothing with an empty error.
std::optional<HostOptions> parseHostOptions(const QStringList &args, const HostOptions &defaults,
                                            QString *error);

QString hostUsage();

} // namespace vorna::host
