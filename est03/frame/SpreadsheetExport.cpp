/*
 * Writes a query's rows to an .xlsx workbook in two ways. One refills the first sheet of the
 * caller's lasting workbook and picks each cell's kind by field type; the other builds a new
 * workbook, lets the text of each value decide and widens the columns. Both rewind the query, put
 * data from row 1 on and leave the query at its end. Nothing is caught here, so a failure reaches
 * the caller.
 */
#include "est03/frame/SpreadsheetExport.h"

#include "platform/text/Formats.h"

#include <algorithm>

namespace vorna::est03::frame {

namespace {

void writeHeader(xlsx::Sheet &sheet, const db::Query &query, int columns)
{
    for (int c = 0; c < columns; ++c)
        sheet.writeText(0, c, query.field(c).fieldName());
}

// exportar_excel2's cell: by the field's type, a null becoming that type's zero.
void writeTyped(xlsx::Sheet &sheet, int row, int column, const db::Field &field)
{
    switch (field.dataType()) {
    case db::FieldType::Float:
        sheet.writeNumber(row, column, field.asFloat());
        break;
    case db::FieldType::Integer:
        sheet.writeInteger(row, column, field.asInteger());
        break;
    case db::FieldType::Date:
    case db::FieldType::DateTime:
        sheet.writeDateTime(row, column, field.asDateTime());
        break;
    default:
        sheet.writeText(row, column, field.displayText());
        break;
    }
}

// exportar_excel's cell: what the value's text reads as, a number before a date.
void writeAsRead(xlsx::Sheet &sheet, int row, int column, const QString &text, const text::FormatSettings &formats)
{
    double number = 0;
    text::Days days = 0;
    // The order decides for text that could be read both ways: the date is tried only when the
    // number fails, and plain text is what remains.
    if (text::tryStrToFloat(text, &number, formats))
        sheet.writeNumber(row, column, number);
    else if (text::tryStrToDateTime(text, &days, formats))
        sheet.writeDateTime(row, column, days);
    else
        sheet.writeText(row, column, text);
}

// Widens but never narrows. With a margin of 10, a 12-character text in a column narrower than 12
// sets the width to 22, and a later text of 15 characters changes nothing.
void widenTo(xlsx::Sheet &sheet, int column, qsizetype length, int margin)
{
    if (sheet.columnWidth(column) < double(length))
        sheet.setColumnWidth(column, double(length + margin));
}

} // namespace

void exportar_excel2(xlsx::Workbook &XLS, db::Query &Q_Registro, const QString &caminho)
{
    xlsx::Sheet &sheet = XLS.sheet(0);
    // The workbook outlives the call, so the rows of an earlier, longer export would otherwise
    // remain below the new ones.
    sheet.clear();
    XLS.setFileName(caminho);
    XLS.addSheet();
    sheet.setName(QStringLiteral("Relatório"));

    const int columns = Q_Registro.fieldCount();
    Q_Registro.first();
    // Written before the loop, so a query without rows still gives a sheet with its header.
    writeHeader(sheet, Q_Registro, columns);
    for (int row = 1; !Q_Registro.eof(); ++row, Q_Registro.next()) {
        for (int c = 0; c < columns; ++c)
            writeTyped(sheet, row, c, Q_Registro.field(c));
    }
    XLS.save();
}

void exportar_excel(db::Query &Q_Registro, const QString &caminho, int NumeroTotalColunas)
{
    xlsx::Workbook workbook;
    xlsx::Sheet &sheet = workbook.sheet(0);
    // Zero or a negative number means all fields, and a larger number is cut to what exists: 12
    // asked of 8 fields gives 8.
    const int columns = NumeroTotalColunas > 0 ? std::min(NumeroTotalColunas, Q_Registro.fieldCount())
                                               : Q_Registro.fieldCount();
    const text::FormatSettings &formats = Q_Registro.formats();

    Q_Registro.first();
    for (int row = 1; !Q_Registro.eof(); ++row, Q_Registro.next()) {
        // The header belongs to the first data row here, so a query without rows leaves the sheet
        // empty.
        if (row == 1) {
            writeHeader(sheet, Q_Registro, columns);
            for (int c = 0; c < columns; ++c)
                widenTo(sheet, c, Q_Registro.field(c).fieldName().size(), 3);
        }
        for (int c = 0; c < columns; ++c) {
            const db::Field &field = Q_Registro.field(c);
            const QString text = field.asString();
            // A null does not widen its column, but its text still goes through writeAsRead like
            // the others.
            if (!field.isNull())
                widenTo(sheet, c, text.size(), 10);
            writeAsRead(sheet, row, c, text, formats);
        }
    }
    workbook.saveAs(caminho);
}

} // namespace vorna::est03::frame
