#pragma once
// Shared by the report tests: a fresh SQLite database bound to "Data_Base" (the engine
// fixture), the test template set from the resources, and readers of the page model and
// of written PDF files.

#include "platform/report/query/QueryCursor.h"
#include "platform/report/Report.h"

#include "tests/platform/db/EngineFixture.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace reporttest {

/// Path of a template of the test set.
QString layout(const QString &file);

/// Texts printed by the element of that name, in printing order.
std::vector<const vorna::report::TextItem *> textsOf(const vorna::report::Page &page, const QString &source);
QStringList stringsOf(const vorna::report::Page &page, const QString &source);
QStringList stringsOf(const vorna::report::ReportDocument &document, const QString &source);
/// The only text of that element on the page; fails the test when there is not exactly one.
const vorna::report::TextItem &onlyText(const vorna::report::Page &page, const QString &source);

/// The message of the ReportError that fn throws; empty when it throws none.
QString reportErrorOf(const std::function<void()> &fn);

/// One word of a PDF page as poppler reads it back, in millimetres from the top-left corner.
struct PdfWord
{
    QString text;
    QRectF rect;
};
/// The words of every page of a PDF file (pdftotext -bbox).
std::vector<std::vector<PdfWord>> readPdfWords(const QString &path);
/// The words of each page of a PDF file, joined by single spaces.
QStringList readPdfPageTexts(const QString &path);
/// The output of a poppler tool run on a file.
QString runPoppler(const QString &tool, const QStringList &arguments);

} // namespace reporttest

/// The stock tables of the stock template: one row per product and line, and the boxes the
/// analytic sub-reports list. Queries and the band hook as a report window binds them.
class StockReportTest : public EngineTest
{
protected:
    void SetUp() override;

    struct Product
    {
        int linha;
        int codigo;
        double caixasNaoEnd;
        double pesoNaoEnd;
        double caixasEnd;
        double pesoEnd;
    };
    void addProduct(const Product &p);
    /// Boxes numbered from `first`, one day and half a kilo apart.
    void addBoxes(int codigo, int count, bool addressed, int first = 1);

    /// Loads the stock template, binds its pipelines and the detail hook: the sub-reports
    /// show in the analytic variant, the addressed list only when split, and their queries
    /// reopen for each product.
    std::unique_ptr<vorna::report::Report> stockReport(bool analytic, bool split);

    vorna::db::Query stock{databases, "Data_Base"};
    vorna::db::Query labels{databases, "Data_Base"};
    vorna::db::Query addressed{databases, "Data_Base"};
};
