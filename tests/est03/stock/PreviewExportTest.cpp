// Exportar in the preview of the stock window: the save dialog proposes a name made of the
// report's title and its stock moment in the folder used last, and the file written is the
// report shown. Printing to a file proposes the same name.
#include "tests/est03/stock/StockRunFixture.h"

#include "est03/frame/PreviewExport.h"
#include "platform/report/view/PageViewer.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PdfReader.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace stocktest;
using vorna::est03::frame::saveFileChooser;

namespace {

class PreviewExport : public StockRunTest
{
protected:
    void TearDown() override
    {
        saveFileChooser() = kept;
        StockRunTest::TearDown();
    }

    // Answers the save dialog with answer (a path, or empty to cancel) and notes what it proposed.
    void answerSaveWith(const QString &answer)
    {
        saveFileChooser() = [this, answer](QWidget *, const QString &, const QString &proposed, const QString &) {
            proposals << proposed;
            return answer;
        };
    }

    // Opens the preview, runs in it once its run is over, and closes it; the progress dialog
    // of an export is left to close itself.
    void inPreview(const std::function<void(QWidget *preview)> &act)
    {
        ModalWatcher watcher([&](QWidget *w) {
            if (w->objectName() != QLatin1String("F_Preview"))
                return;
            ASSERT_TRUE(runEnded(w));
            act(w);
            w->close();
        });
        window->findChild<QToolButton *>(QStringLiteral("B_Visualiza"))->click();
        EXPECT_EQ(watcher.leftOpen, 0);
    }

    static void trigger(QWidget *preview, const char *action)
    {
        auto *a = preview->findChild<QAction *>(QLatin1String(action));
        ASSERT_NE(a, nullptr) << action;
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << action;
        a->trigger();
    }

    vorna::est03::frame::SaveFileChooser kept = saveFileChooser();
    QStringList proposals;
    QTemporaryDir dir;
};

TEST_F(PreviewExport, ThePdfOfThePreviewUnderTheTitleAndStockMomentInTheLastFolder)
{
    choose(0, 1);
    const QString file = dir.filePath("linha.pdf");
    int pagesShown = 0;
    answerSaveWith(file);
    inPreview([&](QWidget *preview) {
        pagesShown = preview->findChild<vorna::report::PageViewer *>("ppViewer1")->pageCount();
        trigger(preview, "ExportarPdf1");
        EXPECT_TRUE(preview->findChild<QLabel *>("L_Status")->text().contains("linha.pdf"));
    });
    ASSERT_EQ(proposals.size(), 1);
    EXPECT_EQ(proposals[0], QDir::home().filePath("Estoque Físico por Linha de Produto (Sintético) 2026-12-15.pdf"));
    ASSERT_TRUE(QFileInfo::exists(file));
    const QMap<QString, QString> info = pdfread::info(file);
    EXPECT_EQ(info.value("Pages").toInt(), pagesShown);
    EXPECT_EQ(info.value("Title"), "Estoque Físico por Linha de Produto (Sintético)");
    EXPECT_TRUE(pdfread::structureProblems(file).isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The next export proposes the folder of this one; a cancelled dialog writes nothing.
    choose(3, 0);
    answerSaveWith(QString());
    inPreview([&](QWidget *preview) { trigger(preview, "ExportarPdf1"); });
    ASSERT_EQ(proposals.size(), 2);
    EXPECT_EQ(QFileInfo(proposals[1]).absolutePath(), QFileInfo(file).absolutePath());
    EXPECT_EQ(QFileInfo(proposals[1]).fileName(),
              "Estoque Físico por Data de Embalagem Produção (Analítico) 2026-12-15.pdf");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"linha.pdf"});
}

// A base date is the moment the stock is of: the name carries it rather than today.
TEST_F(PreviewExport, ABaseDateNamesTheFile)
{
    choose(0, 1);
    ui().ckbDataBase->setChecked(true);
    ui().edtDataBase->setValue(vorna::text::toDays(QDateTime(QDate(2026, 11, 30), QTime(18, 0))));
    answerSaveWith(QString());
    inPreview([&](QWidget *preview) { trigger(preview, "ExportarPdf1"); });
    ASSERT_EQ(proposals.size(), 1);
    EXPECT_TRUE(proposals[0].endsWith(" 2026-11-30.pdf")) << proposals[0].toStdString();
}

TEST(ExportFileBase, KeepsOnlyWhatAFileNameHolds)
{
    using vorna::est03::frame::exportFileBase;
    EXPECT_EQ(exportFileBase("Estoque por Data de Embalagem / Produção", QDate(2026, 12, 15)),
              "Estoque por Data de Embalagem Produção 2026-12-15");
    EXPECT_EQ(exportFileBase("A:B*C?\"D\"<E>|F\\G", QDate()), "A B C D E F G");
    EXPECT_EQ(exportFileBase("", QDate()), "Relatorio");
}

} // namespace
