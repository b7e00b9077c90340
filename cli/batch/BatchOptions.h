#pragma once
// Command line of est03, the batch front end of the stock report: which plant database, the
// filters as the window's fields hold them, the grouping and variant, and the output files.
// Parsing checks the shape of every value (numbers, dates, choices) and the options that
// exclude or need one another; what the filters mean is left to the checks the window's
// fields make (BatchRequest.h).

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

namespace vorna::cli {

struct BatchOptions
{
    QString databasePath;

    // Code fields, as typed into the window ("0" all; -1 none where the field has it).
    std::optional<QString> company, warehouse, line, chamber, contract, conservation, product, mix;
    // One line of the window's list memos per item, as given.
    QStringList sif, species, lots;
    // Product classes: Tendal, Desossa, Miúdos, Sub-Produto. Empty: the window's default.
    std::optional<std::array<bool, 4>> classes;

    std::optional<QDate> baseDate;
    std::optional<std::pair<QDate, QDate>> production, packing;
    std::optional<std::pair<QString, QString>> age; // stock age in days, first and last

    bool availableOnly = false;
    std::optional<int> blocked; // grpbxProducaoBloqueada: 0 list, 1 hide, 2 only them
    int grouping = 0;           // item of cmbQuebra
    int reportType = 1;         // rgTipoRelatorio: 0 analytic, 1 synthetic
    int order = 0;              // rgOrdenacao: 0 by code, 1 by description
    bool splitAddressed = false;

    // Chamber-and-address grouping: the address code, or the position inside the chamber.
    std::optional<QString> address;
    std::optional<QString> street, column, level, apt;

    int language = 1; // 1 Portuguese, 2 Spanish, 3 English
    QString pdfPath, xlsxPath;
    QString rowsPath; // the main query's rows, a column per field (the window's spreadsheet export)
    bool quiet = false; // no progress line, no summary line; errors and messages still told
};

/// Parses the arguments (without the program name). Returns nothing on --help (helpShown
/// set) or on a bad command line (error set to one line saying what is wrong).
std::optional<BatchOptions> parseBatchOptions(const QStringList &args, QString *error, bool *helpShown);

QString batchUsage();

} // namespace vorna::cli
