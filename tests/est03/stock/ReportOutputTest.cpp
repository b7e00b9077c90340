// One stock report run as a user runs it: the preview window on screen with its pages, and
// the same report written to a PDF file and read back with poppler. With EST03_LOOK_DIR set,
// the preview's picture and the PDF's first page (as PNG) are kept there for a person to see.
#include "tests/est03/stock/StockRunFixture.h"

#include "est03/frame/Preview.h"
#include "est03/shell/UVorna.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PdfReader.h"
#include "tests/support/PdfText.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QToolButton>

using namespace stocktest;

namespace {

// Distinct colours in a sample of the picture: a blank window has one or two.
int colours(const QImage &image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

class ReportOutput : public StockRunTest
{
protected:
    QString keepDir() const { return qEnvironmentVariable("EST03_LOOK_DIR"); }
};

TEST_F(ReportOutput, ThePreviewShowsTheReportsFirstPage)
{
    choose(0, 0);
    QImage shot;
    ModalWatcher watcher([&shot](QWidget *w) {
        ASSERT_TRUE(runEnded(w)); // the report is made in the background
        w->resize(1200, 900);
        QApplication::processEvents();
        shot = w->grab().toImage();
        w->close();
    });
    window->findChild<QToolButton *>("B_Visualiza")->click();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(colours(shot), 8) << "the page is painted, not an empty frame";
    if (!keepDir().isEmpty())
        shot.save(QDir(keepDir()).filePath("preview-linha-analitico.png"));
}

TEST_F(ReportOutput, ThePdfHoldsTheReportsTextsAndNumbers)
{
    choose(9, 1);
    vorna::report::Report &r = window->PreparaRelatorio();
    const QString pdf = dir.filePath("grupo.pdf");
    r.writePdf(pdf);
    const QString text = pdfLayoutText(pdf);
    EXPECT_TRUE(text.contains("Estoque Físico por Família e Grupo (Sintético)")) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains("EST03"));
    EXPECT_TRUE(text.contains("0 - <Todas>"));
    const QStringList totals = printed(r.generate(), "sumCaixas");
    ASSERT_FALSE(totals.isEmpty());
    EXPECT_TRUE(text.contains(totals.last())) << "the summary's box count";
    if (!keepDir().isEmpty()) {
        QFile::copy(pdf, QDir(keepDir()).filePath("grupo.pdf"));
        QProcess::execute("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", pdf,
                                       QDir(keepDir()).filePath("grupo")});
    }
}

// The file says what it is: the title the report prints, the database user, the program, and
// the filters as its header prints them; and it has a bookmark per group of the outermost
// break, titled as the group's header, at the page that header opens.
TEST_F(ReportOutput, ThePdfCarriesTheReportsTitleFiltersAndABookmarkPerGroup)
{
    struct Case
    {
        int quebra;
        int tipo;
        const char *title;
        const char *company;   // the element that prints it
        const char *groupField; // the main query's field the outermost group breaks on
    };
    const Case cases[] = {
        {9, 1, "Estoque Físico por Família e Grupo (Sintético)", "fldEmpresa", "CODIGO_FAMILIA"},
        {14, 0, "Estoque Físico por Câmara e Endereço (Analítico)", "lblEmpresa", "DESCRICAO_CAMARA"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.quebra);
        choose(c.quebra, c.tipo);
        vorna::report::Report &r = window->PreparaRelatorio();
        const QString pdf = dir.filePath(QStringLiteral("info-%1.pdf").arg(c.quebra));
        r.writePdf(pdf);
        const vorna::report::ReportDocument &doc = r.generate();

        const QMap<QString, QString> info = pdfread::info(pdf);
        EXPECT_EQ(info.value("Title"), QString::fromUtf8(c.title));
        EXPECT_EQ(firstText(doc, "lblTitulo"), QString::fromUtf8(c.title));
        EXPECT_EQ(info.value("Author"), vorna::est03::shell::UsuarioBanco());
        EXPECT_FALSE(info.value("Author").isEmpty());
        EXPECT_EQ(info.value("Creator"), "EST03");
        const QString subject = info.value("Subject");
        EXPECT_TRUE(subject.startsWith("Empresa: " + firstText(doc, c.company).simplified() + "; Linha: 0 - <Todas>; "))
            << subject.toStdString();
        for (const QString &part : {QStringLiteral("Câmara: 0 - <Todas>"), QStringLiteral("SIF: <Todos>"),
                                    QStringLiteral("Dias Estoque: 0 à 9999"),
                                    QStringLiteral("Listar Caixas com produção \"Bloqueada\"")}) {
            EXPECT_TRUE(subject.contains(part)) << part.toStdString() << " in " << subject.toStdString();
        }
        EXPECT_FALSE(subject.contains("Produção:")) << "a filter the header does not print";
        EXPECT_EQ(subject.contains("Endereço: " + firstText(doc, "lblEndereco")), c.quebra == 14);

        const std::vector<pdfread::OutlineItem> outline = pdfread::outline(pdf);
        ASSERT_EQ(int(outline.size()), groupsOn(c.groupField));
        ASSERT_EQ(outline.size(), doc.outline.size());
        for (size_t i = 0; i < outline.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(outline[i].title, doc.outline[i].title);
            EXPECT_EQ(outline[i].page, doc.outline[i].page);
            EXPECT_EQ(outline[i].level, 0);
            ASSERT_GE(outline[i].page, 1);
            ASSERT_LE(outline[i].page, int(doc.pages.size()));
            QStringList onPage;
            for (const auto &item : doc.pages[size_t(outline[i].page - 1)].items)
                if (const auto *text = std::get_if<vorna::report::TextItem>(&item))
                    onPage << text->text;
            for (const QString &word : outline[i].title.split(u' ', Qt::SkipEmptyParts)) {
                EXPECT_TRUE(onPage.join(u' ').contains(word)) << word.toStdString();
            }
            if (i > 0) {
                EXPECT_GE(outline[i].page, outline[i - 1].page);
            }
        }
        EXPECT_EQ(pdfread::structureProblems(pdf), "");
    }
}

// Every page prints the company's logo; the file holds the picture once.
TEST_F(ReportOutput, ThePdfEmbedsTheLogoOnceForAllPages)
{
    choose(0, 0);
    const QString pdf = dir.filePath("linha.pdf");
    window->PreparaRelatorio().writePdf(pdf);
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    const qsizetype at = infoText.indexOf("Pages:");
    ASSERT_GE(at, 0) << infoText.toStdString();
    EXPECT_GE(infoText.mid(at + 6).section('\n', 0, 0).trimmed().toInt(), 2);
    QProcess images;
    images.start("pdfimages", {"-list", pdf});
    ASSERT_TRUE(images.waitForFinished(30000));
    // A heading of two lines, then a line per image drawn; a picture drawn on every page from
    // one stored object lists that object's number on each line.
    const QStringList lines = QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 2) << "the logo is printed";
    QSet<QString> objects;
    for (const QString &line : lines.mid(2))
        objects.insert(line.simplified().section(' ', 10, 10));
    EXPECT_EQ(objects.size(), 1) << lines.join('\n').toStdString();
}

} // namespace
