#pragma once
// The writing half of the report form's two spreadsheet exports: a query's rows, every field a
// column headed by its name, written to a workbook and saved. The form keeps the questions and
// messages around them; failures here raise (xlsx::XlsxError for the file, the engine's errors
// for the query).

#include "platform/db/Query.h"
#include "platform/xlsx/Workbook.h"

#include <QString>

namespace vorna::est03::frame {

/// exportar_excel2: on the form's lasting workbook, clears the first sheet, sets the file
/// name, appends one empty sheet and names the first sheet "Relatório"; then writes the field
/// names in row 0 and a row per record, each cell typed by its field (Float a number, Integer
/// an integer, Date and DateTime a date, anything else the display text; a null as 0, date 0
/// or an empty text) and saves to caminho. The query is left after its last record.
void exportar_excel2(xlsx::Workbook &XLS, db::Query &Q_Registro, const QString &caminho);

/// exportar_excel: a new workbook of one sheet holding the first NumeroTotalColunas fields
/// (all when 0, or when the query has fewer): the field names in row 0, written with the first
/// record (so a query without records leaves the sheet empty), then a row per record. A value
/// whose text reads as a number under the database's formats is written as that number ("00123"
/// as 123), else one that reads as a date as that date, else as text. Columns only widen: to a
/// header's length + 3, to a value's length + 10, from Excel's default width. Saved to caminho.
void exportar_excel(db::Query &Q_Registro, const QString &caminho, int NumeroTotalColunas);

} // namespace vorna::est03::frame
