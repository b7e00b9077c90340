// Devices: the PDF file holds what the page model holds (read back with poppler), with its
// fonts embedded; unwritable paths and failed runs; the printer's page range; device names.
#include "tests/platform/report/ReportTestSupport.h"

#include "platform/report/PdfUpdate.h"
#include "platform/report/view/Printing.h"
#include "tests/support/PdfReader.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

#include <sys/stat.h>

using namespace vorna::report;
using reporttest::PdfWord;
using reporttest::readPdfWords;
using reporttest::stringsOf;

namespace {

// Runs one sample report through its routes to screen, PDF and printer, then compares what arrived
// with an independent view of the same report. The expected texts and positions come from
// generate(); the actual ones come from poppler reading the written file, or from the pages
// spooled for the screen. Errors are turned into text by reportErrorOf(), so refusals are compared
// by message. Settings on a report, such as its clock, hooks, outline flags and document
// information, have to be in place before the run that should show them. Other tests leave the
// layout aside and call appendPdfUpdate() or pdfTextString() directly.
TEST(DeviceNames, AreTheNamesReportWindowsUse)
{
    const std::pair<const char *, DeviceType> names[] = {
        {"Screen", DeviceType::Screen},
        {"Printer", DeviceType::Printer},
        {"PDFFile", DeviceType::PDFFile},
    };
    // Both directions are checked, so a name changed in only one of the two lookups fails here.
    for (const auto &[name, type] : names) {
        EXPECT_EQ(deviceTypeFromName(name), type);
        EXPECT_EQ(deviceTypeName(type), name);
    }
    // The lookup is case-sensitive: "screen" is refused although "Screen" is known. The empty name
    // is an error too, not a default device.
    for (const char *unknown : {"screen", "Tela", ""}) {
        EXPECT_EQ(reporttest::reportErrorOf([&] { deviceTypeFromName(unknown); }),
                  QStringLiteral("Unknown output device '%1'").arg(unknown));
    }
}

// Gives each test a stock of 150 products in three lines, enough for a report of several pages;
// tests that need a second or third page count on that size.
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
    // A multiset keeps repeats, so a word printed twice where the model has it once makes the
    // comparison fail; the order in which poppler reports words does not matter.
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
    // generate() and writePdf() are separate runs; with a fixed clock both print the same date and
    // time, and the word comparison cannot fail because a minute passed between them.
    report->clock = [] { return vorna::text::toDays(QDateTime(QDate(2025, 3, 15), QTime(9, 5))); };
    // This is a reference that is still read after writePdf(), so the document it names has to
    // survive that second run.
    const ReportDocument &model = report->generate();
    const QString pdf = file("stock.pdf");
    report->writePdf(pdf);
    const auto pages = readPdfWords(pdf);
    ASSERT_EQ(pages.size(), model.pages.size());
    // With a single page, a text put on the wrong page could not be noticed.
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
            // Wrapped texts have no single first or last word on one line, and centred texts touch
            // neither edge of their rectangle, so neither can be measured this way.
            if (!text || text->wordWrap || (text->alignment & Qt::AlignHCenter))
                continue;
            const bool right = text->alignment & Qt::AlignRight;
            const QStringList words = text->text.split(' ', Qt::SkipEmptyParts);
            // Only the word at the aligned edge is compared: for a right-aligned "Total 12,5" that
            // is "12,5", whose right side should meet the right side of the model's rectangle.
            const QString edgeWord = right ? words.last() : words.first();
            // Starts far beyond the tolerance, so a text whose edge word is not found near its
            // height fails the check below instead of being passed over.
            double best = 1e9;
            for (const PdfWord &word : pages[p]) {
                // The same word may stand in many rows; the limit on the height difference keeps
                // the candidates to this text's own row, and the nearest of them counts.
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
        // Decides which way writePdf() takes: a count that does not stretch lets pages be spooled
        // until the total is known, one that stretches needs the counting pass first.
        report->element<TextElement>("varPaginas").setStretches(c.countStretches);
        const QString pdf = file("counted.pdf");
        if (c.printer) {
            const auto printer = newReportPrinter();
            printer->setOutputFileName(pdf);
            printToPrinter(*report, *printer, false);
        } else {
            report->writePdf(pdf);
        }
        const QStringList pages = reporttest::readPdfPageTexts(pdf);
        ASSERT_GE(pages.size(), 3);
        // The expected texts come from a run made after the file was written, so the file cannot
        // owe its page counts to an earlier generate().
        const QStringList expected = stringsOf(report->generate(), "varPaginas");
        ASSERT_EQ(expected.size(), pages.size());
        for (int i = 0; i < int(pages.size()); ++i) {
            EXPECT_EQ(expected[i], QStringLiteral("Página %1 de %2").arg(i + 1).arg(pages.size()));
            EXPECT_TRUE(pages[i].contains(expected[i])) << pages[i].toStdString();
            // Looks for the bare word, so a placeholder or a first painting left under the final
            // text would count as a second occurrence.
            EXPECT_EQ(pages[i].count(QStringLiteral("Página")), 1) << pages[i].toStdString();
        }
    }
}

TEST_F(Devices, PdfFileEmbedsItsFontsAndCarriesTheDocumentName)
{
    auto report = stockReport(false, false);
    const QString pdf = file("fonts.pdf");
    report->writePdf(pdf);
    // pdffonts prints two heading lines, the column names and a rule of dashes; mid(2) drops them
    // and leaves one line per font.
    const QStringList fonts = reporttest::runPoppler("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString &font : fonts) {
        EXPECT_TRUE(font.contains("LiberationSans")) << font.toStdString();
        // The "emb" column of pdffonts follows the encoding, so the "yes" right after Identity-H
        // is the one that tells the font is embedded.
        EXPECT_TRUE(font.contains(QRegularExpression("Identity-H\\s+yes\\b"))) << "embedded: " << font.toStdString();
    }
    const QString info = reporttest::runPoppler("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Estoque por Linha"))) << info.toStdString();
    // A4 is 210 x 297 mm; at 72 points to 25.4 mm that is 595.3 x 841.9, which rounds to 595 x
    // 842.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595 x 842 pts \\(A4\\)"))) << info.toStdString();
}

// An earlier file that no one may write, not even root: readable by all, writable by none.
void writeProtected(const QString &path, const QByteArray &bytes)
{
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(bytes);
    old.close();
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
}

// The reasons are the program's own, in Portuguese whatever the system's language; a
// write-protected file stays as it was, also for root.
TEST_F(Devices, PdfPathThatCannotBeWrittenFailsWithPathAndReason)
{
    auto report = stockReport(false, false);
    const QString protectedPdf = file("protected.pdf");
    writeProtected(protectedPdf, "%PDF-1.4 kept");
    const QString pipe = file("pipe.pdf");
    // Opening a pipe for writing normally waits until someone reads from it. Nobody does here, so
    // the path has to be refused before such an open, or the test would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct
    {
        QString path;
        QString reason;
    } cases[] = {
        {"/nonexistent-folder/stock.pdf", "A pasta '/nonexistent-folder' não existe"},
        {dir.path(), "É uma pasta"},
        {protectedPdf, "O arquivo está protegido contra gravação"},
        {pipe, "Não é um arquivo comum"},
    };
    // The whole message is compared, so both the path as the caller gave it and the reason have to
    // match for each kind of refusal.
    for (const auto &c : cases) {
        EXPECT_EQ(reporttest::reportErrorOf([&] { report->writePdf(c.path); }),
                  QStringLiteral("Não foi possível gravar o arquivo PDF '%1': %2").arg(c.path, c.reason));
    }
    QFile kept(protectedPdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "%PDF-1.4 kept");
    // The names looked for start with a dot, and QDir leaves such files out unless QDir::Hidden is
    // asked for; without it the list would be empty whatever had been left.
    EXPECT_TRUE(QDir(dir.path()).entryList({".protected.pdf*", ".pipe.pdf*"}, QDir::Files | QDir::Hidden).isEmpty());
    // No file name has been set on this report, and writePdf() above must not have left one
    // behind, so print() has to stop with an error naming the report.
    report->setDeviceType(DeviceType::PDFFile);
    EXPECT_EQ(reporttest::reportErrorOf([&] { report->print(); }), "Relatório 'rptStock': nenhum nome de arquivo PDF");
}

// A print to a PDF file through the printer is written whole as well: a write-protected file
// stays, a new one replaces the earlier file at once and nothing is left beside it.
TEST_F(Devices, PrintingToAPdfFileWritesItWhole)
{
    auto report = stockReport(false, false);
    const QString pdf = file("printed.pdf");
    writeProtected(pdf, "%PDF-1.4 older");
    const auto printer = newReportPrinter();
    printer->setOutputFileName(pdf);
    EXPECT_EQ(reporttest::reportErrorOf([&] { printToPrinter(*report, *printer, false); }),
              QStringLiteral("Não foi possível gravar o arquivo PDF '%1': O arquivo está protegido contra gravação").arg(pdf));
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "%PDF-1.4 older");
    kept.close();

    // Now the same path may be written, and the same printer object is used again: the refusal
    // above must not have left it in a state that spoils the next print.
    ASSERT_TRUE(QFile::setPermissions(pdf, QFile::ReadOwner | QFile::WriteOwner));
    printToPrinter(*report, *printer, false);
    // The printer must still name the caller's file afterwards, not a temporary one used while
    // writing.
    EXPECT_EQ(printer->outputFileName(), pdf);
    EXPECT_FALSE(readPdfWords(pdf).empty());
    EXPECT_TRUE(QDir(dir.path()).entryList({".printed.pdf*"}, QDir::Files | QDir::Hidden).isEmpty());
}

// The file is written beside its target and takes its name only when complete: a run that
// fails leaves neither a file of its own nor a part of one, and an earlier file as it was.
TEST_F(Devices, FailedRunLeavesNoPdfBehind)
{
    auto report = stockReport(false, false);
    // Leaves the query with two columns, so the run fails for want of data and not because of the
    // path. The query is changed after the report was built, yet the run must see the change.
    stock.setSqlText("SELECT SEQUENCIAL_LINHA, CODIGO_PRODUTO FROM STOCK");
    for (const QByteArray &earlier : {QByteArray(), QByteArray("%PDF-1.4 an earlier report")}) {
        SCOPED_TRACE(earlier.isEmpty() ? "no earlier file" : "an earlier file");
        // Each round has a folder of its own, so the listing below holds nothing but what this
        // round left.
        QDir folder(dir.filePath(earlier.isEmpty() ? "fresh" : "earlier"));
        ASSERT_TRUE(folder.mkpath("."));
        const QString pdf = folder.filePath("failed.pdf");
        if (!earlier.isEmpty()) {
            // The block ends the life of this QFile, which closes it and puts its bytes on disk
            // before the run starts.
            QFile old(pdf);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(earlier);
        }
        EXPECT_FALSE(reporttest::reportErrorOf([&] { report->writePdf(pdf); }).isEmpty());
        const QStringList left = folder.entryList(QDir::Files | QDir::Hidden);
        if (earlier.isEmpty()) {
            EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
        } else {
            // The listing includes hidden files, so an unfinished file under a dotted name would
            // show up beside the earlier one.
            EXPECT_EQ(left, QStringList{"failed.pdf"});
            QFile old(pdf);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), earlier);
        }
    }
}

// What the file says about itself and its bookmarks, as poppler reads them back: the texts
// whole, whatever their characters; a bookmark per line, at the page where the line starts;
// the update that carries them sound to qpdf. The file a second update goes to stays sound.
TEST_F(Devices, PdfFileCarriesItsDocumentInformationAndAnOutlineOfTheGroups)
{
    exec("UPDATE STOCK SET DESCRICAO_LINHA = 'SUÍNOS (CORTES) \\ ESPECIAIS' WHERE SEQUENCIAL_LINHA = 2");
    auto report = stockReport(false, false);
    report->group("grpLinha").outline = true;
    // The fields are title, author, subject and creator, in the order they are read back below.
    report->documentInfo() = {"Estoque Físico por Linha de Produto (Sintético)", "OPERADOR",
                              "Linha: 0 - <Todas>; SIF: (2583) \\ 3112", "EST03"};
    const ReportDocument &model = report->generate();
    ASSERT_EQ(model.outline.size(), 3u);
    const QString pdf = file("outline.pdf");
    report->writePdf(pdf);

    const QMap<QString, QString> info = pdfread::info(pdf);
    EXPECT_EQ(info.value("Title"), "Estoque Físico por Linha de Produto (Sintético)");
    EXPECT_EQ(info.value("Author"), "OPERADOR");
    EXPECT_EQ(info.value("Subject"), "Linha: 0 - <Todas>; SIF: (2583) \\ 3112");
    EXPECT_EQ(info.value("Creator"), "EST03");
    EXPECT_FALSE(info.value("Producer").isEmpty()) << "what Qt's writer said stays";
    EXPECT_EQ(info.value("Pages").toInt(), int(model.pages.size()));

    const std::vector<pdfread::OutlineItem> outline = pdfread::outline(pdf);
    const QStringList pageTexts = reporttest::readPdfPageTexts(pdf);
    ASSERT_EQ(outline.size(), model.outline.size());
    for (size_t i = 0; i < outline.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(outline[i].title, model.outline[i].title);
        EXPECT_EQ(outline[i].page, model.outline[i].page);
        EXPECT_EQ(outline[i].level, 0);
        // Pages in the outline count from 1 and pageTexts from 0; this stops the test before a
        // page of 0 would index the list at -1.
        ASSERT_GE(outline[i].page, 1);
        EXPECT_TRUE(pageTexts[outline[i].page - 1].contains(outline[i].title)) << "the line's header is on its page";
    }
    EXPECT_EQ(outline[0].title, "LINHA 1");
    EXPECT_EQ(outline[1].title, "SUÍNOS (CORTES) \\ ESPECIAIS");
    // The third line starts on a later page than the second, so an outline that sent every
    // bookmark to one page would fail.
    EXPECT_GT(outline[2].page, outline[1].page);
    EXPECT_EQ(pdfread::structureProblems(pdf), "");

    QFile again(pdf);
    ASSERT_TRUE(again.open(QIODevice::ReadWrite));
    // The update reads what the file already holds and adds to it, hence ReadWrite. The new
    // outline takes the place of the old one: three entries before, one after.
    appendPdfUpdate(again, {"Segunda", {}, {}, {}}, {{"Só esta", 0, 2, 10.0}});
    // Closing writes out what QFile still buffers; the readers below open the file by its path and
    // would otherwise miss the end of it.
    again.close();
    EXPECT_EQ(pdfread::info(pdf).value("Title"), "Segunda");
    EXPECT_EQ(pdfread::info(pdf).value("Author"), "OPERADOR") << "an empty field keeps the file's";
    const auto second = pdfread::outline(pdf);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].title, "Só esta");
    EXPECT_EQ(second[0].page, 2);
    EXPECT_EQ(pdfread::structureProblems(pdf), "");
}

// Nested entries: each under the last entry before it of a lower level; entries past the last
// page are left out.
TEST_F(Devices, OutlineEntriesNestByLevel)
{
    auto report = stockReport(false, false);
    const QString pdf = file("nested.pdf");
    report->writePdf(pdf);
    // Each entry is title, level, page and height. "Um.2" (level 1) follows "Um.1.a" (level 2), so
    // it climbs back to "Um". "Fora" points at page 99 and is dropped, and "Dois.1" after it still
    // finds "Dois" as its parent.
    const std::vector<OutlineEntry> entries = {
        {"Um", 0, 1, 20}, {"Um.1", 1, 1, 40}, {"Um.1.a", 2, 2, 30}, {"Um.2", 1, 2, 60}, {"Dois", 0, 3, 20},
        {"Fora", 0, 99, 20}, {"Dois.1", 1, 3, 50},
    };
    // From here on this name hides the fixture's file(), so paths have to be built before it.
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    appendPdfUpdate(file, {}, entries);
    file.close();
    const auto outline = pdfread::outline(pdf);
    // Here the order is title, page, level, the reverse of the last two in the entries above:
    // {"Dois", 0, 3, 20} is expected as {"Dois", 3, 0}.
    const std::vector<std::tuple<QString, int, int>> expected = {
        {"Um", 1, 0}, {"Um.1", 1, 1}, {"Um.1.a", 2, 2}, {"Um.2", 2, 1}, {"Dois", 3, 0}, {"Dois.1", 3, 1},
    };
    ASSERT_EQ(outline.size(), expected.size());
    for (size_t i = 0; i < outline.size(); ++i) {
        EXPECT_EQ(std::tuple(outline[i].title, outline[i].page, outline[i].level), expected[i]) << i;
    }
    EXPECT_EQ(pdfread::info(pdf).value("Title"), "Estoque por Linha") << "the file's own title stays";
    EXPECT_EQ(pdfread::structureProblems(pdf), "");
}

// The second form is hexadecimal and starts with FEFF: "í" becomes 00ED, and parentheses need no
// backslash there, "(" being 0028. A line break takes this form although it is ASCII. A character
// beyond FFFF becomes a surrogate pair: U+1F4E6 less 10000 is F4E6, whose upper and lower ten bits
// give D83D and DCE6.
TEST(PdfTextStrings, AsciiIsLiteralEscapedAnythingElseIsUtf16WithItsMark)
{
    const std::pair<QString, QByteArray> cases[] = {
        {"Report", "(Report)"},
        {"", "()"},
        {"a (b) \\ c", "(a \\(b\\) \\\\ c)"},
        {"Físico", "<FEFF004600ED007300690063006F>"},
        {"(Sintético)", "<FEFF002800530069006E007400E9007400690063006F0029>"},
        {"dois\nlinhas", "<FEFF0064006F00690073000A006C0069006E006800610073>"},
        {QString::fromUtf8("\xF0\x9F\x93\xA6"), "<FEFFD83DDCE6>"},
    };
    for (const auto &[text, expected] : cases) {
        EXPECT_EQ(pdfTextString(text), expected) << text.toStdString();
    }
}

TEST(PdfUpdate, RefusesWhatIsNotAPdfFileItCanRead)
{
    // "%PDF-1.4" and its line break take 9 bytes, so startxref 9 points just behind them. In the
    // second case an object stands there instead of the table; in the third the table is found,
    // but its trailer names no catalog.
    const QByteArray cases[] = {
        "not a PDF file at all",
        "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\nstartxref\n9\n%%EOF\n", // no xref table there
        "%PDF-1.4\nxref\n0 1\n0000000000 65535 f \ntrailer\n<< /Size 1 >>\nstartxref\n9\n%%EOF\n", // no /Root
    };
    for (const QByteArray &bytes : cases) {
        SCOPED_TRACE(bytes.toStdString());
        QBuffer buffer;
        // QBuffer ignores setData() once it is open, so the bytes go in first.
        buffer.setData(bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadWrite));
        // Only the start of the message is compared, since the reason after it depends on the
        // case.
        EXPECT_TRUE(reporttest::reportErrorOf([&] { appendPdfUpdate(buffer, {"x", {}, {}, {}}, {}); })
                        .startsWith("O arquivo PDF não pode ser completado: "));
        EXPECT_EQ(buffer.data(), bytes) << "nothing appended";
    }
}

// The screen's document is read back from its spool file: the same pages as the document in
// memory, the page counts filled in.
TEST_F(Devices, TheScreensSpooledPagesAreTheGeneratedPages)
{
    auto report = stockReport(true, true);
    report->clock = [] { return vorna::text::toDays(QDateTime(QDate(2025, 3, 15), QTime(9, 5))); };
    // Flattens a page to strings: its number, then each text with its position. Positions are
    // printed with six significant digits, so smaller differences do not count.
    const auto textsOf = [](const Page &page) {
        QStringList texts{QStringLiteral("page %1").arg(page.absoluteNumber)};
        for (const PageItem &item : page.items)
            if (const auto *text = std::get_if<TextItem>(&item))
                texts << QStringLiteral("%1 @%2,%3").arg(text->text).arg(text->rect.x()).arg(text->rect.y());
        return texts;
    };
    // Keeps plain strings rather than the pages, so the comparison does not depend on the first
    // document still being there after generatePages() runs the report again.
    std::vector<QStringList> inMemory;
    for (const Page &page : report->generate().pages)
        inMemory.push_back(textsOf(page));
    ASSERT_GE(inMemory.size(), 3u);

    const PageSource &spooled = report->generatePages();
    EXPECT_EQ(report->document(), &spooled);
    ASSERT_EQ(spooled.pageCount(), int(inMemory.size()));
    // Reads from the last page to the first, so a source that could only hand its pages out in
    // order would fail.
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
    // The header band runs once per page and the report's own hook once per run, so the two
    // counters tell how often pages were laid out, whichever device they went to.
    report->band("hdrStock").beforePrint = [&] { ++headerRuns; };
    report->beforePrint = [&] { ++reportRuns; };

    report->setDeviceType(DeviceType::Screen);
    report->print();
    ASSERT_NE(report->document(), nullptr);
    // Kept as a number because the runs that follow are measured against it.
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
    const auto printer = newReportPrinter();
    printer->setOutputFileName(file("printer.pdf"));
    // Pages count from 1 and both ends are included, so two pages are expected.
    printer->setFromTo(2, 3);
    print(*report, *printer);
    // Neither counter has moved since the PDF file: printing laid nothing out again.
    EXPECT_EQ(headerRuns, 2 * pageCount);
    EXPECT_EQ(reportRuns, 2);
    const auto printed = readPdfWords(file("printer.pdf"));
    ASSERT_EQ(printed.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        QStringList words;
        for (const PdfWord &word : printed[size_t(i)])
            words << word.text;
        // The numbers are those of the whole report, not of the range: the first sheet printed
        // says page 2 of pageCount, not 1 of 2.
        EXPECT_TRUE(words.join(' ').contains(QStringLiteral("Página %1 de %2").arg(i + 2).arg(pageCount)));
        EXPECT_EQ(words.join(' ').count("Estoque de Teste"), 1);
    }
}

} // namespace
