// The report form's exports as a user meets them: the questions and messages around the
// spreadsheet and PDF files, opening the written spreadsheet, and the export dialog; files
// read back with openpyxl and poppler.

#include "est03/frame/PrintForm5.h"
#include "est03/frame/RelatorioExportar.h"

#include "platform/db/Error.h"
#include "platform/report/DataCursor.h"
#include "platform/report/Report.h"
#include "tests/est03/frame/TitleReport.h"
#include "tests/platform/db/EngineFixture.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/XlsxReader.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>

using namespace vorna::est03::frame;
using vorna::ui::MessageAnswer;
using vorna::ui::MessageKind;

namespace {

const QString kInstallMessage =
    "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.";

// Gives the tests an open query over two BOX rows, a form to export it with, and a temporary
// folder for the files. The form's spreadsheet opener is swapped for one that notes the path in
// opened and returns openerWorks, so no outside program starts and a test can play a missing one.
// The form lasts for the whole test, so consecutive exports share its state.
class FormExports : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        exec("CREATE TABLE BOX (CODIGO VARCHAR2(10), PESO NUMBER)");
        // '00123' shows whether leading zeros survive, and sorts before 'CX-9', so it is the first
        // data row, under the headings. The empty weight lets the exports meet a NULL.
        exec("INSERT INTO BOX VALUES ('00123', 18.5), ('CX-9', NULL)");
        query.setSqlText("SELECT CODIGO, PESO FROM BOX ORDER BY CODIGO");
        query.open();
        // The opener is reached through a reference shared by the forms, so the earlier one is
        // saved here for TearDown.
        previousOpener = TF_Print_Form5::spreadsheetOpener();
        TF_Print_Form5::spreadsheetOpener() = [this](const QString &file) {
            // The path is noted before the answer is given, so a failed opening counts in opened
            // too.
            opened << file;
            return openerWorks;
        };
    }

    void TearDown() override
    {
        // The replacement captures this fixture; left in place, it would point to a destroyed
        // object in the next test.
        TF_Print_Form5::spreadsheetOpener() = previousOpener;
        EngineTest::TearDown();
    }

    // Paths lie in the temporary folder, which QTemporaryDir removes together with the fixture.
    QString file(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    vorna::db::Query query{databases, "Data_Base"};
    TF_Print_Form5 form;
    QStringList opened;
    bool openerWorks = true;
    std::function<bool(const QString &)> previousOpener;
};

} // namespace

TEST_F(FormExports, SpreadsheetOffersToOpenWhatItWrote)
{
    {
        // The recorder answers Yes to whatever is asked. Each block has its own, so its message
        // list starts empty.
        RecordingDialogs dialogs(MessageAnswer::Yes);
        form.exportar_excel2(query, file("estoque.xlsx"));
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].title, ".:: Processo Concluído ::.");
        EXPECT_EQ(dialogs.messages[0].text, "Exportação concluída! \nDeseja visualizar a planilha?");
        EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Confirmation);
        EXPECT_EQ(opened, QStringList{file("estoque.xlsx")});
    }
    {
        // No program to open it with: the warning, and the file stays written.
        openerWorks = false;
        RecordingDialogs dialogs(MessageAnswer::Yes);
        form.exportar_excel2(query, file("segunda.xlsx"));
        // The first message is again the question whether to open the file; the warning follows
        // the failed opener.
        ASSERT_EQ(dialogs.messages.size(), 2);
        EXPECT_EQ(dialogs.messages[1].title, ".:: Advertência ::.");
        EXPECT_EQ(dialogs.messages[1].kind, MessageKind::Warning);
        EXPECT_EQ(dialogs.messages[1].text, "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                                            "Verifique se algum destes softwares estão instalado!");
    }
    {
        RecordingDialogs dialogs(MessageAnswer::No);
        form.exportar_excel2(query, file("terceira.xlsx"));
        // The two paths are those of the first and second exports, the failed opening included;
        // answering No adds none.
        EXPECT_EQ(opened.size(), 2); // not opened
    }
    // The form's workbook lasts: the third export holds the data sheet and three empty ones.
    const auto sheets = xlsxread::readXlsx(file("terceira.xlsx"));
    // The size is asserted first because the checks below index the sheets.
    ASSERT_EQ(sheets.size(), 4u);
    EXPECT_EQ(sheets[0].name, "Relatório");
    // Row 0 holds the headings. The code stays the text "00123" here, while exportar_excel turns
    // the same value into the number 123.
    EXPECT_EQ(sheets[0].at(1, 0).value.toString(), "00123");
    EXPECT_EQ(sheets[0].at(1, 1).value.toDouble(), 18.5);
}

TEST_F(FormExports, ASpreadsheetThatCannotBeWrittenIsToldAndLeavesNoFile)
{
    // The recorder would agree to open the file, so the single message and the empty opened list
    // show that the question was not put after a failed write.
    RecordingDialogs dialogs(MessageAnswer::Yes);
    const QString target = file("no/such/folder/estoque.xlsx");
    form.exportar_excel2(query, target);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, kInstallMessage);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(FormExports, ReadSpreadsheetAsksBeforeReplacingAndLetsQueryErrorsThrough)
{
    // Three bytes stand in for an older file, so a size of 3 after the answer No proves that it
    // was left untouched.
    const QString target = file("lido.xlsx");
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    {
        RecordingDialogs dialogs(MessageAnswer::No);
        form.exportar_excel(query, target, 0);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Warning);
        EXPECT_EQ(QFileInfo(target).size(), 3);
    }
    {
        RecordingDialogs dialogs(MessageAnswer::Yes);
        form.exportar_excel(query, target, 0);
        // With Yes, the replace question comes first and the success message second.
        ASSERT_EQ(dialogs.messages.size(), 2);
        EXPECT_EQ(dialogs.messages[1].text, "Relatório exportado com sucesso");
        const auto sheets = xlsxread::readXlsx(target);
        ASSERT_EQ(sheets.size(), 1u);
        EXPECT_EQ(sheets[0].at(1, 0).value.toDouble(), 123.0); // "00123" reads as a number
    }
    {
        // The query works once while BOX exists. The table is then dropped and the query closed,
        // so the error arises when exportar_excel reads it again. This block has to be last, since
        // the exports above need the table.
        vorna::db::Query broken(databases, "Data_Base");
        broken.setSqlText("SELECT CODIGO FROM BOX");
        broken.open();
        exec("DROP TABLE BOX");
        broken.close();
        broken.setSqlText("SELECT CODIGO FROM BOX");
        RecordingDialogs dialogs(MessageAnswer::Yes);
        EXPECT_THROW(form.exportar_excel(broken, file("falha.xlsx"), 0), vorna::db::DbError);
        EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor); // the busy cursor is gone
        // The failed query must not leave a partly made spreadsheet behind.
        EXPECT_FALSE(QFileInfo::exists(file("falha.xlsx")));
    }
}

TEST_F(FormExports, ExportDialogWritesTheChosenFormatToTheTypedPath)
{
    // The dialog gets a plain pointer to this report, so the owner is declared first and outlives
    // it.
    auto report = titleReport(dir);
    TF_RelatorioExportar dialog;
    dialog.Q_Registro = &query;
    dialog.ppRelatorio = report.get();
    // The dialog has to be shown before the visibility check: in a hidden window b_detalhe would
    // count as invisible whatever its own setting.
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Exportar");
    EXPECT_EQ(dialog.B_Localiza->text(), "&Salvar");
    EXPECT_FALSE(dialog.b_detalhe->isVisible());
    EXPECT_EQ(dialog.cxComboFormaExportar->currentText(), "Excel");

    // One recorder serves the rest of the test. Its messages are counted just once, after the
    // click with an empty path.
    RecordingDialogs dialogs(MessageAnswer::No);
    dialog.B_Localiza->click();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!");

    // Excel: exactly the typed name.
    dialog.caminho->setText(file("sem_extensao"));
    dialog.B_Localiza->click();
    ASSERT_TRUE(QFile::copy(file("sem_extensao"), file("copia.xlsx"))); // the reader wants the extension
    EXPECT_EQ(xlsxread::readXlsx(file("copia.xlsx")).at(0).name, "Relatório");

    // PDF: ".pdf" added to a path without it; a path already ending in it is kept.
    dialog.cxComboFormaExportar->setCurrentIndex(1);
    dialog.caminho->setText(file("estoque"));
    dialog.B_Localiza->click();
    EXPECT_TRUE(QFileInfo::exists(file("estoque.pdf")));
    // The ending is recognised in capitals too, so "outro.PDF" must not become "outro.PDF.pdf".
    dialog.caminho->setText(file("outro.PDF"));
    dialog.B_Localiza->click();
    EXPECT_TRUE(QFileInfo::exists(file("outro.PDF")));
    EXPECT_FALSE(QFileInfo::exists(file("outro.PDF.pdf")));

    // The save dialog proposes the chosen format's extension.
    QString proposed;
    dialog.SaveDialog1 = [&](const QString &suffix) {
        proposed = suffix;
        return file("escolhido.pdf");
    };
    dialog.b_arquivo->click();
    EXPECT_EQ(proposed, "pdf");
    EXPECT_EQ(dialog.caminho->text(), file("escolhido.pdf"));
    dialog.cxComboFormaExportar->setCurrentIndex(0);
    dialog.b_arquivo->click();
    EXPECT_EQ(proposed, "xlsx");
}
