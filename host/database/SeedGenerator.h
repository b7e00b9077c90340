#pragma once
// The demo plant's seed generator: writes a new database file with the schema and a
// realistic plant of any size (companies with logos, warehouses, chambers and addresses,
// a few hundred products, sales orders, slaughter lots and records, production tables,
// separation lots and the labelled boxes with their quartering and automatic-production
// records). The same options give the same database.

#include "platform/text/DateTime.h"

#include <QString>

#include <optional>

namespace vorna::demo {

struct SeedOptions
{
    qint64 boxes = 20'000; // labels to create: boxes ("E") and carcass tags ("G")
    quint64 seed = 1;
    QString outPath;       // the file to write; an existing file is replaced
    /// The plant's clock: production, packing and expiry dates are spread around it and
    /// nothing happens after it. Unset: plantNow().
    std::optional<text::Days> now;
};

/// VORNA_SYSDATE's instant when it is set (an ISO date or date-time), else the computer's
/// local date and time. Throws DbError when VORNA_SYSDATE holds another text.
text::Days plantNow();

/// What a build wrote.
struct SeedSummary
{
    qint64 boxes = 0;
    qint64 products = 0;
    qint64 orders = 0;
    qint64 slaughterRecords = 0;
};

/// Builds the database in a new file beside outPath and renames it over outPath once it is
/// complete, so a failed build leaves an existing file as it was. Throws DbError naming the
/// file when it cannot be written, std::invalid_argument for a negative box count or an
/// empty path.
SeedSummary generateDemoDatabase(const SeedOptions &options);

} // namespace vorna::demo
