/*
 * Runs a Python script on the workbook and turns the JSON it prints into Sheet values. readXlsx()
 * starts the process and checks it, sheetOf() converts one sheet, and widthAsSet() undoes the
 * padding in its column widths. Failures are reported as non-fatal test expectations, so the
 * caller still gets a result, possibly empty.
 */
#include "tests/support/XlsxReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>

#include <gtest/gtest.h>

namespace xlsxread {

int Sheet::rowCount() const
{
    // Rows count from 0, so a single cell in row 4 gives 5; a sheet without cells gives 0.
    int rows = 0;
    for (auto it = cells.begin(); it != cells.end(); ++it)
        rows = std::max(rows, it.key().first + 1);
    return rows;
}

namespace {

// The file stores a width as its pixels over the digit width of 7 pixels, padding of 5
// pixels included; back to the width as the writer was given it (to within 1/14).
double widthAsSet(double stored)
{
    // A width set as 10 is stored as (10 * 7 + 5) / 7 = 10.714, and taking off 0.714 gives 10
    // again.
    return stored - 5.0 / 7.0;
}

Sheet sheetOf(const QJsonObject &json)
{
    Sheet sheet;
    sheet.name = json.value(u"name").toString();
    for (const QJsonValue c : json.value(u"cells").toArray()) {
        const QJsonObject o = c.toObject();
        sheet.cells.insert({o.value(u"row").toInt(), o.value(u"col").toInt()},
                           Cell{o.value(u"type").toString(), o.value(u"value").toVariant(), o.value(u"format").toString(),
                                o.value(u"bold").toBool()});
    }
    for (const QJsonValue w : json.value(u"widths").toArray()) {
        const QJsonObject o = w.toObject();
        // One entry covers an inclusive range of columns counted from 1, while the map counts from
        // 0: min 2 and max 4 fill keys 1, 2 and 3.
        for (int column = o.value(u"min").toInt(); column <= o.value(u"max").toInt(); ++column)
            sheet.widths.insert(column - 1, widthAsSet(o.value(u"width").toDouble()));
    }
    sheet.freeze = json.value(u"freeze").toString();
    sheet.filter = json.value(u"filter").toString();
    return sheet;
}

} // namespace

std::vector<Sheet> readXlsx(const QString &path)
{
    return readXlsx(path, nullptr);
}

std::vector<Sheet> readXlsx(const QString &path, Properties *properties)
{
    QProcess process;
    process.start(QStringLiteral(EST03_OPENPYXL_PYTHON), {QStringLiteral(EST03_READ_XLSX_SCRIPT), path});
    EXPECT_TRUE(process.waitForFinished(60000)) << "reading " << path.toStdString();
    // Read before the exit code is checked so that the script's own error text appears in the
    // failure message.
    const QByteArray errors = process.readAllStandardError();
    EXPECT_EQ(process.exitCode(), 0) << errors.toStdString();
    // Output that is not valid JSON gives a null document, from which the loop below gets no
    // sheets.
    const QJsonDocument doc = QJsonDocument::fromJson(process.readAllStandardOutput());
    std::vector<Sheet> sheets;
    for (const QJsonValue s : doc.object().value(u"sheets").toArray())
        sheets.push_back(sheetOf(s.toObject()));
    // The shorter overload passes null here; the values follow the order of the fields in
    // Properties.
    if (properties)
        *properties = {doc.object().value(u"title").toString(), doc.object().value(u"subject").toString(),
                       doc.object().value(u"author").toString()};
    return sheets;
}

} // namespace xlsxread
