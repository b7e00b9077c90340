// The typed spreadsheet export (exportar_excel2) against libxlsxwriter fed straight from
// SQLite: 50,000 box rows of ten columns (numbers, dates and texts) read and written to an
// .xlsx file. The project side opens the query as a form does (its rows cached), keeps the
// sheet's cells in the workbook and writes a fresh libxlsxwriter workbook from them; the bare
// side steps the statement and streams each cell to libxlsxwriter as it reads it.

#include "bench/Pairs.h"
#include "bench/Plant.h"
#include "est03/frame/SpreadsheetExport.h"
#include "platform/db/Query.h"
#include "platform/xlsx/Workbook.h"

#include <QTemporaryDir>

#include <sqlite3.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <cstdlib>

using namespace vorna;

namespace {

const int kRows = 50'000;
const int kDateColumn = 7;

QString plant;
QString folder;

void throughProject()
{
    bench::EnginePlant engine(plant);
    db::Query query(engine.databases, QStringLiteral("PLANT"));
    query.setSqlText(QString::fromUtf8(bench::kBoxRowsOracle));
    query.paramByName(QStringLiteral("LIMITE")).setAsInteger(kRows);
    query.open();
    xlsx::Workbook workbook;
    est03::frame::exportar_excel2(workbook, query, folder + QStringLiteral("/project.xlsx"));
    if (query.recordCount() != kRows)
        std::exit(4);
}

void bare()
{
    sqlite3 *db = bench::openBare(plant);
    sqlite3_stmt *stmt = bench::prepareBare(db, bench::kBoxRowsBare);
    sqlite3_bind_int(stmt, 1, kRows);
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook *book = workbook_new_opt((folder + QStringLiteral("/bare.xlsx")).toUtf8().constData(), &options);
    lxw_format *date = workbook_add_format(book);
    format_set_num_format(date, "dd/mm/yyyy");
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Relatório");
    workbook_add_worksheet(book, nullptr);
    const int columns = sqlite3_column_count(stmt);
    for (int c = 0; c < columns; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), sqlite3_column_name(stmt, c), nullptr);
    lxw_row_t row = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++row;
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_TEXT:
                worksheet_write_string(sheet, row, lxw_col_t(c),
                                       reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)), nullptr);
                break;
            case SQLITE_NULL:
                break;
            default:
                worksheet_write_number(sheet, row, lxw_col_t(c), sqlite3_column_double(stmt, c),
                                       c == kDateColumn ? date : nullptr);
            }
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    if (workbook_close(book) != LXW_NO_ERROR || row != kRows)
        std::exit(4);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    plant = bench::plantFile(argc > 1 ? std::atoll(argv[1]) : 1'000'000);
    QTemporaryDir dir;
    folder = dir.path();

    const bool kept = bench::run({.title = "50,000 box rows x 10 columns exported to .xlsx (exportar_excel2) "
                                           "against libxlsxwriter streaming them from the C API",
                                  .project = throughProject,
                                  .bare = bare,
                                  .timeTarget = 1.3,
                                  .memoryTarget = 2.0,
                                  .runs = 5});
    return kept ? 0 : 1;
}
