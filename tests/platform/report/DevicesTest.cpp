// Devices: the PDF file holds what the page model holds (read back with poppler), with its
// fonts embedded; unwritable paths and failed runs; the printer's page range; device names.
#include "tests/platform/report/ReportTestSupport.h"

#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

using namespace vorna::report;
using reporttest::PdfWord;
using reporttest::readPdfWords;
using reporttest::stringsOf;

namespace {

TEST(DeviceNames, AreTheNamesReportWindowsUse)
{
    const std::pair<const char *, DeviceType> names[] = {
        {"Screen", DeviceType::Screen},
        {"Printer", DeviceType::Printer},
        {"PDFFile", DeviceType::PDFFile},
    };
    for (const auto &[name, type] : names) {
        EXPECT_EQ(deviceTypeFromName(name), type);
        EXPECT_EQ(deviceTypeName(type), name);
    }
    for (const char *unknown : {"screen", "Tela", ""}) {
        EXPECT_EQ(reporttest::reportErrorOf([&] { deviceTypeFromName(unknown); }),
                  QStringLiteral("Unknown output device '%1'").arg(unknown));
    }
}

class Devices : public StockReportTest
{
protected:
    void SetUp() override
    {
        StockReportTest::SetUp();
        for (int i = 0; i < 150; ++i)
            addProduct({1 + i / 50, 100 + i, 2, 20.5, double(i % 3), i * 1.25});
        addBoxes(100, 9, false);
        addBoxes(100, 3, true, 50);
    }

    QString file(const QString &name) const { return dir.filePath(name); }
};

// Splits texts into the words poppler reports.
std::multiset<QString> wordsOf(const QStringList &texts)
{
    std::multiset<QString> words;
    for (const QString &text : texts) {
        for (const QString &word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
            words.insert(word);
    }
    return words;
}

TEST_F(Devices, PdfFileHoldsEveryTextOfThePageModelWhereTheModelPutsIt)
{
    auto report = stockReport(true, true);
    report->clock = [] { return vorna::text::toDays(QDateTime(QDate(2025, 3, 15), QTime(9, 5))); };
    const ReportDocument &model = report->generate();
    const QString pdf = file("stock.pdf");
    report->writePdf(pdf);
    const auto pages = readPdfWords(pdf);
    ASSERT_EQ(pages.size(), model.pages.size());
    ASSERT_GE(pages.size(), 2u);

    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        QStringList modelTexts;
        QStringList pdfWords;
        for (const PageItem &item : model.pages[p].items) {
            if (const auto *text = std::get_if<TextItem>(&item))
                modelTexts << text->text;
        }
        for (const PdfWord &word : pages[p])
            pdfWords << word.text;
        EXPECT_EQ(wordsOf(modelTexts), wordsOf(pdfWords));

        // Left-aligned texts start, right-aligned ones end, where the model places them.
        for (const PageItem &item : model.pages[p].items) {
            const auto *text = std::get_if<TextItem>(&item);
            if (!text || text->wordWrap || (text->alignment & Qt::AlignHCenter))
                continue;
            const bool right = text->alignment & Qt::AlignRight;
            const QStringList words = text->text.split(' ', Qt::SkipEmptyParts);
            const QString edgeWord = right ? words.last() : words.first();
            double best = 1e9;
            for (const PdfWord &word : pages[p]) {
                if (word.text != edgeWord || std::abs(word.rect.top() - text->rect.top()) > 1.5)
                    continue;
                best = std::min(best, std::abs(right ? word.rect.right() - text->rect.right()
                                                     : word.rect.left() - text->rect.left()));
            }
            EXPECT_LT(best, 0.5) << text->source.toStdString() << " '" << text->text.toStdString() << "'";
        }
    }
}

// Streamed pages are painted before the run knows its page count: each route must still print
// the count of the whole run, once, on every page. A count that stretches its text could
// change the layout, so that route counts in a pass of its own first.
TEST_F(Devices, StreamedPagesPrintTheirPageOfPagesRightOnEveryPage)
{
    const struct
    {
        const char *route;
        bool countStretches;
        bool printer;
    } cases[] = {
        {"PDF file, pages spooled until counted", false, false},
        {"PDF file, counting pass first", true, false},
        {"printer without a kept document", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.route);
        auto report = stockReport(true, true);
        report->element<TextElement>("varPaginas").setStretches(c.countStretches);
        const QString pdf = file("counted.pdf");
        if (c.printer) {
            report->printer().setOutputFileName(pdf);
            report->printToPrinter(false);
        } else {
            report->writePdf(pdf);
        }
        const QStringList pages = reporttest::readPdfPageTexts(pdf);
        ASSERT_GE(pages.size(), 3);
        const QStringList expected = stringsOf(report->generate(), "varPaginas");
        ASSERT_EQ(expected.size(), pages.size());
        for (int i = 0; i < int(pages.size()); ++i) {
            EXPECT_EQ(expected[i], QStringLiteral("Página %1 de %2").arg(i + 1).arg(pages.size()));
            EXPECT_TRUE(pages[i].contains(expected[i])) << pages[i].toStdString();
            EXPECT_EQ(pages[i].count(QStringLiteral("Página")), 1) << pages[i].toStdString();
        }
    }
}

TEST_F(Devices, PdfFileEmbedsItsFontsAndCarriesTheDocumentName)
{
    auto report = stockReport(false, false);
    const QString pdf = file("fonts.pdf");
    report->writePdf(pdf);
    const QStringList fonts = reporttest::runPoppler("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString &font : fonts) {
        EXPECT_TRUE(font.contains("LiberationSans")) << font.toStdString();
        EXPECT_TRUE(font.contains(QRegularExpression("Identity-H\\s+yes\\b"))) << "embedded: " << font.toStdString();
    }
    const QString info = reporttest::runPoppler("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Estoque por Linha"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595 x 842 pts \\(A4\\)"))) << info.toStdString();
}

TEST_F(Devices, PdfPathThatCannotBeWrittenFailsWithPathAndReason)
{
    auto report = stockReport(false, false);
    const struct
    {
        QString path;
        const char *reason;
    } cases[] = {
        {"/nonexistent-folder/stock.pdf", "No such file or directory"},
        {dir.path(), "Is a directory"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(reporttest::reportErrorOf([&] { report->writePdf(c.path); }),
                  QStringLiteral("Cannot write the PDF file '%1': %2").arg(c.path, c.reason));
    }
    report->setDeviceType(DeviceType::PDFFile);
    EXPECT_EQ(reporttest::reportErrorOf([&] { report->print(); }), "Report 'rptStock': no PDF file name");
}

TEST_F(Devices, FailedRunLeavesNoPdfBehind)
{
    auto report = stockReport(false, false);
    stock.setSqlText("SELECT SEQUENCIAL_LINHA, CODIGO_PRODUTO FROM STOCK");
    const QString pdf = file("failed.pdf");
    EXPECT_FALSE(reporttest::reportErrorOf([&] { report->writePdf(pdf); }).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// The screen's document is read back from its spool file: the same pages as the document in
// memory, the page counts filled in.
TEST_F(Devices, TheScreensSpooledPagesAreTheGeneratedPages)
{
    auto report = stockReport(true, true);
    report->clock = [] { return vorna::text::toDays(QDateTime(QDate(2025, 3, 15), QTime(9, 5))); };
    const auto textsOf = [](const Page &page) {
        QStringList texts{QStringLiteral("page %1").arg(page.absoluteNumber)};
        for (const PageItem &item : page.items)
            if (const auto *text = std::get_if<TextItem>(&item))
                texts << QStringLiteral("%1 @%2,%3").arg(text->text).arg(text->rect.x()).arg(text->rect.y());
        return texts;
    };
    std::vector<QStringList> inMemory;
    for (const Page &page : report->generate().pages)
        inMemory.push_back(textsOf(page));
    ASSERT_GE(inMemory.size(), 3u);

    const PageSource &spooled = report->generatePages();
    EXPECT_EQ(report->document(), &spooled);
    ASSERT_EQ(spooled.pageCount(), int(inMemory.size()));
    for (int index = spooled.pageCount() - 1; index >= 0; --index) {
        const QStringList texts = textsOf(spooled.page(index));
        EXPECT_EQ(texts, inMemory[size_t(index)]) << index;
        EXPECT_TRUE(texts.join('|').contains(QStringLiteral("Página %1 de %2").arg(index + 1).arg(inMemory.size())));
    }
}

TEST_F(Devices, PrintSendsTheReportToItsDevice)
{
    auto report = stockReport(false, false);
    int headerRuns = 0;
    int reportRuns = 0;
    report->band("hdrStock").beforePrint = [&] { ++headerRuns; };
    report->beforePrint = [&] { ++reportRuns; };

    report->setDeviceType(DeviceType::Screen);
    report->print();
    ASSERT_NE(report->document(), nullptr);
    const int pageCount = report->document()->pageCount();
    ASSERT_GE(pageCount, 3);
    EXPECT_EQ(headerRuns, pageCount) << "the screen lays pages out once";
    EXPECT_EQ(reportRuns, 1);

    report->setDeviceType(DeviceType::PDFFile);
    report->setTextFileName(file("device.pdf"));
    report->print();
    EXPECT_EQ(readPdfWords(file("device.pdf")).size(), size_t(pageCount));
    EXPECT_EQ(headerRuns, 2 * pageCount) << "a streamed file lays its pages out once too";
    EXPECT_EQ(reportRuns, 2);

    // The printer replays the kept document, only the pages of its range.
    report->setDeviceType(DeviceType::Printer);
    report->setShowPrintDialog(false);
    report->printer().setOutputFileName(file("printer.pdf"));
    report->printer().setFromTo(2, 3);
    report->print();
    EXPECT_EQ(headerRuns, 2 * pageCount);
    EXPECT_EQ(reportRuns, 2);
    const auto printed = readPdfWords(file("printer.pdf"));
    ASSERT_EQ(printed.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        QStringList words;
        for (const PdfWord &word : printed[size_t(i)])
            words << word.text;
        EXPECT_TRUE(words.join(' ').contains(QStringLiteral("Página %1 de %2").arg(i + 2).arg(pageCount)));
        EXPECT_EQ(words.join(' ').count("Estoque de Teste"), 1);
    }
}

} // namespace
