#pragma once
// Reads an .xlsx file back through openpyxl (the Debian interpreter's python3-openpyxl), so
// tests check what a real reader finds in the file the writer saved.

#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

#include <vector>

namespace xlsxread {

struct Cell
{
    QString type; // openpyxl's data type: "s" text, "n" number, "d" date
    QVariant value; // QString or double; a date as its Excel serial (days since 30/12/1899)
    QString format; // the number format
    bool bold = false;
};

struct Sheet
{
    QString name;
    QMap<QPair<int, int>, Cell> cells; // (row, column) from 0; empty cells absent
    QMap<int, double> widths; // column from 0 -> width as set, where the file stores one
    QString freeze; // the frozen pane's top-left cell ("A5"), empty when none
    QString filter; // the autofilter's range ("A4:M202"), empty when none

    /// The cell or an empty one (type "") where the file has none.
    Cell at(int row, int column) const { return cells.value({row, column}); }
    /// 1 + the last row holding a cell.
    int rowCount() const;
};

/// Every sheet of the file in order; a failing reader fails the calling test.
std::vector<Sheet> readXlsx(const QString &path);

/// The document's properties.
struct Properties
{
    QString title;
    QString subject;
    QString author;
};

/// The sheets and the document's properties of the file.
std::vector<Sheet> readXlsx(const QString &path, Properties *properties);

} // namespace xlsxread
