#pragma once
// The stock report as a workbook a reader filters and sums: the grouping's sheet holds the
// report's title and filters, one header row of the report's own captions, then the lines as
// the report prints them (each group's heading, its lines, its totals, the grand total),
// counts as whole numbers, kilograms with three decimals, dates as dates. An analytic report
// adds the sheet "Caixas": every box the report lists under a line, with the keys of its line.
// Written row by row in constant memory, on the run's own queries and connection, within one
// read snapshot.

#include <QString>

namespace vorna::report {
class RunControl;
}

namespace vorna::est03::stock {

class StockRun;

/// The report workbook of a prepared run (after StockRun::prepare, also after its report was
/// generated): writes path (beside-and-rename), checking control (may be null) per row so a
/// cancel throws report::RunCancelled and leaves no file. The control's recordsRead() counts
/// the main query's lines of the pass under way (the grouping's sheet, then "Caixas"). Throws xlsx::XlsxError when the file
/// cannot be written, db::DbError when a query fails. Not while the run's report is being
/// generated: both move the run's queries.
void writeStockWorkbook(StockRun &run, const QString &path, report::RunControl *control = nullptr);

} // namespace vorna::est03::stock
