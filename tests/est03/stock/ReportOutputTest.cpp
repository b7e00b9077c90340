// One stock report run as a user runs it: the preview window on screen with its pages, and
// the same report written to a PDF file and read back with poppler. With EST03_LOOK_DIR set,
// the preview's picture and the PDF's first page (as PNG) are kept there for a person to see.
#include "tests/est03/stock/StockRunFixture.h"

#include "est03/frame/Preview.h"
#include "tests/support/ModalWatcher.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QToolButton>

using namespace stocktest;

namespace {

QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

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
    const QString text = pdfText(pdf);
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

} // namespace
