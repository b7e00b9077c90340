// Exportar in the preview of the stock window: the save dialog proposes a name made of the
// report's title and its stock moment in the folder used last, and the file written is the
// report shown. Printing to a file proposes the same name.
#include "tests/est03/stock/StockRunFixture.h"

#include "est03/frame/PreviewExport.h"
#include "platform/report/view/PageViewer.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PdfReader.h"
#include "tests/support/XlsxReader.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>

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
        EXPECT_TRUE(preview->findChild<QToolButton *>("B_Exportar")->isVisible());
        EXPECT_TRUE(preview->findChild<QMenu *>("PopupMenu1")->actions().contains(
            preview->findChild<QAction *>("ExportarExcel1")));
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

// The workbook of the report shown: its lines and, analytic, the boxes it lists. It is made
// after the preview's run on the run's own connection, which still reads the preview's moment:
// a box labelled meanwhile is in neither.
TEST_F(PreviewExport, TheWorkbookOfThePreviewReadsThePreviewsMoment)
{
    choose(0, 0);
    ui().Edt_Almoxarifado->setText("0"); // every warehouse
    const QString file = dir.filePath("linha.xlsx");
    answerSaveWith(file);
    inPreview([&](QWidget *preview) {
        exec("INSERT INTO \"VORNA_PCP.LOTE_ENTRADA\" (ID_LOTE_ENTRADA, TIPO_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO,"
             " CODIGO_ALMOXARIFADO, PESO, QUANTIDADE, DATA_PRODUCAO, DATA_ETIQUETA)"
             " SELECT 990001, 'E', 990001, P.SEQUENCIAL_PRODUTO, A.CODIGO_ALMOXARIFADO, 9.5, 1, :TODAY, :TODAY"
             " FROM \"VORNA_VEN.PRODUTO\" P, \"VORNA_MAT.ALMOXARIFADO\" A"
             " WHERE P.TIPO_CLASSIFICACAO = 'CSO' ORDER BY P.SEQUENCIAL_PRODUTO, A.CODIGO_ALMOXARIFADO LIMIT 1",
             {plantToday()});
        trigger(preview, "ExportarExcel1");
    });
    ASSERT_EQ(proposals.size(), 1);
    EXPECT_EQ(proposals[0], QDir::home().filePath("Estoque Físico por Linha de Produto (Analítico) 2026-12-15.xlsx"));
    const std::vector<xlsxread::Sheet> sheets = xlsxread::readXlsx(file);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].name, "por Linha de Produto");
    EXPECT_EQ(sheets[1].name, "Caixas");
    bool labelledMeanwhile = false;
    for (auto it = sheets[1].cells.cbegin(); it != sheets[1].cells.cend(); ++it)
        labelledMeanwhile |= it.value().value.toString() == "990001" || it.value().value.toDouble() == 990001;
    EXPECT_GT(sheets[1].rowCount(), 100);
    EXPECT_FALSE(labelledMeanwhile);
    EXPECT_EQ(value("SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\" WHERE ID_LOTE_ENTRADA = 990001").toInt(), 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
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

TEST_F(PreviewExport, PrintingToAFileProposesTheSameName)
{
    choose(0, 1);
    QString proposed;
    bool asked = false;
    inPreview([&](QWidget *preview) {
        // The watcher answers one window at a time: the print dialog over the preview is
        // answered here.
        QTimer::singleShot(0, preview, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            asked = dialog != nullptr;
            if (!dialog)
                return;
            if (auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
                proposed = fileName->text();
            dialog->reject();
        });
        trigger(preview, "Imprime1");
    });
    EXPECT_TRUE(asked);
    EXPECT_EQ(proposed, QDir::home().filePath("Estoque Físico por Linha de Produto (Sintético) 2026-12-15.pdf"));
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
