// One stock report run as a user runs it: the preview window on screen with its pages, and
// the same report written to a PDF file and read back with poppler. With EST03_LOOK_DIR set,
// the preview's picture and the PDF's first page (as PNG) are kept there for a person to see.
#include "tests/est03/stock/StockRunFixture.h"

#include "est03/frame/Preview.h"
#include "tests/support/ModalWatcher.h"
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
