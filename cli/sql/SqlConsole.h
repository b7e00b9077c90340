#pragma once
// vorna-sql: Oracle SQL text run through the engine on a plant database, the way the library
// runs it (the plant's session functions and national settings, SYSDATE from VORNA_SYSDATE
// when set), for whoever writes or checks query templates.

#include "cli/CommandLine.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace vorna::cli {

struct SqlConsoleOptions
{
    QString databasePath;
    QStringList params;     // NAME=TYPE:VALUE
    QString sql;            // from -c, a file or standard input
    bool csv = false;
    bool translate = false; // print the SQLite text instead of running it
    bool expand = false;    // print the file with its includes expanded, nothing run
};

/// Parses the arguments (without the program name); reads a file or standard input when no
/// -c is given (throws std::runtime_error when that cannot be read). Nothing on --help or
/// --version (asked says which) or on a bad command line (error set to one line).
std::optional<SqlConsoleOptions> parseSqlConsoleOptions(const QStringList &args, QString *error, Asked *asked);

/// The --help text, under the name the program was started by.
QString sqlConsoleUsage(const QString &program = QStringLiteral("vorna-sql"));

/// What vorna-sql returns besides 0 and kBadCommandLine.
inline constexpr int kStatementFailed = 3;

/// The statements of a script: the whole text, or its parts between lines holding only "/".
QStringList splitStatements(const QString &script);

/// Runs every statement, printing to out; throws on the first failure (db::DbError with the
/// engine's message, or std::runtime_error for a bad parameter).
void runSqlConsole(const SqlConsoleOptions &options, std::FILE *out);

} // namespace vorna::cli
