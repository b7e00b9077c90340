#pragma once
// Command line of est03, the batch front end of the stock report: which plant database, the
// filters as the window's fields hold them (or a filter set the user saved in the window),
// the grouping and variant, and the output files.
// Parsing checks the shape of every value (numbers, dates, choices) and the options that
// exclude or need one another; what the filters mean is left to the checks the window's
// fields make (BatchRequest.h).

#include "cli/CommandLine.h"
#include "est03/stock/FilterOptions.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vorna::cli {

struct BatchOptions : est03::stock::FilterOptions
{
    QString databasePath;
    /// The saved filter set the filters start from (--preset); the options given win.
    QString preset;

    int language = 1; // 1 Portuguese, 2 Spanish, 3 English
    QString pdfPath, xlsxPath;
    QString rowsPath; // the main query's rows, a column per field (the window's spreadsheet export)
    bool quiet = false; // no progress line, no summary line; errors and messages still told
    /// The files written mailed to these plain addresses (--mail-to, checked when parsed).
    QStringList mailTo;
    /// The mail's subject when given; else the report's title and its stock moment.
    std::optional<QString> mailSubject;
};

/// Parses the arguments (without the program name). Returns nothing on --help or --version
/// (asked says which) or on a bad command line (error set to one line saying what is wrong).
std::optional<BatchOptions> parseBatchOptions(const QStringList &args, QString *error, Asked *asked);

/// The --help text, under the name the program was started by.
QString batchUsage(const QString &program = QStringLiteral("est03"));

} // namespace vorna::cli
